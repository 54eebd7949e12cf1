// installers/shared/WordBitness.h - whether the running Word is a 32-bit or a 64-bit program.
#pragma once

/// 0 when no "winword.exe" runs. Otherwise the Word process that comes last
/// in the process snapshot decides (FindProcessId): 32 on a 32-bit x86
/// machine, or when the process runs under WOW64; 64 otherwise, also when
/// the WOW64 question cannot be answered (the process could not be opened).
[[nodiscard]] int GetWordBitness();
