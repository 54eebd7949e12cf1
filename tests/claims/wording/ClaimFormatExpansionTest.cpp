// tests/claims/wording/ClaimFormatExpansionTest.cpp - claim formats expanded for one claim on the default patterns.
#include <gtest/gtest.h>

#include "tests/claims/wording/WordingTestSupport.h"

using testing_text::S;
using testing_text::U;
using testing_wording::M;
using testing_wording::Shown;

namespace {

// The note names the case in a failure message, body is the text of the claim without its heading,
// and out is the expansion in the form that Shown returns.
struct Case {
  const char* note;
  const char* body;
  const char* format;
  const char* out;
};

constexpr char kIndependent[] = "ＡとＢとを備える装置。";
// The citation in front makes this one dependent, and the phrase in front of the closing title
// must not turn up in expanded content: what is left is Ｃを有する.
constexpr char kDependent[] = "請求項１又は２に記載の装置であって、Ｃを有することを特徴とする装置。";
constexpr char kMethod[] = "Ａを取得する工程と、Ｂを出力する工程と、を含む方法。";

class ExpandClaimFormat : public testing_wording::EngineTest {
 protected:
  // The heading supplies the claim number for the elements that print one. Cases that do not pass
  // a heading are expanded as claim 1.
  std::string Expand(const char* body, const char* format, const char* heading = "【請求項１】") {
    return Shown(engine.ExpandClaimFormat(M(body), U(heading), M(format)));
  }
  // Takes a pointer range, so tables of different length share one loop. Engine settings such as
  // the claims document or the embodiment text must be made before the call.
  void Check(const Case* begin, const Case* end) {
    for (const Case* c = begin; c != end; ++c) {
      SCOPED_TRACE(c->note);
      EXPECT_EQ(Expand(c->body, c->format), c->out);
    }
  }
};

TEST_F(ExpandClaimFormat, PlainTextAndEscapes) {
  // \r, \t, \s and \w stand for a line break, a tab, a blank and a full-width blank. An element
  // that is not closed or has no text is plain text and comes through unchanged, with no error.
  const Case cases[] = {
      {"no element", kIndependent, "本発明について", "本発明について"},
      {"a line break alone", kIndependent, "\\r", "\r"},
      {"every escape", kIndependent, "a\\rb\\tc\\sd\\we", "a\rb\tc d\u3000e"},
      {"an empty format", kIndependent, "", ""},
      {"elements not closed or without text stay", kIndependent, "[独:][従:x<claimcont{物:", "[独:][従:x<claimcont{物:"},
  };
  Check(std::begin(cases), std::end(cases));
}

TEST_F(ExpandClaimFormat, AliasesAreTheirTags) {
  const char* const bodies[] = {kIndependent, kDependent, "Ａを備えた装置。"};
  // The wave character exists in two code points that look alike, and both are accepted. The wave
  // forms stand for the tag with jd, the … forms for the tag without it, and する adds sr.
  const std::pair<const char*, const char*> same[] = {
      {"<〜した>", "<claimcont jd>"}, {"<～した>", "<claimcont jd>"}, {"<…した>", "<claimcont>"},
      {"<〜する>", "<claimcont jd sr>"}, {"<～する>", "<claimcont jd sr>"}, {"<…する>", "<claimcont sr>"},
  };
  for (const char* body : bodies) {
    for (const auto& [alias, tag] : same) {
      SCOPED_TRACE(std::string(body) + " " + alias);
      EXPECT_EQ(Expand(body, alias), Expand(body, tag));
    }
  }
  // The comparison above would also hold if alias and tag both came out empty, so two results are
  // checked against their actual text.
  EXPECT_EQ(Expand("Ａを備えた装置。", "<〜した>"), "Ａを備えた");
  EXPECT_EQ(Expand("Ａを備えた装置。", "<～する>"), "Ａを備える");
}

TEST_F(ExpandClaimFormat, ConditionalElements) {
  // Of the two conditional elements the one that fits the claim keeps its text and the other
  // vanishes with its content. <hms> inside it is expanded to the title, here 装置.
  const char* format = "[従:前記の<hms>においては、][独:本発明の<hms>は、]";
  // <dai> puts 第 before the cited numbers and drops いずれか一項. In an independent claim there is
  // nothing to cite, so the tag itself stays in the text.
  const Case cases[] = {
      {"dependent", kDependent, format, "前記の装置においては、"},
      {"independent", kIndependent, format, "本発明の装置は、"},
      {"cited claims", kDependent, "[従:<dai>の]", "第１又は２の"},
      {"cited claims outside a dependent element", kDependent, "<dai>に", "第１又は２に"},
      {"no cited claims in an independent claim", kIndependent, "<dai>に", "<dai>に"},
      {"any one of the claims", "請求項１〜３のいずれか一項に記載の装置。", "<dai>", "第１〜３"},
      {"a method claim", kMethod, "{物:この装置}{方:この方法}", "この方法"},
      {"方法。 anywhere makes a method claim", "Ａを行う方法。Ｂを備える装置。", "{物:物}{方:方}", "方"},
      {"a product claim", kIndependent, "{物:この装置}{方:この方法}", "この装置"},
  };
  Check(std::begin(cases), std::end(cases));
}

TEST_F(ExpandClaimFormat, Numbers) {
  // <cin> looks the claim up in this document, which must be parsed and handed to the engine
  // before the first expansion.
  ClaimsDoc claims;
  claims.SetText(U("【請求項１】Ａを備える装置。【請求項２】請求項１に記載の装置。【請求項３】Ｂを備える装置。"));
  claims.ParseClaims();
  engine.SetClaimsDoc(claims);
  struct NumberCase {
    const char* heading;
    // Claim 3 is the second independent claim, hence ２. <cn> repeats the digits in the width of
    // the heading, so a half-width 3 stays half width. A number not in the document, a dependent
    // claim and an empty heading, read as number 0, each put a message into the text instead.
    const char* out;
  } cases[] = {
      {"【請求項１２】", "１２|《◆請求項１２に対応する独立請求項番号を取得できませんでした。》"},
      {"【請求項3】", "3|２"},
      {"【請求項２】", "２|《◆請求項２は従属請求項です。独立請求項番号を取得できませんでした。》"},
      {"", "|《◆請求項０に対応する独立請求項番号を取得できませんでした。》"},
  };
  for (const NumberCase& c : cases) {
    SCOPED_TRACE(c.heading);
    EXPECT_EQ(Expand(kIndependent, "<cn>|<cin>", c.heading), c.out);
  }
}

TEST_F(ExpandClaimFormat, ClaimContent) {
  // jd drops the citation and sr turns a past form into the present, as in 備えた to 備える. The first
  // content tag decides: equal tags elsewhere in the format are replaced along with it, while one
  // with other options stays as written.
  const Case cases[] = {
      {"past form, citation dropped", kDependent, "<claimcont jd>", "Ｃを有する"},
      {"past form, citation kept", kDependent, "<claimcont>", "請求項１又は２に記載の装置であって、Ｃを有する"},
      {"present form", "Ａを備えた装置。", "<claimcont sr>", "Ａを備える"},
      // The title drops the bracket, so the closing title is not removed.
      {"content ending in a noun gains である", "Ａを備える装置（１）。", "<claimcont>", "Ａを備える装置（１）である"},
      {"the jd form keeps its 。", "Ａを備える装置（１）。", "<claimcont jd>", "Ａを備える装置（１）。"},
      {"a tail citation goes", "Ｃを有することを特徴とする請求項１に記載の装置。", "<claimcont jd>", "Ｃを有する"},
      {"no 。: the whole body", "Ａを備える装置", "<claimcont>", "Ａを備える装置である"},
      {"only the first of two different tags", kIndependent, "<claimcont jd>/<claimcont>", "ＡとＢとを備える/<claimcont>"},
      {"two equal tags", kIndependent, "<claimcont>/<claimcont>", "ＡとＢとを備える/ＡとＢとを備える"},
      {"a deferred tag without a content tag stays", kIndependent, "<s>", "<s>"},
      {"the claim tree report's form", "請求項１に記載の装置であって、Ａを備えた装置。", "<claimcont jd sr>", "Ａを備える"},
      {"markers go", "Ａと、¶Ｂと、¶を備える装置。", "<claimcont>", "Ａと、Ｂと、を備える"},
  };
  Check(std::begin(cases), std::end(cases));
}

TEST_F(ExpandClaimFormat, FirstSentenceAndDeferredPart) {
  // The content ends at the 。 after 装置, since the one after B stands in brackets. D。 is the
  // deferred part: with fo it goes to the <s> tag, and without fo it follows the content in
  // brackets and <s> comes out empty.
  const char* body = "A（B。E）を備えた装置。D。";
  const Case cases[] = {
      {"the 。 in brackets does not end the content", body, "<claimcont fo>|<s>", "A（B。E）を備えた|D。"},
      {"half-width and full-width brackets count the same", "A(B。E）を備えた装置。D。", "<claimcont fo>|<s>",
       "A(B。E）を備えた|D。"},
      {"without fo the deferred part goes into brackets", body, "<claimcont>|<s>", "A（B。E）を備えた（D。）|"},
      {"blanks and breaks go from the bracketed part", "Aを備えた装置。D　E\r¶F。", "<claimcont>|<s>",
       "Aを備えた（DEF。）|"},
      {"without a deferred tag the deferred part is dropped", body, "<claimcont>", "A（B。E）を備えた"},
      {"prefix", body, "<claimcont fo><s p前記>", "A（B。E）を備えた前記D。"},
      {"suffix", body, "<claimcont fo><s n。>", "A（B。E）を備えたD。。"},
      {"the prefix wins over the suffix", body, "<claimcont fo><s pX nY>", "A（B。E）を備えたXD。"},
      {"no deferred part: no prefix", "Aを備えた装置。", "<claimcont fo><s p前記>", "Aを備えた"},
  };
  Check(std::begin(cases), std::end(cases));
}

TEST_F(ExpandClaimFormat, SplittersAndIntroduction) {
  // ¶ separates the parts. ss2 first lists their bare names in a main sentence and then gives each
  // qualified part a sentence of its own: 前記基板上に設けられた電極 becomes 電極 in the list and
  // 前記電極は、前記基板上に設けられる after it. 基板 has no qualifier and gets none.
  const char* parts = "基板と、¶前記基板上に設けられた電極と、¶を備える装置。追記。";
  const char* method = "データを取得する取得工程と、¶前記データを処理する処理工程と、¶を有する方法。";
  // The text behind ss2 goes before the title: a single character such as x gives この, a longer
  // text is used as it is, and none leaves the title bare. ik and is move the split content to <s>
  // and leave an introduction in its place, worded 以下の構成の for a product and 以下のような for a method
  // unless an own text is given.
  const Case cases[] = {
      {"ss2 with a one-character argument", parts, "<claimcont ss2x>",
       "この装置は、基板と、電極と、を備える。前記電極は、前記基板上に設けられる"},
      {"ss2 with its argument", parts, "<claimcont ss2本発明の>",
       "本発明の装置は、基板と、電極と、を備える。前記電極は、前記基板上に設けられる"},
      {"ss2 without argument", parts, "<claimcont ss2>", "装置は、基板と、電極と、を備える。前記電極は、前記基板上に設けられる"},
      {"ss is not ss2", parts, "<claimcont ss2x ss>",
       "この装置は、基板と、電極と、を備える。前記電極は、前記基板上に設けられる"},
      {"ik without argument", parts, "<claimcont ss2x ik>:<s>",
       "以下の構成の:この装置は、基板と、電極と、を備える。前記電極は、前記基板上に設けられる。追記。"},
      {"ik for a method", method, "<claimcont ss2x ik>:<s>",
       "以下のような:この方法は、取得工程と、処理工程と、を有する。前記取得工程では、データを取得する。前記処理工程では、前記データを処理する。"},
      {"ik with its argument", parts, "<claimcont ss2x ik次の構成の>:<s>",
       "次の構成の:この装置は、基板と、電極と、を備える。前記電極は、前記基板上に設けられる。追記。"},
      // With fo the deferred part goes through ss2 as well.
      {"is puts 即ち in front", parts, "<claimcont ss2x is次の fo>:<s>",
       "次の:即ち、この装置は、基板と、電極と、を備える。前記電極は、前記基板上に設けられる。追記"},
      {"without fo the moved content goes into brackets", parts, "<claimcont ss2x is>:<s>",
       "以下の構成の（即ち、この装置は、基板と、電極と、を備える。前記電極は、前記基板上に設けられる。追記。）:"},
      {"ik keeps a one-part content", "Ａを備える装置。Ｄ。", "<claimcont ik>:<s>", "Ａを備える:Ｄ。"},
      {"ss splits the preamble", "ＡとＢとを有する装置であって、¶前記Ａは、透明であり、¶前記Ｂは、前記Ａに接続された装置。",
       "<claimcont ss>", "ＡとＢとを有する。前記Ａは、透明である。前記Ｂは、前記Ａに接続された"},
  };
  Check(std::begin(cases), std::end(cases));
}

// Text taken from the claim is never read as part of the format.
TEST_F(ExpandClaimFormat, ClaimTextIsNotExpandedAgain) {
  // A \t typed in the format becomes a tab, while the same two characters in the claim stay as
  // they are. Symbols in a title with a special meaning in a pattern, | and \, must match as plain
  // characters when the title is taken off the content.
  const Case cases[] = {
      {"escapes and tags inside the claim", "Ａ\\tと<cn>と<hms>とを備える装置。", "<claimcont>\\t<cn>",
       "Ａ\\tと<cn>と<hms>とを備える\t１"},
      {"a deferred tag inside the claim", "Ａを備える装置。<s>Ｄ。", "<claimcont fo>|<s>", "Ａを備える|<s>Ｄ。"},
      // Titles keep | and \ as written (other symbols come out full width).
      {"a title with | is not an alternation", "Ａを備えるＸ|Ｙ。", "<claimcont>|<hms>", "Ａを備える|Ｘ|Ｙ"},
      {"a title with | in a preamble", "請求項１に記載のＸ|Ｙであって、Ａを有するＸ|Ｙ。", "<claimcont jd>",
       "Ａを有する"},
      {"a title ending in a backslash", "請求項１に記載の装置\\であって、Ａを有する装置\\。", "<claimcont jd>|<hms>",
       "Ａを有する|装置\\"},
  };
  Check(std::begin(cases), std::end(cases));
}

}  // namespace

namespace {

TEST_F(ExpandClaimFormat, NounPhrases) {
  // Gives ケース the sign １０ and 装置 the sign １. 蓋 and 機器 do not occur in it, so they test the report
  // of phrases that were not found.
  const std::u16string embodiment = U("ケース１０が設けられる。装置１は動く。");
  engine.SetEmbodimentText(embodiment);
  // pp replaces a phrase with its form in the embodiment, so ケース becomes ケース１０. A phrase not found
  // stays in the text and is listed once in a note at the very end, however many tags met it. <hms
  // pp> brings its own は, and two of them joined by の or において collapse into one.
  const Case cases[] = {
      {"content", "ケースと蓋とを備える装置。", "<claimcont pp>",
       "ケース１０と蓋とを備える■（実施形態での表現検出できず；蓋）■"},
      {"with fo the deferred part too", "ケースを備える装置。前記ケースは蓋に当たる。", "<claimcont pp fo>/<s>",
       "ケース１０を備える/ケース１０は蓋に当たる。■（実施形態での表現検出できず；蓋）■"},
      {"referring title", kIndependent, "<hms pp>", "装置１は"},
      {"referring title twice around a preamble ending", kIndependent, "<hms pp>において、<hms pp>", "装置１は"},
      {"each missing phrase once", "蓋を備える機器。", "<claimcont pp>/<hms pp>/<claimcont pp>",
       "蓋を備える/前記機器は/蓋を備える■（実施形態での表現検出できず；蓋、機器）■"},
      {"a referring title with | collapses as written", "Ａを備えるＸ|Ｙ。", "<hms pp>の<hms pp>",
       "前記Ｘ|Ｙは"},
  };
  Check(std::begin(cases), std::end(cases));
}

}  // namespace
