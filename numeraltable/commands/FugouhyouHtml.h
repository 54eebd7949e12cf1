// numeraltable/commands/FugouhyouHtml.h - the numeral table as a page whose rows the user reorders by drag and drop.
//
// The command "ftd" writes <DocName>_fugouinfo_d.html into the document's
// folder: one row per numeral (representative element, half-width numeral,
// and a cell the page renumbers after every move). Opened in a browser it
// loads jQuery, jQuery UI and a theme from the jQuery CDN (FugouTableBuilder::HtmlText).
#pragma once

#include <cstdint>

#include "kernel/api/KernelApi.h"

/// Caption of the page run's refusals.
inline constexpr char16_t kFugouHtmlCaption[] = u"簡易符号表HTML(DragDrop版)の作成";
/// Help topic of the page run's refusals and questions.
inline constexpr std::int64_t kFugouHtmlHelpTopic = 10374;

/// The run of the XML file's command (FugouhyouXml.h) with the page's texts:
/// refusals, guard, scope question, name (… + "_fugouinfo_d.html"), the
/// paragraph-number check, the build; then the page (UTF-8 with byte-order
/// mark, CR LF), "簡易符号表HTMLファイル(DragDrop版)を作成しました。実際に
/// 閲覧しますか？" (Yes opens it with the shell) and
/// "符号表HTML(DragDrop版)の作成処理が終了しました。", or the report that the
/// page could not be written. When InternalLog\LogSwitch is not 0 the build's
/// log goes to a debug log file ("FugouTableCreate") after the page.
void CreateFugouhyouHtml(KernelApi& k);

/// The command "ftd": CreateFugouhyouHtml.
void CreateFugouhyouHtmlCommand(KernelApi& k);
