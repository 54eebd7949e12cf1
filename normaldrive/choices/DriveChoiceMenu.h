// normaldrive/choices/DriveChoiceMenu.h - showing the candidates at the end of an activation.
#pragma once

class KernelApi;

/// Called once at the end of an activation. With no candidate counted, does
/// nothing. Otherwise clears LastDrive\Choice0..Choice9 of the settings file,
/// then:
///  - one candidate: counts (1, 0, 1, 0, 0) in the activation log, types it
///    with TypeWithAutoSuperSubScript (DriveType of the result as its drive
///    type; after the numeral drive, from the end of the numeral it selected
///    across the caret), and stores LastDrive\DriveString = RecognizedStr and
///    Choice0 = Element + Fugou; no menu.
///  - several (also when only one is kept of more than 30 counted): publishes
///    the candidate menu (candidates with access keys and group starts, the
///    cancel item, the pop-up "各候補の簡易検索(&D)" with one quick-search item
///    per candidate, the search-list item for RecognizedStr), stores the first
///    ten candidates as Choice0..Choice9 and DriveString, and counts
///    (1, 0, number of candidate items, 0, 0).
void ShowDriveChoices(KernelApi& k);
