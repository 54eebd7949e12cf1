/*
 * Shows a modal message box whose buttons, icon and default button come from MessageBox style
 * bits, and returns the id of the button that ended it. DoModal stores the request; OnInitDialog
 * fills the parallel caption and id lists, and Layout then fits the field, window and button row
 * to the text. Clicks, keys, access keys and closing all end in EndWith, which sets the result
 * DoModal returns. The key, focus and transcript methods read the same two lists, so they depend
 * on OnInitDialog having run.
 */
#include "foundation/ui/CustomMessageBox.h"

#include <algorithm>

#include "foundation/strings/StringOps.h"
#include "foundation/ui/DialogControls.h"
#include "foundation/ui/DialogHelp.h"
#include "foundation/ui/ResourcePicture.h"
#include "platform/ui/UiBackend.h"
#include "platform/ui/Window.h"
#include "resources/dialogs/Dialog61000.h"

namespace {

constexpr int kField = 61001;
constexpr int kIcon = 61002;
constexpr int kButton1 = 61006;
constexpr int kHelp = 61009;

// Captions and ids run in parallel, and only the first `count` entries of each are used.
struct ButtonSet {
  int count;
  const char16_t* captions[3];
  int ids[3];
};

// By bits 0-3 of the style; codes 6-15 show the OK set.
constexpr ButtonSet kSets[6] = {
    {1, {u"OK"}, {IDOK}},
    {2, {u"OK", u"キャンセル(&C)"}, {IDOK, IDCANCEL}},
    {3, {u"中止(&A)", u"再試行(&R)", u"無視(&I)"}, {IDABORT, IDRETRY, IDIGNORE}},
    {3, {u"はい(&Y)", u"いいえ(&N)", u"キャンセル(&C)"}, {IDYES, IDNO, IDCANCEL}},
    {2, {u"はい(&Y)", u"いいえ(&N)"}, {IDYES, IDNO}},
    {2, {u"再試行(&R)", u"キャンセル(&C)"}, {IDRETRY, IDCANCEL}},
};

// Gives the picture resource for the icon bits; 0 means that OnPaint draws nothing.
int IconResource(unsigned style) {
  switch (style & MB_ICONMASK) {
    case MB_ICONHAND: return 61103;
    case MB_ICONQUESTION: return 61104;
    case MB_ICONEXCLAMATION: return 61102;
    case MB_ICONINFORMATION: return 61101;
    default: return 0;
  }
}

// Punctuation that no line of the message may begin with.
bool BeginsWithForbidden(const std::u16string& line) {
  static constexpr std::u16string_view kMarks = u"。、?？,.，．";
  // The empty test comes first because front() must not be called on an empty line.
  return !line.empty() && kMarks.find(line.front()) != std::u16string_view::npos;
}

char16_t Upper(char16_t c) { return (c >= u'a' && c <= u'z') ? char16_t(c - 32) : c; }

}  // namespace

const platform::DialogTemplate& CCustomMessageBox::GetDialogTemplate() {
  return DialogTemplate61000();
}

CCustomMessageBox::CCustomMessageBox() = default;

int CCustomMessageBox::DoModal(std::u16string_view text, std::u16string_view caption,
                               unsigned style, std::int64_t topic) {
  text_.assign(text);
  caption_.assign(caption);
  style_ = style;
  // Help needs both a positive topic and a help file; if either is missing, the topic becomes 0.
  topic_ = (topic > 0 && !helpFile_.empty()) ? topic : 0;
  MessageBeep(MB_OK);
  // A window that cannot be made leaves result_ as the last run set it.
  platform::DialogWindow::DoModal(nullptr);
  return result_;
}

// Positions count from 1 and the list from 0. A position without a button gives 0, which is no
// button's id.
int CCustomMessageBox::ButtonIdOf(int position) const {
  if (position < 1 || position > ButtonCount()) return 0;
  return static_cast<int>(ids_.At(position - 1));
}

bool CCustomMessageBox::OkOnly() const { return ButtonCount() == 1 && ids_.At(0) == IDOK; }

bool CCustomMessageBox::OnInitDialog() {
  // The lists are emptied first so that a second run of the same object does not add its buttons
  // to the old ones.
  captions_.Clear();
  ids_.Clear();
  unsigned set = style_ & MB_TYPEMASK;
  if (set > 5) set = 0;
  for (int k = 0; k < kSets[set].count; ++k) {
    captions_.Add(kSets[set].captions[k]);
    ids_.Push(kSets[set].ids[k]);
  }
  const int c = ButtonCount();
  for (int k = 1; k <= 3; ++k) {
    if (k > c) HideDlgItem(*this, kButton1 + k - 1);
    else SetDlgItemTextBstr(*this, kButton1 + k - 1, captions_.GetAt(k - 1));
  }
  if (HelpShown()) SetDlgItemTextBstr(*this, kHelp, u"ヘルプ(&H)");
  else HideDlgItem(*this, kHelp);

  Layout();

  const int def = static_cast<int>((style_ & MB_DEFMASK) >> 8);
  // MB_DEFBUTTON2 (0x100) gives def 1 and so control 61007. A default beyond the last button, such
  // as the third of two, is ignored.
  if (def < c) SetDefIdAndFocus(*this, kButton1 + def);
  SetWindowTextBstr(*this, caption_);
  CenterWindow();
  // These two sets have several buttons but no Cancel, so closing the window would have no
  // matching answer.
  if (set == MB_ABORTRETRYIGNORE || set == MB_YESNO) EnableCloseMenu(false);
  SetTopmost(*this);
  return false;
}

void CCustomMessageBox::Layout() {
  const int c = ButtonCount();
  const long d = GetDlgItemWidth(*this, kButton1);
  // Buttons are 10 pixels apart and Help stands 30 from them: with three buttons of 80 the row is
  // 260, with Help 370, and the smallest field width 390.
  long row = c * (d + 10) - 10;
  if (HelpShown()) row += d + 30;
  const long smallest = row + 20;

  RECT field = GetDlgItemRect(*this, kField);
  if ((style_ & MB_ICONMASK) == 0) {
    const long rightMargin = GetClientWidth(*this) - field.right;
    // Without an icon the field starts as far from the left edge as it ends from the right, taking
    // over the icon's space.
    field.left = rightMargin;
    MoveDlgItemToRect(*this, kField, field);
  }

  SetDlgItemUiFont(*this, kField, textSize_);
  std::u16string prepared = text_;
  ReplaceAll(prepared, u"\r", u"\r\n");
  BstrList lines(prepared, u"\r\n");
  while (lines.Count() > 0 && lines.GetAt(lines.Count() - 1).empty()) lines.RemoveAt(lines.Count() - 1);
  SetDlgItemTextBstr(*this, kField, lines.Join(u"\r\n"));

  const int n = GetEditLineCount(*this, kField);
  const int p = PointsToPixels(textSize_, LogPixelsY());
  // The line limit follows from the window's width: 500 pixels at 20 per line allow 25 lines, and
  // a longer text gets a scroll bar.
  const int m = static_cast<int>(GetWindowWidth(*this) / p);
  int shown = n;
  if (n < 2) shown = 2;
  else if (n > m) {
    shown = m;
    GetDlgItem(kField)->vscroll = true;
  }
  const long h = shown * p + 5 - GetDlgItemClientHeight(*this, kField);
  ResizeDlgItemVert(*this, kField, 0, h);

  // Offsets move the field's right edge; 0 is the designed width, and the
  // field never gets narrower than the button row plus 20 pixels.
  const long designedRight = GetDlgItemRect(*this, kField).right;
  const long designedWidth = GetDlgItemWidth(*this, kField);
  // Zero when the button row needs the designed width or more, so the field is then not narrowed.
  const long minOffset = std::min(0L, smallest - designedWidth);
  // Offsets count from the designed edge, not the current one, so repeated calls do not add up.
  auto applyOffset = [&](long offset) {
    RECT r = GetDlgItemRect(*this, kField);
    r.right = designedRight + offset;
    MoveDlgItemToRect(*this, kField, r);
  };

  long accepted = 0;
  bool lineCountChanged = false;
  if (n < m) {
    // Narrows by 25 pixels while the text keeps its n lines. With minOffset -60 it tries -25, -50
    // and -60; if -50 wraps a line anew, accepted stays -25.
    for (int step = 0; step < 100 && accepted > minOffset; ++step) {
      const long attempt = std::max(accepted - 25, minOffset);
      applyOffset(attempt);
      if (GetEditLineCount(*this, kField) != n) {
        lineCountChanged = true;
        break;
      }
      accepted = attempt;
    }
  }

  long final = accepted;
  if (lineStartCheck_) {
    // With slack the search begins up to 50 pixels wider than the accepted width, then narrows by
    // 3 until no line begins with a forbidden mark: from -75 it tries -25, -28, -31. At minOffset
    // it gives up and takes that width.
    long offset = widthSlack_ ? std::min(accepted + 50, 0L) : accepted;
    final = offset;
    for (int tries = 0; tries < 100; ++tries) {
      applyOffset(offset);
      const BstrList shownLines = GetEditLines(*this, kField);
      bool bad = false;
      for (std::int64_t i = 0; i < shownLines.Count() && !bad; ++i)
        bad = BeginsWithForbidden(shownLines.GetAt(i));
      final = offset;
      if (!bad) break;
      offset -= 3;
      if (offset <= minOffset) {
        final = minOffset;
        break;
      }
    }
  } else if (lineCountChanged && widthSlack_) {
    final = std::min(accepted + 50, 0L);
  }
  // The last width tried may be a rejected one, so the chosen one is set again before the window
  // and buttons follow it.
  applyOffset(final);
  ResizeWindowVert(*this, 0, h);
  ResizeWindowHorz(*this, 0, final);

  // Buttons right to left from the field's right edge, Help rightmost.
  long right = GetDlgItemRect(*this, kField).right - 10;
  auto place = [&](int id) {
    RECT r = GetDlgItemRect(*this, id);
    const long w = r.Width();
    r.left = right - w;
    r.right = right;
    r.top += h;
    r.bottom += h;
    MoveDlgItemToRect(*this, id, r);
  };
  if (HelpShown()) {
    place(kHelp);
    right -= d + 30;
  }
  for (int k = c; k >= 1; --k) {
    place(kButton1 + k - 1);
    right -= d + 10;
  }
}

// The result is stored before the dialog ends because DoModal returns result_.
void CCustomMessageBox::EndWith(int id) {
  result_ = id;
  EndDialog(id);
}

void CCustomMessageBox::OpenHelp() { ShowHelpTopic(helpFile_, topic_); }

// When neither test holds, Escape leaves the box open and the user has to choose a button.
void CCustomMessageBox::EscapePressed() {
  if (HasCancel()) EndWith(IDCANCEL);
  else if (OkOnly()) EndWith(IDOK);
}

void CCustomMessageBox::OnCommand(int id, int notifyCode) {
  if (notifyCode != BN_CLICKED) return;
  if (id >= kButton1 && id < kButton1 + 3) {
    const int k = id - kButton1 + 1;
    if (k <= ButtonCount()) EndWith(ButtonIdOf(k));
  } else if (id == kHelp) {
    OpenHelp();
  } else if (id == IDCANCEL) {
    EscapePressed();  // the dialog manager's Escape when no button has the focus
  }
}

void CCustomMessageBox::OnClose() { EndWith(OkOnly() ? IDOK : IDCANCEL); }

void CCustomMessageBox::OnHelp() { OpenHelp(); }

// Moves round a ring of the shown buttons and Help: with two buttons and Help, forward goes 61006,
// 61007, 61009, 61006. The id arithmetic needs the focus on one of these, which is when OnKeyDown
// calls it.
void CCustomMessageBox::MoveFocus(bool forward) {
  const int c = ButtonCount();
  const int focus = FocusId();
  int next = kButton1;
  if (focus == kHelp) {
    next = forward ? kButton1 : kButton1 + c - 1;
  } else {
    const int k = focus - kButton1 + 1;
    if (forward) next = k < c ? focus + 1 : (HelpShown() ? kHelp : kButton1);
    else next = k > 1 ? focus - 1 : (HelpShown() ? kHelp : kButton1 + c - 1);
  }
  SetFocus(next);
}

bool CCustomMessageBox::OnKeyDown(int ctrlId, unsigned vk, platform::KeyMods mods) {
  const bool onButton = ctrlId >= kButton1 && ctrlId <= kHelp;
  if (vk == VK_F1) {
    OpenHelp();
    return true;
  }
  if (onButton) {
    switch (vk) {
      case VK_RETURN:
        if (ctrlId == kHelp) OpenHelp();
        else OnCommand(ctrlId, BN_CLICKED);
        break;
      case VK_ESCAPE: EscapePressed(); break;
      case VK_TAB: MoveFocus(!mods.shift); break;
      case VK_RIGHT: MoveFocus(true); break;
      case VK_LEFT: MoveFocus(false); break;
      default: break;
    }
    return true;  // the buttons want every key
  }
  if (ctrlId == kField) {
    if (mods.ctrl && (vk == 'A' || vk == 'a')) {
      SelectAllDlgItem(*this, kField);
      return true;
    }
    if (vk == VK_ESCAPE) {
      EscapePressed();
      return true;
    }
    if (vk == VK_RETURN) {
      // Enter in the message field answers only a box with OK alone; otherwise it is swallowed, so
      // no choice is made by accident.
      if (OkOnly()) EndWith(IDOK);
      return true;
    }
  }
  return false;
}

// Compares the letter behind "&" without regard to ASCII case: 'y' finds "はい(&Y)" and ends with
// IDYES. Buttons are searched before Help's H, and a caption without "&" has no access key.
bool CCustomMessageBox::AccessKeyButton(char16_t ch) {
  const char16_t key = Upper(ch);
  for (int k = 1; k <= ButtonCount(); ++k) {
    const std::u16string cap = captions_.GetAt(k - 1);
    for (std::size_t i = 0; i + 1 < cap.size(); ++i) {
      if (cap[i] == u'&' && Upper(cap[i + 1]) == key) {
        EndWith(ButtonIdOf(k));
        return true;
      }
    }
  }
  if (key == u'H' && HelpShown()) {
    OpenHelp();
    return true;
  }
  return false;
}

bool CCustomMessageBox::OnChar(int ctrlId, char16_t ch, bool /*alt*/) {
  if (ctrlId >= kButton1 && ctrlId <= kHelp) {
    AccessKeyButton(ch);
    return true;
  }
  return false;
}

void CCustomMessageBox::OnPaint(platform::DeviceContext& dc) {
  const RECT place = GetDlgItemRect(*this, kIcon);
  HideDlgItem(*this, kIcon);
  const int picture = IconResource(style_);
  if (picture == 0) return;
  // The placeholder's width serves for both sides, so a 32 by 40 control gives a 32 by 32 picture.
  const RECT square{place.left, place.top, place.left + place.Width(), place.top + place.Width()};
  DrawResourcePicture(&dc, picture, square);
}

std::u16string CCustomMessageBox::TranscriptText() const {
  std::u16string buttons;
  for (int k = 1; k <= ButtonCount(); ++k) {
    if (k > 1) buttons += u", ";
    buttons += platform::StripAccessKey(captions_.GetAt(k - 1));
    if (GetDefId() == kButton1 + k - 1) buttons += u"*";
  }
  if (HelpShown()) buttons += u", ヘルプ";
  return caption_ + u" | " + text_ + u" | " + buttons;
}

// Gives "OK (1)" for a shown button's id, and the number in brackets alone for any other code.
std::u16string CCustomMessageBox::TranscriptResult(std::intptr_t code) const {
  const std::string num = std::to_string(code);
  std::u16string name;
  for (int k = 1; k <= ButtonCount(); ++k)
    if (ButtonIdOf(k) == code) name = platform::StripAccessKey(captions_.GetAt(k - 1));
  return (name.empty() ? u"" : name + u" ") + u"(" + std::u16string(num.begin(), num.end()) + u")";
}

CCustomMessageBox& MakeDialogMessageBox(std::u16string_view helpFile,
                                        std::optional<CCustomMessageBox>& storage) {
  // Destroys a box already held in storage, so earlier references to it become invalid; the new
  // one lasts as long as storage keeps it.
  storage.emplace();
  storage->SetHelpFile(helpFile);
  return *storage;
}
