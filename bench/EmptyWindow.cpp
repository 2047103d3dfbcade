// The reference for the start-up probe: an empty Qt window of the main
// window's size, its ground in the colour the probe waits for.
#include <QApplication>
#include <QPalette>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("leer"));
  QPalette palette = window.palette();
  palette.setColor(QPalette::Window, Qt::yellow);
  window.setPalette(palette);
  window.setAutoFillBackground(true);
  window.resize(704, 553);
  window.show();
  return app.exec();
}
