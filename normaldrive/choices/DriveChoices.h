// normaldrive/choices/DriveChoices.h - the candidates that the drives of one activation offer.
//
// Every completion drive empties the list when it starts and hands in each
// pair it found; the activation then shows them (ShowDriveChoices,
// DriveChoiceMenu.h):
//
//   ResetDriveChoices(k);
//   AddDriveChoice(k, u"センサ", u"１２", u"センサ１２", u"", u"センサ１２", sbar);
//
// The list lives in the kernel object between calls (KernelState::
// DriveChoiceList and DriveChoiceCount) until a drive of a later activation
// empties it. The counter counts every candidate handed in; the list keeps
// the first kMaxDriveChoices.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class KernelApi;

/// Separator of one packed candidate: backslash, "![/*+]", backslash.
inline constexpr std::u16string_view kDriveChoiceSeparator = u"\\![/*+]\\";
/// Separator of the list of candidates (also KernelState::ChoiceSeparator).
inline constexpr std::u16string_view kDriveChoiceListSeparator = u"^@^-*+/^@^";
/// The list keeps at most this many candidates per activation.
inline constexpr std::int64_t kMaxDriveChoices = 30;

/// One candidate of an activation.
struct DriveChoice {
  std::u16string Element;      ///< element name of the pair
  std::u16string Fugou;        ///< its reference numeral ("" for an element name alone)
  std::u16string InputText1;   ///< the text to type
  std::u16string InputText2;   ///< typed over InputText1 right afterwards, or ""
  std::u16string MenuCaption;  ///< caption in the candidate menu, before its access key
  std::u16string SBar;         ///< message template (tplsuc, tplerr, sprm1..sprm3)

  /// kDriveChoiceSeparator, then Element, Fugou, InputText1, InputText2,
  /// MenuCaption, SBar as key "=" value each followed by the separator.
  [[nodiscard]] std::u16string Pack() const;
  /// The fields of a packed candidate; a missing key gives "".
  [[nodiscard]] static DriveChoice Unpack(std::u16string_view packed);
};

/// Empties the list: counter 0, list text the list separator alone.
void ResetDriveChoices(KernelApi& k);

/// Counts the candidate; when the counter is then at most kMaxDriveChoices,
/// appends "Choice" + the counter as two digits + "=" + the packed candidate
/// + the list separator to the list; a later candidate is dropped (but
/// counted). Throws std::bad_alloc only.
void AddDriveChoice(KernelApi& k, std::u16string_view element, std::u16string_view fugou,
                    std::u16string_view inputText1, std::u16string_view inputText2,
                    std::u16string_view menuCaption, std::u16string_view sbar);

/// The packed candidate at 1-based position `index` of the list; "" when the
/// list holds none there (positions above kMaxDriveChoices, or not handed in).
[[nodiscard]] std::u16string DriveChoiceAt(KernelApi& k, std::int64_t index);
