#include "Application.h"

#include <fontconfig/fontconfig.h>

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QMenuBar>
#include <QPixmap>
#include <QPixmapCache>
#include <thread>

#include "Events.h"
#include "Form.h"
#include "LocaleWatcher.h"
#include "MessageBox.h"
#include "Startup.h"
#include "Style.h"
#include "Translations.h"
#include "gfx/QtBridge.h"

TApplication* Application = nullptr;

namespace {
// Sees every input event before it is delivered, that is, after the previous
// one was handled in full: the moment to paint a window that waits too long,
// and the last moment for the windows still to be made. And each of Qt's
// repaint requests, to hand it the pictures' changes first.
class RepaintPacer : public QObject {
 public:
  RepaintPacer(TApplication& app, const std::vector<TForm*>& forms) : app_(app), forms_(forms) {}

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    switch (e->type()) {
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::MouseMove:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::Wheel:
        app_.CreatePendingForms();
        for (TForm* form : forms_) form->PaintIfOverdue();
        break;
      case QEvent::UpdateRequest:
        for (TForm* form : forms_) form->FlushPictureChanges();
        break;
      default:
        break;
    }
    return false;
  }

 private:
  TApplication& app_;
  const std::vector<TForm*>& forms_;
};
}  // namespace

TApplication::TApplication(int& argc, char** argv) {
  if (!QApplication::instance()) {
    // Reading the font configuration takes as long as connecting to the
    // display; the first text needs it, so both happen at once.
    std::thread fonts([] { FcInit(); });
    ownApp_ = std::make_unique<QApplication>(argc, argv);
    fonts.join();
  }
  QApplication::setStyle(CreateLayerStyle());
  // Fusion keeps a picture of every button face it drew (size, state and
  // colours each), about 0.25 MB for our windows; it draws each one the same
  // whether it keeps it or not, and our buttons are seldom repainted.
  QPixmapCache::setCacheLimit(0);
  ApplyProgramPalette();
  // Only the main window ends the program, however many others are open.
  QApplication::setQuitOnLastWindowClosed(false);
  pacer_ = std::make_unique<RepaintPacer>(*this, forms_);
  QCoreApplication::instance()->installEventFilter(pacer_.get());
  Application = this;
}

TApplication::~TApplication() {
  if (iconReader_.joinable()) iconReader_.join();
  pacer_.reset();
  DestroyForms();
  FinishPreparedTexts();
  if (Application == this) Application = nullptr;
  ownApp_.reset();
}

void TApplication::Initialize() {
  SetMessageHandler(ShowMessageBox);
  // The command line may have chosen the language already.
  if (LoadedProgramLanguage().isEmpty()) LoadProgramCatalogue(SystemProgramLanguage());
  LoadQtCatalogue();
  WatchSystemLocale();
  CheckWindowFonts();
}

void TApplication::SetIcon(const std::string& picture) {
  ApplyIcon();
  const QString path = QString::fromStdString(picture);
  if (!QFile::exists(path)) return;
  // Decoded as an image first: a QIcon from a file loads every image plugin
  // to guess the file's format.
  iconReader_ = std::thread([this, path] { icon_ = ReadPicture(path); });
}

void TApplication::ApplyIcon() {
  if (!iconReader_.joinable()) return;
  iconReader_.join();
  if (!icon_.isNull()) QApplication::setWindowIcon(QIcon(QPixmap::fromImage(icon_)));
  icon_ = QImage();
}

QFont TApplication::DefaultFontForCreation() {
  const QFont previous = QApplication::font();
  QApplication::setFont(ToQWidgetFont(TFont{}));
  return previous;
}

void TApplication::KeepMenuFont(TForm* form, const QFont& font) {
  if (auto* bar = form->Window()->findChild<QMenuBar*>()) bar->setFont(font);
}

void TApplication::Register(TForm* form) {
  forms_.push_back(form);
  if (!mainForm_) mainForm_ = form;
  DispatchEvent(form->OnCreate, form);
  ApplyIcon();
}

void TApplication::CreatePendingForms() {
  // Taken first: a window's creation may process events that come back here.
  auto pending = std::move(pending_);
  pending_.clear();
  for (auto& create : pending) create();
}

void TApplication::MainFormPainted() {
  if (pending_.empty()) return;
  QMetaObject::invokeMethod(
      QCoreApplication::instance(), [this] { CreatePendingForms(); }, Qt::QueuedConnection);
}

int TApplication::Run() {
  if (mainForm_) mainForm_->Show();
  return QApplication::exec();
}

std::string TApplication::Title() const {
  const QString name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
  if (name.isEmpty()) return {};
  return (name.left(1) + name.mid(1).toLower()).toStdString();
}

void TApplication::DestroyForms() {
  pending_.clear();
  for (auto it = forms_.rbegin(); it != forms_.rend(); ++it) delete *it;
  forms_.clear();
  mainForm_ = nullptr;
}
