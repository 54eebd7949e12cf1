// output/print/PagePrint.h - confirming the logged pages and handing them to Word's print dialog.
#pragma once

#include <cstdint>
#include <string_view>

class KernelApi;

/// Help topics of the confirmation: recorded changes, anything else.
inline constexpr std::int64_t kPagePrintRevisionHelpTopic = 10331;
inline constexpr std::int64_t kPagePrintOtherHelpTopic = 10332;

/// Shows the pages of the page log (PageLog.h) in dialog 241 with the words
/// `prm` for what was found on them ("変更が記録") and the document's
/// `totalPage`. A log holding no page, and a field that holds no log being
/// written (never started, already taken by an earlier PagePrint, or a
/// revision trace), brings prm + "された箇所は１つも見つかりませんでした。
/// 印刷を中止しました。" instead, with no dialog and no event. Otherwise the
/// log becomes its pages without the outer commas ("3,5,6,7"); Cancel ends
/// there. OK turns it into the ranges text (PageListToRanges), stores the
/// clipboard check box in [Option] pp_CopyToClip (default True), puts
/// "全@Tページ中の第@Lページ、計@Cページ" (total pages, ranges, page count)
/// on the clipboard when it is checked, and fires PrintDialog with the ranges text.
void PagePrint(KernelApi& k, std::u16string_view prm, std::int32_t totalPage);
