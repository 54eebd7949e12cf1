// kernel/frame/CommandLog.cpp - the log mode from the settings file.
#include "kernel/frame/CommandLog.h"

#include "kernel/frame/Messages.h"
#include "foundation/store/IniFile.h"

InternalLog MakeCommandLog(KernelApi& k) {
  InternalLog log;
  const CIniFile ini(SettingsFilePath(k));
  log.Mode = ini.GetInt(u"InternalLog", u"LogSwitch", 0);
  return log;
}
