// figures/paste/PasteTexts.h - the texts an image paste shows, logs and writes.
//
//   PasteDpiOf(2) == 400;
//   OpenDialogTitle(true, false, -1) == u"貼り付けたいイメージファイルを任意に１つ指定してください - varnoke";
//   PasteLogLine(u"fig1.png", u"【図１】", PasteOutcome::Pasted)
//       == u"fig1.png を、【図１】 として貼り付けました。\r";
//
// Pure functions of their arguments: the engine (ImagePasteEngine.h) puts
// them together, tests check them one by one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "figures/records/ImagePasteSettings.h"

/// The resolution sent with each picture for a stored resolution code:
/// 1 -> -3, 2 -> 400, 3 -> 300, 4 -> 200, 5 -> -2, 6 -> -4, any other 0.
/// Positive values are fixed resolutions, negative ones name the Word side's
/// automatic methods.
[[nodiscard]] std::int32_t PasteDpiOf(std::int64_t dpiCode);

/// The title of the image open dialog: what the file is for ("HTMLタグを挿入
/// したい" in image-link mode, else "貼り付けたい"), "任意に１つ" for a series,
/// and, in front, the heading word of a header fixed by the caller (1
/// "【図○】の", 5 "【数○】の", 7 "【表○】の", 6 "【化○】の"; any other code
/// none).
[[nodiscard]] std::u16string OpenDialogTitle(bool series, bool htmlMode, std::int64_t headerCode);

/// The file name as the status text shows it: whole up to 25 code units,
/// else its first 12, " ・・・ " and its last 12.
[[nodiscard]] std::u16string StatusDisplayName(std::u16string_view fileName);

/// The status text while one picture is pasted: header + "〈" + display
/// name + "〉を" + ("６％程度縮小しながら" when shrinking) + "貼り付けています...".
[[nodiscard]] std::u16string PastingStatusText(std::u16string_view header,
                                               std::u16string_view fileName, bool shrink);

/// What became of one image of a paste.
enum class PasteOutcome {
  Pasted,     ///< the Word side inserted the picture
  NotPasted,  ///< the Word side reported that it could not insert it
  Linked,     ///< image-link mode: an IMG line was written for it
};

/// The log line of one image, ending with CR: file name + " を" + ("、" +
/// header + " として" when there is a header) + "貼り付けました。",
/// "貼り付けることができませんでした。" or "リンクしました。".
[[nodiscard]] std::u16string PasteLogLine(std::u16string_view fileName, std::u16string_view header,
                                          PasteOutcome outcome);

/// The lines of one image in the image-link page: header + "<BR>\n" (only
/// with a header), then "<IMG SRC=\"" + folderPrefix + file name +
/// "\"><BR>\n". The generator passes the image folder + "\" as the prefix,
/// the page command nothing (paths relative to the page).
[[nodiscard]] std::u16string ImageLinkLines(std::u16string_view header, std::u16string_view fileName,
                                            std::u16string_view folderPrefix);

/// The whole image-link page around the lines of its images, LF line ends:
/// "<HTML>\n<HEAD></HEAD>\n<BODY>\n", "【書類名】図面<BR>\n" for header code 1,
/// the lines, "</BODY>\n</HTML>\n".
[[nodiscard]] std::u16string ImageLinkPageText(std::int64_t headerCode, std::u16string_view lines);

/// What the paste log of a series reports besides its per-image lines.
struct PasteLogHead {
  bool htmlMode = false;
  std::u16string imageFolder;  ///< the chosen path up to its last "\"
  std::u16string pagePath;     ///< image-link mode: the page written
  ImagePasteSettings settings; ///< the ticked kinds
  std::int64_t count = 0;      ///< images pasted (or linked)
  std::int64_t failed = 0;     ///< images the Word side could not insert
};

/// The paste log of a series, each line ending with CR: the title "varnoke
/// ログ情報（イメージの貼付け）" (or "…貼付け_Html作成）"), "フォルダ；" + folder,
/// in image-link mode "作成したHtmlファイル；" + page path, the ticked kinds
/// ("png", "gif", "bmp", "jpgまたはjpeg" joined with ","), "計N枚のイメージ
/// ファイルを、以下の順に貼り付けました。" (リンクしました in image-link mode),
/// when images failed "（！）M枚のイメージファイルは貼り付けることができません
/// でした。", then `lines` (the per-image log lines) as they are.
[[nodiscard]] std::u16string PasteLogText(const PasteLogHead& head, std::u16string_view lines);

/// The closing question of a series paste: how many images were pasted (and,
/// when some failed, how many were not), the request to check them and the
/// question whether the log is wanted as a document.
[[nodiscard]] std::u16string SeriesDoneQuestion(std::int64_t pasted, std::int64_t failed);

/// The closing question of the image-link page command for `count` links in
/// the page `pageName`.
[[nodiscard]] std::u16string LinkPageDoneQuestion(std::int64_t count, std::u16string_view pageName);
