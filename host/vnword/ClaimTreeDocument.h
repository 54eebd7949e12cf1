// host/vnword/ClaimTreeDocument.h - the claim dependency-tree report: a document of its own, built from the CT events.
//
// CTDocAdd opens a report document, which becomes the one the report's
// events write into: TypeDocTitle its title, CTTypeText running text (a
// form feed is a page break),
// CTAddTable and CTTypeInTable the table, CTTypeTextRevTree the reverse-tree
// blocks (the claim number at the start marked), CTTypeTextTree the tree
// lines (the claim number inside marked), and, while it is open,
// SelectionHome the caret back to its start and DocFmtSet, PageNumAdd and
// PrintView its page layout. Printed at the end of a run.
#pragma once

#include <string>
#include <vector>

#include "host/vnword/HostEvent.h"
#include "host/vnword/PageSetup.h"

struct ClaimTreeDocument {
  /// The report's content as it was typed, one printed entry per event.
  std::vector<std::string> entries;
  /// What the layout events asked of the report document.
  PageSetup layout;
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
/// asked for, then one line per entry.
[[nodiscard]] std::vector<std::string> PrintedClaimTreeReport(const ClaimTreeDocument& report);
