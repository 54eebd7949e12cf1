/*
 * Collects messages and, in mode 2, shows each one modally until the user's tick in the window
 * sets Suppress.
 */
#include "foundation/log/InternalLog.h"

#include "foundation/log/InternalLogView.h"

void InternalLog::Add(std::u16string_view text) {
  if (Mode != 1 && Mode != 2) return;
  Messages.Add(text);
  if (Mode != 2 || Suppress != 0) return;
  CInternalLogView view;
  view.SetText(text);
  view.SetSuppress(false);  // the box starts unticked for every message
  if (view.DoModal(nullptr) == -1) return;
  Suppress = view.GetSuppress() ? 1 : 0;
}
