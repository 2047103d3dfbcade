#pragma once
// A window with one scroll bar at 5 in 0..10, 17 pixels high: the tests of the
// bar, of held presses and of faults in handlers start from it and add what
// else they need.
#include "vcl/Form.h"
#include "vcl/ScrollBar.h"

// Where the bar lies in the window, and its place in the tab order.
struct BarPlace {
  int left = 8, top = 8, width = 120, tabOrder = 0;
};

struct OneBarWindow {
  explicit OneBarWindow(BarPlace place = {}, const TFormProps& props = {.Caption = "bar",
                                                                        .Left = 10,
                                                                        .Top = 10,
                                                                        .Width = 208,
                                                                        .Height = 77})
      : form(props),
        bar(new TScrollBar(&form, {.Left = place.left,
                                   .Top = place.top,
                                   .Width = place.width,
                                   .Height = 17,
                                   .TabOrder = place.tabOrder,
                                   .Min = 0,
                                   .Max = 10,
                                   .Position = 5})) {}
  TForm form;
  TScrollBar* bar;
};
