#pragma once

#include <QImage>

namespace gen {

QImage normalPanel();
QImage poissonPanel();
// For paper and projector: white ground, ink RGB 0,128,0 and RGB 160,0,160.
QImage normalPanelLight();
QImage poissonPanelLight();
QImage calcMu();
QImage calcSigma();
QImage calcB();
QImage calcBinom();

} // namespace gen
