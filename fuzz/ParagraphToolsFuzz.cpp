// fuzz/ParagraphToolsFuzz.cpp - renumbering and the paragraph and line-break tools on any document.
//
// Fields: 0 the document (without U+0007), 1 and 2 the selection's ends (numbers taken modulo
// the document's length + 1), 3 the tool (first byte), 4 a selected text
// that, when not empty, replaces the one of the document in the condition (a
// Word side whose texts do not agree). A fresh kernel object runs the tool;
// its events are carried out on the host's document as vnword does; every
// question takes its default button (Yes, the selection, OK). Promises: the
// kernel fires only its own events, screen updating ends on and every undo
// record opened is closed; and, with a condition that agrees with the
// document, renumbering leaves the k-th number reading k (0 after a zero
// reset) unless it refused more than 9,999 paragraph numbers.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

#include "comserver/com/CVarnoke.h"
#include "doctools/paragraphs/BracketLineBreaks.h"
#include "doctools/paragraphs/LineBreakTools.h"
#include "doctools/paragraphs/ParagraphNumberDeletion.h"
#include "doctools/paragraphs/ParagraphNumberInsertion.h"
#include "doctools/paragraphs/ParagraphSpaces.h"
#include "doctools/paragraphs/Renumbering.h"
#include "doctools/paragraphs/RenumberingCommands.h"
#include "foundation/regex/Regex.h"
#include "foundation/strings/Numbers.h"
#include "foundation/strings/Width.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/FuzzRoot.h"
#include "fuzz/FuzzServer.h"
#include "host/vnword/EventSink.h"
#include "host/vnword/WordSide.h"
#include "kernel/api/VarnokeIds.h"
#include "platform/com/Bstr.h"
#include "platform/com/ComPtr.h"
#include "platform/com/ComRuntime.h"
#include "platform/os/FileSystem.h"
#include "platform/ui/ScriptedUi.h"

namespace {

struct Tool {
  void (*run)(KernelApi&);
  // For the renumbering entries: the search and the k-th number as typed.
  const char16_t* pattern;
  std::u16string (*number)(std::int64_t k);
  std::int64_t limit;  // more numbers than this are refused (0: none)
};

std::u16string ZenFour(std::int64_t k) { return u"【" + HanToZen(IntToStr4(k)) + u"】"; }
std::u16string HanFour(std::int64_t k) { return u"[" + IntToStr4(k) + u"]"; }
std::u16string Amendment(std::int64_t k) { return u"【手続補正" + IntToZenStr(k) + u"】"; }
std::u16string ZenZero(std::int64_t) { return u"【００００】"; }
std::u16string HanZero(std::int64_t) { return u"[0000]"; }
std::u16string AmendmentZero(std::int64_t) { return u"【手続補正０】"; }

const Tool kTools[] = {
    {[](KernelApi& k) { RenumberParagraphNumbersJ(k, true); }, u"【[０-９]{4}】", ZenFour, kMaxParagraphNumbers},
    {[](KernelApi& k) { RenumberParagraphNumbersE(k, true); }, u"\\[[0-9]{4}\\]", HanFour, kMaxParagraphNumbers},
    {ZeroResetParagraphNumbersJ, u"【[０-９]{4}】", ZenZero, 0},
    {ZeroResetParagraphNumbersE, u"\\[[0-9]{4}\\]", HanZero, 0},
    {RenumberAmendmentNumbers, u"【手続補正[０-９]+】", Amendment, 0},
    {ZeroResetAmendmentNumbers, u"【手続補正[０-９]+】", AmendmentZero, 0},
    {InsertParagraphNumbersJ, nullptr, nullptr, 0},
    {InsertParagraphNumbersE, nullptr, nullptr, 0},
    {DeleteParagraphNumbersJ, nullptr, nullptr, 0},
    {DeleteParagraphNumbersE, nullptr, nullptr, 0},
    {InsertCrAfterBracket, nullptr, nullptr, 0},
    {InsertParagraphSpaces, nullptr, nullptr, 0},
    {DeleteLineBreaksAfterOtherChars, nullptr, nullptr, 0},
    {ConvertLineSeparators, nullptr, nullptr, 0},
};

void CheckNumbers(const Tool& tool, const std::u16string& text) {
  CRegex re;
  const std::int64_t n = re.ExecuteGlobal(tool.pattern, text);
  if (tool.limit > 0 && n > tool.limit) return;
  for (std::int64_t i = 0; i < n; ++i)
    fuzzing::Check(re.MatchValue(i) == tool.number(i + 1), "after renumbering the k-th number reads k");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzzing::FuzzInput in(data, size);
  // The condition drops U+0007 (the second half of Word's end-of-cell mark,
  // which is one position in Word); this document model has no cells.
  std::u16string text = in.Text(0);
  std::erase(text, u'\u0007');
  WordSide word;
  word.documents.emplace_back(u"fuzz.docx", text);
  Document& doc = word.Active();
  const std::size_t length = doc.Length();
  doc.Select(in.Number(1) % (length + 1), in.Number(2) % (length + 1));
  const Tool& tool = kTools[in.Byte(3) % std::size(kTools)];
  const std::u16string strayText = in.Text(4);

  const std::u16string dot = fuzzing::PrivateDotFolder();
  std::error_code ec;
  std::filesystem::remove_all(platform::HostPath(dot), ec);
  platform::CreateFolders(dot);

  platform::ScriptedUi ui;
  ui.TakeDefaultWhenUnscripted(true);
  auto sink = EventSink::Create(
      DIID__IVarnokeEvents,
      [&word](const HostEvent& e) {
        fuzzing::Check(ApplyEvent(word, e) != EventOutcome::UnknownId, "the kernel fires only its own events");
        return S_OK;
      },
      [](DISPID, HRESULT) { fuzzing::Fail("every event the kernel fires can be decoded"); });
  const fuzzing::FuzzKernel varnoke(sink.Get());
  {
    platform::Bstr folder(dot);
    varnoke->put_DotFolder(folder.Get());
  }
  varnoke->put_WordVersion(2016);

  platform::ComPtr<ICondition> condition;
  varnoke->get_Condition(condition.Out());
  fuzzing::Put(*condition.Get(), &ICondition::put_SelEndLeft, doc.SelEndLeft());
  fuzzing::Put(*condition.Get(), &ICondition::put_SelEndRight, doc.SelEndRight());
  fuzzing::Put(*condition.Get(), &ICondition::put_SelText, strayText.empty() ? doc.SelText() : strayText);
  fuzzing::Put(*condition.Get(), &ICondition::put_WholeText, doc.Text());
  fuzzing::Put(*condition.Get(), &ICondition::put_DocumentName, u"fuzz.docx");

  tool.run(static_cast<CVarnoke&>(*varnoke));

  fuzzing::Check(word.screenUpdating, "screen updating ends on");
  fuzzing::Check(word.openUndoRecords.empty(), "every undo record opened is closed");
  if (tool.pattern != nullptr && strayText.empty()) CheckNumbers(tool, word.Active().Text());
  return 0;
}
