#pragma once
// The program's two modal boxes, behind one seam: the GUI installs the real
// boxes, tests install a recorder so that nothing blocks in a modal loop.
// No Qt here: the probability routines use it.
#include <functional>
#include <string>

enum class MessageKind { Message, Error };

using MessageHandler = std::function<void(MessageKind kind, const std::string& text)>;

// Installs a handler and returns the one it replaces.
MessageHandler SetMessageHandler(MessageHandler handler);

// Modal box with the program's title, the text and one "OK" button.
void ShowMessage(const std::string& text);

// The error box for a fault that leaves an event handler; applies the "." rule.
void ShowErrorBox(const std::string& message);

// A fault's message as the error box shows it: "." appended when the last
// character comes after "." in the character order.
std::string ErrorBoxText(const std::string& message);
