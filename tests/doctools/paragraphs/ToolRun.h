// tests/doctools/paragraphs/ToolRun.h - one text tool run on the real kernel with a Word side that carries out its events.
//
//   ToolRun run(u"【０００２】\rあ\r", 3);        // the text and the caret (or a selection)
//   run.ui.Answer(61000, u"はい");                // the confirmation
//   run.Run(InsertParagraphNumbersJ);
//   EXPECT_EQ(run.Text(), u"...");
//   EXPECT_THAT(run.Events(), ElementsAre("ScreenUpdate(0)", ...));
//   EXPECT_THAT(run.ui.TranscriptLines(), ...);
//
// The condition is filled from the document as the Word side does it; every
// event is recorded as a line (KernelHarness) and carried out on the host's
// document model before the fire returns, as vnword does.
#pragma once

#include <string>
#include <vector>

#include "foundation/store/IniFile.h"
#include "host/vnword/EventSink.h"
#include "host/vnword/WordSide.h"
#include "kernel/api/VarnokeIds.h"
#include "kernel/frame/DriveLog.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/support/KernelHarness.h"

class ToolRun {
 public:
  /// A document holding `text` ("\r" appended when it does not end with one),
  /// with [selStart, selEnd) selected; selEnd below selStart is a caret at selStart.
  explicit ToolRun(std::u16string_view text, std::size_t selStart = 0, std::size_t selEnd = 0) {
    word.documents.emplace_back(u"test.docx", text);
    word.Active().Select(selStart, std::max(selStart, selEnd));
    platform::ComPtr<IConnectionPointContainer> cpc;
    h.Object().QueryInterface(IID_IConnectionPointContainer, reinterpret_cast<void**>(cpc.Out()));
    cpc->FindConnectionPoint(DIID__IVarnokeEvents, point_.Out());
    auto sink = EventSink::Create(DIID__IVarnokeEvents, [this](const HostEvent& e) {
      ApplyEvent(word, e);
      return S_OK;
    });
    point_->Advise(sink.Get(), &cookie_);
  }
  ~ToolRun() {
    if (point_) point_->Unadvise(cookie_);
  }
  ToolRun(const ToolRun&) = delete;
  ToolRun& operator=(const ToolRun&) = delete;

  /// Fills the condition from the document and runs `op`.
  template <typename Op>
  void Run(Op op) {
    const Document& d = word.Active();
    h.SetSelection(d.Text(0, d.SelStart()), d.SelText(), d.SelEndRight());
    h.events.clear();
    op(h.Api());
  }

  /// Run, answering Yes to the tool's confirmation and OK to its report
  /// (after any answers queued before).
  template <typename Op>
  void RunConfirmed(Op op) {
    ui.Answer(61000, u"はい");
    ui.Answer(61000, u"OK");
    Run(op);
  }

  /// Today's count of characters written by tools in the activation log.
  [[nodiscard]] std::int64_t OtherCharsLogged() {
    CIniFile ini(h.SettingsPath());
    return DriveLogDecodeRow(ini.GetString(u"DriveLog", u"00", u""))[4];
  }

  [[nodiscard]] std::u16string Text() const { return word.Active().Text(); }
  [[nodiscard]] std::size_t SelStart() const { return word.Active().SelStart(); }
  [[nodiscard]] std::size_t SelEnd() const { return word.Active().SelEnd(); }
  /// The text after the caret up to the end of its paragraph: where the caret stands.
  [[nodiscard]] std::u16string AfterCaret() const {
    const std::u16string t = Text();
    const std::size_t end = t.find(u'\r', SelEnd());
    return t.substr(SelEnd(), end - SelEnd());
  }
  /// The recorded events without the status-bar echo.
  [[nodiscard]] std::vector<std::string> Events() const { return h.DocumentEvents(); }

  platform::ScriptedUi ui;
  KernelHarness h;
  WordSide word;

 private:
  platform::ComPtr<IConnectionPoint> point_;
  DWORD cookie_ = 0;
};
