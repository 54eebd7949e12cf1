// fuzz/HtmlExportFuzz.cpp - the document's HTML through the drawings section, the image links and the archive.
//
// Fields: 0 the HTML text the Word side passes in, 1 the image-link page the
// image paste engine returns for every heading kind, 2 the export type (its
// first byte modulo 3), 3 a position for the decoration helpers. A fresh
// kernel object and settings folder per input; dialogs and message boxes
// take their default button (Yes to every question). The steps may stop the
// run but must not fail otherwise, and what they leave must keep the
// archive's promises: the HTML part is one line behind its DOCTYPE, each
// image listed once, and the archive is written or reported.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <unordered_set>

#include "comserver/com/CVarnoke.h"
#include "foundation/store/IniFile.h"
#include "foundation/ui/CustomMessageBox.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/FuzzRoot.h"
#include "fuzz/FuzzServer.h"
#include "kernel/frame/Messages.h"
#include "output/links/DrawingsSection.h"
#include "output/links/HtmlRun.h"
#include "output/links/ImageLinks.h"
#include "output/mhtml/MhtmlWriter.h"
#include "output/text/DecorationTagIndex.h"
#include "output/text/HtmlTextHelpers.h"
#include "platform/com/Bstr.h"
#include "platform/com/ComPtr.h"
#include "platform/os/FileSystem.h"
#include "platform/ui/ScriptedUi.h"

namespace {

void CheckHtmlPart(const std::u16string& html) {
  BstrList images;
  const std::u16string part = MhtmlWriter::HtmlPartText(html, u"C:\\out", images);
  fuzzing::Check(part.rfind(u"<!DOCTYPE HTML PUBLIC", 0) == 0, "the HTML part begins with its DOCTYPE");
  fuzzing::Check(part.find_first_of(u"\r\n") == std::u16string::npos, "the HTML part is one line");
  std::unordered_set<std::u16string> seen;
  for (std::int64_t i = 0; i < images.Count(); ++i) {
    fuzzing::Check(seen.insert(images.GetAt(i)).second, "each image is listed once");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzzing::FuzzInput in(data, size);
  std::u16string html = in.Text(0);
  const std::u16string page = in.Text(1);
  const auto type = static_cast<std::int32_t>(in.Byte(2) % 3);

  // The helpers on the raw text.
  const std::int64_t position = in.Number(3) % (html.size() + 2);
  fuzzing::Check(DecorationTagIndex(html).OpenAt(position) == HtmlOpenDecorationTags(html, position),
                 "the index answers as the direct scan");
  (void)MakeRelativeImagePath(html, page);
  CheckHtmlPart(html);

  const std::u16string dot = fuzzing::PrivateDotFolder();
  std::error_code ec;
  std::filesystem::remove_all(platform::HostPath(dot), ec);
  platform::CreateFolders(dot);
  platform::CreateFolders(u"C:\\out");
  platform::ScriptedUi ui;
  ui.TakeDefaultWhenUnscripted(true);
  platform::ComPtr<IVarnoke> varnoke = fuzzing::CreateKernelObject();
  {
    platform::Bstr folder(dot);
    varnoke->put_DotFolder(folder.Get());
  }
  KernelApi& k = static_cast<CVarnoke&>(*varnoke.Get());
  CCustomMessageBox box;
  InitMessageBox(k, box);
  CIniFile stored(SettingsFilePath(k));
  if (type == 2) {
    stored.SetBool(u"HtmlCreate", u"Mhtxu_CreateZumenHtml", true);
    stored.SetLongString4(u"HtmlCreate", u"Mhtxu_RawHtml_Zu", page);
    stored.SetLongString4(u"HtmlCreate", u"Mhtxu_RawHtml_Suu", page);
  }
  HtmlRun run{k, box, type, u"HTML", 10371, &stored};
  const DrawingsOutcome drawings = AddDrawingsSection(run, html);
  if (drawings.stopped) return 0;
  ImageLinkRecord record;
  const ImageLinkSource engine = [&page](const ImageLinkRequest&) { return page; };
  if (!InsertImageLinks(run, html, u"C:\\out\\x.mht", engine, record)) return 0;
  fuzzing::Check(record.kinds.Count() == record.fragments.Count(), "one fragment per kind handled");
  CheckHtmlPart(html);

  MhtmlWriter writer;
  writer.SetHtmlText(html);
  writer.SetNumeralXml(page);
  const MhtmlWriteResult written = writer.Write(u"C:\\out\\x.mht", u"C:\\out\\x.mht", true, true);
  fuzzing::Check(written != MhtmlWriteResult::NotWritten, "the archive can be written to an existing folder");
  return 0;
}
