// The COM module's tables of command codes and Tools buttons: every code the
// command language knows has one row, and every row its operation.
#include <gmock/gmock.h>

#include <set>
#include <string>
#include <utility>

#include "comserver/com/CommandTable.h"
#include "comserver/com/ToolTable.h"
#include "services/language/CommandKeywords.h"
#include "tests/support/TestText.h"

using testing_text::S;

TEST(CommandTable, EveryCodeOfTheLanguageHasOneRow) {
  std::set<std::int64_t> codes{1, 2, 3, 2601};
  for (const CommandKeyword& k : CommandKeywords()) codes.insert(k.Code);
  std::set<std::int64_t> rows;
  for (const CommandRow& r : CommandRows()) {
    SCOPED_TRACE(r.Code);
    EXPECT_TRUE(rows.insert(r.Code).second) << "a code with two rows";
    EXPECT_TRUE(codes.count(r.Code)) << "a row no command reaches";
  }
  EXPECT_EQ(rows, codes);
}

TEST(CommandTable, EveryRowHasItsOperation) {
  for (const CommandRow& r : CommandRows()) {
    SCOPED_TRACE(r.Code);
    EXPECT_NE(r.Run, nullptr) << S(std::u16string(r.Operation));
  }
}

TEST(ToolTable, EveryRowHasItsOperation) {
  std::set<std::pair<int, int>> buttons;
  for (const ToolRow& row : ToolRows()) {
    SCOPED_TRACE(row.Code);
    EXPECT_TRUE(row.Run) << S(std::u16string(row.Operation));
    // A button posts one code per style.
    EXPECT_TRUE(buttons.insert({row.Tab * 1000 + row.Button, row.Style}).second);
  }
}
