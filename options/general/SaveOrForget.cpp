// options/general/SaveOrForget.cpp - saving an option command's settings once.
#include "options/general/SaveOrForget.h"

#include "foundation/store/IniFile.h"

bool SaveOrForget(CIniFile& ini) {
  if (ini.Save()) return true;
  ini.Reset();
  return false;
}
