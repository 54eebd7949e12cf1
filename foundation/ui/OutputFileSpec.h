// foundation/ui/OutputFileSpec.h - asking for the name of a file a command will write.
//
//   OutputFileSpec spec;
//   spec.SetKind(u"HTML"); spec.SetFolder(docFolder); spec.SetDefaultName(u"a.html");
//   spec.SetHelp(helpFile, 10373);
//   spec.Ask();
//   if (!spec.Cancelled()) write(JoinFolderAndName(spec));
//
// Ask runs the input box until it ends: an empty name or Cancel gives up; an
// existing file or folder of that name brings the overwrite question (はい
// takes the name, いいえ asks again with the typed name offered, キャンセル
// gives up). A typed name must name a file inside the folder: one holding a
// path separator ("\" or "/"), a drive (":"), a character that file names may
// not hold (< > " | ? * or a control character), or only dots ("." "..") is
// refused with a message, and the input box comes back with the name offered.
// A caller may also refuse one name of its own (SetRefusedName): typed in any
// letter case it brings the caller's message instead of the overwrite
// question, and the input box comes back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

/// The most characters that the file name input box (CCommonInput) takes.
inline constexpr std::size_t kFileNameInputLimit = 100;

class OutputFileSpec {
 public:
  OutputFileSpec() = default;

  void SetKind(std::u16string_view kind) { kind_.assign(kind); }
  void SetFolder(std::u16string_view folder) { folder_.assign(folder); }
  void SetDefaultName(std::u16string_view name) { defaultName_.assign(name); }
  void SetHelp(std::u16string_view helpFile, std::int64_t topicId) {
    helpFile_.assign(helpFile);
    topic_ = topicId;
  }
  /// A name that may not be chosen, as the file that must not be written
  /// over (compared without regard to the case of Latin letters, half- and
  /// full-width), and the message that refuses it. An empty name refuses none.
  void SetRefusedName(std::u16string_view name, std::u16string_view message) {
    refusedName_.assign(name);
    refusedMessage_.assign(message);
  }
  /// The question sequence (see the file comment). Sets Name() or Cancelled().
  void Ask();
  /// True when no file is to be written; never turns false again.
  [[nodiscard]] bool Cancelled() const { return cancelled_; }
  [[nodiscard]] const std::u16string& Name() const { return name_; }
  [[nodiscard]] const std::u16string& Folder() const { return folder_; }
  [[nodiscard]] const std::u16string& DefaultName() const { return defaultName_; }

  /// True when `name` names a file directly inside a folder (the rule of the
  /// file comment).
  [[nodiscard]] static bool IsPlainFileName(std::u16string_view name);

 private:
  std::u16string kind_;
  std::u16string folder_;
  std::u16string name_;
  std::u16string defaultName_;
  std::u16string helpFile_;
  std::int64_t topic_ = 0;
  std::u16string refusedName_;
  std::u16string refusedMessage_;
  bool cancelled_ = false;
};

/// folder + "\" + name: the path to write.
[[nodiscard]] std::u16string JoinFolderAndName(const OutputFileSpec& spec);

/// The name offered for a file that a command writes: `stem` (taken from the
/// document's or an image's name) followed by `tail` (what the command puts
/// behind it: "_fugouinfo.xml", "_html.mht", ".pdf"), at most `limit`
/// characters. Only the stem is cut, at its end and never between the two
/// halves of a surrogate pair, so the tail and its extension stay whole and
/// the names that different commands offer for one long document still
/// differ. A tail of `limit` characters or more is offered alone. The default
/// limit is what the file-name input box takes.
[[nodiscard]] std::u16string FitFileNameProposal(std::u16string_view stem, std::u16string_view tail,
                                                 std::size_t limit = kFileNameInputLimit);
