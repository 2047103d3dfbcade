#pragma once
// What the user typed or named, fit to be repeated in a message: a terminal
// must not take part of it for a command, and a line must stay one line.
#include <string>
#include <string_view>

// Valid UTF-8 without control characters stays as it is; a tab, a line feed and
// a carriage return become \t, \n and \r, every other control character (C0,
// DEL, C1) and every byte that is not part of valid UTF-8 becomes \xNN.
std::string Printable(std::string_view bytes);
