// normaldrive/choices/ChoiceActions.h - the menu picks of the candidate and template menus.
//
// Varnoke_HandleAfterSelect reads its parameter text as a CParamList with the
// separator "@||@" and calls these for the action codes below with the list.
#pragma once

class CParamList;
class KernelApi;

/// Code 2001, a drive candidate: TypeWithAutoSuperSubScript(InputText1,
/// InputText2, SBar, DT as a number).
void HandleDriveChoiceSelected(KernelApi& k, const CParamList& params);

/// Code 2002, a choice-template alternative: TypeInputString(InputString,
/// SBar); then, when GlobalReplaceTarget is "CurParagraph",
/// ReplaceInCurrentParagraph(the selected text, InputString, its length).
void HandleChoiceTemplateSelected(KernelApi& k, const CParamList& params);

/// Code 1010, the search list: fires FindWindow(FindStr, FindStr not empty),
/// then, when SBar is not empty, StatusBarOut(SBar, yes).
void HandleSearchListSelected(KernelApi& k, const CParamList& params);
