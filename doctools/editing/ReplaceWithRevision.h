// doctools/editing/ReplaceWithRevision.h - the command "rr": replace with tracked revisions.
#pragma once

class KernelApi;

/// Runs dialog 275 on the selected text (the empty text when the selection
/// holds a form feed, tab, vertical tab or carriage return) with the options
/// reprev_MatchCase, reprev_MatchByte and reprev_Confirm of [Option]. After
/// Cancel or the close box nothing is written or fired. After OK writes
/// reprev_StrFind (the search text) and the three options, then fires
/// ReplaceWithRev(search text, the replacement field's text without its
/// deletions, "文字列を置換", the three options as -1/0). An empty search
/// text is handed on unchanged.
void ReplaceWithRevision(KernelApi& k);
