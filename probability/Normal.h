#pragma once
// The standard normal distribution function, from the basic IEEE operations
// and Exp80 only, so that a value shown is the same on every machine.
#include "vcl/core/Extended.h"

// erfc x = 2/√π ∫ₓ^∞ e^(−t²) dt, to within a few units of Extended's last place.
Extended Erfc80(Extended x);

// Φ(z) = P(Z ≤ z) for a standard normal Z; 0 and 1 at the infinities.
Extended Phi80(Extended z);
