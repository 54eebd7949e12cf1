// host/vnword/ClaimTreeDocument.h - the claim dependency-tree report: a document of its own, built from the CT events.
//
// CTDocAdd opens a report document, which becomes the one the report's
// events write into: TypeDocTitle its title, CTTypeText running text (a
// form feed is a page break),
// CTAddTable and CTTypeInTable the table, CTTypeTextRevTree the reverse-tree
// blocks (the claim number at the start marked), CTTypeTextTree the tree
// lines (the claim number inside marked), and, while it is open,
// SelectionHome the caret back to its start and DocFmtSet, PageNumAdd and
// PrintView its page layout. Printed at the end of a run as the document
// reads: one line per paragraph, the emphasised claim numbers between "**".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/vnword/HostEvent.h"
#include "host/vnword/PageSetup.h"

struct ClaimTreeDocument {
  /// The report's finished lines, as PrintedClaimTreeReport prints them
  /// without their "report: " prefix.
  std::vector<std::string> entries;
  /// The paragraph being typed (no paragraph mark yet), and per code unit
  /// whether it is emphasised.
  std::u16string paragraph;
  std::vector<bool> emphasised;
  /// What the layout events asked of the report document.
  PageSetup layout;

  /// Types `text` at the end: each CR ends a paragraph; the `length` code
  /// units from `start` of `text` are emphasised (clamped to the text).
  void Type(std::u16string_view text, std::int32_t start = 0, std::int32_t length = 0);
  /// Ends a paragraph typed so far without its mark, then adds `line`
  /// (a page break, a table row, the caret's move).
  void AddLine(std::string line);

 private:
  /// Moves the paragraph typed so far into `entries` as its printed line.
  void EndParagraph();
};

/// True for CTDocAdd, TypeDocTitle, CTTypeText, CTAddTable, CTTypeInTable,
/// CTTypeTextRevTree and CTTypeTextTree.
[[nodiscard]] bool IsClaimTreeEvent(int dispid);

/// Carries out a CT event whose arguments match its declaration: CTDocAdd
/// appends a document; the others write into the last one. False (nothing
/// changed) for a writing event while no report is open.
bool ApplyClaimTreeEvent(std::vector<ClaimTreeDocument>& reports, const HostEvent& event);

/// The report as printed lines, each beginning "report: ": "claim tree"
/// first, then its layout ("layout " and DescribePageSetup) when one was
/// asked for, then `title "TITLE" for "SOURCE"`, each paragraph as "> " and
/// its text (an empty one as ">"; emphasised characters between "**"),
/// "page break", "table of N rows", each row as "| A | B | C |", "end of
/// table" and "caret home", in the order typed.
[[nodiscard]] std::vector<std::string> PrintedClaimTreeReport(const ClaimTreeDocument& report);
