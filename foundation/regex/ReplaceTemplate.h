// foundation/regex/ReplaceTemplate.h - expands a replacement template for one match.
#pragma once

#include <string>
#include <string_view>

#include "foundation/strings/MatchRecList.h"

/// The replacement of one match whose groups are `groups` (group 0 the whole
/// match). A template without "$" is returned unchanged (no escape is
/// processed). Otherwise it is read left to right, two code units at a time:
/// "\\" gives "\", "\$" gives "$", "$1".."$9" give that group's text ("" when
/// the group did not take part or does not exist); any other code unit is
/// copied. So "$0" and a final "$" stay literal and "$12" is group 1 then "2".
[[nodiscard]] std::u16string ExpandReplacementTemplate(std::u16string_view templ,
                                                       const MatchRecList& groups);
