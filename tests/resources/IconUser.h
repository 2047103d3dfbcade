#pragma once

#include <QSize>

// Stands for a unit library that loads a stored picture.
QSize storedIconSize();
