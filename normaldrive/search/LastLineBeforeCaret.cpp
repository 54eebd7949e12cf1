// normaldrive/search/LastLineBeforeCaret.cpp - the paragraph in front of the caret.
#include "normaldrive/search/LastLineBeforeCaret.h"

#include "foundation/strings/StringOps.h"

std::u16string LastLineBeforeCaret(std::u16string_view text) { return RightOfLast(text, u"\r"); }
