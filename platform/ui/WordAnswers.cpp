/*
 * Holds the process-wide Word answers and call log in function-local statics, which are built on
 * first use. The getters return references to that live state, so later calls to the setters show
 * through them.
 */
#include "platform/ui/WordAnswers.h"

namespace platform {
namespace {

std::optional<WordAnswers>& Answers() {
  static std::optional<WordAnswers> answers;
  return answers;
}

std::vector<std::u16string>& Log() {
  static std::vector<std::u16string> log;
  return log;
}

}  // namespace

void SetWordAnswers(std::optional<WordAnswers> answers) { Answers() = std::move(answers); }
const std::optional<WordAnswers>& CurrentWordAnswers() { return Answers(); }

const std::vector<std::u16string>& WordCallLog() { return Log(); }
void LogWordCall(std::u16string call) { Log().push_back(std::move(call)); }
void ClearWordCallLog() { Log().clear(); }

}  // namespace platform
