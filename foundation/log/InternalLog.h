// foundation/log/InternalLog.h - the step sentences of the analysis engines.
//
// A command that runs an engine (noun phrases, claim-term correspondence,
// format expansion, numeral table) owns one InternalLog for that run, sets its
// mode from the setting InternalLog\LogSwitch and hands the engine a pointer
// to it; the engine writes one plain Japanese sentence per step and writes
// nothing when it was given no log.
//
//   InternalLog log;
//   log.Mode = ini.GetInt(u"InternalLog", u"LogSwitch", 0);
//   finder.SetLog(&log);
//   finder.FindNounPhrases(text);
//   log.GetMessages().Join(u"\n");   // the debug log file's text
//
// Used on one thread, for one command.
#pragma once

#include <cstdint>
#include <string_view>

#include "foundation/strings/BstrList.h"

class InternalLog {
 public:
  /// 0 off, 1 collect, 2 collect and show each message; any other value
  /// collects nothing.
  std::int64_t Mode = 0;
  /// Set when the user asked the message window to show no more messages;
  /// while set, mode 2 only collects.
  std::int64_t Suppress = 0;
  /// The collected messages in the order written, as the engine wrote them.
  BstrList Messages;

  /// Mode 0, not suppressed, no messages.
  InternalLog() = default;

  /// Mode 1: appends `text`. Mode 2: appends it, then, unless suppressed,
  /// shows it in the message window (dialog 274) modally and takes the state
  /// of the window's check box as Suppress. Other modes: nothing. A window
  /// that cannot be created shows nothing; the message stays collected.
  void Add(std::u16string_view text);

  /// A copy of the collected messages.
  [[nodiscard]] BstrList GetMessages() const { return Messages; }
};
