// options/general/BaseOptions.h - the basic options: message mode, menu access keys and group lines, command-window font size.
//
// Four settings of section Option shape how the add-in talks to the user;
// every reader takes them from the settings file when it needs them, so a
// change takes effect with the next message, menu or command window.
//
//   BaseOptions o = ReadBaseOptions(ini);   // legacy size already mapped
//   ... edit ...
//   WriteBaseOptions(ini, o);                // normalised; CmdWindowSize removed
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class CIniFile;

inline constexpr char16_t kOptionSection[] = u"Option";
inline constexpr char16_t kSBarOutKey[] = u"SBarOut";
inline constexpr char16_t kAccesskeyKey[] = u"Accesskey";
inline constexpr char16_t kBeginGroupKey[] = u"BeginGroup";
inline constexpr char16_t kCmdWindowFontSizeKey[] = u"CmdWindowFontSize";
/// The earlier form of the command window's size (1 small, 2 middle, 3 large).
inline constexpr char16_t kCmdWindowSizeKey[] = u"CmdWindowSize";

inline constexpr std::int64_t kSBarOutDefault = 2;
inline constexpr char16_t kAccesskeyDefault[] = u"JKL;UI7890";
inline constexpr char16_t kBeginGroupDefault[] = u"1,5,7,11";
/// 0: no font size of its own; the legacy size decides.
inline constexpr std::int64_t kCmdWindowFontSizeDefault = 0;
inline constexpr std::int64_t kCmdWindowSizeDefault = 2;
/// The range of a font size that the user can choose.
inline constexpr std::int64_t kCmdWindowFontSizeMin = 9;
inline constexpr std::int64_t kCmdWindowFontSizeMax = 30;

struct BaseOptions {
  /// 1 every message also goes to Word's status bar, 2 only warnings, any
  /// other value none.
  std::int64_t SBarOut = kSBarOutDefault;
  std::u16string Accesskey = kAccesskeyDefault;
  std::u16string BeginGroup = kBeginGroupDefault;
  std::int64_t CmdWindowFontSize = 13;
};

/// The font size of a legacy size code: 1 gives 9, 3 gives 17, any other 13.
[[nodiscard]] std::int64_t LegacyCmdWindowFontSize(std::int64_t sizeCode);

/// The four options of `ini` with their defaults. A CmdWindowFontSize of 0
/// (or none) is replaced by the font size of CmdWindowSize (default 2); any
/// other stored size is taken unchanged, also outside 9 to 30.
[[nodiscard]] BaseOptions ReadBaseOptions(const CIniFile& ini);

/// The access keys as stored: the letters a to z in upper case.
[[nodiscard]] std::u16string NormaliseAccesskey(std::u16string_view typed);
/// The group-line positions as stored: every "/" becomes ",", half-width and
/// full-width blanks are removed ("1/5 7,11" gives "1,57,11").
[[nodiscard]] std::u16string NormaliseBeginGroup(std::u16string_view typed);

/// Sets SBarOut, Accesskey and BeginGroup (normalised) and CmdWindowFontSize
/// in `ini`, in this order, and deletes CmdWindowSize. Does not save. Returns
/// false when a text could not be stored (the others are stored all the same).
bool SetBaseOptions(CIniFile& ini, const BaseOptions& options);
