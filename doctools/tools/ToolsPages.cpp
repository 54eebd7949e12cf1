// doctools/tools/ToolsPages.cpp - the five pages of the Tools dialog.
#include "doctools/tools/ToolsPages.h"

#include "resources/dialogs/Dialog254.h"
#include "resources/dialogs/Dialog255.h"
#include "resources/dialogs/Dialog256.h"
#include "resources/dialogs/Dialog258.h"
#include "resources/dialogs/Dialog259.h"

namespace {

// Page 3's icon buttons: the icon resource and the tooltip of each.
constexpr struct {
  int id;
  int icon;
  std::u16string_view tip;
} kIconButtons[] = {
    {315, 241, u"校閲者ごとに色分け"},
    {311, 237, u"青下線"},
    {316, 278, u"ピンク下線なし"},
    {313, 238, u"黒下線"},
    {314, 239, u"黒二重下線"},
    {317, 242, u"グレー、取消線"},
    {318, 243, u"隠し文字"},
    {319, 244, u"吹出し"},
};

}  // namespace

// A press travels from here to the Tools dialog: the lookup takes the table, the tab, the button
// id and the style that PressStyle returns, so one button can yield a different code for each
// style.
void CToolsPageBase::OnCommand(int id, int notifyCode) {
  if (notifyCode != BN_CLICKED) return;
  const platform::Control* c = GetDlgItem(id);
  if (!c || !c->IsPushButton()) return;  // Enter and Escape inside a page do nothing
  // A button without a code for the style leaves the code as it was; the
  // message then changes nothing.
  if (const std::int64_t code = ToolCodeOf(table_, tab_, id, PressStyle())) toolCode_ = code;
  // The message carries no code, so toolCode_ has to be stored before it goes out. SendMessageW
  // returns only after the receiver has handled it. Without a Tools window the press is just
  // recorded.
  if (tools_) SendMessageW(tools_, WM_USER, 0, 0);
}

CToolsPage1::CToolsPage1() : CToolsPageBase(DialogTemplate254(), 1) {}

// A text that matches none of the three keeps the current index, which is 1 on a fresh page. Call
// it before the dialog opens, because only OnInitDialog carries styleIndex_ into the combo.
void CToolsPage1::SetNumberingStyle(std::u16string_view style) {
  for (int i = 1; i <= 3; ++i)
    if (style == NumberingStyleText(i)) styleIndex_ = i;
}

bool CToolsPage1::OnInitDialog() {
  platform::Control* combo = GetDlgItem(kStyleCombo);
  // The order is fixed by the style index: position + 1 is the style, so the third item (position
  // 2) is style 3.
  combo->items = {u"【００００】", u"[0000]", u"【手続補正０】"};
  combo->curSel = styleIndex_ - 1;
  combo->text = combo->items[static_cast<std::size_t>(combo->curSel)];
  EnableNumberButtons();
  return true;
}

void CToolsPage1::EnableNumberButtons() {
  // No selection is -1, which differs from 2 and therefore leaves both buttons enabled.
  const bool numbered = GetDlgItem(kStyleCombo)->curSel != 2;
  GetDlgItem(kInsertButton)->enabled = numbered;
  GetDlgItem(kDeleteButton)->enabled = numbered;
}

int CToolsPage1::PressStyle() {
  const int sel = GetDlgItem(kStyleCombo)->curSel;
  // Position 0 gives style 1 and position 2 gives style 3. With no selection the last known style
  // stays in force.
  if (sel >= 0) styleIndex_ = sel + 1;
  return styleIndex_;
}

void CToolsPage1::OnCommand(int id, int notifyCode) {
  if (id == kStyleCombo) {
    if (notifyCode == CBN_SELCHANGE) EnableNumberButtons();
    return;
  }
  CToolsPageBase::OnCommand(id, notifyCode);
}

CToolsPage2::CToolsPage2() : CToolsPageBase(DialogTemplate255(), 2) {}

CToolsPage3::CToolsPage3() : CToolsPageBase(DialogTemplate256(), 3) {}

bool CToolsPage3::OnInitDialog() {
  for (const auto& b : kIconButtons) {
    // The pointer is used directly, so each id in kIconButtons must exist in template 256.
    GetDlgItem(b.id)->image = b.icon;
    AddToolTip(b.id, b.tip);
  }
  return true;
}

void CToolsPage3::AddToolTip(int id, std::u16string_view text) {
  if (platform::Control* c = GetDlgItem(id)) c->toolTip.assign(text);
}

CToolsPage4::CToolsPage4() : CToolsPageBase(DialogTemplate258(), 4) {}

CToolsPage5::CToolsPage5() : CToolsPageBase(DialogTemplate259(), 5) {}
