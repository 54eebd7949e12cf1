#include "formats/content/ClaimFigExpansion.h"

#include <vector>

#include "claims/ClaimsDoc.h"
#include "claims/blocks/ClaimFigBlockSearch.h"
#include "claims/blocks/ClaimFigHeadings.h"
#include "claims/blocks/InitClaimsDoc.h"
#include "claims/wording/ClaimWording.h"
#include "formats/content/FigPhrases.h"
#include "formats/lists/FormatLists.h"
#include "foundation/log/InternalLog.h"
#include "foundation/store/IniFile.h"
#include "foundation/strings/Numbers.h"
#include "foundation/strings/StringOps.h"
#include "kernel/api/KernelApi.h"
#include "kernel/frame/Messages.h"
#include "recognition/snapshot/PatternSnapshot.h"

namespace {

// The block at `index` among the blocks of the kind; "" when there is none.
std::u16string BlockAt(const std::u16string& wholeText, std::int64_t kind, std::int64_t index) {
  if (index < 0) return {};
  std::vector<ClaimFigBlock> blocks = FindClaimFigBlocks(wholeText, kind);
  if (index >= static_cast<std::int64_t>(blocks.size())) return {};
  return std::move(blocks[static_cast<std::size_t>(index)].Text);
}

std::u16string ExpandClaim(KernelApi& k, const std::u16string& wholeText, const std::u16string& content,
                           const std::u16string& heading, const std::u16string& format) {
  ClaimWording w;
  LoadPatternsFromMPattern(k, w.Ede);
  ClaimsDoc claims;
  InitClaimsDoc(k, claims);
  claims.ParseClaims();
  w.SetClaimsDoc(std::move(claims));
  InternalLog log;
  {
    const CIniFile ini(SettingsFilePath(k));
    log.Mode = ini.GetInt(u"InternalLog", u"LogSwitch", 0);
  }
  w.SetLog(&log);
  const std::u16string embodiment = EmbodimentText(wholeText);
  w.SetEmbodimentText(embodiment);
  return w.ExpandClaimFormat(RemoveSpacesReplaceCr(content, kWordingLineMarker), heading, format);
}

}  // namespace

std::u16string EmbodimentText(const std::u16string& wholeText) {
  std::u16string text = wholeText;
  for (const std::u16string_view heading :
       {std::u16string_view(u"【発明の実施の形態】"), std::u16string_view(u"【発明を実施するための形態】"),
        std::u16string_view(u"【発明を実施するための最良の形態】")}) {
    const std::size_t at = text.find(heading);
    if (at != std::u16string::npos) text.erase(0, at + heading.size());
  }
  const std::size_t end = text.find(u"【書類名】");
  if (end != std::u16string::npos) text.resize(end);
  return text;
}

ClaimFigExpansion ExpandClaimFigFormat(KernelApi& k, const ClaimFigRequest& request, std::int64_t blockIndex,
                                       bool formatDrive) {
  const std::u16string& what = request.WhatToDo;
  if (request.Number == -1 || what == u"WhatToDoUnknown" || (what == u"f" && request.FormatNumber == -1) ||
      request.Kind < kClaimKind || request.Kind > kIndependentClaimKind)
    return {};

  const std::u16string whole = k.GetWholeText();
  const ClaimFigBlockParts block = CutClaimFigBlock(BlockAt(whole, request.Kind, blockIndex));
  if (block.Content.empty()) {
    if (!formatDrive) SetStatusBar(k, LoadMessage(155, request.CmdString, block.Heading));
    return {};
  }
  const std::u16string label =
      request.Kind == kIndependentClaimKind
          ? IntToStr(request.Number) + u"番目の独立請求項（" + block.Heading + u"）"
          : block.Heading;
  const auto success = [&](int id, std::u16string_view sprm3 = {}) {
    return formatDrive ? std::u16string() : LoadMessage(id, request.CmdString, label, sprm3);
  };

  if (what == u"s") return {block.Content, success(120)};
  if (what == u"d") return {RemoveSpacesAndCr(block.Content), success(121)};
  if (what != u"f") return {block.Content, u""};

  const std::u16string formatLabel = u"≪フォーマット" + IntToStr(request.FormatNumber) + u"≫";
  std::u16string format, driveString;
  if (request.Kind == kFigKind) GetFigFormat(k, request.FormatNumber, format, driveString);
  else GetClaimFormat(k, request.FormatNumber, format, driveString);
  if (format.empty()) {
    SetStatusBar(k, LoadMessage(133, request.CmdString, formatLabel));
    return {};
  }
  // The lists hold the texts decoded already.
  std::u16string text =
      request.Kind == kFigKind
          // A figure's breaks are typed as breaks: the wording engine's
          // marker means nothing to the figure phrases.
          ? FillFigPhrases(RemoveSpacesReplaceCr(block.Content, u"\r"), block.Heading, format)
          : ExpandClaim(k, whole, block.Content, block.Heading, format);
  if (text.empty()) {
    if (!formatDrive) SetStatusBar(k, LoadMessage(174, request.CmdString, label, formatLabel));
    return {};
  }
  return {std::move(text), success(112, formatLabel)};
}
