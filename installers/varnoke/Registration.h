// installers/varnoke/Registration.h - registering the installed module with regsvr32.
#pragma once

#include "installers/varnoke/InstallWork.h"
#include "installers/varnoke/ProgressSteps.h"

/// When the target folder holds vndll.dll (copied now or left from before):
/// progress "レジストリを登録しています..." at 400, pause 100 ms, then
/// "regsvr32 /s" + the file's full path in double quotation marks runs as a
/// process of its own and is waited for without a time-out. One action line
/// (not started; exit code 0, which sets work.registered; another exit code,
/// as a signed decimal number). Without vndll.dll nothing happens.
void RegisterModule(InstallWork& work, ProgressSteps& progress);

/// The check line of the registration.
void VerifyRegistration(InstallWork& work);
