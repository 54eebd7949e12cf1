// output/print/PageLog.h - the page log that page-limited printing collects.
//
// The Word side's printing macros reset the log with PageLog(-1, -1), log
// each page or run of pages they find with PageLog(from, to), then ask for
// the confirmation with PagePrint (PagePrint.h). The log is the kernel's
// PageRevisionList, the field the revision trace also uses: "," after the
// reset, then one "n," per page in the order logged, each page once
// (",3,5,6,7,").
#pragma once

#include <cstdint>
#include <string_view>

class KernelApi;

/// The largest page number logged: a higher ToPage is cut to it, so a call
/// can never run away (no document reaches this many pages).
inline constexpr std::int32_t kMaxLoggedPage = 99999;

/// (-1, -1) starts a new log, discarding what the field held (a revision
/// trace too). Otherwise pages FromPage to ToPage, both included, are added
/// when not logged yet; pages below 1 and above kMaxLoggedPage are left out,
/// and ToPage below FromPage changes nothing. A log that was never started,
/// or that PagePrint has already taken, is not written to (the field keeps
/// what it holds). Cost: linear in the pages added.
void PageLog(KernelApi& k, std::int32_t fromPage, std::int32_t toPage);

/// True when PageRevisionList is a log started by PageLog(-1, -1) and not
/// yet taken by PagePrint (it begins with ",").
[[nodiscard]] bool PageLogOpen(std::u16string_view list);
