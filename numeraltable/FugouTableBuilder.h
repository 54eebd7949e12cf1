// numeraltable/FugouTableBuilder.h - the numeral-table engine: detected pairs, lines and their order.
//
// The numeral table (符号表) lists every reference numeral of a description
// with the element names that carry it, one line per single numeral. A
// command makes one builder per run, configures it, builds once on a prepared
// text and reads the results through the getters:
//
//   FugouTableBuilder b;
//   b.Patterns = set;                   // from LoadPatternsFromMPattern
//   b.SetHelp(helpFile, 10300);  b.SetTitle(u"");  b.SetKakkoDel(true);
//   b.SetLog(&log);                     // or nullptr: nothing is logged
//   b.Build(text);                      // may ask for the numeral-only range
//   for (const FugouLine& line : b.GetLines().ToVector()) { ... }
//   b.SetRepresentativeElements();  b.SetFirstAppearance(paragraphs);  // the saved files only
//
// Two lists: the entries (one FugouEntry per element name + numeral met for
// the first time, in the order of detection; an entry is never removed or
// moved, its index is its identity) and the lines (one FugouLine per single
// numeral, holding the indexes of the entries whose numeral contains it, in
// the order their numerals first occur until the sort).
//
// The engine sees texts, patterns and settings only, never the kernel. It
// keeps no state between builders. Positions are UTF-16 code units.
// Failures: only std::bad_alloc, and std::out_of_range for an index outside a
// list, leave it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/strings/BstrList.h"
#include "foundation/strings/Int64List.h"
#include "numeraltable/FugouEntry.h"
#include "numeraltable/FugouLineList.h"
#include "recognition/patterns/EdePatternSet.h"

class InternalLog;

class FugouTableBuilder {
 public:
  /// Number of U+3000 fillers put on each side of the input text for
  /// detection; an entry's Position counts the ones in front.
  static constexpr std::int64_t kPadding = 200;

  /// A builder in its Reset state.
  FugouTableBuilder();
  // One builder serves one run; its log is borrowed. Make a new one instead.
  FugouTableBuilder(const FugouTableBuilder&) = delete;
  FugouTableBuilder& operator=(const FugouTableBuilder&) = delete;

  /// The 22 recognition patterns of this run; the caller assigns a filled
  /// copy before building.
  EdePatternSet Patterns;

  /// Empties the patterns, the title, the help file and the jump text, sets
  /// the help topic to 0, drops the log, clears the seven options, both lists
  /// and the counts.
  void Reset();

  // ---- Setters: each stores its arguments and nothing else. ----

  /// The help file and topic of the builder's questions.
  void SetHelp(std::u16string helpFile, std::int64_t helpContext);
  /// The internal log the build writes its steps to (not owned; it must
  /// outlive every build), or nullptr for none.
  void SetLog(InternalLog* log) { log_ = log; }
  /// Title of the part of the document this run covers ("" for a whole text).
  void SetTitle(std::u16string title) { title_ = std::move(title); }
  /// Print the contexts on report lines (read by the callers).
  void SetGrayOut(bool on) { grayOut_ = on; }
  /// Right-aligned report lines (read by the callers).
  void SetRightAlign(bool on) { rightAlign_ = on; }
  /// Highlight lines whose numeral carries different names (read by the callers).
  void SetDisUniteCheck(bool on) { disUniteCheck_ = on; }
  /// Ask for and add numeral-only lines.
  void SetBlankFugouOut(bool on) { blankFugouOut_ = on; }
  /// Run the numeral-variant check.
  void SetDisUniteCheckFugou(bool on) { disUniteCheckFugou_ = on; }
  /// Run the demonstrative check.
  void SetShijigoCheck(bool on) { shijigoCheck_ = on; }
  /// Skip a bracket between element name and numeral in detection.
  void SetKakkoDel(bool on) { kakkoDel_ = on; }

  // ---- Results: copies, independent of the builder. ----

  /// The entry list, in detection order.
  [[nodiscard]] std::vector<FugouEntry> GetEntries() const { return entries_; }
  /// The line list (in key order once sorted).
  [[nodiscard]] FugouLineList GetLines() const { return lines_; }
  /// Number of entries, disabled and numeral-only ones included.
  [[nodiscard]] std::int64_t GetEntryCount() const {
    return static_cast<std::int64_t>(entries_.size());
  }
  /// Numeral-variant groups of the last build.
  [[nodiscard]] std::int64_t GetFugouVariantCount() const { return fugouVariantCount_; }
  /// Numeral-only lines added by the last build.
  [[nodiscard]] std::int64_t GetResultCount() const { return resultCount_; }
  /// The demonstrative check marked an entry.
  [[nodiscard]] bool GetShijigoFound() const { return shijigoFound_; }
  /// The jump records collected by detection (one text, no separators).
  [[nodiscard]] std::u16string GetJumpText() const { return jumpText_; }

  // ---- Shared by the build steps. ----

  /// Hands `text` to the log, when one is set.
  void Log(const std::u16string& text);
  /// The distinct single numerals (FugouMatchPtn matches) of a numeral text,
  /// in text order: "１０，１２，１０" gives １０ and １２; none gives an
  /// empty list.
  [[nodiscard]] BstrList SplitFugou(const std::u16string& numeral) const;
  /// True when the whole text is one single numeral ("^" + FugouMatchPtn + "$").
  [[nodiscard]] bool IsSingleFugou(const std::u16string& text) const;

  // ---- The build. ----

  /// Builds the table of `text`: DetectPairs; when it found no entry, stops
  /// there with the counts at 0 (no question, no line). Otherwise
  /// ResolveOverlaps; AskNumeralOnlyRange when BlankFugouOut is set;
  /// MarkElementMismatch; DetectFugouVariants (its count kept) when
  /// DisUniteCheck_Fugou is set; CheckShijigo when ShijigoCheck is set;
  /// BuildSortKeys and QuickSort over all lines. Entries stay in detection
  /// order (lines refer to them by index); only the lines are sorted. The
  /// counts and the demonstrative flag describe this build only. The range
  /// question is the only window the build waits on.
  void Build(const std::u16string& text);

  /// ResolveOverlaps (EntryMarks.h) over the entries.
  void ResolveOverlaps();
  /// When the enabled entries use at least one number (CollectNumeralValues),
  /// asks for a range through RangeInputBox (services/ranges): the prompt
  /// "符号だけの行の出力範囲を指定します", the title or "符号表の作成" as
  /// caption, the builder's help, the proposal ProposedNumeralOnlyRange of
  /// the largest value, selected. On a confirmed range, appends one
  /// numeral-only entry and line for each of its numbers that no entry uses
  /// (FreeNumerals, ascending) and counts them in ResultCount. Cancel, or no
  /// number used, adds nothing and leaves ResultCount 0.
  void AskNumeralOnlyRange();
  /// MarkElementMismatch (EntryMarks.h) over the entries and lines.
  void MarkElementMismatch();
  /// DetectFugouVariants (EntryMarks.h) over the entries; returns the number
  /// of groups (Build keeps it as FugouVariantCount).
  std::int64_t DetectFugouVariants();
  /// CheckShijigo (EntryMarks.h) with the ShijigoFugouhyouCheck pattern;
  /// ShijigoFound tells whether it marked an entry.
  void CheckShijigo();

  /// The distinct values of the single numerals (SplitFugou) of the enabled
  /// entries, each its LeadingNumber (either width), in order of first
  /// occurrence: １０, １０ａ, ２０, ２２ give 10, 20, 22. A numeral without a
  /// leading digit gives none. Cost: one split per entry, hashed look-ups.
  [[nodiscard]] Int64List CollectNumeralValues() const;

  // ---- For the saved files (XML and HTML), after Build. ----

  /// SetRepresentativeElements (RepresentativeElements.h) over the lines,
  /// with the builder's patterns and log.
  void SetRepresentativeElements();
  /// SetFirstAppearance (FirstAppearance.h) over the lines; `positions` are
  /// the indexes of the paragraph numbers in the text given to Build.
  void SetFirstAppearance(const Int64List& positions);

  // The saved files' texts (TableFiles.cpp). Each first sets the
  // representative elements. Every value from the document (names, element
  // names, numerals, expressions) goes in as text: "&", "<" and ">" become
  // entity references, so the XML stays well-formed and the page holds no
  // markup of the document's.

  /// The lines of the XML file: the declaration, <fugouinfo>, the document
  /// name in <filename>, then in <fugoutable> one <info> per line in the
  /// table's order with <fugou> (the numeral through ZenToHan), <element>
  /// (the representative), <expressionfugou> (the numeral as written),
  /// <firstappearance> and one <expression> per entry index, disabled entries
  /// included. Indented by 2, 4 and 6 spaces; no attributes.
  [[nodiscard]] BstrList XmlText(const std::u16string& documentName);
  /// XmlText joined with LF, none after the last line: the text the HTML
  /// export takes.
  [[nodiscard]] std::u16string XmlTextJoined(const std::u16string& documentName);
  /// Writes XmlText joined with CR LF (none after the last line) as UTF-8
  /// with byte-order mark to `path`, replacing the file. False when the file
  /// could not be written (it is then left as it was).
  [[nodiscard]] bool WriteXml(const std::u16string& path, const std::u16string& documentName);
  /// The lines of the sortable HTML page: the head loading jQuery 3.3.1,
  /// jQuery UI 1.12.1 and its hot-sneaks theme (with their integrity
  /// digests), the script that renumbers the last cells after each move,
  /// "<div>N個の符号が検出されています。</div>" and one row of five lines per
  /// line of the table: the representative, the numeral through ZenToHan and
  /// "data". `documentName` is not used.
  [[nodiscard]] BstrList HtmlText(const std::u16string& documentName);
  /// Writes HtmlText as WriteXml writes XmlText.
  [[nodiscard]] bool WriteHtml(const std::u16string& path, const std::u16string& documentName);

  // ---- Detection. ----

  /// Finds every element name + numeral pair of `text` and replaces the
  /// entries, the lines and the jump text with what it finds (all empty when
  /// there is none). Two passes over the text padded with kPadding U+3000 on
  /// each side: single numerals first, then numeral groups (a group that is
  /// one numeral is left to the first pass). Each hit is recognised by the
  /// element-name engine; a hit without a name or numeral, with the name
  /// "段落番号", or with a name + numeral already met adds nothing. Shows a
  /// progress window during the run, pauses 50 ms after each pass (Sleep,
  /// platform/os/TickCount.h), and writes every decision to the log.
  /// Cost: one search per pass, one recognition per hit, hashed look-ups of
  /// pairs and lines; the look-up of an expression inside earlier ones scans
  /// the earlier expressions.
  void DetectPairs(const std::u16string& text);

  /// Result of RemoveBracketNearNumeral.
  struct BracketCut {
    std::u16string Text;          ///< the text to recognise
    std::u16string DeletedKakko;  ///< the bracketed text removed, "" for none
  };
  /// With `picked` (context + the character before the numeral + the numeral
  /// of n code units) and `picked2` (the same with a longer context): when the
  /// character before the numeral is "）" or ")" and `picked2` holds the
  /// opening bracket of the same width, the text up to the last such opening
  /// bracket + the numeral, and the bracketed text; otherwise `picked` and "".
  [[nodiscard]] BracketCut RemoveBracketNearNumeral(const std::u16string& picked,
                                                    const std::u16string& picked2,
                                                    std::int64_t n);

  // ---- Line order (LineOrder.h). ----

  /// Sets every line's SortKey from its numeral and the DashPtn of Patterns.
  void BuildSortKeys();
  /// Sorts lines a..b by SortKey (QuickSortLines); the build calls (0, count - 1).
  void QuickSort(std::int64_t a, std::int64_t b);
  /// FindPivotLine over the builder's lines.
  [[nodiscard]] std::int64_t FindPivot(std::int64_t a, std::int64_t b) const;
  /// PartitionLines over the builder's lines, at the key of `pivot`.
  std::int64_t Partition(std::int64_t a, std::int64_t b, const FugouLine& pivot);

 private:
  struct Hit;
  struct PassState;
  /// Appends a copy of the entry; returns its index.
  std::int64_t AppendEntry(const FugouEntry& entry);
  void RunPass(const std::u16string& searchText, int pass, PassState& state);
  void HandleHit(const std::u16string& searchText, int pass, Hit hit, PassState& state);

  std::u16string helpFile_;
  std::int64_t helpContext_ = 0;
  InternalLog* log_ = nullptr;
  std::u16string title_;
  bool grayOut_ = false;
  bool rightAlign_ = false;
  bool disUniteCheck_ = false;
  bool blankFugouOut_ = false;
  bool disUniteCheckFugou_ = false;
  bool shijigoCheck_ = false;
  bool kakkoDel_ = false;
  std::vector<FugouEntry> entries_;
  FugouLineList lines_;
  std::u16string jumpText_;
  std::int64_t fugouVariantCount_ = 0;
  std::int64_t resultCount_ = 0;
  bool shijigoFound_ = false;
};
