/*
 * Keeps the candidates of one activation as a single text in the kernel state. The nesting has two
 * levels: each candidate is packed with its own separator, and the result is one value in a list
 * that uses another, so the inner fields do not split the list. The count and the list text belong
 * together and are reset together before the first candidate is added.
 */
#include "normaldrive/choices/DriveChoices.h"

#include "kernel/api/KernelApi.h"
#include "foundation/store/ParamList.h"
#include "foundation/strings/Numbers.h"

std::u16string DriveChoice::Pack() const {
  CParamList p;
  p.Set(kDriveChoiceSeparator);
  p.Add(u"Element", Element);
  p.Add(u"Fugou", Fugou);
  p.Add(u"InputText1", InputText1);
  p.Add(u"InputText2", InputText2);
  p.Add(u"MenuCaption", MenuCaption);
  p.Add(u"SBar", SBar);
  return p.Text;
}

// Looks fields up by key, so the names must stay the same as in Pack.
DriveChoice DriveChoice::Unpack(std::u16string_view packed) {
  CParamList p;
  p.Set(kDriveChoiceSeparator);
  p.Text = packed;
  DriveChoice c;
  c.Element = p.GetValue(u"Element");
  c.Fugou = p.GetValue(u"Fugou");
  c.InputText1 = p.GetValue(u"InputText1");
  c.InputText2 = p.GetValue(u"InputText2");
  c.MenuCaption = p.GetValue(u"MenuCaption");
  c.SBar = p.GetValue(u"SBar");
  return c;
}

void ResetDriveChoices(KernelApi& k) {
  KernelState& s = k.State();
  s.DriveChoiceCount = 0;
  s.DriveChoiceList = kDriveChoiceListSeparator;
}

void AddDriveChoice(KernelApi& k, std::u16string_view element, std::u16string_view fugou,
                    std::u16string_view inputText1, std::u16string_view inputText2,
                    std::u16string_view menuCaption, std::u16string_view sbar) {
  KernelState& s = k.State();
  const std::int64_t n = s.DriveChoiceCount + 1;
  s.DriveChoiceCount = n;
  // The counter is already raised here: a 31st candidate leaves the count at 31 and the list
  // unchanged.
  if (n > kMaxDriveChoices) return;
  DriveChoice c{std::u16string(element),    std::u16string(fugou),
                std::u16string(inputText1), std::u16string(inputText2),
                std::u16string(menuCaption), std::u16string(sbar)};
  CParamList list;
  list.Set(kDriveChoiceListSeparator);
  list.Text = s.DriveChoiceList;
  // The third candidate is stored under Choice03; DriveChoiceAt must build its key with the same
  // two-digit form.
  list.Add(u"Choice" + IntToStr2(n), c.Pack());
  s.DriveChoiceList = std::move(list.Text);
}

std::u16string DriveChoiceAt(KernelApi& k, std::int64_t index) {
  if (index < 1 || index > kMaxDriveChoices) return {};
  CParamList list;
  list.Set(kDriveChoiceListSeparator);
  list.Text = k.State().DriveChoiceList;
  return list.GetValue(u"Choice" + IntToStr2(index));
}
