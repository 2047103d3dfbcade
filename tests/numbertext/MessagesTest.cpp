/*
 * Tests how an error box's text gets its closing dot and how messages travel to the handler that
 * shows them. The fixture puts a recording handler in place, so that ShowMessage and ShowErrorBox
 * fill a list instead of opening a box, and puts the former handler back after each test. The
 * tests then compare kind, text and order of what arrived, also with a second handler and with
 * none.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vcl/core/Messages.h"

namespace {

// The last byte decides: above '.' (0x2E) a dot is added, otherwise the text stays. So '5' (0x35)
// gets one, while '-' (0x2D) and ')' (0x29) do not. An empty text has no last byte and stays
// empty.
TEST(ErrorBoxText, DotAfterCharactersThatComeAfterTheDot) {
  const struct {
    const char* message;
    const char* text;
  } cases[] = {
      {"Floating point division by zero", "Floating point division by zero."},
      {"Scrollbar property out of range", "Scrollbar property out of range."},
      {"Wert 5", "Wert 5."},
      {"a/", "a/."},  // '/' follows '.'
      {"Schon fertig.", "Schon fertig."},
      {"Achtung!", "Achtung!"},  // '!' and the rest below '.' stay as they are
      {"(x)", "(x)"},
      {"a-", "a-"},
      {"a ", "a "},
      {"", ""},
      {"Maß", "Maß."},  // the last UTF-8 byte is above 0x7f: unsigned, so after '.'
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    EXPECT_EQ(ErrorBoxText(c.message), c.text);
  }
}

struct Delivery {
  MessageKind kind;
  std::string text;
};

// A recording handler in place of the real boxes; the one before it comes back afterwards.
class MessageSeam : public ::testing::Test {
 protected:
  // Setting a handler returns the one before it, which TearDown needs.
  void SetUp() override { previous_ = SetMessageHandler(Recorder(seen_)); }
  void TearDown() override { SetMessageHandler(previous_); }

  // The handler keeps a reference to the list, so the list must live as long as the handler is
  // installed.
  static MessageHandler Recorder(std::vector<Delivery>& into) {
    return [&into](MessageKind kind, const std::string& text) { into.push_back({kind, text}); };
  }

  std::vector<Delivery> seen_;
  MessageHandler previous_;
};

TEST_F(MessageSeam, MessagesAndErrorBoxesReachTheHandlerWithTheirKind) {
  ShowMessage("n muss größer als k sein!");
  ShowMessage("Ohne Punkt");
  ShowErrorBox("Floating point overflow");
  ShowErrorBox("Schon mit Punkt.");
  // Stops the test on a wrong count, before the indexing below could run past the end.
  ASSERT_EQ(seen_.size(), 4u);
  EXPECT_EQ(seen_[0].kind, MessageKind::Message);
  EXPECT_EQ(seen_[0].text, "n muss größer als k sein!");
  EXPECT_EQ(seen_[1].kind, MessageKind::Message);
  EXPECT_EQ(seen_[1].text, "Ohne Punkt");  // the dot rule is the error box's alone
  EXPECT_EQ(seen_[2].kind, MessageKind::Error);
  EXPECT_EQ(seen_[2].text, "Floating point overflow.");
  EXPECT_EQ(seen_[3].kind, MessageKind::Error);
  EXPECT_EQ(seen_[3].text, "Schon mit Punkt.");
}

TEST_F(MessageSeam, SetMessageHandlerReturnsTheOneItReplaces) {
  std::vector<Delivery> second;
  // The second list is local, so its handler must be replaced before the test ends.
  MessageHandler replaced = SetMessageHandler(Recorder(second));
  ShowMessage("an den zweiten");
  ASSERT_TRUE(replaced);
  // The returned handler still works when called directly: this text reaches seen_ although the
  // second one is installed.
  replaced(MessageKind::Message, "an den ersten");
  SetMessageHandler(replaced);
  ShowMessage("wieder an den ersten");

  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(second[0].text, "an den zweiten");
  ASSERT_EQ(seen_.size(), 2u);
  EXPECT_EQ(seen_[0].text, "an den ersten");
  EXPECT_EQ(seen_[1].text, "wieder an den ersten");
}

TEST_F(MessageSeam, WithoutAHandlerTheTextGoesToStandardError) {
  // A null pointer makes the handler empty; TearDown sets the former one whatever the test left.
  SetMessageHandler(nullptr);
  ::testing::internal::CaptureStderr();
  ShowMessage("n muss größer als k sein!");
  ShowErrorBox("Floating point overflow");
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("n muss größer als k sein!"), std::string::npos) << err;
  EXPECT_NE(err.find("Floating point overflow."), std::string::npos) << err;
  // Shows that the recorder was really out of the way and not served as well.
  EXPECT_TRUE(seen_.empty());
}

}  // namespace
