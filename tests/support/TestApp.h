#pragma once
// Test support for window tests: one application object for the whole test
// program, and the messages the program showed, recorded instead of blocking.
#include <string>
#include <vector>

#include "vcl/core/Messages.h"

struct RecordedMessage {
  MessageKind kind;
  std::string text;
};

// Everything shown through the message seam since the last ClearMessages().
std::vector<RecordedMessage>& RecordedMessages();
void ClearMessages();
int MessageCount(MessageKind kind = MessageKind::Message);
