// comserver/com/KernelDispatch.h - what VarnokeKernel and Varnoke_HandleAfterSelect run.
//
// The dispatchers own no state and reset nothing: each code runs exactly one
// operation, which reads the condition texts and reports through the result
// object, the status text and events itself.
#pragma once

#include <cstdint>
#include <string_view>

class KernelApi;

/// Drive codes: 101 activation at the caret, 102 command window, 103 main
/// menu, 104 Tools dialog, 105 quick-jump menu, 106 string search. Any other
/// code does nothing.
void DispatchDriveCode(KernelApi& k, std::int32_t driveCode);

/// A menu item's parameter text ("@||@Code=2001@||@…@||@"): Code (StrToInt)
/// selects the action, which reads its own keys. A text whose Code is not
/// found after the separator, or a code not listed, does nothing. CorF,
/// GlobalReplaceTarget and Minus are compared exactly.
void DispatchAction(KernelApi& k, std::u16string_view parameterText);
