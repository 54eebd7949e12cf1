// figures/paste/ImagePasteEngine.cpp - one image paste, step by step.
#include "figures/paste/ImagePasteEngine.h"

#include <span>

#include "figures/dialogs/FigPasteDialog.h"
#include "figures/dialogs/FigPasteSeriesDialog.h"
#include "figures/files/ImageFileListing.h"
#include "figures/files/ImageFileName.h"
#include "figures/files/ImageOpenDialog.h"
#include "figures/files/ImageStartFolder.h"
#include "figures/files/PasteList.h"
#include "figures/paste/ImageLinkPage.h"
#include "figures/paste/PasteTexts.h"
#include "foundation/store/IniFile.h"
#include "foundation/store/SettingsTable.h"
#include "foundation/strings/StringOps.h"
#include "foundation/ui/CustomMessageBox.h"
#include "foundation/ui/OutputFileSpec.h"
#include "foundation/ui/SettingsSave.h"
#include "kernel/api/KernelApi.h"
#include "kernel/frame/Messages.h"
#include "platform/ui/DeviceContext.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ShellServices.h"

namespace {

// Runs an image paste from the first question to the last message. The chosen path yields a file
// list, one of two dialogs yields the settings, and both go into BuildPasteList, which prepares
// the entries for one pass over them. That pass either has Word insert each picture or collects
// link lines, and its counts and log lines feed the closing messages. Screen updating is off from
// the start of the pass until CloseEvents, so the two belong together. The command functions at
// the end differ only in their flags and help topic.
constexpr std::u16string_view kSection = u"ImagePaste";
constexpr std::u16string_view kDoneCaption = u"イメージファイルの貼付け";
constexpr std::u16string_view kCancelled = u"イメージ貼付け処理はキャンセルされました。";

/// The screen's horizontal resolution, sent with every picture.
std::int32_t ScreenLogPixelsX() {
  // The device context is borrowed from the desktop window and must be released with the same
  // window handle, or each paste would leak one.
  HWND desktop = GetDesktopWindow();
  HDC dc = GetDC(desktop);
  const int dpi = GetDeviceCaps(dc, LOGPIXELSX);
  ReleaseDC(desktop, dc);
  return dpi;
}

/// The choices the two dialogs keep in section ImagePaste, each at the value
/// a missing key reads as.
struct StoredPasteChoices {
  std::int64_t HeaderCode = 1;
  std::int64_t OrderCode = 1;
  std::int64_t NumCode = 1;
  bool PageChange = false;
  std::int64_t DpiCode = 1;
  bool DpiPctReduce = false;

  static StoredPasteChoices Of(const ImagePasteSettings& s) {
    // The values are matched by position, so their order must follow the field declarations. The
    // first three share a type, and swapping them would compile without a word.
    return {s.HeaderCode, s.OrderCode, s.NumCode, s.PageChange, s.DpiCode, s.DpiPctReduce};
  }
};

using P = StoredPasteChoices;
// In the order they are written: the header, the series' order and
// numbering, then the page break and resolution both dialogs share.
constexpr SettingKey<P> kChoiceKeys[] = {
    Setting<&P::HeaderCode>(u"HeaderCode"), Setting<&P::OrderCode>(u"OrderCode"),
    Setting<&P::NumCode>(u"NumCode"),       Setting<&P::PageChange>(u"PageChange"),
    Setting<&P::DpiCode>(u"DpiCode"),       Setting<&P::DpiPctReduce>(u"DpiPctReduce"),
};
// The spans cut the table by position: entry 0 is the header, 1 and 2 are order and numbering, 3
// to 5 are page break, resolution and shrinking. Moving a table row means adjusting these offsets
// too.
constexpr std::span<const SettingKey<P>> kHeaderKey = std::span(kChoiceKeys).first(1);
constexpr std::span<const SettingKey<P>> kSeriesAndLayoutKeys = std::span(kChoiceKeys).subspan(1);
constexpr std::span<const SettingKey<P>> kLayoutKeys = std::span(kChoiceKeys).subspan(3);

/// Dialog 263 on the stored choices; false after Cancel.
bool AskSingle(CIniFile& ini, const ImageFileList& list, std::u16string_view helpFile,
               std::int64_t helpTopic, ImagePasteSettings& settings) {
  const StoredPasteChoices stored = ReadSettings<P>(ini, kSection, kChoiceKeys);
  CFigPaste dlg;
  dlg.SetValues(stored.HeaderCode, stored.PageChange, stored.DpiCode, stored.DpiPctReduce);
  // GetAt throws std::out_of_range for an empty list, so a single paste relies on the listing
  // holding the chosen file.
  dlg.SetNumber(list.GetAt(0));
  dlg.SetHelp(helpFile, helpTopic);
  dlg.DoModal();
  if (dlg.IsOK() != 1) return false;
  settings = dlg.GetSettings();
  // Order and numbering were not handed to this dialog, so they are left out of the writes below;
  // writing the whole table could replace what the series dialog stored.
  const StoredPasteChoices chosen = StoredPasteChoices::Of(settings);
  (void)WriteSettings(ini, kSection, kHeaderKey, chosen);
  (void)WriteSettings(ini, kSection, kLayoutKeys, chosen);
  return true;
}

/// Dialog 260 on the stored choices (the header fixed when `headerCode` is
/// not -1); false after Cancel.
bool AskSeries(CIniFile& ini, const ImageFileList& list, bool htmlMode, std::int64_t headerCode,
               std::u16string_view helpFile, std::int64_t helpTopic, ImagePasteSettings& settings) {
  const StoredPasteChoices stored = ReadSettings<P>(ini, kSection, kChoiceKeys);
  CFigPasteSeries dlg;
  // With a fixed header such as 5 the dialog is locked to it and the stored header is neither
  // shown nor, further down, overwritten.
  const bool userHeader = headerCode == -1;
  if (userHeader) {
    dlg.SetHeaderCode(stored.HeaderCode);
    dlg.SetHeaderLocked(false);
  } else {
    dlg.SetHeaderCode(headerCode);
    dlg.SetHeaderLocked(true);
    dlg.SetNumberChoiceLimited(true);
  }
  dlg.SetOrderCode(stored.OrderCode);
  dlg.SetNumCode(stored.NumCode);
  dlg.SetPageChange(stored.PageChange);
  dlg.SetDpiCode(stored.DpiCode);
  dlg.SetDpiPctReduce(stored.DpiPctReduce);
  dlg.SetHtmlMode(htmlMode);
  dlg.SetKindsPresent(list.HasPng(), list.HasGif(), list.HasBmp(), list.HasJpg());
  dlg.SetFileList(list);
  dlg.SetHelp(helpFile, helpTopic);
  dlg.DoModal();
  if (dlg.IsOK() != 1) return false;
  settings = dlg.GetSettings();
  const StoredPasteChoices chosen = StoredPasteChoices::Of(settings);
  // A header fixed by the caller is not the user's choice, so it must not become the default of
  // the next paste.
  if (userHeader) (void)WriteSettings(ini, kSection, kHeaderKey, chosen);
  (void)WriteSettings(ini, kSection, kSeriesAndLayoutKeys, chosen);
  return true;
}

/// What the pass over the images produced.
struct PassResult {
  std::u16string pageLines;
  std::u16string logLines;
  std::int64_t done = 0;     // pasted or linked
  std::int64_t failed = 0;   // the Word side could not insert them
  bool lastFailed = false;   // the last picture of the pass was not inserted
};

PassResult PasteOrLink(KernelApi& k, const ImageFileList& list, const ImagePasteSettings& settings,
                       bool htmlMode, bool fromGenerator, const std::u16string& imageFolder) {
  PassResult r;
  const std::int32_t pasteDpi = PasteDpiOf(settings.DpiCode);
  // Nothing between here and CloseEvents may return early, or Word would be left with screen
  // updating off.
  k.Fire_ScreenUpdate(0);
  const std::int32_t fontDpi = ScreenLogPixelsX();
  // For the folder "C:\img" this gives "C:\img\", used both for the path sent to Word and for the
  // generator's links.
  const std::u16string folderPrefix = imageFolder + u"\\";
  for (const ImageFileEntry& e : list.Entries()) {
    if (!e.IsSelected()) continue;
    if (htmlMode) {
      r.pageLines += ImageLinkLines(e.Header, e.FileName, fromGenerator ? folderPrefix : u"");
      r.logLines += PasteLogLine(e.FileName, e.Header, PasteOutcome::Linked);
      ++r.done;
      // Linking needs nothing from Word, so the status text, the undo record and the insertion are
      // all skipped.
      continue;
    }
    k.Fire_StatusBarOut(PastingStatusText(e.Header, e.FileName, settings.DpiPctReduce), 0);
    // Each picture gets an undo record of its own, named after its header. The result is looked at
    // only after the record is closed, so a failed insertion does not leave it open.
    k.UndoRecordStart(u"vnイメージ貼付け-" + e.Header);
    const bool inserted =
        k.FigInsertChecked(e.Header, folderPrefix + e.FileName, fontDpi, pasteDpi,
                           settings.DpiPctReduce ? -1 : 0, settings.PageChange ? -1 : 0);
    k.UndoRecordEnd();
    r.logLines += PasteLogLine(e.FileName, e.Header, inserted ? PasteOutcome::Pasted : PasteOutcome::NotPasted);
    // The conditional picks the counter itself, so exactly one of the two goes up for each
    // picture.
    ++(inserted ? r.done : r.failed);
    // Overwritten on every picture, so only the last one counts: a failure followed by a success
    // leaves false, the reverse leaves true.
    r.lastFailed = !inserted;
  }
  return r;
}

/// The closing events: the clean-up after a pasted series, the view, the
/// status bar and screen updating.
void CloseEvents(KernelApi& k, bool series, bool htmlMode, bool pageChange, bool lastFailed) {
  if (!htmlMode) {
    if (series) {
      // What the Word side leaves after its last picture goes; after a
      // picture it could not insert, that is the user's text, which stays.
      if (!lastFailed) {
        k.UndoRecordStart(u"vnイメージ貼付け-調整");
        // The selection grows by 2 with page breaks and by 1 without, and the next call deletes
        // it. The amount has to match what follows the last inserted picture, or the user's own
        // text would be cut.
        k.Fire_SelectionExpand(pageChange ? 2 : 1, 0);
        k.Fire_TypeDelete();
        k.UndoRecordEnd();
      }
      k.Fire_SelectionHome();
    }
    k.Fire_PrintView(series ? 4 : 1);
  }
  // These two run in image-link mode as well, because PasteOrLink turns screen updating off in
  // both modes.
  k.Fire_StatusBarOut(u"", 0);
  k.Fire_ScreenUpdate(-1);
}

}  // namespace

// Works through questions, pass and closing in that order. Every cancel returns before
// PasteOrLink, so a cancelled run inserts no picture, though the folder and dialog choices
// gathered up to then may already be stored.
void PasteImageFiles(KernelApi& k, bool series, bool htmlMode, std::u16string_view startFolder,
                     bool fromGenerator, std::int64_t headerCode, std::u16string_view helpFile,
                     std::int64_t helpTopic, std::u16string& pageText) {
  CCustomMessageBox box;
  InitMessageBox(k, box);

  // An empty Word document still holds its final paragraph mark, so a text of length 1 counts as
  // empty. Link mode skips the question because it inserts no pictures.
  if (series && !htmlMode && k.GetWholeText().size() > 1) {
    const int answer =
        box.Show(u"このWord文書には、既に何らかの内容が入力されています。処理を続行しますか？",
                 u"varnoke  イメージの連続貼付け", MB_YESNO | MB_ICONQUESTION);
    if (answer != IDYES) return;
  }

  CIniFile ini(SettingsFilePath(k));
  const std::u16string folder =
      ChooseImageStartFolder(startFolder, ini.GetString(kSection, u"FigLastAccessFolder", u""),
                             k.State().DocFolder, k.GetWorkFolder(), helpFile, helpTopic);
  if (folder.empty()) return;

  const std::u16string title = OpenDialogTitle(series, htmlMode, headerCode);
  std::u16string path;
  // Repeats until an image file is chosen or the dialog is cancelled. The folder is stored before
  // the kind check, so it is remembered even when the file is refused; the dialog itself reopens
  // in the unchanged `folder`.
  for (;;) {
    path = ImageOpenDialog(title, folder, 1);
    if (path.empty()) return;
    {
      // A store of its own: `ini` must keep what it read for the dialogs
      // below, also when this save fails and its store forgets its change.
      CIniFile last(SettingsFilePath(k));
      SaveSettingsOrTell(last, last.SetString(kSection, u"FigLastAccessFolder", LeftOfLast(path, u"\\")), box,
                         kDoneCaption);
    }
    if (IsImageFileName(path)) break;
    box.ShowInfoText(u"png, gif, bmp, jpg の何れかのイメージを指定する必要があります。");
  }

  ImageFileList list = ListImageFiles(path, series);
  // For "C:\img\fig1.png" this is "C:\img", without the closing backslash.
  const std::u16string imageFolder = LeftOfLast(path, u"\\");

  ImagePasteSettings settings;
  if (!series) {
    if (!AskSingle(ini, list, helpFile, helpTopic, settings)) {
      box.ShowInfoText(kCancelled);
      return;
    }
  } else if (!AskSeries(ini, list, htmlMode, headerCode, helpFile, helpTopic, settings)) {
    // Empties the caller's text, unlike the returns above, which leave it as it was.
    pageText.clear();
    if (!fromGenerator) box.ShowInfoText(kCancelled);
    return;
  }
  // Only what the dialog offers next time: the paste goes on when it cannot be kept.
  SaveSettingsOrTell(ini, box, series ? u"イメージの連続貼付けの設定" : u"イメージの貼付けの設定");

  std::u16string pageName, pagePath;
  // The page name is asked for before the pass, so cancelling here ends the run with no links
  // built. The generator takes the text through `pageText` and needs no file.
  if (htmlMode && !fromGenerator) {
    OutputFileSpec spec;
    spec.SetKind(u"Html");
    spec.SetFolder(imageFolder);
    spec.SetDefaultName(DefaultHtmlFileName(list));
    spec.SetHelp(helpFile, helpTopic);
    spec.Ask();
    if (spec.Cancelled()) {
      box.ShowInfoText(u"Html生成処理はキャンセルされました。");
      return;
    }
    pageName = spec.Name();
    pagePath = JoinFolderAndName(spec);
  }

  // Must come before the pass, which reads the selection mark and the header that this call sets
  // on each entry.
  BuildPasteList(list, settings);
  const PassResult pass = PasteOrLink(k, list, settings, htmlMode, fromGenerator, imageFolder);
  pageText = htmlMode ? ImageLinkPageText(settings.HeaderCode, pass.pageLines) : u"";

  PasteLogHead head;
  head.htmlMode = htmlMode;
  head.imageFolder = imageFolder;
  head.pagePath = pagePath;
  head.settings = settings;
  head.count = pass.done;
  head.failed = pass.failed;
  // A single paste shows its one log line in a message box instead, and the generator gets no log.
  const std::u16string log = series && !fromGenerator ? PasteLogText(head, pass.logLines) : u"";

  // Comes before the message boxes and the generator's return, so every path that ran the pass
  // also turns screen updating back on.
  CloseEvents(k, series, htmlMode, settings.PageChange, pass.lastFailed);

  if (fromGenerator) return;
  // A single paste ends here, before the page file is written, which is why link mode has to be
  // combined with `series`.
  if (!series) {
    box.Show(pass.logLines, u"", pass.failed > 0 ? MB_ICONEXCLAMATION : MB_ICONINFORMATION);
    return;
  }
  if (!htmlMode) {
    if (box.Show(SeriesDoneQuestion(pass.done, pass.failed), kDoneCaption, MB_YESNO | MB_ICONQUESTION) ==
        IDYES)
      k.Fire_DocAdd(log);
    box.ShowInfo(u"イメージ貼付け処理が終了しました。", kDoneCaption);
    return;
  }
  // The file is written before the log document is added, so a log that names the page appears
  // only when the page exists.
  if (!WriteImageLinkPage(pagePath, pageText)) {
    box.Show(u"Htmlファイル[" + pagePath + u"]を書き込むことができませんでした。\rHtml生成処理を中止しました。",
             u"イメージファイルの貼付け_Html作成", MB_ICONEXCLAMATION);
    return;
  }
  k.Fire_DocAdd(log);
  // The page is opened only on Yes; the quotes keep a path with spaces in one piece.
  if (box.Show(LinkPageDoneQuestion(pass.done, pageName), u"イメージファイルの貼付け_Html作成",
               MB_YESNO | MB_ICONQUESTION) == IDYES)
    ShellExecuteW(nullptr, u"open", u"\"" + pagePath + u"\"", u"", u"", SW_HIDE);
  box.ShowInfo(u"イメージ貼付けHtml作成処理が終了しました。", kDoneCaption);
}

void PasteImageFilesWithHelp(KernelApi& k, bool series, bool htmlMode, std::u16string_view helpFile,
                             std::int64_t helpTopic) {
  // Takes the page text that PasteImageFiles hands back; in link mode the user receives the page
  // as a file.
  std::u16string dropped;
  PasteImageFiles(k, series, htmlMode, u"", false, -1, helpFile, helpTopic, dropped);
}

void PasteImagesCommand(KernelApi& k) {
  PasteImageFilesWithHelp(k, false, false, k.GetHelpFilePath(), kPasteImagesTopic);
}

void PasteImageSeriesCommand(KernelApi& k) {
  PasteImageFilesWithHelp(k, true, false, k.GetHelpFilePath(), kPasteImageSeriesTopic);
}

void PasteImageSeriesHtmlCommand(KernelApi& k) {
  PasteImageFilesWithHelp(k, true, true, k.GetHelpFilePath(), kPasteImageSeriesHtmlTopic);
}
