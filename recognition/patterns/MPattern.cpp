#include "recognition/patterns/MPattern.h"

#include "foundation/strings/StringOps.h"
#include "recognition/patterns/MPatternDefaults.h"

namespace {

// Slot of each property in the text array: its position in dispid order.
constexpr int SlotOf(MPatternDispid id) {
  int slot = 0;
#define VN_MPATTERN_SLOT(name, dispid) \
  if (id == MPatternDispid::name) return slot; \
  ++slot;
  VN_MPATTERN_PROPERTIES(VN_MPATTERN_SLOT)
#undef VN_MPATTERN_SLOT
  return -1;
}

static_assert(SlotOf(MPatternDispid::ElementTerminate) == CMPattern::kPropertyCount - 1,
              "one slot per property");
static_assert(SlotOf(MPatternDispid::PatternInit) == -1 &&
              SlotOf(MPatternDispid::PatternInit_EDE) == -1);

// A copy of text with every find replaced (nothing for an empty find).
std::u16string Replaced(std::u16string text, std::u16string_view find,
                        std::u16string_view replacement) {
  ReplaceAll(text, find, replacement);
  return text;
}

}  // namespace

CMPattern::CMPattern() {
  put_DaiG_WholePtn(kDefaultDaiG_WholePtn);
  put_PluralFugouAfter(kDefaultPluralFugouAfter);
  put_GuardPlural(kDefaultGuardPlural);
  put_GuardSingle(kDefaultGuardSingle);
  put_GuardPlural_Repchar(kDefaultGuardPlural_Repchar);
  put_NotElmOneChar(kDefaultNotElmOneChar);
  put_EndPtn(kDefaultEndPtn);
  put_ConnectPtn(kDefaultConnectPtn);
  put_ArphabetPtn(kDefaultArphabetPtn);
  put_NumPtn(kDefaultNumPtn);
  put_NumDigitPtn(kDefaultNumDigitPtn);
  put_DashPtn(kDefaultDashPtn);
  put_KanjiNumPtn(kDefaultKanjiNumPtn);
  put_FugouG_WholePtn(kDefaultFugouG_WholePtn);
  put_GroupPtn_WholePtn(kDefaultGroupPtn_WholePtn);
  put_NotElm2(kDefaultNotElm2);
  put_ShijigoStrNotClose(kDefaultShijigoStrNotClose);
  put_ShijigoStrClose(kDefaultShijigoStrClose);
  put_ShijigoFugouhyouCheck(kDefaultShijigoFugouhyouCheck);
  PatternInit_EDE();
}

// ---- Property access ----

bool CMPattern::IsProperty(MPatternDispid id) { return SlotOf(id) >= 0; }

std::u16string_view CMPattern::PropertyName(MPatternDispid id) {
  switch (id) {
#define VN_MPATTERN_NAME(name, dispid) \
  case MPatternDispid::name:           \
    return u## #name;
    VN_MPATTERN_PROPERTIES(VN_MPATTERN_NAME)
#undef VN_MPATTERN_NAME
    default:
      return u"";
  }
}

std::u16string CMPattern::Get(MPatternDispid id) const {
  const int slot = SlotOf(id);
  return slot < 0 ? std::u16string() : texts_[static_cast<size_t>(slot)];
}

bool CMPattern::Put(MPatternDispid id, std::u16string_view text) {
  const int slot = SlotOf(id);
  if (slot < 0) return false;
  // Build the new text first, so a failed allocation leaves the old one.
  std::u16string stored(text.substr(0, text.find(u'\0')));
  texts_[static_cast<size_t>(slot)] = std::move(stored);
  return true;
}

const std::u16string& CMPattern::Ref(MPatternDispid id) const {
  return texts_[static_cast<size_t>(SlotOf(id))];
}

std::u16string& CMPattern::Ref(MPatternDispid id) {
  return texts_[static_cast<size_t>(SlotOf(id))];
}

// ---- Base patterns ----

void CMPattern::PatternInit_EDE() {
  put_GuardCommon(kDefaultGuardCommon);
  put_GuardCommon_RepChar(kDefaultGuardCommon_RepChar);
  put_NotElm(kDefaultNotElm);
  put_NotElm_RepChar(kDefaultNotElm_RepChar);
  put_NotElmAfter(kDefaultNotElmAfter);
  put_NotElmAfter_RepChar(kDefaultNotElmAfter_RepChar);
  put_NotFugouButElm(kDefaultNotFugouButElm);
  put_ElementTerminate(kDefaultElementTerminate);
}

// ---- Composition ----

std::u16string CMPattern::BuildGroupPtn(const std::u16string& first) const {
  return (first.empty() ? std::u16string(u"@F") : first) + Ref(MPatternDispid::GroupPtn_WholePtn);
}

std::u16string CMPattern::FillTemplate(const std::u16string& templ, const std::u16string& first,
                                       const std::u16string& member) const {
  std::u16string out = templ;
  ReplaceAll(out, u"@G1", BuildGroupPtn(first));
  ReplaceAll(out, u"@G2", BuildGroupPtn(u""));
  ReplaceAll(out, u"@C", Ref(MPatternDispid::ConnectPtn));
  ReplaceAll(out, u"@D", Ref(MPatternDispid::EndPtn));
  ReplaceAll(out, u"@F", member);
  return out;
}

std::u16string CMPattern::BuildFugouGMatchPtn(const std::u16string& first) const {
  return FillTemplate(Ref(MPatternDispid::FugouG_WholePtn), first,
                      Ref(MPatternDispid::FugouMatchPtn));
}

std::u16string CMPattern::BuildDaiGMatchPtn(const std::u16string& first) const {
  std::u16string out =
      FillTemplate(Ref(MPatternDispid::DaiG_WholePtn), first, Ref(MPatternDispid::DaiPtn));
  ReplaceAll(out, u"第", u"第?");
  // The template begins with the ordinal pattern, now "第?": the first
  // ordinal of a group keeps its required "第".
  return u"第" + Mid(out, 3, 0);
}

std::u16string CMPattern::BuildNumDigitMatchPtn() const {
  return FillTemplate(Ref(MPatternDispid::FugouG_WholePtn), u"",
                      Ref(MPatternDispid::NumDigitPtn));
}

std::u16string CMPattern::BuildRightTerminatePtn() const {
  std::u16string out = Ref(MPatternDispid::NotElm);
  ReplaceAll(out, u"、", u"");
  ReplaceAll(out, u"，", u"");
  ReplaceAll(out, u"・", u"");
  ReplaceAll(out, u"〜", u"");
  ReplaceAll(out, u"(?:[", u"([");
  ReplaceAll(out, u")$", u")");
  return out;
}

void CMPattern::PatternInit() {
  using D = MPatternDispid;
  put_FugouCharMatchPtn(Ref(D::ArphabetPtn) + Ref(D::NumPtn) + Ref(D::DashPtn));
  put_FugouMatchPtn(u"[" + Ref(D::NumPtn) + Ref(D::ArphabetPtn) + u"]+[" + Ref(D::DashPtn) +
                    u"]*");
  put_FugouGMatchPtn(BuildFugouGMatchPtn(u""));
  put_DaiPtn(u"第([" + Ref(D::NumPtn) + u"]+|[" + Ref(D::KanjiNumPtn) + u"]+)");
  put_DaiGMatchPtn(BuildDaiGMatchPtn(u""));
  put_NotElmAfterRepFugouCharMatchPtn(
      Replaced(Ref(D::NotElmAfter), Ref(D::NotElmAfter_RepChar), Ref(D::FugouCharMatchPtn)));
  put_GuardCommonRepGuardSingle(
      Replaced(Ref(D::GuardCommon), Ref(D::GuardCommon_RepChar), Ref(D::GuardSingle)));
  put_GuardCommonRepGuardPluralDaiG(
      Replaced(Replaced(Ref(D::GuardCommon), Ref(D::GuardCommon_RepChar), Ref(D::GuardPlural)),
               Ref(D::GuardPlural_Repchar), Ref(D::DaiGMatchPtn)));
  put_NotElmRepFugouCharMatchPtn(
      Replaced(Ref(D::NotElm), Ref(D::NotElm_RepChar), Ref(D::FugouCharMatchPtn)));
  put_NotElmRepNull(Replaced(Ref(D::NotElm), Ref(D::NotElm_RepChar), u""));
  put_FugouGMatchPtn_atatat(BuildFugouGMatchPtn(u"@@@"));
  put_NotFugouButElm_mod(Replaced(Ref(D::NotFugouButElm), u"^.*(?:", u"("));
  put_RightTerminatePtn(BuildRightTerminatePtn());
  put_NumDigitMatchPtn(BuildNumDigitMatchPtn());
}
