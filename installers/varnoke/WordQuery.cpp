/*
 * Starts Word by automation, reads the facts the installer needs and quits it again. One result
 * code and one call name run through all the steps: the name is set before each request and a
 * failure skips the remaining reads, so the pair always describes the first call that failed. The
 * facts may be partly filled when the query returns false.
 */
#include "installers/varnoke/WordQuery.h"

#include <utility>

#include "installers/shared/WordBitness.h"
#include "installers/shared/WordStart.h"
#include "platform/com/Automation.h"
#include "platform/os/TickCount.h"

namespace {

constexpr std::int32_t kUserTemplatesPath = 2;  // the path kind of DefaultFilePath

void Step(CProgress& progress, std::u16string_view text, std::int64_t pos) {
  progress.SetText(text);
  progress.SetPos(pos);
}

/// Reads the target folder from a started Word; the failing call's name in `call`.
HRESULT ReadTargetFolder(AutomationObject& word, WordTargetFolder folder, std::u16string& out,
                         std::u16string& call) {
  if (folder == WordTargetFolder::Startup) {
    call = u"StartupPath の取得";
    return word.GetText(u"StartupPath", out);
  }
  AutomationObject options;
  call = u"Options の取得";
  HRESULT hr = word.GetObject(u"Options", options);
  if (FAILED(hr)) return hr;
  call = u"DefaultFilePath の取得";
  std::vector<OwnedVariant> kind;
  kind.push_back(OwnedVariant::Int(kUserTemplatesPath));
  return options.GetText(u"DefaultFilePath", out, std::move(kind));
}

}  // namespace

bool QueryWord(WordTargetFolder folder, CProgress& progress, WordFacts& facts,
               WordQueryFailure& failure) {
  progress.Create();
  progress.ClearText();
  Step(progress, u"Wordを起動しています...", 10);

  AutomationObject word;
  std::u16string call = u"Wordの起動";
  HRESULT hr = StartWord(word);
  const bool started = SUCCEEDED(hr);
  if (started) {
    call = u"Visible の設定";
    hr = word.Put(u"Visible", OwnedVariant::Bool(true));
  }
  if (SUCCEEDED(hr)) {
    call = u"ScreenUpdating の設定";
    hr = word.Put(u"ScreenUpdating", OwnedVariant::Bool(true));
  }
  if (SUCCEEDED(hr)) {
    Step(progress, u"情報を取得しています...", 50);
    // Asked while the started Word is still up. A bitness of 0 does not stop the query; the caller
    // deals with it.
    facts.bitness = GetWordBitness();
    call = u"Version の取得";
    hr = word.GetText(u"Version", facts.version);
  }
  if (SUCCEEDED(hr)) hr = ReadTargetFolder(word, folder, facts.targetFolder, call);
  if (SUCCEEDED(hr)) {
    Sleep(100);
    Step(progress, u"Wordを終了しています...", 90);
    call = u"Quit の呼び出し";
    hr = word.Call(u"Quit", {});
    if (SUCCEEDED(hr)) {
      // Lets go of Word before the pause instead of at the end of the function.
      word = AutomationObject();
      progress.SetPos(100);
      Sleep(150);
      progress.DestroyWindow();
      return true;
    }
    // Quit itself failed: asking again would fail the same way.
    progress.DestroyWindow();
    failure = {call, hr, true};
  } else {
    progress.DestroyWindow();
    // The first error is stored before Quit is tried, so a failing Quit only sets wordMayRun and
    // does not replace the call and code shown to the user.
    failure = {call, hr, false};
    // A Word that was started is not left running behind the message.
    if (started) failure.wordMayRun = FAILED(word.Call(u"Quit", {}));
  }
  word = AutomationObject();
  return false;
}
