#pragma once
// Internal to the layer: how its colours and fonts become Qt's.
#include <QColor>
#include <QFont>

#include "Graphics.h"

inline QColor ToQColor(TColor c) { return QColor::fromRgb(QRgb(0xFF000000u | c)); }

// The one place where the program's font names meet the installed fonts; widgets
// and canvases both use it so that text measures the same everywhere.
QFont ToQFont(const TFont& font);

// The face that "Arial" and "MS Sans Serif" become: Liberation Sans, or the
// system's sans-serif where it is not installed.
const QString& WindowFaceFamily();

// The same face for widgets, antialiased: only text drawn into pictures must be
// two-coloured, text in fields and buttons should read smoothly.
QFont ToQWidgetFont(const TFont& font);

// A stored picture (PNG): read by the built-in reader without asking every
// image plugin first whether it knows the format, which loads them all.
QImage ReadPicture(const QString& path);

// Waits for texts still being prepared (see PrepareTexts) and drops what no
// canvas took: their thread's fonts need the application object.
void FinishPreparedTexts();
