#pragma once
// Internal to the layer: picture controls are no widgets, so each window lists
// its named pictures to screen readers itself.

// Once per program, before the first window is made.
void InstallFormAccessibility();
