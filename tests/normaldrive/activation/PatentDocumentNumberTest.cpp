// Patent document numbers around the caret.
#include "normaldrive/activation/PatentDocumentNumber.h"

#include <gtest/gtest.h>

#include "tests/support/TestText.h"

using testing_text::S;
using testing_text::U;

TEST(DetectPatentDocumentNumber, CoversTheCaret) {
  struct Case {
    const char* before;  // the window's text in front of the caret
    const char* after;
    const char* found;
  } cases[] = {
      {"公知の特開2005-123456", "に記載", "特開2005-123456"},
      {"公知の", "特開2005-123456に記載", ""},           // begins at the caret
      {"公知の特開2005-12", "3456に記載", "特開2005-123456"},  // inside the serial number
      {"特開平１７−１２３４５６号公報", "には", "特開平１７−１２３４５６号公報"},
      {"特開平１７−１２３", "４５６号公報", "特開平１７−１２３４５６号公報"},
      {"特許第1234567号", "", "特許第1234567号"},
      {"特許1234", "56789", "特許12345678"},             // eight digits at most
      {"特開2005-123456、", "", ""},                     // ends before the caret
      {"実開昭６２－１２３４５", "", ""},                // a dash that is no separator
      {"実願２０２０年第１２３", "", ""},                // an application, not a publication
      {"実開S62-1234", "5", "実開S62-12345"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    const std::u16string before = U(c.before);
    EXPECT_EQ(S(DetectPatentDocumentNumber(before + U(c.after), static_cast<std::int64_t>(before.size()))),
              c.found);
  }
}
