// host/sandbox/SandboxSetup.h - making the platform's stand-ins the sandbox's machine.
#pragma once

#include <string>

#include "host/sandbox/SandboxFile.h"

/// Sets the file-system root (when given), the program's path, the
/// administrator flag, the processor, the process table, Word (installed
/// with its answers, or not) and the program that "regsvr32" starts (the
/// sandbox's, else `defaultRegsvr32`). The answers are not used here: they
/// belong to the dialog backend of the run.
void ApplySandbox(const Sandbox& sandbox, const std::string& defaultRegsvr32);

/// Reads and parses the file named by $VARNOKE_SANDBOX (a relative root or
/// regsvr32 path is taken from the file's folder). std::nullopt with `error`
/// set when the variable is unset or the file cannot be read or parsed.
[[nodiscard]] std::optional<Sandbox> LoadSandboxFromEnvironment(std::string& error);
