/*
 * Holds the two text conventions the steps rely on: "=>" in copy entries and the error prefix in
 * check lines.
 */
#include "installers/varnoke/InstallWork.h"

CopyNames SplitCopyEntry(const std::u16string& entry) {
  BstrList parts;
  parts.Split(entry, u"=>");
  // "vnkt.dotm" has no "=>", so it serves as both source and target name.
  if (parts.Count() < 2) return {entry, entry};
  return {parts.GetAt(0), parts.GetAt(1)};
}

int CountErrorLines(const BstrList& checkLines) {
  int errors = 0;
  // The prefix is the only mark of an error, so it must stay identical to the one VerifyCopies and
  // VerifyDeletes write.
  for (std::int64_t i = 0; i < checkLines.Count(); ++i)
    if (checkLines.GetAt(i).starts_with(u"(エラー)")) ++errors;
  return errors;
}
