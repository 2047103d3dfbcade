#include "Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <cerrno>
#include <functional>

#include "Bitmaps.h"
#include "ForeignCode.h"
#include "Metafile.h"
#include "PrintingModule.h"
#include "printing/PrintingApi.h"

namespace {

std::string ReasonOf(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
      return "Auf dem Datenträger ist kein Platz mehr.";
    case EFBIG:
      return "Die Datei würde größer, als erlaubt ist.";
    case EROFS:
      return "Der Datenträger ist schreibgeschützt.";
    case EACCES:
    case EPERM:
      return "Es fehlt die Berechtigung, dort zu schreiben.";
    case ENOENT:
    case ENOTDIR:
      return "Der Ordner existiert nicht.";
    case EISDIR:
      return "Unter diesem Namen steht ein Ordner.";
    default:
      return "Die Datei ließ sich nicht schreiben.";
  }
}

std::string WriteSafely(const std::string& path, const std::function<bool(QIODevice&)>& write) {
  // The encoders, the painters behind them and the file itself are Qt's.
  const ForeignCode hold;
  if (std::string obstacle = FileWriteObstacle(path); !obstacle.empty()) return obstacle;
  // The whole file first in memory: a short write to the disk is then one
  // comparison, whoever produced the bytes.
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  if (!write(buffer)) return "Das Bild ließ sich nicht erzeugen.";
  const QByteArray& bytes = buffer.data();
  QSaveFile file(QString::fromStdString(path));
  errno = 0;
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    const int error = errno;
    const std::string obstacle = FileWriteObstacle(path);
    return obstacle.empty() ? ReasonOf(error) : obstacle;
  }
  errno = 0;
  if (file.write(bytes) != bytes.size()) {
    const int error = errno;
    file.cancelWriting();
    return ReasonOf(error);
  }
  errno = 0;
  if (!file.commit()) return ReasonOf(errno);
  return {};
}

bool Allowed(const QByteArray& path, int mode) {
  // The effective user decides, as for the writing itself (access() asks the real one).
  return ::faccessat(AT_FDCWD, path.constData(), mode, AT_EACCESS) == 0;
}

QString Title(const std::string& title) { return QString::fromStdString(title); }

}  // namespace

std::string FileWriteObstacle(const std::string& path) {
  const QFileInfo info(QString::fromStdString(path));
  const QString dir = info.absolutePath();
  if (!QFileInfo(dir).isDir()) return ReasonOf(ENOENT);
  if (info.isDir()) return ReasonOf(EISDIR);
  // The temporary file beside the target needs the folder, not only the file.
  if (!Allowed(QFile::encodeName(dir), W_OK | X_OK)) return ReasonOf(errno);
  if (info.exists() && !Allowed(QFile::encodeName(info.absoluteFilePath()), W_OK))
    return ReasonOf(errno);
  return {};
}

std::string SaveBitmapToPng(const TBitmap& bitmap, const std::string& path) {
  return WriteSafely(path, [&](QIODevice& out) { return bitmap.Image().save(&out, "PNG"); });
}

std::string SaveMetafileToSvg(const TMetafile& drawing, const std::string& path,
                              const std::string& title) {
  std::string why;
  const PrintingApi* module = InForeignCode([&] { return PrintingModule(&why); });
  if (!module) return why;
  return WriteSafely(path, [&](QIODevice& out) {
    return module->WriteSvg(out, QSize(drawing.Width(), drawing.Height()), Title(title),
                            [&](QPainter& painter) { drawing.Draw(painter); });
  });
}

std::string SaveMetafileToPdf(const TMetafile& drawing, const std::string& path,
                              const std::string& title) {
  return WriteSafely(path, [&](QIODevice& out) {
    QPdfWriter pdf(&out);
    pdf.setResolution(96);
    // One page of the drawing's size: 96 pixels to the inch, 72 points.
    pdf.setPageSize(QPageSize(QSizeF(drawing.Width() * 0.75, drawing.Height() * 0.75),
                              QPageSize::Point, QString(), QPageSize::ExactMatch));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setTitle(Title(title));
    pdf.setCreator(QStringLiteral("binomial"));
    QPainter painter;
    if (!painter.begin(&pdf)) return false;
    drawing.Draw(painter);
    return painter.end();
  });
}
