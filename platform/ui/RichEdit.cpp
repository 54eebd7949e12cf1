/*
 * Keeps a character format for each UTF-16 unit of a control's text and answers what format a
 * selection, a caret or newly typed text has. The format vector runs parallel to the text: edits
 * splice it, setting the text refills it, and readers first bring its length into line. A format
 * set at a bare caret waits in pending_ until text is replaced or the caret moves away.
 */
#include "platform/ui/RichEdit.h"

#include <algorithm>
#include <memory>

namespace platform {

namespace {

constexpr std::uint32_t kEffectMasks = CFM_BOLD | CFM_STRIKEOUT | CFM_PROTECTED;
constexpr std::uint32_t kAllMasks =
    kEffectMasks | CFM_CHARSET | CFM_OFFSET | CFM_FACE | CFM_COLOR | CFM_SIZE;

// The mask bits of the properties on which a and b agree.
std::uint32_t SameProperties(const CharFormat& a, const CharFormat& b) {
  std::uint32_t same = 0;
  for (std::uint32_t bit : {CFM_BOLD, CFM_STRIKEOUT, CFM_PROTECTED})
    if ((a.effects & bit) == (b.effects & bit)) same |= bit;
  if (a.height == b.height) same |= CFM_SIZE;
  if (a.offset == b.offset) same |= CFM_OFFSET;
  if (a.color == b.color) same |= CFM_COLOR;
  if (a.charset == b.charset) same |= CFM_CHARSET;
  if (a.face == b.face) same |= CFM_FACE;
  return same;
}

}  // namespace

void CharFormat::Apply(const CharFormat& with) {
  // The effect bits share their values with their mask bits.
  const std::uint32_t effectBits = with.mask & kEffectMasks;
  effects = (effects & ~effectBits) | (with.effects & effectBits);
  if (with.mask & CFM_SIZE) height = with.height;
  if (with.mask & CFM_OFFSET) offset = with.offset;
  if (with.mask & CFM_COLOR) color = with.color;
  if (with.mask & CFM_CHARSET) charset = with.charset;
  if (with.mask & CFM_FACE) face = with.face;
}

RichEditControl::RichEditControl() {
  kind = ControlKind::RichEdit;
  default_.mask = kAllMasks;
}

void RichEditControl::SyncFormats() const {
  // Only lengths are compared. On a mismatch all formats fall back to the default, as nothing
  // tells where the text changed.
  if (formats_.size() != text.size()) formats_.assign(text.size(), default_);
}

std::size_t RichEditControl::SelMin() const { return std::min({selStart, selEnd, text.size()}); }
std::size_t RichEditControl::SelMax() const {
  return std::min(std::max(selStart, selEnd), text.size());
}

void RichEditControl::AfterSetText() {
  formats_.assign(text.size(), default_);
  pending_.reset();
  // The caret goes to the start; a caret already there is no change.
  selStart = std::min(selStart, text.size());
  // Clamping first makes the comparison in SetSelection fair: a caret at 3 in a text set to empty
  // becomes 0, so no change is reported.
  selEnd = std::min(selEnd, text.size());
  SetSelection(0, 0);
}

void RichEditControl::SetSelection(std::size_t start, std::size_t end) {
  const std::size_t oldStart = selStart, oldEnd = selEnd;
  Control::SetSelection(start, end);
  if (selStart == oldStart && selEnd == oldEnd) return;
  // The waiting format survives only for a collapsed caret at the very place it was set.
  if (!(selStart == selEnd && pending_ && pendingAt_ == selStart)) pending_.reset();
  if (!(eventMask & ENM_SELCHANGE)) return;
  // Comes last, so a handler that reads formats back finds the selection and pending_ already
  // settled.
  if (parent) parent->ControlNotify(id, EN_SELCHANGE);
}

const CharFormat& RichEditControl::FormatAt(std::size_t i) const {
  SyncFormats();
  // The reference points into formats_ or at default_, so an edit of the text can invalidate it.
  return i < formats_.size() ? formats_[i] : default_;
}

CharFormat RichEditControl::InsertionFormat() const {
  SyncFormats();
  const std::size_t a = SelMin(), b = SelMax();
  if (a == b && pending_ && pendingAt_ == a) return *pending_;
  if (a < b) return formats_[a];
  if (a > 0) return formats_[a - 1];
  if (!formats_.empty()) return formats_[0];
  return default_;
}

void RichEditControl::SetCharFormat(unsigned scope, const CharFormat& format) {
  SyncFormats();
  if (scope & SCF_ALL) {
    for (CharFormat& f : formats_) f.Apply(format);
    default_.Apply(format);
    // Otherwise the waiting format would bring the old property back with the next typed
    // character.
    if (pending_) pending_->Apply(format);
    return;
  }
  if (!(scope & SCF_SELECTION)) return;
  const std::size_t a = SelMin(), b = SelMax();
  if (a < b) {
    for (std::size_t i = a; i < b; ++i) formats_[i].Apply(format);
    return;
  }
  // Building on the insertion format lets calls add up: bold, then a colour, at the same caret
  // gives both.
  CharFormat at = InsertionFormat();
  at.Apply(format);
  pending_ = at;
  pendingAt_ = a;
}

CharFormat RichEditControl::GetCharFormat() const {
  SyncFormats();
  const std::size_t a = SelMin(), b = SelMax();
  if (a == b) {
    CharFormat f = InsertionFormat();
    f.mask = kAllMasks;
    return f;
  }
  CharFormat f = formats_[a];
  f.mask = kAllMasks;
  // Comparing with the first character is enough. For bold, bold, plain, CFM_BOLD leaves the mask
  // while effects still shows the first one's bold.
  for (std::size_t i = a + 1; i < b; ++i) f.mask &= SameProperties(formats_[a], formats_[i]);
  return f;
}

void RichEditControl::OnReplace(std::size_t pos, std::size_t removed, std::size_t inserted) {
  // The text must still have its old length here, or SyncFormats would discard every format before
  // the splice.
  SyncFormats();
  // The typed characters take the format the caret had before the edit.
  const CharFormat typed = InsertionFormat();
  pos = std::min(pos, formats_.size());
  removed = std::min(removed, formats_.size() - pos);
  formats_.erase(formats_.begin() + static_cast<std::ptrdiff_t>(pos),
                 formats_.begin() + static_cast<std::ptrdiff_t>(pos + removed));
  // One copy per inserted unit keeps both lengths equal once the text is edited alike.
  formats_.insert(formats_.begin() + static_cast<std::ptrdiff_t>(pos), inserted, typed);
  pending_.reset();
}

RichEditControl* AsRichEdit(Control* control) {
  return dynamic_cast<RichEditControl*>(control);
}

const RichEditControl* AsRichEdit(const Control* control) {
  return dynamic_cast<const RichEditControl*>(control);
}

}  // namespace platform
