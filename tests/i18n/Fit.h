#pragma once
// Whether the texts of a window's widgets fit their room: a label's lines, a
// button's or radio button's caption, a group box's title, a field's text, a
// memo's wrapped lines, a grid's headers and the menu bar's titles. The room is
// what the style leaves inside the widget, and no more than its parent shows.
#include <QString>
#include <vector>

class QWidget;

struct Misfit {
  QString where;  // the window's title and the widget's class and text
  int need, room;
};

// Every widget of the window and the window's menu bar, visible or not (a
// hidden one is shown in another state).
std::vector<Misfit> Misfits(QWidget* window);

QString Describe(const std::vector<Misfit>& misfits);
