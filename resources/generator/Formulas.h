#pragma once

#include <QImage>

namespace gen {

QImage normalPanel();
QImage poissonPanel();
QImage calcMu();
QImage calcSigma();
QImage calcB();
QImage calcBinom();

} // namespace gen
