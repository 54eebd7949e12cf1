// tests/doctools/numerals/NumeralToolFixture.h - a kernel with prepared patterns, a scripted user and a Word side that carries out every event.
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
#include "host/vnword/EventSink.h"
#include "host/vnword/WordSide.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/support/DefaultPatterns.h"
#include "tests/support/KernelHarness.h"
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
    platform::ComPtr<IConnectionPointContainer> cpc;
    h.Object().QueryInterface(IID_IConnectionPointContainer, reinterpret_cast<void**>(cpc.Out()));
    cpc->FindConnectionPoint(DIID__IVarnokeEvents, cp_.Out());
    auto sink = EventSink::Create(DIID__IVarnokeEvents,
                                  [this](const HostEvent& e) { ApplyEvent(word, e); });
    cp_->Advise(sink.Get(), &cookie_);
  }
  ~NumeralToolFixture() override {
    if (cp_) cp_->Unadvise(cookie_);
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

  KernelHarness h;
  platform::ScriptedUi ui;
  WordSide word;

 private:
  platform::ComPtr<IConnectionPoint> cp_;
  DWORD cookie_ = 0;
};
