// The export commands: the saved and stored-document checks and the macro each hands to Word.
#include "output/html/HtmlCommands.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/store/IniFile.h"
#include "platform/com/Bstr.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/support/KernelHarness.h"
#include "tests/support/TestText.h"
#include "tests/support/TranscriptFilter.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing_text::S;

namespace {

using Command = void (*)(KernelApi&);
// These wrappers give commands with different parameters one signature, so the tables below can
// hold them as plain function pointers.
void Html(KernelApi& k) { HtmlCreateCommand(k); }
void Archive(KernelApi& k) { MhtmlCreateCommand(k, false, false); }
// The update flag alone changes nothing: without numeral XML this call leads to the same macro as
// the plain archive.
void ArchiveUpdateWithoutXml(KernelApi& k) { MhtmlCreateCommand(k, false, true); }
void WithXml(KernelApi& k) { MhtmlCreateCommand(k, true, false); }
void ReCreate(KernelApi& k) { MhtmlCreateCommand(k, true, true); }

// Sets only the two document properties and creates no file, so for these commands a document
// counts as saved by its folder and name. Each temporary Bstr lives until its call has returned.
void Save(KernelHarness& h, const char16_t* folder, const char16_t* name) {
  h.Object().put_DocFolder(platform::Bstr(folder).Get());
  h.Object().put_DocName(platform::Bstr(name).Get());
}

// Writes the record of the last archive source, which the re-creation compares with the current
// document. The ini object is gone before the command under test runs.
void StoreSource(KernelHarness& h, const char16_t* folder, const char16_t* name) {
  CIniFile ini(h.SettingsPath());
  ini.SetLongString(u"HtmlCreate", u"Mhtxu_TargetSource_DocFolder", folder);
  ini.SetLongString(u"HtmlCreate", u"Mhtxu_TargetSource_DocName", name);
}

}  // namespace

TEST(HtmlCommands, ASavedDocumentGetsItsMacro) {
  const struct {
    const char* name;
    Command run;
    const char* next;
  } cases[] = {
      {"html", Html, "VBA_HtmlCreate"},
      {"mhtml", Archive, "VBA_MhtmlCreate"},
      {"update without XML", ArchiveUpdateWithoutXml, "VBA_MhtmlCreate"},
      {"mhtx", WithXml, "VBA_MhtmlCreateWithXml"},
      {"mhtxu, stored document", ReCreate, "VBA_MhtmlCreateWithXmlUpdate"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    KernelHarness h;
    platform::ScriptedUi ui;
    Save(h, u"D:\\doc", u"spec.txt");
    // Stored in every row to keep the setup alike; the re-creation is the command that is refused
    // when the record is missing or different.
    StoreSource(h, u"D:\\doc", u"spec.txt");
    c.run(h.Api());
    // The command's result is the macro name left in NextCommand. Nothing is exported here, so no
    // dialog and no event may appear.
    EXPECT_EQ(S(h.Api().State().NextCommand), c.next);
    EXPECT_THAT(ui.TranscriptLines(), IsEmpty());
    EXPECT_THAT(h.events, IsEmpty());
  }
}

TEST(HtmlCommands, RefusalsShowTheirMessageAndKeepNextCommand) {
  const struct {
    const char* name;
    Command run;
    bool saved;
    const char16_t* storedName;  // nullptr: nothing stored
    // Matched as a part of the line, so some rows give the whole box and others only the part that
    // matters. With nothing stored the name is empty, which leaves "()" in the message.
    const char* box;
  } cases[] = {
      {"html, never saved", Html, false, nullptr,
       "msgbox: HTMLの生成 | HTML生成は、Word文書を保存してから実行する必要があります。 | OK*"},
      // The archive commands, also with numeral XML, speak of the archive.
      {"mhtx, never saved", WithXml, false, nullptr,
       "msgbox: アーカイブHTMLの生成 | アーカイブHTML生成は、Word文書を保存してから実行する必要があります。 | OK*"},
      {"mhtxu, never saved", ReCreate, false, nullptr, "アーカイブHTML生成は、Word文書を保存してから"},
      {"mhtxu, nothing stored", ReCreate, true, nullptr,
       "msgbox: アーカイブHTMLの生成 | アーカイブMHTMLの再作成が指示されましたが、直前にアーカイブMHTMLを作った元のWord文書()"
       "と、このWord文書が異なります。アーカイブMHTMLを作成することはできません。 | OK*"},
      {"mhtxu, saved under a new name", ReCreate, true, u"old.txt", "元のWord文書(old.txt)と、"},
      {"mhtxu, name differs in case", ReCreate, true, u"SPEC.txt", "元のWord文書(SPEC.txt)と、"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    KernelHarness h;
    platform::ScriptedUi ui;
    ui.Answer(61000, u"OK");
    if (c.saved) Save(h, u"D:\\doc", u"spec.txt");
    if (c.storedName) StoreSource(h, u"D:\\doc", c.storedName);
    // A value set beforehand tells a refusal that leaves NextCommand alone from one that clears
    // it; both would look the same from an empty start.
    h.Api().State().NextCommand = u"earlier";
    c.run(h.Api());
    EXPECT_TRUE(ui.Errors().empty());
    EXPECT_EQ(S(h.Api().State().NextCommand), "earlier");
    const auto boxes = LinesStartingWith(ui, "msgbox:");
    // Must hold before boxes[0] is read, and also rules out a second message after the first.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_THAT(boxes[0], HasSubstr(c.box));
  }
}

// A stored document in another folder is another document.
TEST(HtmlCommands, ReCreationComparesTheFolderToo) {
  KernelHarness h;
  platform::ScriptedUi ui;
  ui.Answer(61000, u"OK");
  Save(h, u"D:\\doc", u"spec.txt");
  StoreSource(h, u"D:\\old", u"spec.txt");
  ReCreate(h.Api());
  // NextCommand was not set beforehand in this test, so an untouched state is the empty text. The
  // message names only the stored document, which is why it shows spec.txt although the folders
  // are what differ.
  EXPECT_EQ(S(h.Api().State().NextCommand), "");
  EXPECT_THAT(LinesStartingWith(ui, "msgbox:"), ElementsAre(HasSubstr("元のWord文書(spec.txt)と、")));
}
