#pragma once
// Handlers and the fault policy around them.
#include <functional>
#include <stdexcept>

class TObject {
 public:
  virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;

// A fault raised by the layer itself, such as a scroll bar range error.
class EVclError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Runs an event handler. At the outermost level a fault that leaves it (an
// exception, or an invalid, divide-by-zero or overflow flag of the floating-point
// unit) ends the handler and shows the error box; nested runs pass faults outwards.
void DispatchEvent(const TNotifyEvent& handler, TObject* sender);
