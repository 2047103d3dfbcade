/*
 * Presents a window to screen readers with its picture controls as children behind the real
 * widgets. Qt asks the installed factory for an interface and gets a FormAccessible for a
 * FormWidget, which builds its picture list anew from the form's controls at each query. The
 * interface of a picture is made once and kept in Qt's accessibility cache under an id, so the
 * same picture keeps the same pointer. Its place, name and state are read from the control when
 * asked.
 */
#include "FormAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <algorithm>
#include <map>

#include "FormWidget.h"

namespace {
// Each named picture of some size becomes a graphic with its name and place,
// after the window's widgets.
class PictureAccessible : public QAccessibleInterface {
 public:
  PictureAccessible(FormWidget* form, TGraphicControl* control) : form_(form), control_(control) {}
  bool isValid() const override { return true; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return form_->window()->windowHandle(); }
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation) const override {
    return {};
  }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(form_);
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? QString::fromStdString(control_->AccessibleName()) : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    // Screen coordinates, as Qt expects: with the form's widget at (100, 50), a control at (10,
    // 20) is reported at (110, 70).
    return {form_->mapToGlobal(QPoint(control_->Left(), control_->Top())),
            QSize(control_->Width(), control_->Height())};
  }
  QAccessible::Role role() const override { return QAccessible::Graphic; }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.invisible = !control_->Visible() || !form_->isVisible();
    return s;
  }

 private:
  FormWidget* form_;
  TGraphicControl* control_;
};

class FormAccessible : public QAccessibleWidget {
 public:
  explicit FormAccessible(FormWidget* w) : QAccessibleWidget(w, QAccessible::Window), form_(w) {}
  // Qt's cache owns the registered interfaces; deleting them by id also removes their cache
  // entries.
  ~FormAccessible() override {
    for (const auto& [control, id] : ids_) QAccessible::deleteAccessibleInterface(id);
  }
  int childCount() const override {
    return QAccessibleWidget::childCount() + int(Pictures().size());
  }
  // Indices run through the widgets first, then the pictures: with 3 widgets and 2 pictures, index
  // 4 is the second picture and index 5 gives null. indexOfChild must keep the same numbering.
  QAccessibleInterface* child(int index) const override {
    const int widgets = QAccessibleWidget::childCount();
    if (index < widgets) return QAccessibleWidget::child(index);
    const auto pictures = Pictures();
    return index - widgets < int(pictures.size()) ? pictures[index - widgets] : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    const int i = QAccessibleWidget::indexOfChild(child);
    if (i >= 0) return i;
    const auto pictures = Pictures();
    const auto it = std::find(pictures.begin(), pictures.end(), child);
    return it == pictures.end() ? -1 : QAccessibleWidget::childCount() + int(it - pictures.begin());
  }
  // Widgets lie over the pictures; of the pictures the last one painted lies on top.
  QAccessibleInterface* childAt(int x, int y) const override {
    const int widgets = QAccessibleWidget::childCount();
    for (int i = 0; i < widgets; ++i)
      if (QAccessibleInterface* w = QAccessibleWidget::child(i); Shows(w, x, y)) return w;
    const auto pictures = Pictures();
    for (auto it = pictures.rbegin(); it != pictures.rend(); ++it)
      if (Shows(*it, x, y)) return *it;
    return nullptr;
  }

 private:
  static bool Shows(QAccessibleInterface* c, int x, int y) {
    return c && !c->state().invisible && c->rect().contains(x, y);
  }
  std::vector<QAccessibleInterface*> Pictures() const {
    std::vector<QAccessibleInterface*> list;
    for (TGraphicControl* g : form_->Graphics()) {
      // Hidden pictures stay in the list and report themselves invisible, so hiding one does not
      // shift the indices of the others.
      if (g->AccessibleName().empty() || g->Width() <= 0 || g->Height() <= 0) continue;
      auto it = ids_.find(g);
      if (it == ids_.end())
        it = ids_.emplace(g,
                          QAccessible::registerAccessibleInterface(new PictureAccessible(form_, g)))
                 .first;
      list.push_back(QAccessible::accessibleInterface(it->second));
    }
    return list;
  }
  FormWidget* form_;
  mutable std::map<TGraphicControl*, QAccessible::Id> ids_;
};

QAccessibleInterface* FormAccessibleFactory(const QString&, QObject* object) {
  // The cast decides, not the class name passed in: FormWidget declares no meta-object of its own,
  // so Qt knows it by its base's name. Null lets Qt try its other factories.
  if (auto* form = dynamic_cast<FormWidget*>(object)) return new FormAccessible(form);
  return nullptr;
}
}  // namespace

void InstallFormAccessibility() {
  // A static local is initialised once, so repeated calls install a single factory; the comma
  // expression only supplies a value to store.
  static const bool installed = (QAccessible::installFactory(FormAccessibleFactory), true);
  (void)installed;
}
