#include "Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>

#include "ForeignCode.h"
#include "PrintingModule.h"
#include "gfx/Bitmaps.h"
#include "gfx/Metafile.h"
#include "printing/PrintingApi.h"
#include "vcl/core/Translate.h"

namespace {

std::string ReasonOf(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
      return Texts::Tr("Auf dem Datenträger ist kein Platz mehr.");
    case EFBIG:
      return Texts::Tr("Die Datei würde größer, als erlaubt ist.");
    case EROFS:
      return Texts::Tr("Der Datenträger ist schreibgeschützt.");
    case EACCES:
    case EPERM:
      return Texts::Tr("Es fehlt die Berechtigung, dort zu schreiben.");
    case ENOENT:
    case ENOTDIR:
      return Texts::Tr("Der Ordner existiert nicht.");
    case EISDIR:
      return Texts::Tr("Unter diesem Namen steht ein Ordner.");
    case ENAMETOOLONG:
      return Texts::Tr("Der Name ist zu lang.");
    default:
      return Texts::Tr("Die Datei ließ sich nicht schreiben.");
  }
}

// The path as the system takes it: its bytes, unchanged.
struct Place {
  std::string folder;  // "." for a bare name
  std::string name;
};

Place PlaceOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return {".", path};
  return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

bool Allowed(const std::string& path, int mode) {
  // The effective user decides, as for the writing itself (access() asks the real one).
  return ::faccessat(AT_FDCWD, path.c_str(), mode, AT_EACCESS) == 0;
}

// Closes on every way out.
struct Descriptor {
  int fd = -1;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

// A new file beside the target, under a short name of its own (the target's
// may already use up the folder's limit) that names the program writing it,
// readable as a new file would be.
int CreateBeside(const Place& place, std::string& tempPath, int& error) {
  std::random_device random;
  const std::string program = QCoreApplication::applicationName().left(16).toStdString();
  for (int attempt = 0; attempt < 100; ++attempt) {
    char name[48];
    std::snprintf(name, sizeof name, ".%s-%08x", program.c_str(), unsigned(random()));
    tempPath = place.folder + "/" + name;
    const int fd =
        ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0) return fd;
    if (errno != EEXIST) break;
  }
  error = errno;
  return -1;
}

std::string WriteAll(int fd, const QByteArray& bytes) {
  const char* at = bytes.constData();
  std::size_t left = std::size_t(bytes.size());
  while (left > 0) {
    const ssize_t written = ::write(fd, at, left);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return ReasonOf(written < 0 ? errno : ENOSPC);
    at += written;
    left -= std::size_t(written);
  }
  return {};
}

// The bytes under the target's name, or nothing changed: written and flushed
// to the disk under a temporary name, then renamed into place. rename()
// replaces whatever is at the name itself, a link included, never what a link
// points to; the folder is flushed after it, so a power cut leaves the old file
// or the new one.
std::string Replace(const std::string& path, const QByteArray& bytes) {
  const Place place = PlaceOf(path);
  std::string tempPath;
  int error = 0;
  Descriptor file{CreateBeside(place, tempPath, error)};
  if (file.fd < 0) {
    const std::string obstacle = FileWriteObstacle(path);
    return obstacle.empty() ? ReasonOf(error) : obstacle;
  }
  struct stat old {};
  // An existing file keeps its permissions, as an editor's save keeps them.
  if (::lstat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode))
    ::fchmod(file.fd, old.st_mode & 07777);
  std::string reason = WriteAll(file.fd, bytes);
  if (reason.empty() && ::fsync(file.fd) != 0) reason = ReasonOf(errno);
  const int fd = file.fd;
  file.fd = -1;
  if (::close(fd) != 0 && reason.empty()) reason = ReasonOf(errno);
  if (reason.empty() && ::rename(tempPath.c_str(), path.c_str()) != 0) reason = ReasonOf(errno);
  if (!reason.empty()) {
    ::unlink(tempPath.c_str());
    return reason;
  }
  Descriptor folder{::open(place.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  if (folder.fd >= 0) ::fsync(folder.fd);
  return {};
}

std::string WriteSafely(const std::string& path, const std::function<bool(QIODevice&)>& write) {
  // The encoders, the painters behind them and the file itself are Qt's.
  const ForeignCode hold;
  if (std::string obstacle = FileWriteObstacle(path); !obstacle.empty()) return obstacle;
  // The whole file first in memory: a short write to the disk is then one
  // comparison, whoever produced the bytes.
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  if (!write(buffer)) return Texts::Tr("Das Bild ließ sich nicht erzeugen.");
  return Replace(path, buffer.data());
}

QString Title(const std::string& title) { return QString::fromStdString(title); }

// Qt names the time of writing as the creation date, so two files of one drawing
// would differ. The entry is blanked in place (the offsets of the file's cross
// references stay right), or set to SOURCE_DATE_EPOCH where that is given.
void FixCreationDate(QByteArray& pdf) {
  static const QByteArray key("/CreationDate (");
  const qsizetype from = pdf.indexOf(key);
  if (from < 0) return;
  const qsizetype to = pdf.indexOf(')', from);
  if (to < 0) return;
  QByteArray entry(to + 1 - from, ' ');
  if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH")) {
    bool ok = false;
    const qint64 seconds = QByteArray(epoch).toLongLong(&ok);
    const QByteArray date = key + QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC)
                                      .toString(QStringLiteral("'D:'yyyyMMddHHmmss'Z)'"))
                                      .toLatin1();
    if (ok && seconds >= 0 && date.size() <= entry.size()) entry.replace(0, date.size(), date);
  }
  pdf.replace(from, entry.size(), entry);
}

}  // namespace

std::string FileWriteObstacle(const std::string& path) {
  if (path.empty()) return ReasonOf(ENOENT);
  const Place place = PlaceOf(path);
  if (place.name.empty() || place.name == "." || place.name == "..") return ReasonOf(EISDIR);
  struct stat folder {};
  if (::stat(place.folder.c_str(), &folder) != 0) return ReasonOf(errno);
  if (!S_ISDIR(folder.st_mode)) return ReasonOf(ENOTDIR);
  // A name too long for the file system fails here (ENAMETOOLONG), before anything is written.
  struct stat target {};
  if (::lstat(path.c_str(), &target) == 0) {
    // Whoever made the link chose where it points: not written through, not replaced.
    if (S_ISLNK(target.st_mode))
      return Texts::Tr(
          "Der Name ist eine Verknüpfung; das Programm schreibt nicht durch sie hindurch.");
    if (S_ISDIR(target.st_mode)) return ReasonOf(EISDIR);
    if (!S_ISREG(target.st_mode))
      return Texts::Tr(
          "Unter diesem Namen steht keine gewöhnliche Datei (etwa ein Gerät oder eine Pipe).");
    if (!Allowed(path, W_OK)) return ReasonOf(errno);
  } else if (errno != ENOENT) {
    return ReasonOf(errno);
  }
  // The temporary file beside the target needs the folder, not only the file.
  if (!Allowed(place.folder, W_OK | X_OK)) return ReasonOf(errno);
  // Some folders refuse new files whatever their permissions say (/proc, /sys):
  // only a try tells, and it leaves nothing behind.
  std::string tempPath;
  int error = 0;
  Descriptor probe{CreateBeside(place, tempPath, error)};
  if (probe.fd < 0)
    return error == ENOENT ? Texts::Tr("In diesem Ordner lassen sich keine Dateien anlegen.")
                           : ReasonOf(error);
  ::unlink(tempPath.c_str());
  return {};
}

namespace {
// The same pixels with a colour table, where at most 256 colours occur: a
// quarter of the bytes to compress, a smaller file. Null where they do not fit.
QImage WithPalette(const QImage& image) {
  if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32) return {};
  QImage indexed(image.size(), QImage::Format_Indexed8);
  QList<QRgb> table;
  QRgb last = 0;
  int lastIndex = -1;
  const int width = image.width(), height = image.height();
  const QRgb opaque = image.format() == QImage::Format_RGB32 ? 0xFF000000u : 0u;
  for (int y = 0; y < height; ++y) {
    const auto* in = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    uchar* out = indexed.scanLine(y);
    for (int x = 0; x < width; ++x) {
      const QRgb c = in[x] | opaque;
      if (lastIndex < 0 || c != last) {
        lastIndex = int(table.indexOf(c));
        if (lastIndex < 0) {
          if (table.size() == 256) return {};
          table.push_back(c);
          lastIndex = int(table.size()) - 1;
        }
        last = c;
      }
      out[x] = uchar(lastIndex);
    }
  }
  indexed.setColorTable(table);
  return indexed;
}
}  // namespace

std::string SaveBitmapToPng(const TBitmap& bitmap, const std::string& path) {
  const QImage indexed = WithPalette(bitmap.Image());
  const QImage& image = indexed.isNull() ? bitmap.Image() : indexed;
  return WriteSafely(path, [&](QIODevice& out) { return image.save(&out, "PNG"); });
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
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setResolution(96);
    // One page of the drawing's size: 96 pixels to the inch, 72 points.
    pdf.setPageSize(QPageSize(QSizeF(drawing.Width() * 0.75, drawing.Height() * 0.75),
                              QPageSize::Point, QString(), QPageSize::ExactMatch));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setTitle(Title(title));
    pdf.setCreator(QCoreApplication::applicationName());  // as the program's identity names it
    QPainter painter;
    if (!painter.begin(&pdf)) return false;
    drawing.Draw(painter);
    if (!painter.end()) return false;
    FixCreationDate(bytes);
    return out.write(bytes) == bytes.size();
  });
}
