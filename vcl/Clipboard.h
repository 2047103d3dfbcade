#pragma once
// The system clipboard, for copying out of the program.
#include <string>

// Puts one piece of content on the clipboard in two forms: plain text for
// spreadsheets and editors, HTML for word processors.
void ClipboardSetTextAndHtml(const std::string& text, const std::string& html);
std::string ClipboardText();
std::string ClipboardHtml();
