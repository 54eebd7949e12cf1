// fuzz/HtmlGeneratorFuzz.cpp - a whole HTML export run on a fuzzed body and fuzzed stored answers.
//
// Fields: 0 the body the Word side passes to HtmlCreate, 1 the settings file
// (the stored answers of an earlier archive with numeral XML: the document,
// the italic and drawings answers and the coded image-link fragments with
// "<@LC@>", "<@EQ@>" and "*"), 2 the type (first byte modulo 3) and the
// numeral-XML flag (its bit 2), 3 the image-link page the stand-in image
// paste engine returns. A fresh kernel object and settings folder per input;
// every dialog takes its default button. The stored document is always the
// run's (C:\out\x.docx) so that a re-creation goes past its check. The run
// must end without a crash, and what it promises must hold: a written file
// starts as its kind does, and stored answers name the run's document.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

#include "comserver/com/CVarnoke.h"
#include "foundation/store/IniFile.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/FuzzRoot.h"
#include "fuzz/FuzzServer.h"
#include "kernel/frame/Messages.h"
#include "output/html/HtmlGenerator.h"
#include "output/html/StoredAnswers.h"
#include "platform/com/Bstr.h"
#include "platform/com/ComPtr.h"
#include "platform/os/FileSystem.h"
#include "platform/ui/ScriptedUi.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzzing::FuzzInput in(data, size);
  const std::u16string body = in.Text(0);
  const std::string_view settings = in.Bytes(1);
  const std::uint8_t flags = in.Byte(2);
  const auto type = static_cast<std::int32_t>(flags % 3);
  const bool withXml = (flags & 4) != 0;
  const std::u16string page = in.Text(3);

  const std::u16string dot = fuzzing::PrivateDotFolder();
  std::error_code ec;
  std::filesystem::remove_all(platform::HostPath(dot), ec);
  std::filesystem::remove_all(platform::HostPath(u"C:\\out"), ec);
  platform::CreateFolders(dot);
  platform::CreateFolders(u"C:\\out");
  const std::u16string ini = dot + u"\\vnkt_reg.ini";
  platform::WriteFileAtomic(ini, settings);
  {
    CIniFile stored(ini);
    stored.SetLongString(u"HtmlCreate", u"Mhtxu_TargetSource_DocFolder", u"C:\\out");
    stored.SetLongString(u"HtmlCreate", u"Mhtxu_TargetSource_DocName", u"x.docx");
  }
  // A file the store could not take keeps what it held; only the run is checked.
  const bool storedIsRuns = ReadStoredSource(CIniFile(ini)).Is(u"C:\\out", u"x.docx");

  platform::ScriptedUi ui;
  ui.TakeDefaultWhenUnscripted(true);
  platform::ComPtr<IVarnoke> varnoke = fuzzing::CreateKernelObject();
  varnoke->put_DotFolder(platform::Bstr(dot).Get());
  varnoke->put_DocFolder(platform::Bstr(u"C:\\out").Get());
  varnoke->put_DocName(platform::Bstr(u"x.docx").Get());
  varnoke->put_DelTextHidden(-1);
  KernelApi& k = static_cast<CVarnoke&>(*varnoke.Get());
  const ImageLinkSource engine = [&page](const ImageLinkRequest&) { return page; };
  fuzzing::Check(GenerateHtml(k, body, type, withXml, engine), "types 0 to 2 are runs");

  const platform::FileBytes written = platform::ReadFileBytes(type == 0 ? u"C:\\out\\x_html.htm" : u"C:\\out\\x_html.mht");
  if (written.status == platform::ReadStatus::Ok) {
    fuzzing::Check(written.bytes.rfind(type == 0 ? "<HTML>\r\n" : "\xEF\xBB\xBF" "From: ", 0) == 0,
                   "a written file starts as its kind does");
  }
  if (storedIsRuns) {
    fuzzing::Check(ReadStoredSource(CIniFile(ini)).Is(u"C:\\out", u"x.docx"), "stored answers name the run's document");
  }
  return 0;
}
