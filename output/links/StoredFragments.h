// output/links/StoredFragments.h - the stored answers of an archive export: keys and the coding of image-link fragments.
//
// An archive export with numeral XML stores its answers in section
// "HtmlCreate" of the settings file, so that a re-creation asks nothing. The
// image-link fragment of each heading kind is stored as one line: CR as
// "<@LC@>", "=" as "<@EQ@>" and the document folder as "*", so that the
// re-creation can put the folder back (its relative image paths are then
// computed anew).
#pragma once

#include <string>
#include <string_view>

inline constexpr std::u16string_view kHtmlCreateSection = u"HtmlCreate";
inline constexpr std::u16string_view kStoredDocFolderKey = u"Mhtxu_TargetSource_DocFolder";
inline constexpr std::u16string_view kStoredDocNameKey = u"Mhtxu_TargetSource_DocName";
inline constexpr std::u16string_view kStoredIncludeItalicKey = u"Mhtxu_IncludeItalic";
inline constexpr std::u16string_view kStoredCreateDrawingsKey = u"Mhtxu_CreateZumenHtml";

/// The fragment as stored: every CR as "<@LC@>", then every "=" as "<@EQ@>",
/// then every occurrence of the document folder (exact) as "*" (none for an
/// empty folder).
[[nodiscard]] std::u16string EncodeStoredFragment(std::u16string_view fragment, std::u16string_view docFolder);

/// The stored text back: every "<@LC@>" as CR, then every "<@EQ@>" as "=",
/// then every "*" as the stored document folder.
[[nodiscard]] std::u16string DecodeStoredFragment(std::u16string_view stored,
                                                  std::u16string_view storedDocFolder);
