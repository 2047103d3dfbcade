/*
 * Hands out pictures backed by anonymous private mappings, which read as zeros and take memory
 * page by page as they are written. A locked table maps each buffer's address to its length, so
 * that freeing and clearing can cover the whole mapping.
 */
#include "ZeroPages.h"

#include <sys/mman.h>

#include <cstddef>
#include <map>
#include <mutex>

namespace {

// The pictures' buffers and their lengths; a copy of a picture may be freed
// on another thread.
std::mutex buffersLock;
std::map<const uchar*, std::size_t>& Buffers() {
  // Never deleted, so a picture freed during program exit still finds the table.
  static auto* buffers = new std::map<const uchar*, std::size_t>;
  return *buffers;
}

void Release(void* at) {
  std::size_t bytes = 0;
  {
    const std::lock_guard<std::mutex> hold(buffersLock);
    const auto it = Buffers().find(static_cast<const uchar*>(at));
    bytes = it->second;
    // Erased before the unmapping: afterwards another thread's mmap may get the same address, and
    // its new entry would be lost.
    Buffers().erase(it);
  }
  munmap(at, bytes);
}

}  // namespace

QImage ZeroPagedImage(int width, int height, QImage::Format format) {
  const qsizetype depth = QImage::toPixelFormat(format).bitsPerPixel();
  // Rows are padded to 32 bits: 5 pixels of 8 bits give (40 + 31) / 32 * 4 = 8 bytes.
  const qsizetype bytesPerLine = (qsizetype(width) * depth + 31) / 32 * 4;
  const std::size_t bytes = std::size_t(bytesPerLine) * std::size_t(height);
  void* at = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (at == MAP_FAILED) {
    QImage image(width, height, format);
    image.fill(0);
    return image;
  }
  {
    const std::lock_guard<std::mutex> hold(buffersLock);
    Buffers()[static_cast<const uchar*>(at)] = bytes;
  }
  return QImage(static_cast<uchar*>(at), width, height, bytesPerLine, format, Release, at);
}

bool GiveBackAsZeros(QImage& image) {
  uchar* bits = image.bits();  // detached first: no other picture shares the pages
  std::size_t bytes = 0;
  {
    const std::lock_guard<std::mutex> hold(buffersLock);
    const auto it = Buffers().find(bits);
    // Copies made by detaching and pictures from the fill(0) fallback have no entry.
    if (it == Buffers().end()) return false;
    bytes = it->second;
  }
  return madvise(bits, bytes, MADV_DONTNEED) == 0;
}
