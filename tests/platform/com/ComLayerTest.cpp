// Tests of the COM subset: BSTR, GUID text, the registry file, the
// connection point's slots and the exception guard.
#include <cstdio>
#include <fstream>
#include <new>
#include <stdexcept>

#include <filesystem>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "platform/com/Bstr.h"
#include "platform/com/ConnectionPoint.h"
#include "platform/com/Guid.h"
#include "platform/com/ObjectRoot.h"
#include "platform/com/Registry.h"
#include "platform/os/FolderLock.h"
#include "tests/support/Fifo.h"
#include "tests/support/TestText.h"

using testing_text::U;

// Exercises the COM subset from outside: length-counted strings, GUID text, the registry file on
// disk, the conversion of exceptions to HRESULTs and the slots of a connection point. The registry
// tests share a fixture with one path per process. They go from a plain save and load to a writer
// held back by a folder lock, and then to forked processes that update one file together. The
// connection point test uses two stub interfaces whose objects live on the stack, so reference
// counts are plain numbers to compare and no Release deletes anything.
TEST(Bstr, KeepsLengthAndEmbeddedNul) {
  platform::Bstr b(std::u16string(u"a\0b", 3));
  EXPECT_EQ(SysStringLen(b.Get()), 3u);
  EXPECT_EQ(b.Str(), std::u16string(u"a\0b", 3));
  // BstrToStringToNul ends at the first NUL, so the three units a, NUL, b give "a" here, while
  // Str() above keeps all three.
  EXPECT_EQ(platform::BstrToStringToNul(b.Get()), u"a");
  // A null BSTR counts as an empty string in COM, so both its length and its text must come back
  // without reading the pointer.
  EXPECT_EQ(SysStringLen(nullptr), 0u);
  EXPECT_EQ(platform::BstrToString(nullptr), u"");
}

TEST(Guid, TextRoundTripAndRejects) {
  // The last eight bytes are printed in order and split two and six: 1, 2 become 0102 and the rest
  // 0304050607FF. The small values show that each byte is padded to two digits.
  const GUID g{0x12345678, 0x9ABC, 0xDEF0, {1, 2, 3, 4, 5, 6, 7, 0xFF}};
  const auto text = platform::GuidToString(g);
  EXPECT_EQ(text, u"{12345678-9ABC-DEF0-0102-0304050607FF}");
  EXPECT_EQ(platform::GuidFromString(text), g);
  EXPECT_EQ(platform::GuidFromString(u"{12345678-9abc-def0-0102-0304050607ff}"), g);
  // The rejected texts are an empty one, one without braces, one of the right length with G as a
  // digit, and one with a plus sign where a hyphen belongs.
  for (const char16_t* bad : {u"", u"12345678-9ABC-DEF0-0102-0304050607FF",
                              u"{12345678-9ABC-DEF0-0102-0304050607FG}", u"{12345678+9ABC-DEF0-0102-0304050607FF}"}) {
    SCOPED_TRACE(testing_text::S(bad));
    EXPECT_FALSE(platform::GuidFromString(bad).has_value());
  }
}

class RegistryFile : public ::testing::Test {
 protected:
  // The process id keeps test programs that run at the same time from sharing a registry file.
  std::string path_ = ::testing::TempDir() + "vn_registry_test_" + std::to_string(getpid()) + "/sub/reg.txt";
  void SetUp() override {
    std::filesystem::create_directories(std::filesystem::path(path_).parent_path());
  }
  // Removes only the file at path_; the folders stay. A test that makes a file with a suffix such
  // as ".bad" removes it itself.
  void TearDown() override { std::remove(path_.c_str()); }
};

TEST_F(RegistryFile, SaveAndLoadKeepTextsAndFoldCase) {
  platform::Registry reg;
  const std::u16string key = std::u16string(platform::kUserClasses) + u"\\VNDLL.Varnoke";
  // The value holds what a format of quoted lines has to escape: quotes, a backslash and a line
  // break, together with text outside ASCII.
  reg.SetValue(key, u"", U("説明 \"q\" \\ end\r\nline"));
  reg.SetValue(key + u"\\CurVer", u"", u"VNDLL.Varnoke.1");
  // This key has no value at all, so it survives the round trip only if the file records keys as
  // well as values.
  reg.CreateKey(key + u"\\Programmable");
  std::string error;
  ASSERT_TRUE(reg.Save(path_, error)) << error;
  auto back = platform::Registry::Load(path_, error);
  ASSERT_TRUE(back.has_value()) << error;
  // The key was set in mixed case and is looked up in lower case, so this passes only if key names
  // compare without regard to case.
  EXPECT_EQ(back->GetValue(u"hkey_current_user\\software\\classes\\vndll.varnoke", u""),
            U("説明 \"q\" \\ end\r\nline"));
  EXPECT_TRUE(back->KeyExists(key + u"\\Programmable"));
  EXPECT_EQ(back->GetClassesValue(u"VNDLL.Varnoke\\CurVer", u""), u"VNDLL.Varnoke.1");
  back->DeleteTree(key);
  EXPECT_FALSE(back->KeyExists(key + u"\\CurVer"));
}

TEST_F(RegistryFile, MissingFileIsEmptyAndBadLineIsReported) {
  std::string error;
  // A file that does not exist loads as an empty registry and not as an error, so a first
  // registration needs no file in place.
  EXPECT_TRUE(platform::Registry::Load(path_ + ".none", error).has_value());
  std::ofstream(path_ + ".bad") << "[HKEY_CURRENT_USER\\Software\\Classes\\X]\nnot a value\n";
  EXPECT_FALSE(platform::Registry::Load(path_ + ".bad", error).has_value());
  EXPECT_NE(error.find(":2:"), std::string::npos) << error;
  std::remove((path_ + ".bad").c_str());
}

// Former fault: a FIFO at the registry's path held every class lookup in
// its open for ever.
TEST_F(RegistryFile, AFifoIsAFileThatCannotBeRead) {
  ASSERT_TRUE(MakeFifo(path_ + ".fifo"));
  std::string error;
  // Starts as true so that a load that never ran cannot pass for one that failed.
  bool loaded = true;
  EXPECT_TRUE(ReturnsWithoutWaiting(path_ + ".fifo",
                                    [&] { loaded = platform::Registry::Load(path_ + ".fifo", error).has_value(); }));
  EXPECT_FALSE(loaded);
  EXPECT_NE(error.find("cannot read"), std::string::npos) << error;
  std::remove((path_ + ".fifo").c_str());
}

// Former fault: Save wrote without the lock that other writers of the folder
// hold for their read, change and write.
TEST_F(RegistryFile, WritersWaitForTheFolderLock) {
  platform::Registry reg;
  reg.SetValue(u"HKEY_CURRENT_USER\\Software\\Classes\\A", u"", u"a");
  std::string error;
  std::atomic<bool> saved = false;
  // Declared outside the block because the join must come after the lock is released. A join
  // inside it would wait for a thread that is itself waiting for the lock.
  std::thread writer;
  {
    const platform::FolderLock held = platform::FolderLock::ForHostPath(path_);
    ASSERT_EQ(held.Status(), platform::FolderLock::State::Held);
    writer = std::thread([&] { saved = reg.Save(path_, error); });
    // Gives the writer time to finish if nothing held it back. A thread that starts late cannot
    // make the next check fail.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(std::filesystem::exists(path_));  // still waiting
  }
  // The thread writes saved and error through references, so both are read only after the join.
  writer.join();
  EXPECT_TRUE(saved) << error;
  EXPECT_TRUE(std::filesystem::exists(path_));
}

// Registrations running at the same time keep each other's keys.
TEST_F(RegistryFile, UpdatesOfSeveralProcessesAllArrive) {
  constexpr int kWriters = 6;
  std::vector<pid_t> children;
  for (int w = 0; w < kWriters; ++w) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child reports through its exit code, since a failed expectation in its copy of the
    // process would not reach the parent. It leaves by _exit and so never goes on to run the
    // parent's remaining tests.
    if (child == 0) {
      bool ok = true;
      for (int i = 0; i < 10 && ok; ++i) {
        std::string error;
        const std::u16string key = U("HKEY_CURRENT_USER\\Software\\Classes\\W" + std::to_string(w) + "_" +
                                     std::to_string(i));
        // The callback adds one key to the state that Update hands it. If two processes started
        // from the same state, the later write would drop the other's key, and the search for all
        // 60 keys below would miss it.
        ok = platform::Registry::Update(path_, [&](platform::Registry& r) { r.SetValue(key, u"", u"x"); }, error);
      }
      ::_exit(ok ? 0 : 1);
    }
    children.push_back(child);
  }
  for (pid_t child : children) {
    int status = 0;
    ::waitpid(child, &status, 0);
    // WIFEXITED comes first because the exit status means something only for a child that ended
    // normally; one killed by a signal fails here too.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  std::string error;
  const auto reg = platform::Registry::Load(path_, error);
  ASSERT_TRUE(reg.has_value()) << error;
  for (int w = 0; w < kWriters; ++w) {
    for (int i = 0; i < 10; ++i) {
      EXPECT_TRUE(reg->KeyExists(U("HKEY_CURRENT_USER\\Software\\Classes\\W" + std::to_string(w) + "_" +
                                   std::to_string(i))));
    }
  }
}

TEST(Guarded, TurnsExceptionsIntoHresults) {
  // The return type is spelled out because a body that only throws would otherwise be deduced as
  // returning void.
  EXPECT_EQ(platform::Guarded([]() -> HRESULT { throw std::bad_alloc(); }), E_OUTOFMEMORY);
  EXPECT_EQ(platform::Guarded([]() -> HRESULT { throw std::runtime_error("x"); }), E_UNEXPECTED);
  // S_FALSE is a success code other than S_OK, so this shows that a returned result passes through
  // unchanged.
  EXPECT_EQ(platform::Guarded([] { return S_FALSE; }), S_FALSE);
}

// A sink that answers one event interface and counts its references.
struct CountingSink : IDispatch {
  IID iid;
  // Starts at 1 for the test's own reference, so a count of 2 means that the connection point
  // holds exactly one.
  ULONG refs = 1;
  explicit CountingSink(const IID& i) : iid(i) {}
  HRESULT QueryInterface(REFIID riid, void** ppv) override {
    // Follows the COM rule for QueryInterface: success adds a reference for the caller, and
    // refusal sets the out pointer to null.
    if (riid == iid || riid == IID_IUnknown) {
      *ppv = this;
      ++refs;
      return S_OK;
    }
    *ppv = nullptr;
    return E_NOINTERFACE;
  }
  ULONG AddRef() override { return ++refs; }
  // Only counts down and never deletes, because the sinks are local variables of the test.
  ULONG Release() override { return --refs; }
  HRESULT GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
  HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT GetIDsOfNames(REFIID, LPCOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  HRESULT Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override { return S_OK; }
};

struct PointOwner : IConnectionPointContainer {
  HRESULT QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
  // Constant counts are enough, since the owner is a local variable that outlives the connection
  // point declared after it.
  ULONG AddRef() override { return 2; }
  ULONG Release() override { return 1; }
  HRESULT EnumConnectionPoints(IEnumConnectionPoints**) override { return E_NOTIMPL; }
  HRESULT FindConnectionPoint(REFIID, IConnectionPoint**) override { return E_NOTIMPL; }
};

TEST(ConnectionPoint, SlotsAreKeptAndReused) {
  const IID events{1, 2, 3, {4, 5, 6, 7, 8, 9, 10, 11}};
  PointOwner owner;
  platform::ConnectionPoint point(owner, owner, events);
  // The last sink answers to IID_IClassFactory and not to the event interface, so its
  // QueryInterface refuses and Advise must report that it cannot connect.
  CountingSink a(events), b(events), c(events), wrong(IID_IClassFactory);
  DWORD ca = 0, cb = 0, cc = 0, cw = 0;
  ASSERT_EQ(point.Advise(&a, &ca), S_OK);
  ASSERT_EQ(point.Advise(&b, &cb), S_OK);
  EXPECT_EQ(point.Advise(&wrong, &cw), CONNECT_E_CANNOTCONNECT);
  EXPECT_EQ(a.refs, 2u);
  EXPECT_EQ(point.Unadvise(ca), S_OK);
  EXPECT_EQ(a.refs, 1u);
  EXPECT_EQ(point.SlotCount(), 2u);  // the freed slot stays, empty
  EXPECT_EQ(point.Slot(0), nullptr);
  // A cookie is spent once its slot is freed. A second release through it would take a.refs from 1
  // to 0, below the reference the test itself holds.
  EXPECT_EQ(point.Unadvise(ca), CONNECT_E_NOCONNECTION);
  EXPECT_EQ(point.Unadvise(99), CONNECT_E_NOCONNECTION);
  // The new sink gets the same cookie that the first one had, so a cookie tells connections apart
  // only while they are live.
  ASSERT_EQ(point.Advise(&c, &cc), S_OK);
  EXPECT_EQ(cc, ca);  // the first empty slot is reused
  // Clear releases the sinks still connected, b and c, which brings each back to the test's own
  // reference.
  point.Clear();
  EXPECT_EQ(b.refs, 1u);
  EXPECT_EQ(c.refs, 1u);
}
