/*
 * Drives the kernel's automation object in call cycles and prints what each cycle yields, one fact
 * to a line. The object is created, connected to an event sink and given its environment before
 * the first cycle. A cycle copies the active document into Condition, clears the last results,
 * invokes a member, then reads back the status, the menu and NextCommand. A changed NextCommand
 * can start another cycle inside the running one. Events that the object raises change word_, the
 * same documents from which the next cycle is filled, and a published menu waits in menu_ until an
 * item is picked.
 */
#include "host/vnword/VnwordSession.h"

#include <cstdio>

#include "host/vnword/HtmlMacros.h"
#include "host/vnword/PageModel.h"
#include "kernel/api/VarnokeEvents.h"
#include "platform/com/ComRuntime.h"
#include "platform/os/ErrorDescription.h"
#include "platform/os/Utf8.h"

namespace {

std::string Utf8(std::u16string_view s) { return platform::Utf16ToUtf8(s); }

// One line per fact: a CR or LF inside a text is shown as " / ".
std::string OneLine(std::u16string_view s) {
  std::string out = Utf8(s);
  std::string flat;
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (out[i] == '\r' || out[i] == '\n') {
      // The LF of a CR LF pair is skipped, so the pair counts as one break: "a\r\nb" prints as "a
      // / b".
      if (out[i] == '\r' && i + 1 < out.size() && out[i + 1] == '\n') ++i;
      flat += " / ";
    } else {
      flat += out[i];
    }
  }
  return flat;
}

// Any success code passes, S_FALSE included, and error is then left as it was. Calls can therefore
// be chained with && or ||, and the text names the first one that failed.
bool Check(HRESULT hr, const char* what, std::string& error) {
  if (SUCCEEDED(hr)) return true;
  error = std::string(what) + " failed with HRESULT 0x" + HResultText(hr);
  return false;
}

// A NextCommand that is a parameter list for Varnoke_HandleAfterSelect rather
// than a macro name (the renumbering that follows a numeric expansion).
bool IsParameterList(std::u16string_view next) {
  // "Code=" counts at any position. AfterCall makes this test before it compares macro names, so a
  // text that holds it is treated as parameters.
  return next.find(u"Code=") != std::u16string_view::npos;
}

// The template's search macro: its parameter is a wildcard character class.
constexpr std::u16string_view kFindWildCard = u"VBA_FindWildCard";
// The template's macro that prints the pages of one decoration: its code follows.
constexpr std::u16string_view kPrintOnlyPageDecoration = u"VBA_PrintOnlyPageDecoration";

}  // namespace

// Gives eight upper-case digits without the "0x", which the messages add themselves: E_FAIL gives
// "80004005". Eight digits and the terminator fit the buffer.
std::string HResultText(HRESULT hr) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%08X", static_cast<unsigned>(hr));
  return buf;
}

// The sink's callbacks hold a pointer to this session, so the connection is ended before the
// members go. A zero cookie means that there is no connection to end.
VnwordSession::~VnwordSession() {
  if (point_ && cookie_ != 0) point_->Unadvise(cookie_);
}

bool VnwordSession::Create(std::u16string_view progId, std::string& error) {
  // CLSIDFromProgID needs a terminated string, which a string_view does not promise.
  const std::u16string id(progId);
  CLSID clsid{};
  (void)platform::TakeErrorDescription();  // a stale description says nothing about this call
  HRESULT hr = CLSIDFromProgID(id.c_str(), &clsid);
  if (FAILED(hr)) {
    const std::string why = platform::TakeErrorDescription();
    // This code means that the ProgID has no valid registration, so only this message tells the
    // user to run regsvr32. Both messages add the error description when there is one.
    if (hr == CO_E_CLASSSTRING) {
      error = "the class " + Utf8(progId) + " is not registered (HRESULT 0x" + HResultText(hr) + ")" +
              (why.empty() ? "" : ": " + why) + "; register the module with regsvr32 first";
    } else {
      error = "cannot look up the class " + Utf8(progId) + " (HRESULT 0x" + HResultText(hr) + ")" +
              (why.empty() ? "" : ": " + why);
    }
    return false;
  }
  platform::ComPtr<IDispatch> object;
  // IDispatch is asked for because the session reaches properties and methods by name.
  hr = CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch,
                        reinterpret_cast<void**>(object.Out()));
  // The joined text is a temporary that lives until the whole condition has been evaluated, so its
  // c_str() stays valid inside Check.
  if (!Check(hr, ("creating " + Utf8(progId)).c_str(), error)) {
    const std::string why = platform::TakeErrorDescription();
    if (!why.empty()) error += ": " + why;
    return false;
  }
  return Connect(std::move(object), error);
}

// Condition and Result are fetched once and reused by each later call. The object is moved into
// varnoke_ first, since all the queries below go through it.
bool VnwordSession::Connect(platform::ComPtr<IDispatch> varnoke, std::string& error) {
  varnoke_ = AutomationObject(std::move(varnoke));
  if (!Check(varnoke_.GetObject(u"Condition", condition_), "reading Condition", error) ||
      !Check(varnoke_.GetObject(u"Result", result_), "reading Result", error)) {
    return false;
  }
  // The event interface is the object's default source, as its class info tells.
  platform::ComPtr<IProvideClassInfo2> info;
  HRESULT hr = varnoke_.Object()->QueryInterface(IID_IProvideClassInfo2,
                                                 reinterpret_cast<void**>(info.Out()));
  if (!Check(hr, "asking for IProvideClassInfo2", error)) return false;
  IID events{};
  hr = info->GetGUID(GUIDKIND_DEFAULT_SOURCE_DISP_IID, &events);
  if (!Check(hr, "asking for the event interface", error)) return false;
  platform::ComPtr<IConnectionPointContainer> container;
  hr = varnoke_.Object()->QueryInterface(IID_IConnectionPointContainer,
                                         reinterpret_cast<void**>(container.Out()));
  if (!Check(hr, "asking for IConnectionPointContainer", error)) return false;
  hr = container->FindConnectionPoint(events, point_.Out());
  if (!Check(hr, "finding the event connection point", error)) return false;
  // Both callbacks capture this, so the session has to stay at its address for as long as the sink
  // is advised.
  auto sink = EventSink::Create(
      events, [this](const HostEvent& e) { return OnEvent(e); },
      [this](DISPID id, HRESULT bad) { OnBadEvent(id, bad); });
  hr = point_->Advise(sink.Get(), &cookie_);
  if (!Check(hr, "advising the event sink", error)) {
    // Zero is what the destructor reads as "not connected", so whatever a failed Advise left here
    // must not stay.
    cookie_ = 0;
    return false;
  }
  // A value that already stands in NextCommand is noted as seen, so that the first call does not
  // take it for a new request.
  varnoke_.GetText(u"NextCommand", lastNextCommand_);
  return true;
}

// The chain stops at the first failure, and error then names that property. The patterns come
// last, so their calls run with the folders and the Word version already set.
bool VnwordSession::SetEnvironment(const SessionEnvironment& env, std::string& error) {
  return Check(varnoke_.Put(u"DotFolder", OwnedVariant::Text(env.dotFolder)), "DotFolder", error) &&
         Check(varnoke_.Put(u"DocFolder", OwnedVariant::Text(env.docFolder)), "DocFolder", error) &&
         Check(varnoke_.Put(u"DocName", OwnedVariant::Text(env.docName)), "DocName", error) &&
         SetWordVersion(env.wordVersion, error) &&
         Check(varnoke_.Put(u"IsFugouhyou", OwnedVariant::Bool(false)), "IsFugouhyou", error) &&
         Check(varnoke_.Put(u"PopUpPosX", OwnedVariant::Int(0)), "PopUpPosX", error) &&
         Check(varnoke_.Put(u"PopUpPosY", OwnedVariant::Int(0)), "PopUpPosY", error) &&
         PreparePatterns(error);
}

// The order counts: PatternModifyByReg, a call on the main object, stands between the two
// initialisations of MPattern. These calls go through CallNoted rather than Call, so no document
// text is sent and no status line is printed, but what the kernel remarks is still kept for
// TakeNotes.
bool VnwordSession::PreparePatterns(std::string& error) {
  AutomationObject patterns;
  return Check(varnoke_.GetObject(u"MPattern", patterns), "reading MPattern", error) &&
         Check(CallNoted(patterns, u"PatternInit_EDE", {}), "PatternInit_EDE", error) &&
         Check(CallNoted(varnoke_, u"PatternModifyByReg", {}), "PatternModifyByReg", error) &&
         Check(CallNoted(patterns, u"PatternInit", {}), "PatternInit", error);
}

// A call can succeed and still leave a description, which is then kept in notes_ until TakeNotes
// fetches it. For a failed call only the HRESULT goes back, and the caller makes the error text
// from it.
HRESULT VnwordSession::CallNoted(AutomationObject& object, std::u16string_view member,
                                 std::vector<OwnedVariant> args) {
  (void)platform::TakeErrorDescription();  // a stale description says nothing about this call
  const HRESULT hr = object.Call(member, std::move(args));
  std::string note = platform::TakeErrorDescription();
  if (SUCCEEDED(hr) && !note.empty()) notes_.push_back(std::move(note));
  return hr;
}

// The exchange leaves an empty list behind, so each note is handed out once.
std::vector<std::string> VnwordSession::TakeNotes() { return std::exchange(notes_, {}); }

bool VnwordSession::SetWordVersion(std::int32_t year, std::string& error) {
  return Check(varnoke_.Put(u"WordVersion", OwnedVariant::Int(year)), "WordVersion", error);
}

// The kernel receives copies, not a view of the document. They are put afresh before each cycle,
// because an event or a step may have changed the text or the selection since the last one.
bool VnwordSession::FillCondition(std::string& error) {
  const Document& doc = word_.Active();
  // Each text goes from the document's buffer into its BSTR in one copy
  // (without first clearing the BSTR when the text stands in one piece).
  auto text = [](GapBuffer::Pieces p) {
    // A stretch that spans the buffer's gap comes in two pieces, such as "ab" and "cd" for "abcd",
    // and both are joined in the BSTR.
    return p.back.empty() ? OwnedVariant::Text(p.front) : OwnedVariant::Text(p.front, p.back);
  };
  return Check(condition_.Put(u"SelEndLeft", text(doc.SelEndLeftView())), "SelEndLeft", error) &&
         Check(condition_.Put(u"SelEndRight", text(doc.SelEndRightView())), "SelEndRight",
               error) &&
         Check(condition_.Put(u"SelText", text(doc.SelTextView())), "SelText", error) &&
         Check(condition_.Put(u"WholeText", text(doc.WholeView())), "WholeText", error) &&
         Check(condition_.Put(u"DocumentName", OwnedVariant::Text(doc.Name())), "DocumentName",
               error);
}

// Runs one full cycle. True means that the member succeeded and so did everything that its
// NextCommand led to. When the member itself fails, AfterCall is skipped, so no status line is
// printed and menu_ stays as it was.
bool VnwordSession::Call(std::u16string_view member, std::vector<OwnedVariant> args,
                         std::string& error) {
  if (!varnoke_.Object()) {
    error = "no kernel object";
    return false;
  }
  // Whether deleted revisions stand in the running text, as the view shows now.
  if (!Check(varnoke_.Put(u"DelTextHidden", OwnedVariant::Bool(!word_.deletionsShownInline)),
             "DelTextHidden", error) ||
      !FillCondition(error)) {
    return false;
  }
  // AfterCall takes a non-empty MenuString for a menu published by this call, so the string of an
  // earlier call has to be gone before the member runs.
  if (!Check(result_.Call(u"MenuStringReset", {}), "MenuStringReset", error) ||
      !Check(result_.Put(u"DriveType", OwnedVariant::Int(0)), "DriveType", error)) {
    return false;
  }
  if (!Check(CallNoted(varnoke_, member, std::move(args)), Utf8(member).c_str(), error)) return false;
  return AfterCall(error);
}

// Reads the results in a fixed order: the status and menu lines are printed before a follow-up
// call starts, so nested cycles print below the one that caused them. An empty MenuString leaves
// the earlier menu_ in place.
bool VnwordSession::AfterCall(std::string& error) {
  std::u16string status;
  if (!Check(result_.GetText(u"StatusBar", status), "reading StatusBar", error)) return false;
  out_ << "status: " << OneLine(status) << '\n';

  std::u16string menuString;
  if (!Check(result_.GetText(u"MenuString", menuString), "reading MenuString", error)) return false;
  if (!menuString.empty()) {
    std::string parseError;
    auto menu = ParseMenu(menuString, parseError);
    if (!menu) {
      error = "the published menu cannot be read: " + parseError;
      return false;
    }
    // The old menu is replaced only after the new one has been parsed in full.
    menu_ = std::move(*menu);
    PrintMenu();
  }

  // The kernel never empties NextCommand, so only a changed value is a new request.
  std::u16string next;
  if (!Check(varnoke_.GetText(u"NextCommand", next), "reading NextCommand", error)) return false;
  if (next.empty() || next == lastNextCommand_) return true;
  // Stored before the request is carried out: a follow-up call ends in AfterCall too, and would
  // otherwise find the same value new again and repeat it.
  lastNextCommand_ = next;
  out_ << "next: " << OneLine(next) << '\n';
  if (IsParameterList(next)) {
    // Each follow-up call may publish a different list and so nest deeper. Eight nested calls are
    // allowed; a ninth request ends the step with an error instead of recursing without end.
    if (nextDepth_ >= 8) {
      error = "NextCommand keeps asking for another call";
      return false;
    }
    ++nextDepth_;
    const bool ok = HandleAfterSelect(next, error);
    --nextDepth_;
    return ok;
  }
  // The search only moves the selection and makes no kernel call, so finding nothing is no
  // failure.
  if (next.starts_with(kFindWildCard)) FindWildCard(std::u16string_view(next).substr(kFindWildCard.size()));
  if (next == u"VBA_RevDelVisibleConvert") return RevDelVisibleConvert(error);
  if (next == u"VBA_PrintOnlyPageRev") return PrintOnlyPageRev(error);
  if (next.starts_with(kPrintOnlyPageDecoration)) {
    // Just one digit from 1 to 4 may follow the name: a final "3" gives code 3. With any other
    // ending the text goes on to the HTML macros, and a name unknown there too has been printed as
    // "next:" and counts as done.
    const std::u16string_view code = std::u16string_view(next).substr(kPrintOnlyPageDecoration.size());
    if (code.size() == 1 && code[0] >= u'1' && code[0] <= u'4') return PrintOnlyPageDecoration(code[0] - u'0', error);
  }
  if (const std::optional<HtmlMacro> html = FindHtmlMacro(next)) return HtmlCreate(*html, error);
  return true;
}

// The export macros: the active document's body as HTML handed to HtmlCreate.
bool VnwordSession::HtmlCreate(const HtmlMacro& macro, std::string& error) {
  out_ << "call: HtmlCreate(" << macro.htmlType << ", " << (macro.withFugouXml ? "True" : "False") << ")\n";
  std::vector<OwnedVariant> args;
  // The arguments go by position: body, type, flag. The body is built from the document as it
  // stands before the call.
  args.push_back(OwnedVariant::Text(DocumentHtmlBody(word_.Active())));
  args.push_back(OwnedVariant::Int(macro.htmlType));
  args.push_back(OwnedVariant::Bool(macro.withFugouXml));
  return Call(u"HtmlCreate", std::move(args), error);
}

// Outer brackets are taken off, so "[abc]" is searched as "abc", and a text without both brackets
// is used whole. A match becomes the selection, which the next call then passes to the kernel as
// SelText.
void VnwordSession::FindWildCard(std::u16string_view characterClass) {
  std::u16string_view members = characterClass;
  if (members.starts_with(u"[") && members.ends_with(u"]") && members.size() >= 2) {
    members = members.substr(1, members.size() - 2);
  }
  Document& doc = word_.Active();
  if (doc.SelectNextOf(members)) {
    out_ << "find: " << OneLine(doc.SelText()) << " at " << doc.SelStart() << '\n';
  } else {
    out_ << "find: nothing\n";
  }
}

// The template's macro: every revision of the document reported in document
// order after a reset, then the conversion of the deletion-only ones.
bool VnwordSession::RevDelVisibleConvert(std::string& error) {
  if (!Call(u"RevTraceReset", {}, error)) return false;
  // A revision of type 1 over 3-7 goes out as RevTrace(1, 3, 7). Each report is a full cycle with
  // its own status line, and the first failure ends the macro before the conversion.
  for (const TrackedRevision& r : word_.Active().Revisions()) {
    std::vector<OwnedVariant> args;
    args.push_back(OwnedVariant::Int(r.type));
    args.push_back(OwnedVariant::Int(static_cast<std::int32_t>(r.start)));
    args.push_back(OwnedVariant::Int(static_cast<std::int32_t>(r.end)));
    if (!Call(u"RevTrace", std::move(args), error)) return false;
  }
  return Call(u"DeleteRevisionConvert", {}, error);
}

// The template's printing macros: a new page log, the pages that hold what
// they look for in document order, then the confirmation.
bool VnwordSession::PrintOnlyPages(const std::vector<std::pair<std::size_t, std::size_t>>& stretches,
                                   std::u16string_view words, std::string& error) {
  // The page model is built once, ahead of the calls, so that the logged ranges and the final
  // count come from the same division into pages.
  const PageModel pages(word_.Active());
  auto log = [&](std::int32_t from, std::int32_t to) {
    std::vector<OwnedVariant> args;
    args.push_back(OwnedVariant::Int(from));
    args.push_back(OwnedVariant::Int(to));
    return Call(u"PageLog", std::move(args), error);
  };
  // The pair -1, -1 is no page range but the request for a new log, so it has to come before the
  // first range.
  if (!log(-1, -1)) return false;
  // A pair (2, 4) is logged as PageLog(2, 4). Where no page qualifies, nothing is logged, yet
  // PagePrint still follows.
  for (const auto& [first, last] : pages.PagesOf(stretches))
    if (!log(first, last)) return false;
  std::vector<OwnedVariant> args;
  args.push_back(OwnedVariant::Text(words));
  args.push_back(OwnedVariant::Int(pages.Count()));
  return Call(u"PagePrint", std::move(args), error);
}

bool VnwordSession::PrintOnlyPageRev(std::string& error) {
  std::vector<std::pair<std::size_t, std::size_t>> stretches;
  for (const TrackedRevision& r : word_.Active().Revisions()) stretches.emplace_back(r.start, r.end);
  // Code 0 picks the words for revisions, as the decorations use 1 to 4.
  return PrintOnlyPages(stretches, PrintedFindingWords(0), error);
}

bool VnwordSession::PrintOnlyPageDecoration(int code, std::string& error) {
  return PrintOnlyPages(word_.Active().Decorated(code), PrintedFindingWords(code), error);
}

// Each level is indented by two spaces, and a group's rule is printed before its first entry at
// that entry's depth. A disabled entry 12 "X" at depth 1 prints as "menu:   12. X (disabled)".
void VnwordSession::PrintMenu() {
  for (const MenuEntry& e : menu_) {
    const std::string indent(static_cast<std::size_t>(e.depth) * 2, ' ');
    if (e.beginGroup) out_ << "menu: " << indent << "----\n";
    out_ << "menu: " << indent << e.menuId << ". " << OneLine(e.caption);
    if (e.popUp) out_ << " >";
    if (!e.enabled) out_ << " (disabled)";
    if (e.checked) out_ << " (checked)";
    out_ << '\n';
  }
}

bool VnwordSession::Drive(std::int32_t code, std::string& error) {
  std::vector<OwnedVariant> args;
  args.push_back(OwnedVariant::Int(code));
  return Call(u"VarnokeKernel", std::move(args), error);
}

// Serves both a picked menu item and a parameter list from NextCommand, which is how AfterCall
// comes to call itself.
bool VnwordSession::HandleAfterSelect(std::u16string_view parameter, std::string& error) {
  std::vector<OwnedVariant> args;
  args.push_back(OwnedVariant::Text(parameter));
  return Call(u"Varnoke_HandleAfterSelect", std::move(args), error);
}

// A refused choice leaves the menu as it was, so another item can still be picked from it. An
// accepted one uses the menu up: unless the call publishes a new one, the next Pick finds none.
bool VnwordSession::Pick(std::u16string_view choice, std::string& error) {
  if (menu_.empty()) {
    error = "no menu has been published to pick from";
    return false;
  }
  const MenuEntry* entry = FindMenuEntry(menu_, choice);
  if (!entry) {
    error = "the menu has no item " + Utf8(choice);
    return false;
  }
  if (entry->popUp || !entry->enabled) {
    error = "the menu item " + Utf8(entry->caption) +
            (entry->popUp ? " opens a sub-menu" : " is disabled");
    return false;
  }
  const MenuEntry picked = *entry;  // the next call replaces the menu
  // Cleared before the call and not after it, since AfterCall may store a new menu here.
  menu_.clear();
  if (picked.toDo == u"HandleAfterSelect") return HandleAfterSelect(picked.parameter, error);
  if (picked.toDo == u"VNHdl_FindChoices") {
    std::vector<OwnedVariant> args;
    args.push_back(OwnedVariant::Text(picked.parameter));
    return Call(u"FindChoices", std::move(args), error);
  }
  // Any other action is only printed: the kernel is not called, and the step counts as done.
  out_ << "run: " << OneLine(picked.toDo) << '(' << OneLine(picked.parameter) << ")\n";
  return true;
}

bool VnwordSession::Version(std::u16string& version, std::string& error) {
  return Check(varnoke_.GetText(u"Version", version), "reading Version", error);
}

// Runs while a kernel call is still in progress, so its changes to word_ reach the kernel's
// Condition only with the next cycle. Arguments that do not fit are reported in the output, but
// the kernel still gets S_OK.
HRESULT VnwordSession::OnEvent(const HostEvent& event) {
  if (printEvents_) out_ << "event: " << FormatEvent(event) << '\n';
  switch (ApplyEvent(word_, event)) {
    case EventOutcome::BadArgs:
      out_ << "error: event " << event.dispid << " arrived with arguments it does not declare\n";
      break;
    case EventOutcome::Failed:
      out_ << "failed: " << OneLine(word_.lastFailure) << '\n';
      // Tells the kernel that the host could not carry out the event, which S_OK would hide.
      return DISP_E_EXCEPTION;
    case EventOutcome::Done:
      if (event.dispid == DISPID_DocAdd) {
        std::u16string text = word_.Active().Text();
        // Relies on the text ending in a paragraph mark, so it is never empty here: "abc\r" prints
        // as "newdoc: abc".
        text.pop_back();  // the last paragraph mark
        out_ << "newdoc: " << OneLine(text) << '\n';
      }
      break;
    default:
      break;
  }
  return S_OK;
}

// An event that cannot be decoded is printed and changes nothing in word_.
void VnwordSession::OnBadEvent(DISPID dispid, HRESULT hr) {
  out_ << "error: event " << dispid << " could not be decoded (HRESULT 0x" << HResultText(hr)
       << ")\n";
}
