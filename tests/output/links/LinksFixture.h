// tests/output/links/LinksFixture.h - one HTML export run on the real kernel, with a scripted user and a stand-in image paste engine.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/store/IniFile.h"
#include "foundation/ui/CustomMessageBox.h"
#include "kernel/frame/Messages.h"
#include "output/links/HtmlRun.h"
#include "output/links/ImageLinkSource.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/support/KernelHarness.h"
#include "tests/support/TranscriptFilter.h"
#include "tests/support/TestText.h"

class LinksFixture : public ::testing::Test {
 protected:
  LinksFixture() { InitMessageBox(h.Api(), box); }

  /// The run of an export of `htmlType` (label and topic as the generator
  /// sets them), reading the stored answers from the harness's settings.
  HtmlRun Run(std::int32_t htmlType) {
    stored.emplace(h.SettingsPath());
    return HtmlRun{h.Api(), box, htmlType, htmlType == 0 ? u"HTML" : u"アーカイブHTML",
                   htmlType == 0 ? 10371 : 10372, &*stored};
  }

  /// The stand-in engine: records each request and answers with the page
  /// queued for its heading code ("" when none: a cancel).
  ImageLinkSource Engine() {
    return [this](const ImageLinkRequest& r) {
      requests.push_back(r);
      for (auto it = pages.begin(); it != pages.end(); ++it) {
        if (it->first == r.headingCode) {
          std::u16string page = it->second;
          pages.erase(it);
          return page;
        }
      }
      return std::u16string();
    };
  }

  /// An image-link page as the engine writes it for the generator.
  static std::u16string Page(const std::vector<std::pair<std::u16string, std::u16string>>& images,
                             bool drawingsLine) {
    std::u16string page = u"<HTML>\n<HEAD></HEAD>\n<BODY>\n";
    if (drawingsLine) page += u"【書類名】図面<BR>\n";
    for (const auto& [heading, path] : images) page += heading + u"<BR>\n<IMG SRC=\"" + path + u"\"><BR>\n";
    return page + u"</BODY>\n</HTML>\n";
  }

  /// The transcript lines that begin with `prefix`.
  std::vector<std::string> Lines(const std::string& prefix) const { return LinesStartingWith(ui, prefix); }

  KernelHarness h;
  platform::ScriptedUi ui;
  CCustomMessageBox box;
  std::optional<CIniFile> stored;
  std::vector<std::pair<std::int64_t, std::u16string>> pages;
  std::vector<ImageLinkRequest> requests;
};
