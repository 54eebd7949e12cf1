// fuzz/ClaimTreeFuzz.cpp - the claim tree of a document: analysis, both drawings and their bounds.
//
// Field 0 is the document text. Analyses it with the report's claim pattern
// on the built-in patterns, draws the reverse tree, builds the relations and
// the tree text, and checks the bounds every document must keep.
#include <cstddef>
#include <cstdint>
#include <string>

#include "claims/ClaimsDoc.h"
#include "claims/tree/ClaimTree.h"
#include "fuzz/BuiltInPatterns.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzzing::FuzzInput in(data, size);
  ClaimTree tree;
  tree.Ede = fuzzing::BuiltInPatterns();
  tree.SetClaimPattern(u"【請求項([1-9][0-9]*|[１-９][０-９]*)】([^【]*)");
  tree.Analyse(in.Text(0));
  if (tree.IsAborted()) {
    fuzzing::Check(!tree.GetErrorText().empty(), "an aborted analysis says why");
    return 0;
  }
  fuzzing::Check(tree.GetClaimCount() >= 1 && tree.GetClaimCount() <= kMaxClaimNumber, "claim numbers stay bounded");
  fuzzing::Check(tree.GetIndependentCount() >= 1, "claim 1 cites nothing");
  fuzzing::Check(tree.GetCombinations() >= 0 && tree.GetUsClaimCount() >= 0, "counts never wrap");
  tree.BuildReverseTree();
  if (tree.IsAborted()) return 0;
  tree.BuildRelations();
  fuzzing::Check(static_cast<std::int64_t>(tree.GetRelations().size()) <= ClaimTree::kMaxTreeLines,
                 "the tree stops at its line bound");
  if (!tree.IsAborted()) tree.BuildTreeText();
  return 0;
}
