// formats/expand/FormatExpandInput.h - typing a numeric-expansion format over a range of numbers.
//
//   FormatExpandInput(k, /*fromCommand=*/true);   // the command "exf"
//   FormatExpandInput(k, false);                  // the main menu (action code 2014)
//
// The user picks a stored format (dialog 232; the choice is kept in
// Option\LastSelExpFmt at once) and answers one range question whose
// default the format's placeholder proposes (ExpandText.h). A Body without
// placeholder asks for a count: one number N types N copies, anything else
// expands as a range. The copies are typed at the caret as one undo step
// "vn入力[フォーマット数値展開]". From the command the outcome is the status
// text (messages 145 and 154); from the menu a message box, which for a Body
// holding 【００００】 offers to renumber the paragraph numbers and then leaves
// the parameter list of action code 2006 in NextCommand.
//
// With no format stored, it offers the manager instead (ManageExpandFormats).
// A count above kMaxRangeNumbers, like a range text naming more numbers, is
// refused and asked again. Runs modal windows on Word's thread; throws
// std::bad_alloc when memory runs out.
#pragma once

class KernelApi;

void FormatExpandInput(KernelApi& k, bool fromCommand);
