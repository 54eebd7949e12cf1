// numeraltable/commands/EditNumeralTableOptions.h - the command "ftopt": dialog 217 over the stored options.
#pragma once

#include "kernel/api/KernelApi.h"

/// Help topic of the options dialog.
inline constexpr std::int64_t kNumeralTableOptionsHelpTopic = 10401;

/// Reads the numeral-table options of the settings file and runs dialog 217
/// with them (help topic 10401). After 更新して閉じる or 符号表をすぐに作成
/// writes all thirteen back and saves the file; after the latter then makes
/// the simple numeral table (CreateSimpleFugouhyou), which reads the values
/// just saved. Cancel stores nothing. Returns false when confirmed values
/// could not be saved (the file is then unchanged, the user was told why by
/// SaveSettingsOrTell, and no table is made, as it would not use what the
/// user just chose); true otherwise.
bool EditNumeralTableOptions(KernelApi& k);
