#pragma once
// Internal to the layer: a call into code that is not ours (Qt's dialogs, its
// message box, printing, the clipboard, the file writers) runs under this guard.
// Such code may leave floating-point flags set (the file dialog raises
// "invalid" while it opens) or change the rounding; a handler's fault is only
// what our own arithmetic raised. The guard gives back the environment of
// before the call: our own flags stay, the foreign ones go.
#include <cfenv>
#include <utility>

class ForeignCode {
 public:
  ForeignCode() { std::fegetenv(&held_); }
  ~ForeignCode() { std::fesetenv(&held_); }
  ForeignCode(const ForeignCode&) = delete;
  ForeignCode& operator=(const ForeignCode&) = delete;

 private:
  std::fenv_t held_;
};

// Runs `call` under the guard and returns what it returns.
template <class Call>
decltype(auto) InForeignCode(Call&& call) {
  const ForeignCode hold;
  return std::forward<Call>(call)();
}
