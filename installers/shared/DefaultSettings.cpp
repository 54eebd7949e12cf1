/*
 * Keeps the starting formats in one constant table and writes them, row by row, into a new
 * settings file through the INI store. The row order is therefore the order in which the entries
 * are set. The file's existence is tested before the store is opened, and saving comes last, once
 * every entry has been set.
 */
#include "installers/shared/DefaultSettings.h"

#include "foundation/store/IniFile.h"
#include "platform/os/FileSystem.h"

// Long texts are cut by length alone, so a cut may fall inside a tag or a word. Piece 0401 of
// Format_Expand is 64 characters long and ends in "<~@r@~", and 0402 begins with the missing ">";
// pieces must be joined before the escapes are decoded. An empty piece ends each text: claim
// format 07 runs from 0701 to 0704 and stops at 0705. To add an eighth claim format, put its text
// under 08 and move the closing pair 0801 and 08d on to 0901 and 09d.
std::span<const DefaultSetting> DefaultSettingsEntries() {
  // The stored (escaped) form: <~@nsp@~> a space, <~@wsp@~> U+3000, <~@r@~> CR.
  static constexpr DefaultSetting kEntries[] = {
    // Format_Claim
    {u"Format_Claim", u"0101", u"請求項<cn>においては、<～した>ものである。"},
    {u"Format_Claim", u"0102", u""},
    {u"Format_Claim", u"01d", u"請求項<cn>においては、"},
    {u"Format_Claim", u"0201", u"請求項<cn>に示すように、<～した>ので、"},
    {u"Format_Claim", u"0202", u""},
    {u"Format_Claim", u"02d", u"請求項<cn>に示すように、"},
    {u"Format_Claim", u"0301", u"請求項<cn>の発明は、<～した>、<hms>である。"},
    {u"Format_Claim", u"0302", u""},
    {u"Format_Claim", u"03d", u"請求項<cn>の発明は、"},
    {u"Format_Claim", u"0401", u"第<cn>の発明は、<～した>、<hms>である。"},
    {u"Format_Claim", u"0402", u""},
    {u"Format_Claim", u"04d", u"第<cn>の発明は、"},
    {u"Format_Claim", u"0501", u"第<cn>の発明では、<～した>ので、"},
    {u"Format_Claim", u"0502", u""},
    {u"Format_Claim", u"05d", u"第<cn>の発明では、"},
    {u"Format_Claim", u"0601", u"第<cn>の発明の<hms>は、<～した>ことを特徴とする。"},
    {u"Format_Claim", u"0602", u""},
    {u"Format_Claim", u"06d", u"第<cn>の発明の"},
    {u"Format_Claim", u"0701", u"[独:本発明の第<cin>の観点によれば、<claimcont<~@nsp@~>jd<~@nsp@~>ss<~@nsp@~>sr"},
    {u"Format_Claim", u"0702", u"<~@nsp@~>fo<~@nsp@~>ik>、<hms>が提供される。<s>][従:前記の<hms>においては、<claimc"},
    {u"Format_Claim", u"0703", u"ont<~@nsp@~>jd<~@nsp@~>ss<~@nsp@~>sr<~@nsp@~>fo<~@nsp@~>ik>ことが好ま"},
    {u"Format_Claim", u"0704", u"しい。<s>]"},
    {u"Format_Claim", u"0705", u""},
    {u"Format_Claim", u"07d", u"●<cn>"},
    {u"Format_Claim", u"0801", u""},
    {u"Format_Claim", u"08d", u""},
    // Format_Fig
    {u"Format_Fig", u"0101", u"図<fn>は<～図>、"},
    {u"Format_Fig", u"0102", u""},
    {u"Format_Fig", u"01d", u"図<fn>は"},
    {u"Format_Fig", u"0201", u"図<fn>は、<～図>である。"},
    {u"Format_Fig", u"0202", u""},
    {u"Format_Fig", u"02d", u"図<fn>は、"},
    {u"Format_Fig", u"0301", u"図<fn>には<～が示され>、"},
    {u"Format_Fig", u"0302", u""},
    {u"Format_Fig", u"03d", u"図<fn>には"},
    {u"Format_Fig", u"0401", u""},
    {u"Format_Fig", u"04d", u""},
    // Format_Expand
    {u"Format_Expand", u"0101", u"<~@wsp@~>【００００】<~@r@~><~@wsp@~><~@r@~>"},
    {u"Format_Expand", u"0102", u""},
    {u"Format_Expand", u"01n", u"段落番号"},
    {u"Format_Expand", u"0201", u"【請求項<n>】<~@r@~><~@wsp@~>～したことを特徴とする●●。<~@r@~>"},
    {u"Format_Expand", u"0202", u""},
    {u"Format_Expand", u"02n", u"【請求項○】"},
    {u"Format_Expand", u"0301", u"【図<n>】<~@wsp@~>～を示す●●図。<~@r@~>"},
    {u"Format_Expand", u"0302", u""},
    {u"Format_Expand", u"03n", u"【図○】"},
    {u"Format_Expand", u"0401", u"<~@wsp@~>【００００】<~@r@~><~@wsp@~>●<cn><~@r@~><~@wsp@~>【００００】<~@r@~"},
    {u"Format_Expand", u"0402", u"><~@wsp@~>これによれば、（ここに請求項<cn>の効果を入力します）。<~@r@~>"},
    {u"Format_Expand", u"0403", u""},
    {u"Format_Expand", u"04n", u"解決手段と効果（サンプル）"},
    {u"Format_Expand", u"0501", u""},
    {u"Format_Expand", u"05n", u""},
  };
  // The table has static storage, so the returned span stays valid after the call.
  return kEntries;
}

// The folder is given without a trailing "\", since one is added here. The caller gets no result,
// so it can't tell a file that was already there from one just written.
void CreateDefaultSettingsFile(std::u16string_view materialFolder) {
  const std::u16string path = std::u16string(materialFolder) + u"\\vnkt_reg.ini";
  // This test keeps formats that a user has already edited from being replaced by the defaults.
  if (platform::PathExists(path)) return;
  CIniFile store(u"");
  store.Open(path);
  for (const DefaultSetting& e : DefaultSettingsEntries()) store.SetString(e.section, e.key, e.value);
  store.Save();
}
