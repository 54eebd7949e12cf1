#include "host/vnword/WordSide.h"

#include "kernel/api/VarnokeEvents.h"

namespace {

bool ArgsMatch(const VarnokeEventInfo& info, const HostEvent& event) {
  if (event.args.size() != info.paramCount) return false;
  for (std::size_t i = 0; i < event.args.size(); ++i) {
    const EventParamType kind = info.params[i].type;
    const EventArg& a = event.args[i];
    const bool ok = (kind == EventParamType::Text && std::holds_alternative<std::u16string>(a)) ||
                    (kind == EventParamType::Float && std::holds_alternative<float>(a)) ||
                    ((kind == EventParamType::Int32 || kind == EventParamType::Boolean) &&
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
  const VarnokeEventInfo* info = FindVarnokeEvent(event.dispid);
  if (!info) return EventOutcome::UnknownId;
  if (!ArgsMatch(*info, event)) return EventOutcome::BadArgs;
  switch (event.dispid) {
    case DISPID_SelectionExpand:
      word.Active().SelectionExpand(Int(event, 0), Int(event, 1));
      return EventOutcome::Done;
    case DISPID_SelectionHome:
      word.Active().SelectionHome();
      return EventOutcome::Done;
    case DISPID_TypeText:
      word.Active().TypeText(Str(event, 0));
      return EventOutcome::Done;
    case DISPID_TypeBackSpace:
      word.Active().TypeBackSpace();
      return EventOutcome::Done;
    case DISPID_TypeDelete:
      word.Active().TypeDelete();
      return EventOutcome::Done;
    case DISPID_HighLight:
      word.Active().HighLight(Int(event, 0));
      return EventOutcome::Done;
    case DISPID_StatusBarOut:
      word.statusBar = Str(event, 0);
      return EventOutcome::Done;
    case DISPID_ScreenUpdate:
      word.screenUpdating = Int(event, 0) != 0;
      return EventOutcome::Done;
    case DISPID_UndoRecordStart:
      word.openUndoRecords.push_back(Str(event, 0));
      return EventOutcome::Done;
    case DISPID_UndoRecordEnd:
      if (!word.openUndoRecords.empty()) {
        word.closedUndoRecords.push_back(word.openUndoRecords.back());
        word.openUndoRecords.pop_back();
      }
      return EventOutcome::Done;
    case DISPID_DelTextHidden:
      if (Int(event, 0) == 1 || Int(event, 0) == 2) word.deletionsShownInline = false;
      return EventOutcome::Done;
    default:
      return EventOutcome::Recorded;
  }
}
