// formats/expand/ExpFmtEdit.h - dialog 224: one numeric-expansion format, its Name and Body.
//
//   CExpFmtEdit ed;
//   ed.SetEntry(u"<n>\r", u"新規フォーマット #1", /*isNew=*/true);
//   for (const auto& name : otherNames) ed.AddExistingName(name);
//   ed.SetHelp(helpFile, 10321);
//   ed.SetOffset(offset);              // moves down by `offset` pixels when it opens
//   ed.DoModal();
//   if (ed.GetResult() == 1) use(ed.GetBody(), ed.GetName());
//
// The Body edit (208) takes several lines, Enter makes a new line, and holds
// at most 300 characters, each line end counting as two; the Name edit (209)
// holds at most 50. OK refuses, with the field at fault selected and the
// dialog left open: an empty Name, a Name another format already has, a
// Body with two kinds of placeholder, an empty Body (it would end the stored
// list and hide the formats after it), and a Body or Name the settings file
// cannot keep whole (a Body whose stored form is longer than the store keeps,
// or a character no value may hold). The Body comes back with single CRs.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/strings/BstrList.h"
#include "foundation/ui/DialogHelp.h"

class CExpFmtEdit : public CHelpDialogImpl<CExpFmtEdit> {
 public:
  enum { IDD = 224 };
  static constexpr int kBody = 208;
  static constexpr int kName = 209;
  static constexpr int kBodyLimit = 300;
  static constexpr int kNameLimit = 50;

  static const platform::DialogTemplate& GetDialogTemplate();

  /// Empty texts and list, flags false, numbers 0.
  CExpFmtEdit() = default;

  /// The Body (its CRs shown as CR LF lines), the Name and whether the
  /// format is new (the caption says so).
  void SetEntry(std::u16string_view body, std::u16string_view name, bool isNew);
  /// A Name the edited format may not take.
  void AddExistingName(std::u16string_view name) { existing_.Add(std::u16string(name)); }
  void SetHelp(std::u16string_view helpFile, std::int64_t topic);
  /// The window moves down by `pixels` when it opens.
  void SetOffset(std::int64_t pixels);

  /// 1 after a valid OK; 0 after Cancel or closing, or when no window could be made.
  [[nodiscard]] std::int64_t GetResult() const { return result_; }
  /// After OK: the Body with single CRs between its lines; the Name.
  [[nodiscard]] const std::u16string& GetBody() const { return body_; }
  [[nodiscard]] const std::u16string& GetName() const { return name_; }

 protected:
  bool OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  void OnHelp() override;

 private:
  /// Shows `message` as a format error and selects field `id`.
  void Refuse(std::u16string_view message, int id);

  std::u16string body_;
  std::u16string name_;
  BstrList existing_;
  std::u16string helpFile_;
  std::int64_t helpTopic_ = 0;
  bool isNew_ = false;
  std::int64_t result_ = 0;
  std::int64_t offset_ = 0;
  bool move_ = false;
};

/// The first pair of different placeholders that `body` mixes, in the order
/// ("<n>","<cn>"), ("<n>","<cin>"), ("<n>","<fn>"), ("<cn>","<fn>"),
/// ("<cin>","<fn>"), ("<cn>","<cin>"); both empty when it uses one kind or
/// none. Each kind is counted after the kinds before it were taken out, so
/// "<cin>" is not mistaken for "<n>".
struct PlaceholderClash {
  std::u16string_view First;
  std::u16string_view Second;
};
[[nodiscard]] PlaceholderClash FindPlaceholderClash(std::u16string_view body);
