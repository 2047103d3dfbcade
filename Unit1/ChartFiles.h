#pragma once
// The kinds of file the chart can be saved as, told by the name's extension.
#include <string>

enum class ChartFile { None, Png, Svg, Pdf };

// By the extension after the last dot of the file's name, in any case.
ChartFile ChartFileFor(const std::string& path);
