#include "vcl/core/Messages.h"

#include <cstdio>
#include <utility>

namespace {

MessageHandler& CurrentHandler() {
  static MessageHandler handler;
  return handler;
}

void Deliver(MessageKind kind, const std::string& text) {
  if (const MessageHandler& handler = CurrentHandler()) {
    handler(kind, text);
    return;
  }
  // Without a window system (tools, early start-up) the text must not be lost.
  std::fprintf(stderr, "%s\n", text.c_str());
}

}  // namespace

MessageHandler SetMessageHandler(MessageHandler handler) {
  return std::exchange(CurrentHandler(), std::move(handler));
}

void ShowMessage(const std::string& text) { Deliver(MessageKind::Message, text); }

void ShowErrorBox(const std::string& message) {
  Deliver(MessageKind::Error, ErrorBoxText(message));
}

std::string ErrorBoxText(const std::string& message) {
  // Compared as unsigned char, so that the bytes of a non-ASCII letter count
  // as coming after "." as well.
  if (!message.empty() &&
      static_cast<unsigned char>(message.back()) > static_cast<unsigned char>('.'))
    return message + ".";
  return message;
}
