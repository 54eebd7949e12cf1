// formats/quote/ManageFormats.h - the claim or figure formats of the settings file, managed.
//
//   ManageFormats(k, 1);   // claims: command "fmc", action 1001 with CorF "c", Tools button 52
//   ManageFormats(k, 2);   // figures: "fmf", CorF "f", Tools button 53
//
// Loads the held list of the kind (FormatLists.h) into the manager (dialog
// 227, FmtManage.h) and, when the user confirms, writes the whole list back
// to Format_Claim or Format_Fig (entries 01 to count, the keys of every later
// number removed), sets Option\RegEditSw to "Modified", saves, and clears
// FormatListsLoaded so that every later reader sees the new list. A list that
// cannot be stored whole, or a file that cannot be written, is reported and
// leaves the settings file as it was. Cancel writes nothing; any other kind
// does nothing.
#pragma once

#include <cstdint>

class KernelApi;

void ManageFormats(KernelApi& k, std::int64_t kind);
