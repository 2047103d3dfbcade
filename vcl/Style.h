#pragma once
// Internal to the layer: how its widgets look where Qt's own style would hide
// what a control is (focus, group frames, scroll bars without a range).
class QStyle;

// Fusion with the classic desktop's focus rectangle, etched group frames and
// inert scroll bars. Owned by the application once set.
QStyle* CreateLayerStyle();

// The program's colours are its own (white fields, black text on its grounds):
// the style's light palette for the whole application, so that a dark or
// high-contrast desktop theme cannot put black text on a dark field.
void ApplyProgramPalette();
