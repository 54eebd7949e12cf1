// normaldrive/drives/ShijigoDrive.h - the demonstrative drive: 前記, この, 当該 … before the caret followed by the nearest <element name + numeral>.
//
// The text before the caret is cut into sentences (each ended by 。 or a
// paragraph mark) and walked backwards from the sentence that holds the
// caret; inside a sentence the numeral hits are walked from the last one.
// Each new pair becomes the candidate demonstrative + pair, until enough are
// collected: Option\ShijigoDriveChoicesClose (default 1) after a close
// demonstrative (ShijigoStrClose: この, 本, 当該), Option\ShijigoDriveChoices
// (default 5) after any other.
//
//   std::int64_t n = ShijigoDrive(k, u"前記", false);
#pragma once

#include <cstdint>
#include <string>

class KernelApi;

/// Runs the demonstrative drive for `demonstrative`, which ends the text
/// before the caret. Empties the drive-choice list first; searches only the
/// text before the caret, without the demonstrative itself, excluded regions
/// blanked. In `elementOnly` mode
/// the candidates carry the element name alone, and an element name followed
/// by a terminator of ElementTerminate without any numeral is found too
/// (except the general words 特徴, 構成, 発明 … of the stop list). Returns the
/// number of candidates handed to AddDriveChoice, 0 when none (never -1).
/// With candidates it sets RecognizedStr to the demonstrative and DriveType
/// to 3, then fires SelectionExpand(length of the demonstrative, 0). Throws
/// std::bad_alloc only.
std::int64_t ShijigoDrive(KernelApi& k, const std::u16string& demonstrative, bool elementOnly);
