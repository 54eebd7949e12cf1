// claims/wording/ContentTag.h - the claim-content tag "<claimcont …>" and the deferred-part tag "<s …>" of a claim format.
//
// A flag is a word after a half-width space inside the tag, ending at the
// next space or at ">": "<claimcont jd sr>", "<claimcont ss2この pp>",
// "<s p前記 n。>". Flags may stand in any order; each is found by its own
// test anywhere in the tag (" ss[ >]" does not take " ss2"). Unknown words
// are ignored.
#pragma once

#include <string>

struct ContentTag {
  std::u16string text;  ///< the tag as written in the format
  bool jd = false;      ///< drop the citation of other claims
  bool sr = false;      ///< a final past tense into the する form
  bool ss = false;      ///< split at the preamble, elements into sentences
  bool ss2 = false;     ///< split into the claim's elements
  bool pp = false;      ///< noun phrases replaced by the embodiment's expressions
  bool fo = false;      ///< the deferred part converted too and kept for "<s>"
  bool ik = false;      ///< a multi-part content moved to "<s>", an introduction in its place
  bool is = false;      ///< as ik, with "即ち、" before the moved content
  std::u16string ss2Prefix;  ///< the ss2 argument; one character stands for "この"
  std::u16string ikText;     ///< the ik argument (may be empty)
  std::u16string isText;     ///< the is argument (may be empty)
};

struct DeferredTag {
  std::u16string text;    ///< the tag as written in the format
  std::u16string prefix;  ///< option p: put before a non-empty deferred part
  std::u16string suffix;  ///< option n: put after it (only without a prefix)
};

/// The flags of a claim-content tag `tag` ("<claimcont" … ">").
[[nodiscard]] ContentTag ReadContentTag(const std::u16string& tag);

/// The options of a deferred-part tag `tag` ("<s" … ">").
[[nodiscard]] DeferredTag ReadDeferredTag(const std::u16string& tag);
