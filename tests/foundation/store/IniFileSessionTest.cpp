// The stores of one call on the settings file: one reading, one write at the end, nobody's writes lost.
#include "foundation/store/IniFileSession.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "StoreTestSupport.h"
#include "foundation/store/IniFile.h"
#include "foundation/store/IniParse.h"
#include "foundation/store/TextFile.h"
#include "platform/os/AtomicFileWriter.h"

namespace {

using store_test::S;

const std::u16string kIni = u"C:\\dot\\vnkt_reg.ini";
const std::string kBom = "\xEF\xBB\xBF";

class IniFileSessionTest : public store_test::TempDrive {
 protected:
  static std::uint64_t Renames() { return platform::AtomicRenameCount(); }
  static std::string Get(std::u16string_view section, std::u16string_view key) {
    return S(CIniFile(kIni).GetString(section, key, u"(missing)"));
  }
};

TEST_F(IniFileSessionTest, StoresOfTheCallReadOnceAndWriteOnceAtTheEnd) {
  Put(kIni, kBom + "option\\sbarout=True\r\ndrivelog\\00=0000100000000000000000000");
  const std::uint64_t renames = Renames();
  {
    const IniFileSession session(kIni);
    const std::uint64_t parses = IniParseCount();
    {
      CIniFile log(kIni);
      log.SetString(u"DriveLog", u"00", u"0000200000000000000000000");
    }
    {
      CIniFile last(kIni);
      // A later store of the call reads what an earlier one wrote.
      EXPECT_EQ(S(last.GetString(u"drivelog", u"00", u"")), "0000200000000000000000000");
      last.SetString(u"LastDrive", u"DriveString", u"制御");
      last.DeleteKey(u"Option", u"SBarOut");
    }
    EXPECT_EQ(S(CIniFile(kIni).GetString(u"LastDrive", u"DriveString", u"")), "制御");
    EXPECT_LE(IniParseCount() - parses, 1u);
    // Nothing written yet.
    EXPECT_EQ(Renames(), renames);
    EXPECT_EQ(Bytes(kIni), kBom + "option\\sbarout=True\r\ndrivelog\\00=0000100000000000000000000");
  }
  EXPECT_EQ(Renames(), renames + 1);
  EXPECT_EQ(Bytes(kIni), kBom + "drivelog\\00=0000200000000000000000000\r\nlastdrive\\drivestring=制御");
}

// The end of the session applies the call's changes onto what the file holds
// then: a write of another process during the call stays, and a key set by
// both ends with the call's value.
TEST_F(IniFileSessionTest, TheEndWritesOntoTheFilesCurrentContent) {
  Put(kIni, kBom + "a\\k=1");
  {
    const IniFileSession session(kIni);
    {
      CIniFile mine(kIni);
      mine.SetString(u"a", u"k", u"mine");
      mine.SetString(u"b", u"mine", u"x");
    }
    Put(kIni, kBom + "a\\k=theirs\r\nc\\theirs=y");
  }
  EXPECT_EQ(Bytes(kIni), kBom + "a\\k=mine\r\nc\\theirs=y\r\nb\\mine=x");
}

// A dialog's OK saves explicitly and reports a failure: inside a session the
// save writes at once, with what the session held, and a failed write is
// reported and leaves both the store's and the session's changes for later.
TEST_F(IniFileSessionTest, AnExplicitSaveWritesAtOnceAndReportsItsFailure) {
  Put(kIni, kBom + "a\\k=old");
  {
    const IniFileSession session(kIni);
    {
      CIniFile earlier(kIni);
      earlier.SetString(u"log", u"n", u"1");
    }
    CIniFile dialog(kIni);
    dialog.SetString(u"a", u"k", u"confirmed by the user");
    platform::SimulateWriteFailureAfter(5);
    EXPECT_FALSE(dialog.Save());
    platform::SimulateWriteFailureAfter(std::nullopt);
    EXPECT_TRUE(dialog.Modified());
    EXPECT_EQ(Bytes(kIni), kBom + "a\\k=old");

    const std::uint64_t renames = Renames();
    EXPECT_TRUE(dialog.Save());
    EXPECT_EQ(Renames(), renames + 1);
    EXPECT_EQ(Bytes(kIni), kBom + "a\\k=confirmed by the user\r\nlog\\n=1");
    dialog.SetString(u"log", u"n", u"2");  // let go unsaved: written at the end
  }
  EXPECT_EQ(Bytes(kIni), kBom + "a\\k=confirmed by the user\r\nlog\\n=2");
}

TEST_F(IniFileSessionTest, OnlyTheOutermostSessionOfTheThreadAndItsFileTakePart) {
  Put(kIni, kBom + "a\\k=1");
  const std::u16string other = u"C:\\dot\\options.vnopt";
  Put(other, kBom);
  const std::uint64_t renames = Renames();
  {
    const IniFileSession outer(kIni);
    {
      // A call made from inside a call: written by the outer session.
      const IniFileSession inner(kIni);
      CIniFile ini(kIni);
      ini.SetString(u"a", u"k", u"2");
    }
    EXPECT_EQ(Bytes(kIni), kBom + "a\\k=1");
    {
      // Another spelling of the same file shares the session.
      CIniFile ini(u"c:/dot/./vnkt_reg.ini");
      EXPECT_EQ(S(ini.GetString(u"a", u"k", u"")), "2");
      ini.SetString(u"a", u"j", u"3");
    }
    {
      // Other files are written as without a session.
      CIniFile ini(other);
      ini.SetString(u"o", u"k", u"v");
    }
    EXPECT_EQ(Renames(), renames + 1);
    EXPECT_EQ(Bytes(other), kBom + "o\\k=v");
  }
  EXPECT_EQ(Renames(), renames + 2);
  EXPECT_EQ(Bytes(kIni), kBom + "a\\k=2\r\na\\j=3");
}

// The same operations of several stores give the same reads and the same
// file with a session as without one.
TEST_F(IniFileSessionTest, ACallGivesTheSameSettingsWithOrWithoutASession) {
  const std::string start = kBom + "option\\x=1\r\nempty\\only=1\r\nformat\\f01=a\r\nformat\\f02=b";
  const std::vector<std::function<std::string()>> operations = {
      [] {
        CIniFile ini(kIni);
        ini.SetString(u"Option", u"X", u"2");
        ini.DeleteKey(u"Empty", u"Only");  // the section is left without keys
        return std::string();
      },
      [] {
        CIniFile ini(kIni);
        std::string seen = std::to_string(ini.SectionCount()) + S(ini.GetString(u"option", u"x", u""));
        ini.SetLongString(u"Format", u"f", std::u16string(70, u'z'));
        return seen + "|" + std::to_string(ini.FindSection(u"empty"));
      },
      [] {
        CIniFile a(kIni);
        CIniFile b(kIni);
        a.SetString(u"New", u"k", u"a");
        b.SetString(u"New", u"k", u"b");
        b.SetString(u"New", u"j", u"b");
        std::string seen = S(a.GetLongString(u"format", u"f", u""));
        b.Save();
        return seen;  // a goes last: its value of New\k wins
      },
      [] {
        CIniFile ini(kIni);
        return S(ini.GetString(u"new", u"k", u"")) + S(ini.GetString(u"new", u"j", u"")) +
               std::to_string(ini.SectionCount());
      },
  };
  auto run = [&](bool withSession) {
    Put(kIni, start);
    std::string seen;
    {
      std::optional<IniFileSession> session;
      if (withSession) session.emplace(kIni);
      for (const auto& operation : operations) seen += operation() + ";";
    }
    return seen + "\n" + Bytes(kIni);
  };
  EXPECT_EQ(run(true), run(false));
}

// What a save wrote is kept as the parse of the file's new bytes: the next
// store parses nothing and reads exactly what a fresh parse of the file gives.
TEST_F(IniFileSessionTest, TheParseOfWhatASaveWroteIsKept) {
  Put(kIni, kBom + "gone\\k=1\r\nstays\\k=1");
  {
    const IniFileSession session(kIni);
    CIniFile ini(kIni);
    ini.DeleteKey(u"gone", u"k");
    ini.SetString(u"Stays", u"New", u"値=\\x");
    ini.SetLongString4(u"long", u"v", std::u16string(130, u'y') + u"\U0001F600");
  }
  const std::uint64_t parses = IniParseCount();
  CIniFile again(kIni);
  EXPECT_EQ(IniParseCount(), parses);
  const std::vector<IniSection> fresh = ParseIniLines(ReadTextFileLines(kIni));
  ASSERT_EQ(again.SectionCount(), static_cast<std::int64_t>(fresh.size()));
  for (std::size_t i = 0; i < fresh.size(); ++i) {
    const IniSection kept = again.SectionAt(static_cast<std::int64_t>(i));
    EXPECT_EQ(kept.Name, fresh[i].Name);
    EXPECT_EQ(kept.Entries, fresh[i].Entries);
  }
}

// Former fault: the changes of a call that would take the file past the
// bound of what is read were written, and every later run found the file
// too large to read. They are not, and the end of the call says why, so
// that the user is told.
TEST_F(IniFileSessionTest, TheEndRefusesChangesThatWouldTakeTheFilePastTheBound) {
  // Five bytes short of the bound: "\r\na\k=1" does not fit.
  const std::string bytes = kBom + "big\\v=" + std::string(kMaxSettingsFileBytes - 9 - 5, 'x');
  { std::ofstream(root_ + "/C/dot/vnkt_reg.ini", std::ios::binary) << bytes; }
  IniFileSession session(kIni);
  {
    CIniFile ini(kIni);
    ini.SetString(u"A", u"k", u"1");
  }
  EXPECT_EQ(session.End(), IniWriteFailure::TooLarge);
  // Compared whole, not printed: a failure would print 64 MiB.
  EXPECT_TRUE(Bytes(kIni) == bytes) << "the file was changed";
}

}  // namespace
