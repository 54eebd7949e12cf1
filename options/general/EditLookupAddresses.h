// options/general/EditLookupAddresses.h - the commands "docurl" and "ipcurl": the addresses of the two lookup pages.
//
// Option\BunkenUrl is the number inquiry page that an activation on a patent
// document number opens, Option\IpcUrl2 the IPC search page; an empty or
// missing value stands for the built-in address (services/lookup/LookupAddress.h).
#pragma once

#include <string_view>

class KernelApi;

/// Edits Option\BunkenUrl in the input box (caption "文献番号問合せのURL指定
/// （J-Platpat接続）", help topic 10365), starting from the stored address or
/// the built-in one. A text that does not begin exactly with "http://" or
/// "https://" (case-sensitive, untrimmed) is refused with a message and the
/// box asks again from the stored address; Cancel writes nothing; the
/// unchanged address writes nothing and says nothing. A new address is
/// saved, then "URLを変更しました。" is shown; when the settings file cannot
/// be written that is said instead, naming the file (SaveSettingsOrTell),
/// and the address stays as it was.
/// Returns false only for that failed write.
bool EditBunkenUrl(KernelApi& k);

/// EditBunkenUrl for Option\IpcUrl2 (caption "国際特許分類のURL指定
/// （J-Platpat接続）").
bool EditIpcUrl(KernelApi& k);

/// True when `address` begins exactly with "http://" or "https://".
[[nodiscard]] bool IsLookupAddress(std::u16string_view address);
