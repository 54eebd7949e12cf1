// output/links/HtmlRun.h - what the steps of one HTML export share: kernel, message box, kind of output, stored answers.
//
// The HTML generator makes one HtmlRun for one export and hands it to the
// drawings section and the image links. The steps ask and report through the
// run's message box and stop the run with the run's closing messages.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class CCustomMessageBox;
class CIniFile;
class KernelApi;

struct HtmlRun {
  KernelApi& kernel;       ///< events (StatusBarOut) and the help file
  CCustomMessageBox& box;  ///< the run's message box, its help file set
  std::int32_t htmlType = 0;   ///< 0 HTML, 1 archive HTML, 2 archive HTML from the stored answers
  std::u16string label;        ///< "HTML" or "アーカイブHTML"
  std::int64_t helpTopic = 0;  ///< the run's help topic (10371 or 10372)
  /// The run's settings store; read for type 2 (stored answers of section
  /// HtmlCreate). May be null for types 0 and 1.
  const CIniFile* stored = nullptr;
};

/// Yes/No/Cancel with the information icon (style 0x43) and the run's help
/// topic; the pressed button's id (IDYES, IDNO, IDCANCEL).
int AskYesNoCancel(HtmlRun& run, std::u16string_view text, std::u16string_view caption);

/// Clears the status bar and shows label + "生成処理はキャンセルされました。".
void StopCancelled(HtmlRun& run);

/// Clears the status bar and shows "エラーが発生したので、HTMLの作成を中止しました。".
void StopWithError(HtmlRun& run);

/// A search that the regular-expression library stopped (too much
/// backtracking) found an unknown part of the document: says so for `what`
/// (a heading such as "【図○】"), then StopWithError.
void StopSearchAborted(HtmlRun& run, std::u16string_view what);
