// recognition/commands/EditEdeParameters.h - the command "ede": editing the four EDE parameters.
#pragma once

#include "kernel/api/KernelApi.h"

/// Reads Guard, NotElm, NotElmAfter and NotFugouButElm of section EdePrm
/// (long values, each with its default when missing or empty), runs dialog
/// 229 with the help file and topic 10403, and, when an edit was accepted in
/// it, writes all four back and sets Option\RegEditSw to "Modified". Writes
/// nothing otherwise. Leaves the pattern object alone: the words take effect
/// when the patterns are next spliced. Shows a message only when the values
/// could not be saved (SaveSettingsOrTell; then nothing is saved).
void EditEdeParameters(KernelApi& k);
