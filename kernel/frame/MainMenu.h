// kernel/frame/MainMenu.h - the main pop-up menu (drive code 103).
#pragma once

class KernelApi;

/// Builds the main menu and publishes it, replacing the menu string: the
/// numeral-table pop-up first when IsFugouhyou is -1; the last activation's
/// choices (LastDrive\Choice0..Choice9 up to the first empty one) and its
/// search list; options; special functions (six of them disabled whenever
/// IsFugouhyou is not 0); tools; information; help.
void MenuDrive(KernelApi& k);
