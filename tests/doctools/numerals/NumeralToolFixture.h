// tests/doctools/numerals/NumeralToolFixture.h - a tool run (kernel, scripted user, Word side) with prepared patterns and documents opened per case.
//
//   Open(u"装置１０は…", 0, 0);          // the document, nothing selected
//   ui.Answer(220, u"…");
//   FugouReplace(h.Api(), 0);
//   EXPECT_EQ(Text(), u"装置１５は…\r");
//   EXPECT_THAT(Marks(), ElementsAre(Mark{"１５", 7}));
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "comserver/com/CMPatternObject.h"
#include "tests/doctools/paragraphs/ToolRun.h"
#include "tests/support/DefaultPatterns.h"
#include "tests/support/TestText.h"
#include "tests/support/TranscriptFilter.h"

/// One highlighted stretch of the document: its text and colour.
struct Mark {
  std::string text;
  int colour;
  bool operator==(const Mark&) const = default;
  friend std::ostream& operator<<(std::ostream& os, const Mark& m) {
    return os << "{" << m.text << ", " << m.colour << "}";
  }
};

class NumeralToolFixture : public ::testing::Test {
 protected:
  NumeralToolFixture() {
    testing_patterns::PrepareAsWordSide(
        static_cast<CMPatternObject&>(h.Api().MPatternObject()).Patterns(), u"C:\\dot");
    h.Object().put_DelTextHidden(-1);  // Word keeps deleted revisions out of the text
  }

  /// Opens a document holding `text` with [start, end) selected (code units)
  /// and fills the kernel's condition from it, as the Word side does.
  void Open(std::u16string_view text, std::size_t start = 0, std::size_t end = 0) {
    word.documents.clear();
    word.documents.emplace_back(u"test.docx", text);
    word.Active().Select(start, end);
    const Document& d = word.Active();
    h.SetSelection(d.Text(0, d.SelStart()), d.SelText(), d.SelEndRight());
  }

  std::u16string Text() const { return word.Active().Text(); }
  /// The highlighted stretches in text order.
  std::vector<Mark> Marks() const {
    std::vector<Mark> out;
    const Document& d = word.Active();
    for (const auto& s : d.Highlights().Spans(d.Length()))
      out.push_back({testing_text::S(d.Text(s.begin, s.end - s.begin)), s.value});
    return out;
  }
  /// The transcript lines of one kind ("msgbox:", "dialog:").
  std::vector<std::string> Lines(const std::string& prefix) const { return LinesStartingWith(ui, prefix); }

 private:
  ToolRun run_{u""};

 protected:
  KernelHarness& h = run_.h;
  platform::ScriptedUi& ui = run_.ui;
  WordSide& word = run_.word;
};
