// doctools/tools/ToolsDialogFrame.h - dialog 253: the Tools dialog with its five tabs.
//
// The tab control (338) shows one page at a time; pressing a page's button
// ends the dialog at once with that button's tool code, so there is no OK
// button. キャンセル, Escape and the close box end it with nothing chosen.
// Help (9) and F1 open the help topic of the tab shown.
//
//   CTools dlg;
//   dlg.SetParams(tab, style);
//   dlg.SetTools(tools);                  // the table that gives each button its code
//   dlg.SetHelpFile(k.GetHelpFilePath());
//   dlg.DoModal();
//   if (dlg.RunFlag() == 1) run(dlg.ResultCode());
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "doctools/tools/ToolsPages.h"
#include "foundation/ui/DialogHelp.h"

class CTools : public CHelpDialogImpl<CTools> {
 public:
  enum { IDD = 253 };
  static constexpr int kTabControl = 338;
  /// The help topics of tabs 1 to 5.
  static constexpr std::int64_t kHelpTopics[5] = {10302, 10303, 10304, 10305, 10306};

  static const platform::DialogTemplate& GetDialogTemplate();

  CTools() = default;

  /// The tab to open on (one outside 1 to 5 opens tab 1) and the numbering
  /// style text handed to page 1.
  void SetParams(std::int64_t tab, std::u16string_view style);
  void SetHelpFile(std::u16string_view path) { helpFile_.assign(path); }
  /// The table the pages read their buttons' codes from.
  void SetTools(ToolTable tools) { tools_ = tools; }

  /// 1 when a button ended the dialog, 0 when it was cancelled or closed.
  [[nodiscard]] std::int64_t RunFlag() const { return runFlag_; }
  /// The tab shown last (1 to 5).
  [[nodiscard]] std::int64_t CurrentTab() const { return currentTab_; }
  /// The largest code a page posted; 0 when no button was pressed.
  [[nodiscard]] std::int64_t ResultCode() const { return resultCode_; }
  /// Page `tab` (1 to 5).
  [[nodiscard]] CToolsPageBase& Page(std::int64_t tab);

 protected:
  bool OnInitDialog() override;
  /// There is no OK button: Enter leaves the dialog open, a tool's button is the choice.
  void OnOK() override {}
  void OnCancel() override;
  void OnNotify(int id, int code) override;
  void OnHelp() override;
  std::intptr_t OnMessage(unsigned msg, std::uintptr_t wParam, std::intptr_t lParam) override;

 private:
  /// Shows the page of `tab` and hides the other four.
  void ShowPage(std::int64_t tab);
  void DestroyPages();

  std::int64_t resultCode_ = 0;
  std::int64_t currentTab_ = 1;
  std::u16string style_ = u"J";
  std::u16string helpFile_;
  std::int64_t runFlag_ = 0;
  ToolTable tools_;
  CToolsPage1 page1_;
  CToolsPage2 page2_;
  CToolsPage3 page3_;
  CToolsPage4 page4_;
  CToolsPage5 page5_;
};
