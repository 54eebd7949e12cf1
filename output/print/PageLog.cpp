// output/print/PageLog.cpp - the page log that page-limited printing collects.
#include "output/print/PageLog.h"

#include <algorithm>

#include "foundation/strings/Numbers.h"
#include "kernel/api/KernelApi.h"

// The leading comma is the whole mark of an open log: PagePrint strips it, so a taken list such as
// "3,5" fails this test.
bool PageLogOpen(std::u16string_view list) { return !list.empty() && list.front() == u','; }

void PageLog(KernelApi& k, std::int32_t fromPage, std::int32_t toPage) {
  KernelState& s = k.State();
  if (fromPage == -1 && toPage == -1) {
    s.PageRevisionList = u",";
    s.RevisionRangeCount = 0;  // the revision trace is gone with its list
    // Drops the flags of the previous log too; otherwise its pages would be skipped as already
    // logged. Slot 0 stays unused, since pages start at 1.
    s.PageLogged.assign(1, false);
    return;
  }
  if (toPage < fromPage || !PageLogOpen(s.PageRevisionList)) return;
  const std::int32_t first = std::max(fromPage, 1);
  // With the lower bound above, (-2, 3) logs 1 to 3, while (100000, 100005) leaves first above
  // last and logs nothing.
  const std::int32_t last = std::min(toPage, kMaxLoggedPage);
  if (first > last) return;
  if (s.PageLogged.size() <= static_cast<std::size_t>(last)) s.PageLogged.resize(static_cast<std::size_t>(last) + 1);
  for (std::int32_t n = first; n <= last; ++n) {
    if (s.PageLogged[static_cast<std::size_t>(n)]) continue;
    s.PageLogged[static_cast<std::size_t>(n)] = true;
    s.PageRevisionList += IntToStr(n);
    s.PageRevisionList += u',';
  }
}
