#pragma once
// Internal to the layer: the number texts' decimal separator follows the system locale.

// Reads the separator now and again whenever the system announces new regional settings.
void WatchSystemLocale();
