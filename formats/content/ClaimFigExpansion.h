// formats/content/ClaimFigExpansion.h - the text to input for one claim or figure block.
//
// A claim/figure command (c3s, f2d, ci1f4, as the command analysis leaves it)
// and a block index (ClaimFigBlockSearch.h) give the text to type: the
// block's content unchanged ("s"), as one line ("d"), or put through claim or
// figure format k ("f"). Claim formats are expanded by the claim wording
// engine; figure formats have three placeholders, filled from the figure's
// brief description (formats/content/FigPhrases.h):
//
//   ClaimFigRequest r{u"f3f2", 2, 3, u"f", 2};
//   ClaimFigExpansion e = ExpandClaimFigFormat(k, r, FindClaimFigBlock(k, 2, 3), false);
//   // 【図３】 本発明の装置の斜視図である。 through "図<fn>は、<～図>である。"
//   // e.Text == u"図３は、本発明の装置の斜視図である。"
//
// Failures are reported here; success is reported by whoever types the text,
// after it was typed (e.SuccessMessage), so the status text never claims an
// input that did not happen.
#pragma once

#include <cstdint>
#include <string>

class KernelApi;

/// The parameters of a claim/figure command, as the command analysis sets them.
struct ClaimFigRequest {
  std::u16string CmdString;       ///< the command text, for messages
  std::int64_t Kind = 0;          ///< NameClaimFig: 1 claims, 2 figures, 3 independent claims
  std::int64_t Number = -1;       ///< ClaimFigNumber: n, or -1 when the command names none
  std::u16string WhatToDo;        ///< "s", "d", "f", another letter, or "WhatToDoUnknown"
  std::int64_t FormatNumber = -1; ///< k after "f", or -1
};

/// What to type and the status text that reports it once typed.
struct ClaimFigExpansion {
  std::u16string Text;            ///< "" when there is nothing to input
  std::u16string SuccessMessage;  ///< 120, 121 or 112; "" from the format drive
};

/// The text of the block of `request.Kind` at `blockIndex` in the whole text
/// of the condition, cut and trimmed (CutClaimFigBlock), as `request.WhatToDo`
/// asks:
/// - "s": the content; success message 120 (sprm1 the command, sprm2 the
///   label: the heading as written, for kind 3 "N番目の独立請求項（heading）");
/// - "d": the content without spaces, full-width spaces and CRs; message 121;
/// - "f": the content, spaces removed, put through format k
///   (request.FormatNumber) of the claim list (kinds 1 and 3) or the figure
///   list (kind 2). A claim's breaks become the wording engine's line marker
///   and the engine expands the format with the kernel's patterns, the claims
///   model and the embodiment text (EmbodimentText) of the whole text, with an
///   internal log in the mode of InternalLog\LogSwitch; a figure's breaks stay
///   breaks and FillFigPhrases fills the format. Message 112 (sprm3
///   "≪フォーマットk≫");
/// - any other letter: the content, no message.
/// Nothing at all (no message) when the number is -1, WhatToDo is
/// "WhatToDoUnknown", the kind is not 1 to 3, or "f" comes without k.
///
/// Failures set the status text and give an empty Text: an empty or missing
/// block, message 155 (sprm2 the heading); no format k, message 133 (sprm2
/// "≪フォーマットk≫"), also from the format drive; an expansion that comes
/// out empty, message 174. With `formatDrive` no other message is set and
/// SuccessMessage stays empty: the format drive reports for itself.
[[nodiscard]] ClaimFigExpansion ExpandClaimFigFormat(KernelApi& k, const ClaimFigRequest& request,
                                                     std::int64_t blockIndex, bool formatDrive);

/// The part of `wholeText` that describes the embodiments: after the first
/// 【発明の実施の形態】, of that after the first 【発明を実施するための形態】,
/// of that after the first 【発明を実施するための最良の形態】 (each step only
/// when its heading occurs), then before the first 【書類名】.
[[nodiscard]] std::u16string EmbodimentText(const std::u16string& wholeText);
