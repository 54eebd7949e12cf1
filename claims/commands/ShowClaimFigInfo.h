// claims/commands/ShowClaimFigInfo.h - claim and figure texts in the Word side's information window.
//
//   ShowClaimFigInfo(k, 1, -1, true, u"cv", 0);   // every claim, as a list
//   ShowClaimFigInfo(k, 2, 0, true, u"f1v", 1);   // the first figure block
//   ClaimFigNewInfo(k, u"請求項", 0);              // the COM member: no message
//
// The texts come from the condition's whole text; the only effects are the
// event InfoWindow and, when asked, the status text.
#pragma once

#include <cstdint>
#include <string_view>

class KernelApi;

/// Shows the heading blocks of the kind (see ClaimFigHeadings.h) through
/// InfoWindow(CFText = the kind's word, Num, MaxNum, ContStr), each block as
/// ExtractFirstBlock gives it.
///
/// index -1: every block of the kind, for kind 3 only those whose claim is
/// independent in the claims model of the whole text, each followed by
/// "<~>", in one InfoWindow with Num 0 and MaxNum 0; nothing is fired when
/// none is listed. Message 113 (sprm2 "【" + word + "○】", "独立請求項" for
/// kind 3), 134 when the text holds no block of the kind, 153 when it holds
/// claims but none is listed for kind 3.
///
/// Any other index: the block at that position among all blocks of the kind
/// (from 0), brought into range: beyond the last block the last one, below
/// the first the first one; Num is the position + 1, MaxNum the number of
/// blocks. Message 126 with sprm2 the block's heading, for kind 3
/// `claimFigNumber` + "番目の独立請求項（" + heading + "）". Without any block
/// nothing is fired and the message is 134.
///
/// `cmdString` is the command as typed (sprm1 of every message) and
/// `claimFigNumber` the number the command named; with showMessage false
/// neither is used and the status text is left alone.
void ShowClaimFigInfo(KernelApi& k, std::int64_t kind, std::int64_t index, bool showMessage,
                      std::u16string_view cmdString, std::int64_t claimFigNumber);

/// The body of the kernel object's member ClaimFigNewInfo(Caption, Num):
/// caption "請求項" is kind 1, "図" kind 2, any other kind 0 (bare 【N】
/// headings); ShowClaimFigInfo(kind, num, no message).
void ClaimFigNewInfo(KernelApi& k, std::u16string_view caption, std::int32_t num);
