// claims/wordingfmt/EditClaimDependencyFormat.h - the dependent-claim wording settings, edited in dialog 212.
#pragma once

class KernelApi;

/// Opens dialog 212 on the DCF_ settings of section Option (defaults for
/// missing keys) and, after 更新して閉じる, writes all ten keys and saves the
/// settings file. Cancel writes nothing. A file that cannot be written is
/// reported and left as it was.
void EditClaimDependencyFormat(KernelApi& k);
