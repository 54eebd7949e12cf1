// output/print/PrintPagesByDecoration.h - printing only the pages that hold one decoration.
#pragma once

class KernelApi;

/// Help topic of the decoration choice when it searches for printing.
inline constexpr long long kPrintByDecorationHelpTopic = 10332;

/// Tool 42: dialog 249 in search mode (no blanks choice), preselecting
/// [Option] RevConvertDecoration as ReadRevConvertDecoration reads it (a
/// value outside 1 to 4 preselects the underline), radio 332 captioned
/// "蛍光ペン(色は問いません)", group "検索して印刷したい書式を選択します;".
/// After OK: stores the code in RevConvertDecoration and sets NextCommand to
/// "VBA_PrintOnlyPageDecoration" + the code (…3 for the highlighter), which
/// the Word side runs to log the pages and call PagePrint. After Cancel or
/// closing nothing changes.
void PrintPagesByDecoration(KernelApi& k);
