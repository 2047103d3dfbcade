#pragma once
// Internal to the layer: what a modal box ends before it opens.

// Releases every scroll bar that the mouse holds (arrow, trough or thumb), as if
// the button had come up: the box takes the pointer, so the bar would never see
// the release and its repeat would go on stepping under the box and after it.
void EndHeldScrollBars();
