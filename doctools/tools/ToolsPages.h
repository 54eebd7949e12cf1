// doctools/tools/ToolsPages.h - the five pages of the Tools dialog.
//
// Each page is a borderless child dialog inside the Tools dialog's tab
// control. A button press stores the button's tool code (ToolCodeOf) in the
// page and sends WM_USER to the Tools dialog, which ends with the largest
// code its pages hold. A close request sent to a page is swallowed.
// Page 1 chooses the numbering style in combo 344 ("【００００】" J,
// "[0000]" E, "【手続補正０】" Hosei); its buttons 343, 345, 305 and 306 post
// the code of the style selected at the press, and 挿入 (305) and 削除 (306)
// are disabled for 【手続補正０】, which has no code for them. Page 3's
// revision-display buttons show an icon and carry a tooltip.
#pragma once

#include <cstdint>
#include <string_view>

#include "doctools/tools/ToolRow.h"
#include "platform/ui/DialogWindow.h"

class CToolsPageBase : public platform::DialogWindow {
 public:
  /// The page of tab `tab` (1 to 5) over its template.
  CToolsPageBase(const platform::DialogTemplate& tmpl, int tab)
      : platform::DialogWindow(tmpl), tab_(tab) {}

  /// The window of the Tools dialog the page sends its codes to.
  void SetToolsWindow(platform::DialogWindow* tools) { tools_ = tools; }
  /// The table that gives each button its code.
  void SetToolTable(ToolTable table) { table_ = table; }
  [[nodiscard]] int Tab() const { return tab_; }
  /// The code of the last button pressed; 0 until one was.
  [[nodiscard]] std::int64_t ToolCode() const { return toolCode_; }

 protected:
  void OnCommand(int id, int notifyCode) override;
  void OnClose() override {}
  /// The numbering style a press is read under (only page 1 has a choice).
  virtual int PressStyle() { return 0; }

 private:
  int tab_;
  std::int64_t toolCode_ = 0;
  platform::DialogWindow* tools_ = nullptr;
  ToolTable table_;
};

class CToolsPage1 : public CToolsPageBase {
 public:
  static constexpr int kStyleCombo = 344;
  static constexpr int kInsertButton = 305;
  static constexpr int kDeleteButton = 306;
  CToolsPage1();
  /// "J", "E" or "Hosei" (whole, case-sensitive) select style 1, 2 or 3; any
  /// other text leaves style 1.
  void SetNumberingStyle(std::u16string_view style);
  [[nodiscard]] int StyleIndex() const { return styleIndex_; }

 protected:
  bool OnInitDialog() override;
  void OnCommand(int id, int notifyCode) override;
  int PressStyle() override;

 private:
  /// 挿入 and 削除 enabled for the first or second item, or none selected.
  void EnableNumberButtons();
  int styleIndex_ = 1;
};

class CToolsPage2 : public CToolsPageBase {
 public:
  CToolsPage2();
};

class CToolsPage3 : public CToolsPageBase {
 public:
  CToolsPage3();

 protected:
  bool OnInitDialog() override;

 private:
  /// Attaches a tooltip that shows `text` over button `id`.
  void AddToolTip(int id, std::u16string_view text);
};

class CToolsPage4 : public CToolsPageBase {
 public:
  CToolsPage4();
};

class CToolsPage5 : public CToolsPageBase {
 public:
  CToolsPage5();
};
