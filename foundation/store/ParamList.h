// foundation/store/ParamList.h - key=value pairs packed into one separated text.
//
// The packed text is the system's parameter format: the separator, then every
// entry as key "=" value followed by the separator, e.g.
//   @||@Code=1001@||@CorF=c@||@
// Menu parameters that come back through Varnoke_HandleAfterSelect, the status
// template list, the drive-choice list and the option-file lookups use it.
//
// Values are carried whole: they come from the document (a choice, a title, a
// candidate), and no text may end a value early, add a key or override one.
// Add escapes what would otherwise be read as structure and GetValueSep undoes
// it, so a value always reads back as it was added. The escape leaves every
// other text as it is: a value that holds neither the separator (nor a text
// that runs into the separator that follows it), nor a CR, nor the menu
// string's item separator "\~+:+|\", nor U+FDD0 is stored unchanged, so lists
// written before, and texts built by hand, read as they always did. A packed
// text is one line of the menu string: escaped values hold no CR and no item
// separator. An escape is U+FDD0 followed by one digit:
//   "0" U+FDD0, "1" CR, "2" the first character of the separator where the
//   separator would be found, "3" the backslash that begins an item separator.
// A separator must not hold U+FDD0 or a digit; keys are the caller's own
// names and are not escaped.
//
// Example:
//   CParamList p;
//   p.Clear();                       // Text == u"@||@"
//   p.Add(u"Code", u"2001");
//   p.AddNumber(u"FindIndex", 3);    // Text == u"@||@Code=2001@||@FindIndex=3@||@"
//   p.GetValue(u"Code") == u"2001";
//
// A list must begin with its separator: the lookup puts the separator in front
// of the key, so a list that was only constructed and then filled with Add
// cannot find its first key. Builders start with Clear or Set.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class CParamList {
 public:
  /// The packed entries; callers read it to pass the list on and assign a
  /// received packed text to it directly.
  std::u16string Text;
  /// Ends every entry and is put in front of a key by the lookup.
  std::u16string Separator = u"@||@";

  /// Text empty, Separator "@||@".
  CParamList() = default;

  /// Text and Separator both "@||@": an empty list ready for adding.
  void Clear();

  /// Text and Separator both `separator`: an empty list with that separator.
  void Set(std::u16string_view separator);

  /// Appends key + "=" + the escaped value + Separator to Text.
  void Add(std::u16string_view key, std::u16string_view value);

  /// Add with the number as decimal text (negative numbers with "-").
  void AddNumber(std::u16string_view key, std::int64_t number);

  /// Appends entry + Separator to Text (the entry already reads key=value;
  /// nothing in it is escaped).
  void AddEntry(std::u16string_view entry);

  /// The value of the first occurrence of Separator + key + "=" in Text (exact,
  /// case-sensitive): the text behind it up to the next Separator, or to the
  /// end when none follows, with the escapes of Add undone (a U+FDD0 that
  /// begins no escape stays). When the key is absent, `found` is false and the
  /// result is empty; a key with an empty value gives found true and "".
  [[nodiscard]] std::u16string GetValueSep(std::u16string_view key, bool& found) const;

  /// GetValueSep without the flag: "" for an absent key.
  [[nodiscard]] std::u16string GetValue(std::u16string_view key) const;
};
