#pragma once
// Internal to the layer: how its widgets look where Qt's own style would hide
// what a control is (focus, group frames, scroll bars without a range).
class QStyle;

// Fusion with the classic desktop's focus rectangle, etched group frames and
// inert scroll bars. Owned by the application once set.
QStyle* CreateLayerStyle();
