// formats/FormatKinds.h - the texts that belong to each kind of claim/figure operation.
//
// Claim and figure operations take a kind: 1 claims, 2 figures, 3 the n-th
// independent claim (n counts the independent claims in order of
// appearance). Each helper picks a text by kind and gives "" for any other
// kind, so a caller never builds a pattern, key or command from a stray kind:
//
//   ChooseNumberPlaceholder(3) == u"<cin>";   ChooseDriveKey(2) == u"f";
//   ChooseByKind2(kind, u"Format_Claim", u"Format_Fig");
//
// (The word of the heading, "請求項" or "図", is ChooseClaimFigWord of
// claims/blocks/ClaimFigHeadings.h.) Pure functions.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// `claims` for kind 1, `figures` for kind 2, `independent` for kind 3, ""
/// for every other kind.
[[nodiscard]] std::u16string ChooseByKind(std::int64_t kind, std::u16string_view claims,
                                          std::u16string_view figures,
                                          std::u16string_view independent);

/// ChooseByKind with "" for kind 3.
[[nodiscard]] std::u16string ChooseByKind2(std::int64_t kind, std::u16string_view claims,
                                           std::u16string_view figures);

/// The number placeholder of drive strings: "<cn>", "<fn>", "<cin>".
[[nodiscard]] std::u16string ChooseNumberPlaceholder(std::int64_t kind);

/// The command letters of the claim/figure commands: "c", "f", "ci".
[[nodiscard]] std::u16string ChooseDriveKey(std::int64_t kind);
