#pragma once
// Internal to the layer: the real modal boxes behind the message seam.
#include <string>

#include "core/Messages.h"

void ShowMessageBox(MessageKind kind, const std::string& text);
