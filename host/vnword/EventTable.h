// host/vnword/EventTable.h - the events of _IVarnokeEvents as the Word side knows them.
//
// One row per event: its dispid, its name and the declared kinds of its
// parameters in declared order. The sink uses the table to decode a fire and
// to print it; nothing else about an event lives here.
#pragma once

#include <string_view>

/// Declared kind of one event parameter, and so of the VARIANT that carries it.
enum class EventParam : char {
  Text = 'S',   // BSTR, sent as VT_BSTR
  Int = 'I',    // int32, sent as VT_I4
  Float = 'F',  // float, sent as VT_R4
  Bool = 'B',   // VARIANT_BOOL, sent as VT_I2; any non-zero value is true
};

struct EventInfo {
  int dispid;
  std::string_view name;
  std::string_view params;  // one EventParam letter per parameter
};

/// The row of dispid, or nullptr for a dispid the interface does not declare.
[[nodiscard]] const EventInfo* FindEvent(int dispid);

/// The dispid of the named event, or 0 when no event has that name.
[[nodiscard]] int EventDispid(std::string_view name);

/// Dispids of the events that the Word side acts on (the others are recorded).
namespace event_id {
inline constexpr int SelectionExpand = 1;
inline constexpr int StatusBarOut = 2;
inline constexpr int TypeText = 3;
inline constexpr int HighLight = 5;
inline constexpr int ScreenUpdate = 13;
inline constexpr int SelectionHome = 16;
inline constexpr int TypeDelete = 41;
inline constexpr int DelTextHidden = 24;
inline constexpr int TypeBackSpace = 42;
inline constexpr int UndoRecordStart = 52;
inline constexpr int UndoRecordEnd = 53;
}  // namespace event_id
