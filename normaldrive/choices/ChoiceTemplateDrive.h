// normaldrive/choices/ChoiceTemplateDrive.h - choosing an alternative of ■《a｜b｜…》■ at the caret.
#pragma once

#include <cstdint>
#include <string_view>

class KernelApi;

/// The most alternatives a template menu offers.
inline constexpr std::int64_t kMaxTemplateChoices = 15;

/// When the caret stands right behind a choice template or inside one,
/// selects the whole template (SelectionExpand(span, tail)) and appends to
/// the result's menu one item per non-empty alternative (at most
/// kMaxTemplateChoices, then a disabled note), each a submenu of "ここだけ" and
/// "段落内の全部" when the same template occurs elsewhere in the paragraph,
/// and a cancel item. Their parameters come back as action code 2002.
/// Returns the number of alternatives offered; 0 when the caret stands at no
/// template or the template has no non-empty alternative (it is still
/// selected then). Sets no status text, RecognizedStr or DriveType.
std::int64_t ChoiceTemplateDrive(KernelApi& k, std::u16string_view left, std::u16string_view right);
