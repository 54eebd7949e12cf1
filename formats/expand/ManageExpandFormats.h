// formats/expand/ManageExpandFormats.h - the numeric-expansion formats of the settings file, managed.
//
//   ManageExpandFormats(k);   // the command "exfm", action code 2015, Tools button 54
//
// Loads section Format_Expand into the manager (dialog 227, ExpFmtManage.h)
// and, when the user confirms, writes the whole list back (entries 01 to
// count, the keys of every later number removed), deletes
// Option\LastSelExpFmt and sets Option\RegEditSw to "Modified". A list that
// cannot be stored whole, or a file that cannot be written, is reported and
// leaves the settings file as it was. Cancel writes nothing.
#pragma once

class KernelApi;

void ManageExpandFormats(KernelApi& k);
