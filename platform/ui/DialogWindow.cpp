/*
 * Runs a dialog as a model in memory: a template becomes controls, a focus and a default button,
 * and user input changes that state before the derived class's handlers hear of it. Input aimed at
 * a control id goes to a page when this dialog lacks the control. A handler may end the dialog at
 * any moment, so ended_ is tested again after a focus move. EndDialog only stores a flag and a
 * code; DoModal reads them once the backend has played its answer, then destroys the window. Owner
 * and pages hold plain pointers to each other, which must be unlinked on both sides.
 */
#include "platform/ui/DialogWindow.h"

#include <algorithm>

#include "platform/ui/DecimalText.h"
#include "platform/ui/RichEdit.h"
#include "platform/ui/UiBackend.h"

namespace platform {

namespace {

// Kinds that take input count as tab stops even without kTabStop; others, such as statics and
// pictures, need the style bit.
bool IsTabStopKind(const Control& c) {
  if (c.style & kTabStop) return true;
  switch (c.kind) {
    case ControlKind::PushButton:
    case ControlKind::DefPushButton:
    case ControlKind::Edit:
    case ControlKind::RichEdit:
    case ControlKind::CheckBox:
    case ControlKind::AutoCheckBox:
    case ControlKind::RadioButton:
    case ControlKind::ComboBox:
    case ControlKind::ComboList:
    case ControlKind::ListBox:
    case ControlKind::ListView:
    case ControlKind::Tab:
      return true;
    default:
      return false;
  }
}

bool IsCheckKind(const Control& c) {
  return c.kind == ControlKind::CheckBox || c.kind == ControlKind::AutoCheckBox ||
         c.kind == ControlKind::RadioButton;
}

bool IsNotifyingStatic(const Control& c) {
  return c.kind == ControlKind::Static && (c.style & kNotify) != 0;
}

// Folds only a to z, so u'f' (102) becomes u'F' (70); digits and non-ASCII letters must match
// exactly.
char16_t FoldLetter(char16_t c) { return (c >= u'a' && c <= u'z') ? char16_t(c - 32) : c; }

}  // namespace

// Only the template's address is kept, so the template must outlive the dialog.
DialogWindow::DialogWindow(const DialogTemplate& tmpl) : template_(&tmpl) {}

DialogWindow::~DialogWindow() {
  LeaveOwner();
  // Pages are not owned here and may live longer; clearing their pointer keeps their own
  // LeaveOwner from reaching into a dead owner.
  for (DialogWindow* page : pages_) page->pageOwner_ = nullptr;
}

std::intptr_t DialogWindow::DoModal(HWND owner) {
  UiBackend& ui = CurrentUi();
  if (!ui.CanCreateWindows()) return -1;
  CreateWindowState(ui.screen.logPixelsY, owner ? owner->rect : ui.screen.activeWindow, ui.screen.workArea,
                    true);
  // OnInitDialog may already have ended the dialog, and then no answer is played.
  if (!Ended()) ui.Play(*this);
  if (!Ended()) {
    ui.Fail(u"dialog " + DecimalText(template_->id) + u" was left open; closed");
    // Close goes first so the class's own OnClose can choose the end code. It does nothing when
    // the Close item is greyed, and a handler may decline to end, so EndDialog then forces
    // IDCANCEL.
    Close();
    if (!Ended()) EndDialog(IDCANCEL);
  }
  const std::intptr_t code = EndCode();
  // Recorded before OnDestroy runs, since that handler could still change the title or captions
  // shown here.
  ui.Record(TranscriptKind(), TranscriptText() + u" -> " + TranscriptResult(code));
  DestroyWindow();
  return code;
}

bool DialogWindow::Create(HWND owner) {
  UiBackend& ui = CurrentUi();
  if (!ui.CanCreateWindows()) return false;
  // Without an owner the rectangle is empty, which makes CenterWindow use the work area; DoModal
  // falls back to the active window instead.
  CreateWindowState(ui.screen.logPixelsY, owner ? owner->rect : RECT{}, ui.screen.workArea, false);
  // A page is part of the dialog it is created in, not a window of its own.
  if (!(template_->style & kDlgChild)) ui.Record(TranscriptKind(), TranscriptText() + u" (modeless)");
  if (template_->style & kDlgChild) {
    if (auto* dialog = dynamic_cast<DialogWindow*>(owner)) {
      // Creating a page again without destroying it first would otherwise leave it in an owner's
      // list twice.
      LeaveOwner();
      pageOwner_ = dialog;
      parent = dialog;
      dialog->pages_.push_back(this);
    }
  }
  return true;
}

void DialogWindow::DestroyWindow() {
  if (!created_) return;
  // Children go first, as the window system destroys them with their parent.
  const std::vector<DialogWindow*> pages = pages_;
  // Walks a copy because a page's DestroyWindow calls LeaveOwner, which erases it from pages_
  // during the loop.
  for (DialogWindow* page : pages) page->DestroyWindow();
  OnDestroy();
  // controls_ is left alone, so callers can still read control state after DoModal returns; the
  // next creation replaces it.
  created_ = false;
  LeaveOwner();
}

void DialogWindow::LeaveOwner() {
  if (!pageOwner_) return;
  auto& list = pageOwner_->pages_;
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  pageOwner_ = nullptr;
}

DialogWindow* DialogWindow::PageWith(int id) {
  // This dialog's own control wins over a page's control with the same id, even while hidden or
  // disabled.
  if (GetDlgItem(id)) return nullptr;
  for (DialogWindow* page : pages_)
    if (page->created_ && page->visible && page->GetDlgItem(id)) return page;
  return nullptr;
}

// The calling handler keeps running after this. A second call before the window is destroyed
// overwrites the code, so the last one counts.
void DialogWindow::EndDialog(std::intptr_t code) {
  if (!created_ || !modal_) return;
  ended_ = true;
  endCode_ = code;
}

Control* DialogWindow::GetDlgItem(int id) {
  for (auto& c : controls_)
    if (c->id == id) return c.get();
  return nullptr;
}

const Control* DialogWindow::GetDlgItem(int id) const {
  for (const auto& c : controls_)
    if (c->id == id) return c.get();
  return nullptr;
}

// The program's way to move the focus: unlike MoveFocusByUser it sends no EN_KILLFOCUS. An unknown
// id leaves the focus where it was.
void DialogWindow::SetFocus(int id) {
  if (id == 0 || GetDlgItem(id)) focusId_ = id;
}

void DialogWindow::MoveFocusByUser(int id) {
  if (id == focusId_ || (id != 0 && !GetDlgItem(id))) return;
  const Control* left = GetDlgItem(focusId_);
  // The focus changes before the report, so a handler of EN_KILLFOCUS sees the new FocusId(). That
  // handler may end the dialog, which is why callers check ended_ next.
  focusId_ = id;
  if (left && left->IsEdit() && !ended_) OnCommand(left->id, EN_KILLFOCUS);
}

void DialogWindow::SetDefId(int id) {
  // The id is kept even if it names no push button; Enter then still sends it to OnCommand.
  defId_ = id;
  for (auto& c : controls_)
    if (c->IsPushButton()) c->isDefault = (c->id == id);
}

RECT DialogWindow::ClientRect() const {
  const RECT f = DialogFrame(template_->style);
  return RECT{0, 0, std::max(0L, rect.Width() - f.left - f.right),
              std::max(0L, rect.Height() - f.top - f.bottom)};
}

void DialogWindow::MoveTo(long x, long y) {
  const long w = rect.Width(), h = rect.Height();
  rect = RECT{x, y, x + w, y + h};
}

void DialogWindow::CenterWindow() {
  const RECT& area = (ownerRect_.Width() > 0 && ownerRect_.Height() > 0) ? ownerRect_ : workArea_;
  long x = area.left + (area.Width() - rect.Width()) / 2;
  long y = area.top + (area.Height() - rect.Height()) / 2;
  // Keep the window on the work area, as the class library does.
  x = std::max(workArea_.left, std::min(x, workArea_.right - rect.Width()));
  y = std::max(workArea_.top, std::min(y, workArea_.bottom - rect.Height()));
  MoveTo(x, y);
}

void DialogWindow::UpdateWindow() {
  ++paintCount;
  lastPaint_ = DeviceContext{logPixelsY_, {}};
  OnPaint(lastPaint_);
}

// Resets the run state and rebuilds the controls, so one object can be shown repeatedly. Pointers
// to controls of an earlier run become invalid here.
void DialogWindow::CreateWindowState(int logPixelsY, const RECT& ownerRect, const RECT& workArea,
                                     bool modal) {
  logPixelsY_ = logPixelsY;
  ownerRect_ = ownerRect;
  workArea_ = workArea;
  modal_ = modal;
  ended_ = false;
  endCode_ = 0;
  focusId_ = 0;
  defId_ = 0;
  closeEnabled_ = true;
  topmost = false;
  paintCount = 0;
  // Points to pixels: 9 points at 96 pixels per inch give 9 * 96 / 72 = 12.
  dialogFontHeight_ = template_->fontPoints * logPixelsY / 72;
  font = UiFont{};
  font.face = template_->fontFace;
  font.height = dialogFontHeight_;
  text = template_->title;
  controls_.clear();
  for (const auto& t : template_->controls) {
    std::unique_ptr<Control> c = t.kind == ControlKind::RichEdit
                                     ? std::make_unique<RichEditControl>()
                                     : std::make_unique<Control>();
    c->id = t.id;
    c->kind = t.kind;
    c->style = t.style;
    c->text = t.text;
    c->rect = DialogUnitsToPixels(t.x, t.y, t.cx, t.cy, dialogFontHeight_);
    c->visible = !(t.style & kHidden);
    c->enabled = !(t.style & kDisabled);
    c->font = font;
    c->parent = this;
    c->vscroll = (t.style & kVScroll) != 0;
    // The first default button in template order wins; 0 means none has been found yet.
    if (t.kind == ControlKind::DefPushButton && defId_ == 0) defId_ = t.id;
    controls_.push_back(std::move(c));
  }
  SetDefId(defId_);
  const RECT client = DialogUnitsToPixels(0, 0, template_->cx, template_->cy, dialogFontHeight_);
  const RECT f = DialogFrame(template_->style);
  rect = RECT{0, 0, client.Width() + f.left + f.right, client.Height() + f.top + f.bottom};
  CenterWindow();
  // Must be set before OnInitDialog, because EndDialog and the input methods do nothing while it
  // is false.
  created_ = true;
  // A focus already set by the handler is kept even when it returns true.
  if (OnInitDialog() && focusId_ == 0) {
    for (const auto& c : controls_) {
      if (c->visible && c->enabled && IsTabStopKind(*c)) {
        focusId_ = c->id;
        break;
      }
    }
    if (focusId_ == 0) focusId_ = defId_;
  }
  UpdateWindow();
}

void DialogWindow::OnCommand(int id, int notifyCode) {
  // Other codes stop here, so a focus or change report from a control with id IDOK or IDCANCEL
  // cannot end the dialog.
  if (notifyCode != BN_CLICKED) return;
  if (id == IDOK) OnOK();
  else if (id == IDCANCEL) OnCancel();
}

bool DialogWindow::Click(int id) {
  if (!created_ || ended_) return false;
  if (DialogWindow* page = PageWith(id)) return page->Click(id);
  Control* c = GetDlgItem(id);
  if (!c || !c->visible || !c->enabled) return false;
  if (IsNotifyingStatic(*c)) {
    OnCommand(id, STN_CLICKED);
    return true;
  }
  if (!c->IsButton()) return false;
  // Radio buttons go through SetUserCheck, which also clears the rest of the group and sends the
  // click report.
  if (c->kind == ControlKind::RadioButton) return SetUserCheck(id, true);
  // The button takes the focus as the mouse goes down; it changes and
  // reports the click as the mouse comes up.
  MoveFocusByUser(id);
  // EN_KILLFOCUS ended the dialog: the click counts as accepted, but the button neither changes
  // nor reports.
  if (ended_) return true;
  // Only auto check boxes toggle here; a plain check box keeps its state until its handler changes
  // it.
  if (c->kind == ControlKind::AutoCheckBox) c->check = c->check == BST_UNCHECKED ? BST_CHECKED : BST_UNCHECKED;
  OnCommand(id, BN_CLICKED);
  return true;
}

bool DialogWindow::DoubleClick(int id) {
  if (!created_ || ended_) return false;
  if (DialogWindow* page = PageWith(id)) return page->DoubleClick(id);
  if (Control* list = GetDlgItem(id); list && list->kind == ControlKind::ListBox) {
    // A double click on the selected row: the list takes the focus and, when
    // it notifies, reports the double click.
    if (!list->visible || !list->enabled) return false;
    MoveFocusByUser(id);
    if (!ended_ && (list->style & kNotify)) OnCommand(id, LBN_DBLCLK);
    return true;
  }
  if (!Click(id)) return false;
  if (ended_) return true;
  // Looked up again because the first click's handler may have hidden, disabled or removed the
  // control.
  const Control* c = GetDlgItem(id);
  if (!c || !c->visible || !c->enabled) return true;
  if (c->style & kNotify) {
    OnCommand(id, c->IsButton() ? BN_DOUBLECLICKED : STN_DBLCLK);
  } else if (c->IsButton()) {
    Click(id);
  }
  return true;
}

bool DialogWindow::SetUserCheck(int id, bool checked) {
  if (!created_ || ended_) return false;
  if (DialogWindow* page = PageWith(id)) return page->SetUserCheck(id, checked);
  Control* c = GetDlgItem(id);
  if (!c || !c->visible || !c->enabled || !IsCheckKind(*c)) return false;
  MoveFocusByUser(id);
  if (ended_) return true;
  c->check = checked ? BST_CHECKED : BST_UNCHECKED;
  if (c->kind == ControlKind::RadioButton && checked) {
    // The group: the radio buttons next to this one in template order.
    auto it = std::find_if(controls_.begin(), controls_.end(),
                           [&](const auto& p) { return p.get() == c; });
    auto first = it;
    // Steps back to the group's first button, which carries kGroup or follows something other than
    // a radio button. With A (kGroup), B, C, D (kGroup), checking C walks back to A, clears A and
    // B, and stops at D.
    while (first != controls_.begin() && (*std::prev(first))->kind == ControlKind::RadioButton &&
           !((*first)->style & kGroup))
      --first;
    for (auto k = first; k != controls_.end() && (*k)->kind == ControlKind::RadioButton; ++k) {
      if (k != first && ((*k)->style & kGroup)) break;
      if (k->get() != c) (*k)->check = BST_UNCHECKED;
    }
  }
  OnCommand(id, BN_CLICKED);
  return true;
}

void DialogWindow::NextTabStop(bool backward) {
  std::vector<int> stops;
  for (const auto& c : controls_)
    if (c->visible && c->enabled && IsTabStopKind(*c)) stops.push_back(c->id);
  if (stops.empty()) return;
  auto it = std::find(stops.begin(), stops.end(), focusId_);
  // The focus is on no tab stop, so Tab enters at the first and Shift+Tab at the last.
  if (it == stops.end()) {
    MoveFocusByUser(backward ? stops.back() : stops.front());
    return;
  }
  std::size_t i = static_cast<std::size_t>(it - stops.begin());
  // Adding the size before subtracting keeps the unsigned index from wrapping: going back from 0
  // of 3 gives (0 + 3 - 1) % 3 = 2.
  i = backward ? (i + stops.size() - 1) % stops.size() : (i + 1) % stops.size();
  MoveFocusByUser(stops[i]);
}

void DialogWindow::KeyDown(unsigned vk, KeyMods mods) {
  if (!created_ || ended_) return;
  // The derived class sees the key first, and returning true suppresses all the default handling
  // below.
  if (OnKeyDown(focusId_, vk, mods)) return;
  Control* focused = GetDlgItem(focusId_);
  switch (vk) {
    case VK_RETURN:
      if (focused && focused->IsEdit() && focused->IsMultiLine() && (focused->style & kWantReturn)) {
        // A line break is two characters: it goes in whole or, at the limit, not at all.
        const std::size_t selected = focused->selEnd > focused->selStart
                                         ? focused->selEnd - focused->selStart
                                         : focused->selStart - focused->selEnd;
        // Selected text is replaced and frees its room: at limit 10, 9 characters with 1 selected
        // give 9 - 1 + 2 = 10 and fit, while with none selected 11 do not.
        if (focused->text.size() - std::min(selected, focused->text.size()) + 2 <= focused->limit &&
            focused->TypeText(u"\r\n"))
          OnCommand(focused->id, EN_CHANGE);
      } else if (focused && focused->IsPushButton()) {
        Click(focused->id);
      } else if (defId_ != 0) {
        Control* d = GetDlgItem(defId_);
        // A hidden or disabled default button swallows Enter. The command is sent directly, not
        // through Click, so the focus stays put and no EN_KILLFOCUS is sent.
        if (!d || (d->visible && d->enabled)) OnCommand(defId_, BN_CLICKED);
      } else {
        OnCommand(IDOK, BN_CLICKED);
      }
      break;
    case VK_ESCAPE:
      // Sent whether or not a Cancel button exists or is enabled.
      OnCommand(IDCANCEL, BN_CLICKED);
      break;
    case VK_TAB:
      NextTabStop(mods.shift);
      break;
    case VK_SPACE:
      if (focused && focused->IsButton()) Click(focused->id);
      break;
    case VK_F1:
      Help();
      break;
    case VK_LEFT:
    case VK_RIGHT:
    case VK_HOME:
    case VK_END:
    case VK_DELETE:
    case VK_BACK:
      if (focused && focused->IsEdit() && focused->EditKey(vk, mods.shift))
        ReportUserChange(*focused, EN_CHANGE);
      break;
    default:
      break;
  }
}

void DialogWindow::ReportUserChange(const Control& edit, int code) {
  if (!ended_ && edit.ReportsChange()) OnCommand(edit.id, code);
}

void DialogWindow::ControlNotify(int id, int code) {
  if (created_ && !ended_) OnNotify(id, code);
}

bool DialogWindow::SelectText(int id, std::size_t start, std::size_t end) {
  if (!created_ || ended_) return false;
  if (DialogWindow* page = PageWith(id)) return page->SelectText(id, start, end);
  Control* c = GetDlgItem(id);
  if (!c || !c->IsEdit() || !c->visible || !c->enabled) return false;
  MoveFocusByUser(id);
  if (ended_) return true;
  c->SetSelection(start, end);
  return true;
}

void DialogWindow::Char(char16_t ch, bool alt) {
  if (!created_ || ended_) return;
  if (OnChar(focusId_, ch, alt)) return;
  Control* focused = GetDlgItem(focusId_);
  if (!alt && focused && focused->IsEdit()) {
    if (focused->TypeText(std::u16string(1, ch))) ReportUserChange(*focused, EN_CHANGE);
    // An edit consumes the character even when TypeText returns false, so it never falls through
    // to an access key. With alt the edit is passed over.
    return;
  }
  const char16_t key = FoldLetter(ch);
  if (PressAccessKey(key)) return;
  // Pages are tried only after this dialog's own controls, in creation order.
  for (DialogWindow* page : pages_)
    if (page->created_ && page->visible && page->PressAccessKey(key)) return;
}

bool DialogWindow::PressAccessKey(char16_t key) {
  for (const auto& c : controls_) {
    if (!c->visible || !c->enabled) continue;
    const std::u16string& t = c->text;
    for (std::size_t i = 0; i + 1 < t.size(); ++i) {
      // A doubled ampersand is literal text, so both are skipped: in "A&&B &Close" the key is C,
      // not B.
      if (t[i] == u'&' && t[i + 1] == u'&') {
        ++i;
        continue;
      }
      if (t[i] == u'&' && FoldLetter(t[i + 1]) == key) {
        if (c->IsButton()) Click(c->id);
        else MoveFocusByUser(c->id);
        return true;
      }
    }
  }
  return false;
}

void DialogWindow::Close() {
  // A greyed Close item blocks this path only; EndDialog still works.
  if (!created_ || ended_ || !closeEnabled_) return;
  OnClose();
}

void DialogWindow::Help() {
  if (!created_ || ended_) return;
  OnHelp();
}

bool DialogWindow::SetUserText(int id, std::u16string_view value) {
  if (!created_ || ended_) return false;
  if (DialogWindow* page = PageWith(id)) return page->SetUserText(id, value);
  Control* c = GetDlgItem(id);
  if (!c || !c->IsEdit() || !c->visible || !c->enabled || (c->style & kReadOnly)) return false;
  MoveFocusByUser(id);
  if (ended_) return true;
  // Selecting the whole text first makes TypeText replace it rather than insert into it.
  c->SetSelection(0, c->text.size());
  c->TypeText(value);
  ReportUserChange(*c, c->kind == ControlKind::ComboBox ? CBN_EDITCHANGE : EN_CHANGE);
  return true;
}

bool DialogWindow::SelectItem(int id, int index) {
  if (!created_ || ended_) return false;
  if (DialogWindow* page = PageWith(id)) return page->SelectItem(id, index);
  Control* c = GetDlgItem(id);
  if (!c || !c->visible || !c->enabled) return false;
  if (c->kind != ControlKind::ComboBox && c->kind != ControlKind::ComboList &&
      c->kind != ControlKind::ListBox && c->kind != ControlKind::Tab)
    return false;
  // There is no way to clear the selection here, as -1 is refused like any index outside the
  // items.
  if (index < 0 || index >= static_cast<int>(c->items.size())) return false;
  // Set before the focus moves, so an EN_KILLFOCUS handler already sees the new selection. If it
  // ends the dialog, the selection stays but no change is reported.
  c->curSel = index;
  MoveFocusByUser(id);
  if (ended_) return true;
  if (c->kind == ControlKind::Tab) {
    // A tab control reports the new selection as a notification.
    OnNotify(id, TCN_SELCHANGE);
    return true;
  }
  // A combo box shows its chosen item as text, copied before the report so the handler reads the
  // new value.
  if (c->kind != ControlKind::ListBox) c->text = c->items[static_cast<std::size_t>(index)];
  OnCommand(id, c->kind == ControlKind::ListBox ? LBN_SELCHANGE : CBN_SELCHANGE);
  return true;
}

std::u16string DialogWindow::TranscriptText() const {
  const std::string num = std::to_string(template_->id);
  std::u16string s(num.begin(), num.end());
  if (!text.empty()) s += u" " + text;
  return s;
}

std::u16string DialogWindow::TranscriptResult(std::intptr_t code) const {
  std::string num = std::to_string(code);
  std::u16string s(num.begin(), num.end());
  // An end code is often the id of the button that closed the dialog: code 1 with a push button 1
  // captioned "OK" gives "1 OK".
  const Control* c = GetDlgItem(static_cast<int>(code));
  if (c && c->IsPushButton()) s += u" " + StripAccessKey(c->text);
  return s;
}

RichEditControl& CreateRichEdit(DialogWindow& dialog, int id, const RECT& rect, std::uint32_t style,
                                std::u16string_view text) {
  auto control = std::make_unique<RichEditControl>();
  // Taken before the pointer is moved into the list; the control itself does not move, so the
  // reference holds until the control is removed or the dialog is created again.
  RichEditControl& field = *control;
  field.id = id;
  field.style = style;
  field.rect = rect;
  field.font = dialog.font;
  field.parent = &dialog;
  field.vscroll = (style & kVScroll) != 0;
  field.visible = !(style & kHidden);
  field.enabled = !(style & kDisabled);
  field.SetText(text);
  dialog.Controls().push_back(std::move(control));
  return field;
}

}  // namespace platform
