// output/links/DrawingsSection.h - a drawings document built from the brief description of the drawings.
//
// A document with 【図面の簡単な説明】 but without a drawings document
// (【書類名】 followed by 図面) gets one appended to the working text, built
// from the figure headings of the brief description, each with the
// decoration open around it:
//   【書類名】図面<BR>\r<U>【図１】</U><BR>\r【図２】<BR>\r
// Types 0 and 1 ask the user first; type 2 follows the stored answer.
#pragma once

#include <string>

struct HtmlRun;

struct DrawingsOutcome {
  bool stopped = false;         ///< the run stops (its messages are shown)
  bool createDrawings = false;  ///< the user's (or the stored) answer; false when nothing was asked
};

/// Appends the drawings document to `text` when the document has a brief
/// description but no drawings document and the answer is yes. Stops the run
/// on Cancel, when the brief description has no figure heading, and when a
/// search of the text is stopped by the regular-expression library.
/// Cost: linear in the text (one pass over the headings' decoration).
DrawingsOutcome AddDrawingsSection(HtmlRun& run, std::u16string& text);
