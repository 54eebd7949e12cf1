/*
 * Hands the topic number to HTML Help as an unsigned context id.
 */
#include "foundation/ui/DialogHelp.h"

#include "platform/ui/ShellServices.h"

void ShowHelpTopic(std::u16string_view helpFile, std::int64_t topic) {
  HtmlHelpW(nullptr, helpFile, HH_HELP_CONTEXT, static_cast<std::uintptr_t>(topic));
}
