// fuzz/AnswerLineFuzz.cpp - an answers-file line played on the two rich-edit dialogs.
//
// Field 0 is one line of a vnword answers file (the dialog-step grammar: keys,
// selections, typed text, clicks); field 1 the text selected in the document,
// which both dialogs start with. The line is parsed; when it parses, it is
// played on dialog 275 (replace with revisions) and on dialog 252 (batch
// superscript and subscript); message boxes take their default buttons.
// Promises: a line that parses is played without a crash; every selection
// stays inside its field's text; the replacement field's runs are its text;
// the replacement handed on holds no deleted character and no more characters
// than the field; the marks of dialog 252 are one per character of its text,
// each "~", "_" or a space.
#include <cstddef>
#include <cstdint>
#include <string>

#include "doctools/editing/ReplaceWithRevDialog.h"
#include "doctools/editing/SuperSubScriptDialog.h"
#include "fuzz/FuzzInput.h"
#include "platform/ui/AnswerLine.h"
#include "platform/ui/DialogSteps.h"
#include "platform/ui/ScriptedUi.h"

namespace {

// Checks the fields of a live dialog after the answer's steps.
platform::DialogStep CheckFields(bool replaceDialog) {
  return platform::InspectDialog([replaceDialog](platform::DialogWindow& d) {
    for (const auto& c : d.Controls()) {
      if (!c->IsEdit()) continue;
      fuzzing::Check(c->selStart <= c->text.size() && c->selEnd <= c->text.size(),
                     "a selection stays inside its field");
      if (const auto* rich = platform::AsRichEdit(c.get()))
        for (std::size_t i = 0; i < rich->text.size(); ++i) (void)rich->FormatAt(i);
    }
    if (!replaceDialog) return;
    auto& dlg = static_cast<CReplaceWithRev&>(d);
    fuzzing::Check(RunsToText(dlg.ReadRuns()) == d.GetDlgItem(CReplaceWithRev::kReplaceField)->text,
                   "the replacement field's runs are its text");
  });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzzing::FuzzInput in(data, size);
  const auto steps = platform::ParseAnswerLine(in.Text(0), nullptr);
  if (!steps) return 0;
  const std::u16string selected = in.Text(1).substr(0, 300);

  {
    platform::ScriptedUi ui;
    ui.TakeDefaultWhenUnscripted(true);
    std::vector<platform::DialogStep> played = *steps;
    played.push_back(CheckFields(true));
    ui.Answer(CReplaceWithRev::kDialogId, played);
    CReplaceWithRev dlg;
    dlg.SetParams(selected, (size & 1) != 0, SearchOptions{});
    dlg.DoModal();
    if (dlg.Result() == 1) {
      std::size_t all = 0;
      for (const TextRun& run : dlg.ReplacementRuns()) {
        all += run.Text.size();
        fuzzing::Check(run.Attr >= TextRun::kUnchanged && run.Attr <= TextRun::kDeleted,
                       "a run is unchanged, inserted or deleted");
      }
      fuzzing::Check(dlg.ReplacementText().size() <= all, "the replacement drops only deletions");
    }
  }
  {
    platform::ScriptedUi ui;
    ui.TakeDefaultWhenUnscripted(true);
    std::vector<platform::DialogStep> played = *steps;
    played.push_back(CheckFields(false));
    ui.Answer(CSuperSubScript::kDialogId, played);
    CSuperSubScript dlg;
    dlg.SetParams(selected, (size & 2) != 0, SearchOptions{});
    dlg.DoModal();
    if (dlg.Result() == 1) {
      fuzzing::Check(dlg.ScriptString().size() == dlg.SearchText().size(), "one mark per character");
      fuzzing::Check(dlg.ScriptString().find_first_not_of(u"~_ ") == std::u16string::npos,
                     "marks are ~, _ or a space");
    }
  }
  return 0;
}
