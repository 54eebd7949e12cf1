/*
 * Setter and taker share one thread_local string, so a text set on one thread is never seen by
 * another.
 */
#include "platform/os/ErrorDescription.h"

#include <utility>

namespace platform {
namespace {

std::string& Description() {
  thread_local std::string text;
  return text;
}

}  // namespace

void SetErrorDescription(std::string text) { Description() = std::move(text); }

std::string TakeErrorDescription() { return std::exchange(Description(), std::string()); }

}  // namespace platform
