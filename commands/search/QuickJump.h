// commands/search/QuickJump.h - quick jump: drive code 105 and the command "q"; its settings: action code 2024 and "qs".
//
// One pop-up menu lists where the standard headings of an application and up
// to five texts of the user's own stand in the document; picking a place
// comes back as action code 2023, which moves the caret there. The last item
// opens the settings (dialog 245) through action code 2024.
#pragma once

#include <cstdint>
#include <string>

class KernelApi;

/// Replaces the Result's menu with the quick-jump menu: each target that is
/// switched on (the built-in ones in the order 【書類名】, 【課題を解決する
/// ための手段】, 【発明の効果】, 【図面の簡単な説明】, 【発明を実施するための
/// 形態】, 【請求項○】, then user rows 1 to 5 that are on and have a search
/// text) through QuickJumpFind, then "クイックジャンプ設定...(&S)".
void QuickJumpMenu(KernelApi& k);

/// Adds the items of one target to the Result's menu. `menuId` (the MenuID
/// of the last item added) and `position` (targets listed so far) are the
/// menu's two counters, carried from target to target.
///   no hit: one disabled top-level line "caption は見つかりません";
///   one hit: one top-level item showing the hit's label;
///   several: a pop-up with the caption holding up to 25 hits, followed after
///   the 25th by the disabled line "これ以上は表示できません（検索された総数；@個）".
/// Access keys and group lines follow the position at the top level and the
/// hit's number inside a pop-up. A regular expression that does not compile
/// finds nothing.
void QuickJumpFind(KernelApi& k, const std::u16string& text, bool isRegex, const std::u16string& caption,
                   std::int64_t& menuId, std::int64_t& position);

/// Runs dialog 245 on section "QuickJump" and, when the user confirms, writes
/// all 26 keys and saves; Cancel leaves the settings file untouched.
void QuickJumpSetting(KernelApi& k);
