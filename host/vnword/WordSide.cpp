#include "host/vnword/WordSide.h"

#include "host/vnword/EventTable.h"

namespace {

bool ArgsMatch(const EventInfo& info, const HostEvent& event) {
  if (event.args.size() != info.params.size()) return false;
  for (std::size_t i = 0; i < event.args.size(); ++i) {
    const auto kind = static_cast<EventParam>(info.params[i]);
    const EventArg& a = event.args[i];
    const bool ok = (kind == EventParam::Text && std::holds_alternative<std::u16string>(a)) ||
                    (kind == EventParam::Float && std::holds_alternative<float>(a)) ||
                    ((kind == EventParam::Int || kind == EventParam::Bool) &&
                     std::holds_alternative<std::int32_t>(a));
    if (!ok) return false;
  }
  return true;
}

std::int32_t Int(const HostEvent& e, std::size_t i) { return std::get<std::int32_t>(e.args[i]); }
const std::u16string& Str(const HostEvent& e, std::size_t i) {
  return std::get<std::u16string>(e.args[i]);
}

}  // namespace

EventOutcome ApplyEvent(WordSide& word, const HostEvent& event) {
  const EventInfo* info = FindEvent(event.dispid);
  if (!info) return EventOutcome::UnknownId;
  if (!ArgsMatch(*info, event)) return EventOutcome::BadArgs;
  switch (event.dispid) {
    case event_id::SelectionExpand:
      word.Active().SelectionExpand(Int(event, 0), Int(event, 1));
      return EventOutcome::Done;
    case event_id::SelectionHome:
      word.Active().SelectionHome();
      return EventOutcome::Done;
    case event_id::TypeText:
      word.Active().TypeText(Str(event, 0));
      return EventOutcome::Done;
    case event_id::TypeBackSpace:
      word.Active().TypeBackSpace();
      return EventOutcome::Done;
    case event_id::TypeDelete:
      word.Active().TypeDelete();
      return EventOutcome::Done;
    case event_id::HighLight:
      word.Active().HighLight(Int(event, 0));
      return EventOutcome::Done;
    case event_id::StatusBarOut:
      word.statusBar = Str(event, 0);
      return EventOutcome::Done;
    case event_id::ScreenUpdate:
      word.screenUpdating = Int(event, 0) != 0;
      return EventOutcome::Done;
    case event_id::UndoRecordStart:
      word.openUndoRecords.push_back(Str(event, 0));
      return EventOutcome::Done;
    case event_id::UndoRecordEnd:
      if (!word.openUndoRecords.empty()) {
        word.closedUndoRecords.push_back(word.openUndoRecords.back());
        word.openUndoRecords.pop_back();
      }
      return EventOutcome::Done;
    case event_id::DelTextHidden:
      if (Int(event, 0) == 1 || Int(event, 0) == 2) word.deletionsShownInline = false;
      return EventOutcome::Done;
    default:
      return EventOutcome::Recorded;
  }
}
