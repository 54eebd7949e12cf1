// options/file/OptionFileFormat.cpp - the key tables of the ten settings groups.
#include "options/file/OptionFileFormat.h"

#include "foundation/strings/StringOps.h"
#include "recognition/regions/ExcludeRegionSettings.h"

namespace {

using F = OptionValueForm;

// Describes as constant data which settings each option group holds and how they are named in an
// option file. A row gives section, key, value form, default text and, where it differs, the key
// used in the settings store. kGroups ties the rows of a group to its enum value, its check box in
// dialog 230 and its log texts. OptionGroups serves callers that go through the whole table,
// OptionGroupOf those that want one group. Both give access to static data, which stays valid for
// the whole run of the program.
constexpr OptionKeyLine kBasic[] = {
    {u"Option", u"SBarOut", F::Int, u"2", nullptr},
    // The same setting as Accesskey: the settings store ignores letter case.
    {u"Option", u"AccessKey", F::Text, u"JKL;UI7890", nullptr},
    {u"Option", u"BeginGroup", F::Text, u"1,5,7,11", nullptr},
    {u"Option", u"CmdWindowFontSize", F::Int, u"0", nullptr},
    // The earlier form of the font size: taken from older files, never written.
    {u"Option", u"CmdWindowSize", F::Int, nullptr, nullptr},
};

// Four groups keep their keys in the section Option, so a key name must be unique across all four
// tables. A name used twice would stand for one and the same setting, even if only its letter case
// differed.
constexpr OptionKeyLine kNormalDrive[] = {
    {u"Option", u"SourceSplitShoruimei", F::Bool, u"False", nullptr},
    {u"Option", u"SourceSplitJissiKeitai", F::Bool, u"False", nullptr},
    {u"Option", u"SourceSplitShosaiSetsumei", F::Bool, u"False", nullptr},
    {u"Option", u"BackSourceDetect", F::Bool, u"True", nullptr},
    {u"Option", u"AutoSuperSubScript", F::Bool, u"True", nullptr},
    {u"Option", u"InputFormatDefault", F::Text, u"<要素名><符号>", nullptr},
    {u"Option", u"InputFormatInFugouSetsumei", F::Text, u"<符号>\u3000<要素名>", nullptr},
    {u"Option", u"ElementOnlyMode", F::Int, u"1", nullptr},
    {u"Option", u"ShijigoAutoAdd", F::Bool, u"False", nullptr},
    {u"Option", u"ShijigoAutoAddStr", F::Text, u"前記", nullptr},
    {u"Option", u"ShijigoAutoAddStr_Not", F::Text, u"この|これら|これらの|その|各", nullptr},
    {u"Option", u"TwoTimeInput", F::Bool, u"True", nullptr},
    {u"Option", u"ShijigoDriveChoices", F::Int, u"5", nullptr},
    {u"Option", u"ShijigoDriveChoicesClose", F::Int, u"1", nullptr},
};

// These keys have a section of their own and so cannot collide with those under Option. The Bool
// defaults are the texts "True" and "False", not numbers.
constexpr OptionKeyLine kNumeralTable[] = {
    {u"Option_Fugouhyou", u"Kugiri", F::Bool, u"False", nullptr},
    {u"Option_Fugouhyou", u"KugiriShoruimei", F::Bool, u"True", nullptr},
    {u"Option_Fugouhyou", u"KugiriJissikeitai", F::Bool, u"True", nullptr},
    {u"Option_Fugouhyou", u"KugiriOther", F::Bool, u"False", nullptr},
    {u"Option_Fugouhyou", u"KugiriOtherText", F::Text, u"", nullptr},
    {u"Option_Fugouhyou", u"KakkoDel", F::Bool, u"True", nullptr},
    {u"Option_Fugouhyou", u"DetectWordFugou", F::Bool, u"True", nullptr},
    {u"Option_Fugouhyou", u"GrayOut", F::Bool, u"True", nullptr},
    {u"Option_Fugouhyou", u"RightAlign", F::Bool, u"False", nullptr},
    {u"Option_Fugouhyou", u"BlankFugouOut", F::Bool, u"False", nullptr},
    {u"Option_Fugouhyou", u"DisUniteCheck", F::Bool, u"True", nullptr},
    {u"Option_Fugouhyou", u"ShijigoCheck", F::Bool, u"False", nullptr},
    {u"Option_Fugouhyou", u"DisUniteCheck_Fugou", F::Bool, u"True", nullptr},
};

// The defaults are alternatives joined by "|", with none at either end. Keep it so when editing:
// in a regular expression an empty alternative matches anywhere.
constexpr OptionKeyLine kEdeParameters[] = {
    {u"EdePrm", u"Guard", F::Long, u"逃がし|凹み|ならい", nullptr},
    {u"EdePrm", u"NotElm", F::Long, u"結果|結局", nullptr},
    {u"EdePrm", u"NotElmAfter", F::Long, u"メートル|メガ|ピクセル", nullptr},
    {u"EdePrm", u"NotFugouButElm", F::Long, u"ＬＳＩ|ＩＣ", nullptr},
};

// The prefix keeps these keys apart from the figure group, which uses the same letters in the same
// section: DCF_A is 請求項, FF_A is 図.
constexpr OptionKeyLine kClaimDependency[] = {
    {u"Option", u"DCF_A", F::Text, u"請求項", nullptr},
    {u"Option", u"DCF_AFreq", F::Int, u"1", nullptr},
    {u"Option", u"DCF_B", F::Text, u"に記載の", nullptr},
    {u"Option", u"DCF_C", F::Text, u"であって、", nullptr},
    {u"Option", u"DCF_D", F::Text, u"又は", nullptr},
    {u"Option", u"DCF_E", F::Text, u"から", nullptr},
    {u"Option", u"DCF_F", F::Text, u"まで", nullptr},
    {u"Option", u"DCF_G", F::Text, u"の何れか一項", nullptr},
    {u"Option", u"DCF_GLastOnly", F::Bool, u"False", nullptr},
    {u"Option", u"DCF_H", F::Text, u"、", nullptr},
};

// Not every DCF_ key has a partner here: C, G and GLastOnly are absent, so code must not derive
// one table's keys from the other's.
constexpr OptionKeyLine kFigureReference[] = {
    {u"Option", u"FF_A", F::Text, u"図", nullptr},
    {u"Option", u"FF_AFreq", F::Int, u"1", nullptr},
    {u"Option", u"FF_B", F::Text, u"に示すように、", nullptr},
    {u"Option", u"FF_D", F::Text, u"及び", nullptr},
    {u"Option", u"FF_E", F::Text, u"から", nullptr},
    {u"Option", u"FF_F", F::Text, u"まで", nullptr},
    {u"Option", u"FF_H", F::Text, u"、", nullptr},
};

// The window's position (Left, Top) belongs to the installation, not to the group.
constexpr OptionKeyLine kInfoWindow[] = {
    {u"InfoWindow", u"Width", F::Text, u"239.25", nullptr},
    {u"InfoWindow", u"Height", F::Text, u"238.5", nullptr},
    {u"InfoWindow", u"FontSize", F::Text, u"9", nullptr},
};

// The line keeps its name in every file; the excluded-region settings keep
// the texts under a key of their own.
constexpr OptionKeyLine kExcludeRegion[] = {
    {kExcludeRegionSection, kExcludeGanshoKey, F::Bool, u"False", nullptr},
    {kExcludeRegionSection, kExcludeBeforeClaimKey, F::Bool, u"False", nullptr},
    {kExcludeRegionSection, kExcludeFreeStrKey, F::Bool, u"False", nullptr},
    {kExcludeRegionSection, u"ExcludeFreeStr_Cont", F::Long, kExcludeFreeStrContDefault,
     kExcludeFreeStrContKey},
};

// The rows must stand in the order GroupIndex gives, because OptionGroupOf uses that index
// directly. The check box ids run from 257 to 264 and then jump to 385 and 384, so they have to be
// looked up here, not calculated. QuoteFormats and ExpandFormats have no key rows: a loop over the
// keys finds nothing for them, and their log texts carry the markers @c, @f or @ where the counts
// belong.
constexpr OptionGroupInfo kGroups[] = {
    {OptionGroup::Basic, 257, u"基本オプション", kBasic,
     u"  ・基本オプションを保存しました。\r", u"  ・基本オプションを読み込みました。\r"},
    {OptionGroup::NormalDrive, 258, u"通常ドライブオプション", kNormalDrive,
     u"  ・通常ドライブオプションを保存しました。\r", u"  ・通常ドライブオプションを読み込みました。\r"},
    {OptionGroup::NumeralTable, 259, u"符号表オプション", kNumeralTable,
     u"  ・符号表オプションを保存しました。\r", u"  ・符号表オプションを読み込みました。\r"},
    {OptionGroup::QuoteFormats, 260, u"自動引用入力フォーマット", {},
     u"  ・引用入力フォーマットを保存しました（請求項 - @c個 / 図面 - @f個）。\r",
     u"  ・引用入力フォーマットを読み込みました（請求項 - @c個 / 図面 - @f個）。\r"},
    {OptionGroup::EdeParameters, 261, u"EDEパラメータ", kEdeParameters,
     u"  ・EDEパラメータを保存しました。\r", u"  ・EDEパラメータを読み込みました。\r"},
    {OptionGroup::ExpandFormats, 262, u"数値展開入力用フォーマット", {},
     u"  ・数値展開入力フォーマットを保存しました（@個）。\r",
     u"  ・数値展開入力フォーマットを読み込みました（@個）。\r"},
    {OptionGroup::ClaimDependency, 263, u"請求項従属表現フォーマット", kClaimDependency,
     u"  ・請求項従属表現フォーマットを保存しました。\r", u"  ・請求項従属表現フォーマットを読み込みました。\r"},
    {OptionGroup::FigureReference, 264, u"図面参照表現フォーマット", kFigureReference,
     u"  ・図面参照表現フォーマットを保存しました。\r", u"  ・図面参照表現フォーマットを読み込みました。\r"},
    {OptionGroup::InfoWindow, 385, u"情報ウインドウ設定", kInfoWindow,
     u"  ・情報ウインドウの設定を保存しました。\r", u"  ・情報ウインドウの設定を読み込みました。\r"},
    {OptionGroup::ExcludeRegion, 384, u"検索除外領域", kExcludeRegion,
     u"  ・検索除外領域の設定を保存しました。\r", u"  ・検索除外領域の設定を読み込みました。\r"},
};

// Catches a missing or extra row at compile time, but not two rows in the wrong order.
static_assert(std::size(kGroups) == kOptionGroupCount);

}  // namespace

// Uses the key of the option file, not the differing store key. Section Option_Fugouhyou with key
// GrayOut gives Option_Fugouhyou\GrayOut.
std::u16string OptionKeyLine::LineName() const {
  return std::u16string(Section) + u"\\" + Key;
}

std::span<const OptionGroupInfo> OptionGroups() { return kGroups; }

// The index is not checked, so the argument must be one of the ten groups.
const OptionGroupInfo& OptionGroupOf(OptionGroup g) { return kGroups[GroupIndex(g)]; }

// Reduces a version text to its bare number. "Version 3.2 Build 5" becomes "version 3.2 build 5",
// then "version 3.2 ", then "3.2 " and finally "3.2". Lower case has to come first, as both
// searched words are written that way.
std::u16string ShortVersionText(std::u16string_view versionText) {
  std::u16string s(versionText);
  MakeLower(s);
  s = LeftOfFirst(s, u"build");
  ReplaceAll(s, u"version ", u"");
  // With fewer than two characters nothing would remain after the cut below, and pop_back on an
  // empty string is undefined.
  if (s.size() < 2) return {};
  // Drops the character that stood in front of "build", normally a space, without looking at what
  // it is.
  s.pop_back();
  return s;
}
