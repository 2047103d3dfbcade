#pragma once
// Writing pictures to files so that a failure never harms what was there: the
// file is written under a temporary name beside the target, flushed to the
// disk and renamed into place only when complete. Paths are taken as the
// system's bytes. Every function returns an empty text on success, else the
// reason in German, ready for a message.
#include <string>

class TBitmap;
class TMetafile;

// Why `path` cannot be written at all (no folder, no permission, a name too
// long, a link or anything but a plain file at the name), leaving nothing
// behind; empty if it can.
std::string FileWriteObstacle(const std::string& path);

// With a colour table (a byte a pixel) where the picture has at most 256
// colours, else in 32 bits: the same pixels read back either way.
std::string SaveBitmapToPng(const TBitmap& bitmap, const std::string& path);
// Vector files of the drawing at its size in pixels, taken as 96 per inch.
std::string SaveMetafileToSvg(const TMetafile& drawing, const std::string& path,
                              const std::string& title);
std::string SaveMetafileToPdf(const TMetafile& drawing, const std::string& path,
                              const std::string& title);
