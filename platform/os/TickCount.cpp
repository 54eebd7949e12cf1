/*
 * Two atomics choose between the host's clock and a fixed count: GetTickCount and Sleep both test
 * g_fixed first, and SetTickCount switches it.
 */
#include "platform/os/TickCount.h"

#include <atomic>
#include <cerrno>
#include <ctime>

namespace {

std::atomic<bool> g_fixed{false};
std::atomic<std::uint32_t> g_fixedCount{0};

}  // namespace

std::uint32_t GetTickCount() {
  if (g_fixed.load()) return g_fixedCount.load();
  timespec now {};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  const std::uint64_t ms = static_cast<std::uint64_t>(now.tv_sec) * 1000u +
                           static_cast<std::uint64_t>(now.tv_nsec) / 1'000'000u;
  return static_cast<std::uint32_t>(ms);
}

void Sleep(std::uint32_t milliseconds) {
  if (g_fixed.load()) {
    g_fixedCount.fetch_add(milliseconds);
    return;
  }
  timespec wait {};
  wait.tv_sec = static_cast<time_t>(milliseconds / 1000u);
  // The remainder keeps tv_nsec below one second, as nanosleep demands: 1500 ms gives 1 s and
  // 500,000,000 ns.
  wait.tv_nsec = static_cast<long>(milliseconds % 1000u) * 1'000'000L;
  timespec rest {};
  while (::nanosleep(&wait, &rest) != 0 && errno == EINTR) wait = rest;
}

namespace platform {

void SetTickCount(std::optional<std::uint32_t> fixed) {
  if (fixed) {
    // The count goes in before the flag, so a thread that sees the flag newly set doesn't read a
    // stale count.
    g_fixedCount.store(*fixed);
    g_fixed.store(true);
  } else {
    g_fixed.store(false);
  }
}

}  // namespace platform
