// numeraltable/RepresentativeElements.cpp - the representative element of each line.
#include "numeraltable/RepresentativeElements.h"

#include <string>

#include "foundation/log/InternalLog.h"
#include "foundation/strings/BstrList.h"
#include "foundation/strings/BstrTriple.h"
#include "foundation/strings/StringOps.h"
#include "recognition/ede/EdeRecognize.h"

namespace {

// Gives each line one text by merging the element names of its entries. SetRepresentativeElements
// collects a line's distinct enabled names and hands them to Representatives::Of, which cuts
// bracketed names with Split and asks KeepBracket, a run of the recognition engine, whether the
// bracket stays. A lone name is decided by itself; otherwise bracketed names go first and leave a
// history that plain names are then checked against. That history is local to one call, so nothing
// decided for one line affects the next.
constexpr char16_t kOpen[] = u"（";
constexpr char16_t kClose[] = u"）";
constexpr char16_t kPlaceholder[] = u"‥";
constexpr char16_t kDummyNumeral[] = u"１";
constexpr char16_t kSeparator[] = u"｜";

struct BracketSplit {
  std::u16string Before;   // in front of the first "（"
  std::u16string Content;  // after it, up to the last "）" (all of it without one)
};

// Cuts at the outermost pair: 装置（Ａ（Ｂ）Ｃ） gives 装置 and Ａ（Ｂ）Ｃ. Text behind the last "）" is in neither
// half.
BracketSplit Split(const std::u16string& name) {
  return {LeftOfFirst(name, kOpen), LeftOfLast(RightOfFirst(name, kOpen), kClose)};
}

bool HasBracket(const std::u16string& name) { return name.find(kOpen) != std::u16string::npos; }

class Representatives {
 public:
  Representatives(const EdePatternSet& patterns, InternalLog* log) : patterns_(patterns), log_(log) {}

  // An empty buffer skips the single-name branch, runs neither loop and joins an empty list.
  std::u16string Of(const BstrList& buffer) {
    BstrList result;
    if (buffer.Count() == 1) {
      const std::u16string& name = buffer.ItemAt(0);
      Log(u"バッファに要素名が１つしかなかった。" + name);
      if (!HasBracket(name)) {
        Log(u"バッファから取り出された要素「" + name + u"」に、カッコが含まれていなかった。そのまま追加。");
        result.Add(name);
      } else {
        Log(u"バッファから取り出された要素「" + name + u"」に、カッコが含まれていた。");
        const BracketSplit split = Split(name);
        if (split.Content == kPlaceholder) {
          Log(u"カッコの中身は、‥ だったので、カッコを除外して追加する");
          result.Add(split.Before);
        } else {
          result.Add(KeepBracket(split.Content) ? name : split.Before);
        }
      }
      return result.Join(kSeparator);
    }

    Log(u"バッファに要素名が２つ以上あったので、２回目のループで、カッコ付きを取り出す。");
    // Holds what the result already accounts for. With 装置（ＣＰＵ） kept it contains 装置 and ＣＰＵ, so the
    // second loop drops both as plain names.
    BstrList history;
    for (std::int64_t i = 0; i < buffer.Count(); ++i) {
      const std::u16string& name = buffer.ItemAt(i);
      if (!HasBracket(name)) continue;
      Log(u"バッファから取り出された要素「" + name + u"」に、カッコが含まれていた。");
      const BracketSplit split = Split(name);
      bool keep = false;
      // The two cheap tests come before KeepBracket because that costs a recognition. After
      // 中央処理装置（ＣＰＵ） is kept, 演算部（ＣＰＵ） becomes 演算部 without one.
      if (split.Content == kPlaceholder) {
        Log(u"カッコの中身は、‥ だったので、追加しないよ");
      } else if (history.Contains(split.Content)) {
        Log(u"カッコの中身は既にHistoryに含まれていたので、追加しないよ");
      } else {
        keep = KeepBracket(split.Content);
      }
      if (keep) {
        result.Add(name);
        history.Add(split.Before);
        history.Add(split.Content);
      } else {
        result.Add(split.Before);
        // The dropped content stays out of the history, so 装置（Ａ） cut to 装置 still lets a plain Ａ
        // through: 装置｜Ａ.
        history.Add(split.Before);
      }
    }
    // Plain names must wait until the history is complete. They therefore follow the bracketed
    // ones whatever the buffer order: 台座, 装置（Ａ） gives 装置（Ａ）｜台座 when the bracket stays.
    for (std::int64_t i = 0; i < buffer.Count(); ++i) {
      const std::u16string& name = buffer.ItemAt(i);
      if (!HasBracket(name) && !history.Contains(name)) result.Add(name);
    }
    return result.Join(kSeparator);
  }

  void Log(const std::u16string& text) {
    if (log_ != nullptr) log_->Add(text);
  }

 private:
  /// True when the engine, given the content and a dummy numeral, finds
  /// exactly the content as the element name.
  bool KeepBracket(const std::u16string& content) {
    // For ＣＰＵ the probe is ＣＰＵ１. A result that is shorter or longer than ＣＰＵ fails the comparison
    // below, and the bracket goes.
    const std::u16string probe = content + kDummyNumeral;
    Log(u"カッコの中身を追加すべきかどうか判定するために、ダミー符号「１」を追加して、「" + probe +
        u"」についてEDE認識する");
    BstrTriple recognised;
    EdeRecognize(patterns_, recognised, probe, 1, u"", true, u"");
    const std::u16string& element = recognised.First;
    if (element == content) {
      Log(u"EDE認識の結果の要素名「" + element + u"」が、カッコの中身「" + content +
          u"」と一致したので、そのまま追加");
      return true;
    }
    Log(u"EDE認識の結果の要素名「" + element + u"」が、カッコの中身「" + content +
        u"」と不一致だったので、カッコの部分を削除して追加");
    return false;
  }

  // Held by reference, so the pattern set must outlive this object.
  const EdePatternSet& patterns_;
  InternalLog* log_;
};

}  // namespace

// An index out of range throws partway through: lines before it already have their new text, later
// ones keep the old.
void SetRepresentativeElements(const std::vector<FugouEntry>& entries, FugouLineList& lines,
                               const EdePatternSet& patterns, InternalLog* log) {
  Representatives representatives(patterns, log);
  representatives.Log(u"■◇■ XML出力のために、代表要素名を設定します");
  for (std::int64_t i = 0; i < lines.Count(); ++i) {
    BstrList buffer;
    for (const std::int64_t index : lines.ItemAt(i).EntryIndexes) {
      const FugouEntry& e = entries.at(static_cast<std::size_t>(index));
      // Dropping repeats here lets three entries named 装置 count as one name and take the
      // single-name branch of Of.
      if (!e.Disabled && !buffer.Contains(e.Element)) buffer.Add(e.Element);
    }
    representatives.Log(u"１回目のループで、要素名の蓄積結果が得られた。内容；" + buffer.Join(kSeparator));
    // Works on a copy; the new text reaches the list only through SetAt.
    FugouLine line = lines.GetAt(i);
    line.Representative = representatives.Of(buffer);
    lines.SetAt(i, std::move(line));
  }
}
