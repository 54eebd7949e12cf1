// doctools/editing/SuperSubScriptDialog.h - dialog 252: a text whose characters are raised or lowered.
//
//   CSuperSubScript dlg;
//   dlg.SetParams(initial, false, options);
//   dlg.SetHelp(k.GetHelpFilePath(), 10351);
//   dlg.DoModal();
//   if (dlg.Result() == 1) use(dlg.SearchText(), dlg.ScriptString(), dlg.Options());
//
// The user types the text once into a rich edit (391, made when the dialog
// opens, above the row of buttons) and raises or lowers some of its
// characters: the buttons 302 上付き, 303 下付き and 305 ノーマル format the
// selection, 304 全リセット the whole field; in the field Ctrl+Shift+"+"
// raises, Ctrl+Shift+"-" lowers and Ctrl+Space (with or without Shift) sets
// normal without typing its space. The field keeps every character as typed
// (Unicode), so the search text holds characters of any script.
// OK reads one mark per character of the text (code unit): "~" raised, "_"
// lowered, a space normal. It refuses an empty text, and asks before going on
// when nothing is raised or lowered (the Word side then resets the
// occurrences to normal).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "doctools/editing/SearchOptions.h"
#include "foundation/ui/DialogHelp.h"
#include "platform/ui/RichEdit.h"

class CSuperSubScript : public CHelpDialogImpl<CSuperSubScript> {
 public:
  static constexpr int kDialogId = 252;
  static constexpr int kField = 391;
  static constexpr int kSuperButton = 302;
  static constexpr int kSubButton = 303;
  static constexpr int kResetButton = 304;
  static constexpr int kNormalButton = 305;
  static constexpr std::size_t kTextLimit = 100;
  static constexpr std::u16string_view kCaption = u"上付き/下付きの一括設定";

  static const platform::DialogTemplate& GetDialogTemplate();

  /// The field's initial text; whether it starts selected (else the caret
  /// after it); the check boxes.
  void SetParams(std::u16string_view initialText, bool selectInitialText,
                 const SearchOptions& options);
  /// The help file and topic of Help, F1 and the dialog's message boxes.
  void SetHelp(std::u16string_view file, std::int64_t topic);

  /// 1 after a successful OK, 0 after Cancel or the close box (and before).
  [[nodiscard]] std::int64_t Result() const { return result_; }
  /// The initial text; after OK the field's text.
  [[nodiscard]] const std::u16string& SearchText() const { return searchText_; }
  /// After OK: one mark per code unit of the search text.
  [[nodiscard]] const std::u16string& ScriptString() const { return scriptString_; }
  [[nodiscard]] const SearchOptions& Options() const { return options_; }

 protected:
  bool OnInitDialog() override;
  void OnCommand(int id, int notifyCode) override;
  bool OnKeyDown(int ctrlId, unsigned vk, platform::KeyMods mods) override;
  bool OnChar(int ctrlId, char16_t ch, bool alt) override;
  void OnOK() override;
  void OnCancel() override;
  void OnHelp() override;

 private:
  platform::RichEditControl& Field();
  /// The marks of the field's text, read character by character.
  std::u16string ReadMarks();
  /// Shows a warning under the dialog's caption and gives the field the focus.
  void Refuse(std::u16string_view text);

  std::u16string searchText_;
  std::u16string scriptString_;
  bool selectInitialText_ = false;
  SearchOptions options_;
  std::int64_t result_ = 0;
  std::u16string helpFile_;
  std::int64_t helpTopic_ = 0;
  /// Ctrl+Space was taken: the space it types next is dropped.
  bool swallowSpace_ = false;
};
