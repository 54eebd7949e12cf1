// formats/sections/SectionItemMenu.h - the actions offered for one claim or figure section.
//
// A section command that names a section but no action (c3, f12, ci2), or the
// format action without a format number (c3f), offers the actions as menu
// items appended to the Result object's menu string (nothing is reset, no
// status text is set, no event fired). Every acting item runs action code
// 2003 of HandleAfterSelect: the content input with the item's command text
// and the section's block index, as found when the menu was built.
//
//   std::int64_t counter = 0;
//   SectionItemMenu(k, scan, u"c3", counter, 0, index);
//   // 挿入−そのまま(&S) c3s, 挿入−１行の形で(&D) c3d,
//   // 挿入−フォーマットに従って(&F) > one item per claim format (c3f1, c3f2 …),
//   // ジャンプ(&J) c3j, 内容の表示(&V) c3v
//
// The menu-ID counter belongs to the caller: each item takes the next value
// (increased by one, then used), and the caller goes on counting after it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "formats/sections/SectionScan.h"

class KernelApi;

/// The Parameter of an acting item: Code=2003, Command=`command`,
/// FindIndex=`index` (a CParamList with the separator "@||@").
[[nodiscard]] std::u16string SectionActionParameter(std::u16string_view command, std::int64_t index);

/// Appends under `parent` the five actions on section `index` of `scan`:
/// 挿入−そのまま(&S) (prefix + "s"), 挿入−１行の形で(&D) ("d"), the pop-up
/// 挿入−フォーマットに従って(&F) (ToDo empty, Parameter prefix + "f") with the
/// format items of ExpandSectionCaption under it, then ジャンプ(&J) ("j") and
/// 内容の表示(&V) ("v"), each after a group line. The three inputs are enabled
/// only when the section has content. `prefix` is the kind's letters and a
/// number (c3, f12, ci2: for kind 3 the ordinal of the independent claim).
void SectionItemMenu(KernelApi& k, const SectionScan& scan, std::u16string_view prefix,
                     std::int64_t& counter, std::int64_t parent, std::int64_t index);

/// Appends under `parent` one item per format of the kind's list (claim
/// formats for kinds 1 and 3, figure formats for kind 2), in list order up to
/// the first empty text, with the command `command` + its number (c3f2).
/// The caption previews the format for the number n in `command`: kind 1
/// "<cn>" becomes n and "<cin>" the claim's independent ordinal, or "×" with
/// the item disabled for a dependent or missing claim; kind 3 "<cin>" becomes
/// n and "<cn>" the number of the n-th independent claim; kind 2 "<fn>"
/// becomes n (numbers in full-width digits); "<hms>" becomes "○○" and
/// "<2nd_s>" "（・・・。）"; formats 1 to 10 end in the access keys 1 to 9
/// and 0, later ones in none. Everything else stays as written.
void ExpandSectionCaption(KernelApi& k, const SectionScan& scan, std::u16string_view command,
                          std::int64_t& counter, std::int64_t parent, std::int64_t index);

/// SectionItemMenu on a scan of the current whole text made for this call.
void SectionItemMenu(KernelApi& k, std::int64_t kind, std::u16string_view prefix, std::int64_t& counter,
                     std::int64_t parent, std::int64_t index);

/// ExpandSectionCaption on a scan of the current whole text made for this call.
void ExpandSectionCaption(KernelApi& k, std::int64_t kind, std::u16string_view command,
                          std::int64_t& counter, std::int64_t parent, std::int64_t index);
