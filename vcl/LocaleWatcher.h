#pragma once
// Internal to the layer: the number texts' decimal separator follows the
// language and, in German, the system locale (see LoadProgramCatalogue).

// Reads the separator now and again whenever the system announces new regional settings.
void WatchSystemLocale();
