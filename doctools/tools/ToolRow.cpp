// doctools/tools/ToolRow.cpp - finding a row of the Tools dialog's table and running it.
#include "doctools/tools/ToolRow.h"

// Looks up rows of the tool table by linear search, by code or by button, and runs them; the
// returned pointer is valid only while the table's rows live.
const ToolRow* FindToolRow(ToolTable table, std::int64_t code) {
  for (const ToolRow& row : table)
    if (row.Code == code) return &row;
  return nullptr;
}

std::int64_t ToolCodeOf(ToolTable table, int tab, int button, int style) {
  // A row with Style 0 matches whatever style is passed.
  for (const ToolRow& row : table)
    if (row.Tab == tab && row.Button == button && (row.Style == 0 || row.Style == style))
      return row.Code;
  return 0;
}

std::u16string_view NumberingStyleText(int style) {
  switch (style) {
    case 1: return u"J";
    case 2: return u"E";
    case 3: return u"Hosei";
    default: return u"";
  }
}

void RunTool(KernelApi& k, const ToolRow& row) {
  if (row.Run) row.Run(k);
}
