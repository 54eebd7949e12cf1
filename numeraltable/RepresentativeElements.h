// numeraltable/RepresentativeElements.h - one element text per numeral-table line, for the saved files.
//
// The XML file and the HTML page describe each line by a representative
// element: the element names of the line's enabled entries, merged and joined
// by "｜" (U+FF5C). A name with a full-width bracket, such as
// 中央処理装置（ＣＰＵ）, keeps its bracket only when the bracket's content is
// itself an element name: the element-name engine is run on the content
// followed by a dummy numeral "１", and the bracket stays when it recognises
// exactly the content. A content "‥" (a bracket too wide to print) never
// stays.
//
//   装置（ＣＰＵ） alone        -> 装置（ＣＰＵ） when ＣＰＵ is recognised, else 装置
//   装置（ＣＰＵ）, 装置         -> 装置（ＣＰＵ） or 装置 (the plain name is accounted for)
//   台座, 支持台                -> 台座｜支持台
//   装置（Ａ）, 装置（Ｂ）       -> 装置｜装置 when both brackets go
//   部材（‥）                   -> 部材
//   （注）部材, bracket dropped -> "" (nothing stands before the bracket)
//
// Every decision is written to `log` when one is given. Depends only on the
// entries and the lines: running it again gives the same texts.
#pragma once

#include <vector>

#include "numeraltable/FugouEntry.h"
#include "numeraltable/FugouLineList.h"
#include "recognition/patterns/EdePatternSet.h"

class InternalLog;

/// Sets the Representative of every line. Every index of a line must name an
/// entry of `entries` (std::out_of_range otherwise). Cost: one recognition
/// per bracketed name of a line.
void SetRepresentativeElements(const std::vector<FugouEntry>& entries, FugouLineList& lines,
                               const EdePatternSet& patterns, InternalLog* log);
