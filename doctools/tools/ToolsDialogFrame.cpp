// doctools/tools/ToolsDialogFrame.cpp - dialog 253: the Tools dialog with its five tabs.
#include "doctools/tools/ToolsDialogFrame.h"

#include <algorithm>

#include "platform/ui/ShellServices.h"
#include "resources/dialogs/Dialog253.h"

namespace {

constexpr std::u16string_view kTabTexts[5] = {u"体裁・番号", u"レポート・情報", u"変更履歴",
                                              u"新規文書", u"設定"};

}  // namespace

const platform::DialogTemplate& CTools::GetDialogTemplate() { return DialogTemplate253(); }

void CTools::SetParams(std::int64_t tab, std::u16string_view style) {
  // The program writes only 1 to 5; a hand-edited value shows the first tab
  // rather than none.
  currentTab_ = tab >= 1 && tab <= 5 ? tab : 1;
  style_.assign(style);
}

CToolsPageBase& CTools::Page(std::int64_t tab) {
  switch (tab) {
    case 2: return page2_;
    case 3: return page3_;
    case 4: return page4_;
    case 5: return page5_;
    default: return page1_;
  }
}

bool CTools::OnInitDialog() {
  platform::Control* tabs = GetDlgItem(kTabControl);
  for (std::u16string_view text : kTabTexts) tabs->items.emplace_back(text);

  // The page rectangle: the tab control's client area, one step wider to the
  // left and lower, less the tabs and borders, in the dialog's coordinates.
  RECT area = tabs->ClientRect();
  area.left -= 2;
  area.bottom += 1;
  area = platform::TabDisplayArea(*tabs, area);
  const RECT pageRect{area.left + tabs->rect.left, area.top + tabs->rect.top,
                      area.right + tabs->rect.left, area.bottom + tabs->rect.top};

  page1_.SetNumberingStyle(style_);
  for (std::int64_t tab = 1; tab <= 5; ++tab) {
    CToolsPageBase& page = Page(tab);
    page.Create(this);
    page.SetToolsWindow(this);
    page.SetToolTable(tools_);
    page.rect = pageRect;
  }

  tabs->curSel = static_cast<int>(currentTab_ - 1);
  ShowPage(currentTab_);
  SetFocus(kTabControl);
  return false;
}

void CTools::ShowPage(std::int64_t tab) {
  for (std::int64_t t = 1; t <= 5; ++t) Page(t).visible = t == tab;
}

void CTools::DestroyPages() {
  for (std::int64_t t = 1; t <= 5; ++t) Page(t).DestroyWindow();
}

void CTools::OnNotify(int /*id*/, int /*code*/) {
  const int sel = GetDlgItem(kTabControl)->curSel;
  currentTab_ = sel + 1;
  ShowPage(currentTab_);
}

void CTools::OnCancel() {
  DestroyPages();
  runFlag_ = 0;
  EndDialog(IDCANCEL);
}

void CTools::OnHelp() {
  const std::int64_t tab = std::clamp<std::int64_t>(currentTab_, 1, 5);
  ShowHelpTopic(helpFile_, kHelpTopics[tab - 1]);
}

std::intptr_t CTools::OnMessage(unsigned msg, std::uintptr_t, std::intptr_t) {
  if (msg != WM_USER) return 0;
  std::int64_t code = 0;
  for (std::int64_t t = 1; t <= 5; ++t) code = std::max(code, Page(t).ToolCode());
  if (code <= 0) return 0;  // a press without a code leaves the dialog open
  resultCode_ = code;
  DestroyPages();
  runFlag_ = 1;
  EndDialog(static_cast<std::intptr_t>(code));
  return 0;
}
