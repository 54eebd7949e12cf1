// formats/sections/SectionCommand.h - the claim and figure commands of the command window.
//
// c, f and ci with an optional number and an optional action (c3s, f2, cif,
// ci2j): the sections 【請求項N】 or 【図N】 of the whole text are found, a
// heading written twice is warned about (message 127), and either the one
// section the command names goes to the content input, or a menu of sections
// is published whose items act directly or open the section item menu:
//
//   SectionCommand(k, {u"c3s", 1, 3, u"s", -1});   // claim 3 typed unchanged
//   SectionCommand(k, {u"cf", 1, -1, u"f", -1});    // every claim, formats under each
//
// The document is read once per command (SectionScan), whatever the number
// of sections listed.
#pragma once

#include <cstdint>

#include "formats/content/ClaimFigExpansion.h"

class KernelApi;

/// Whether section number `s` with independent ordinal `o` is what a command
/// of `kind` with number `n` names: kinds 1 and 2 s = n, kind 3 o = n; false
/// for any other kind.
[[nodiscard]] bool MatchByKind(std::int64_t kind, std::int64_t n, std::int64_t s, std::int64_t o);

/// Carries out an analysed claim/figure command (kind 1, 2 or 3, number or
/// -1, WhatToDo, FormatNumber, the command as typed for the messages).
/// Outcomes: a status message (114 … 157 as the case may be), a menu appended
/// to the Result object's menu string (no message of its own: a duplicate
/// warning stays), or what the content input does for the named section.
/// "v" without a number shows every section of the kind. Messages:
/// 122 no section of the kind at all (no number); 149 a heading written twice
/// in an independent-claim command; 115 the named section is absent; 155 the
/// named section has no content for s, d or f; 157 no section qualifies for
/// s, d or f in a menu. A kind other than 1 to 3 does nothing.
void SectionCommand(KernelApi& k, const ClaimFigRequest& request);
