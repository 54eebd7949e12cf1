// installers/shared/WordStart.h - starting Word by automation, as both installers do.
#pragma once

#include "platform/com/Automation.h"

/// Creates Word from the ProgID "Word.Application" in any context, puts it
/// into the running state and asks it for its Application interface, which
/// goes to `application`. S_OK, or the failing call's HRESULT with
/// `application` left empty. A Word that was created but could not be asked
/// for its Application interface is released again (it may stay running).
HRESULT StartWord(AutomationObject& application);
