/*
 * Decodes image files with GDI+ into premultiplied 32-bit pixel buffers and draws them with
 * AlphaBlend. A load first checks a per-process cache of recent decodes, keyed by path and size
 * and checked against the file's write time and length. On a miss it reads the file into a memory
 * stream, picks the closest frame, scales it into the target size keeping its proportions, and
 * caches the result. DrawIcon recovers an icon's colour and alpha by drawing it over black and
 * over white, then composites it onto the held pixels. Draw copies the rows into a shared,
 * grow-only DIB before blending.
 */
#include "win32/alpha_image.h"

// GDI+ needs the COM types that WIN32_LEAN_AND_MEAN leaves out.
// clang-format off
#include <objidl.h>
#include <propidl.h>
#include <gdiplus.h>
// clang-format on

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <list>
#include <memory>
#include <utility>

#include "win32/handles.h"
#include "win32/memory_picture.h"

namespace win {

namespace gp = Gdiplus::DllExports;

namespace {

// GDI+ is started on construction and shut down on destruction, but only if startup succeeded. The
// only instance is the static in ImagingStarted, so shutdown happens at process exit.
class Imaging {
 public:
  Imaging() {
    Gdiplus::GdiplusStartupInput input;
    started_ = Gdiplus::GdiplusStartup(&token_, &input, nullptr) == Gdiplus::Ok;
  }
  Imaging(const Imaging&) = delete;
  Imaging& operator=(const Imaging&) = delete;
  ~Imaging() {
    if (started_) Gdiplus::GdiplusShutdown(token_);
  }
  bool started() const { return started_; }

 private:
  ULONG_PTR token_ = 0;
  bool started_ = false;
};

// Owns one object of the GDI+ flat API, freed through Free when it is non-null. put() hands its
// slot to a Gdip create call. It cannot be copied, so the object is freed exactly once.
template <typename T, void (*Free)(T*)>
class GpOwned {
 public:
  GpOwned() = default;
  GpOwned(const GpOwned&) = delete;
  GpOwned& operator=(const GpOwned&) = delete;
  ~GpOwned() {
    if (p_) Free(p_);
  }
  T* get() const { return p_; }
  T** put() { return &p_; }

 private:
  T* p_ = nullptr;
};

void FreeBitmap(Gdiplus::GpBitmap* p) { gp::GdipDisposeImage(p); }
void FreeGraphics(Gdiplus::GpGraphics* p) { gp::GdipDeleteGraphics(p); }
void FreeAttributes(Gdiplus::GpImageAttributes* p) { gp::GdipDisposeImageAttributes(p); }
using GpBitmapPtr = GpOwned<Gdiplus::GpBitmap, FreeBitmap>;
using GpGraphicsPtr = GpOwned<Gdiplus::GpGraphics, FreeGraphics>;
using GpAttributesPtr = GpOwned<Gdiplus::GpImageAttributes, FreeAttributes>;

// FrameDimensionPage: the images of a multi-image file such as an icon.
const GUID kFrameDimensionPage = {
    0x7462dc86, 0x6180, 0x4c7e, {0x8e, 0x3f, 0xee, 0x73, 0x33, 0xa7, 0xa4, 0x83}};

// Keeps the frame whose width difference plus height difference from the wanted size is smallest;
// on a tie the earlier frame wins. For 16, 32 and 48 pixel squares and a wanted 24×24, the
// distances are 16, 16 and 48, so frame 0 is kept.
void SelectClosestFrame(Gdiplus::GpBitmap* image, int width, int height) {
  UINT frames = 0;
  if (gp::GdipImageGetFrameCount(image, &kFrameDimensionPage, &frames) != Gdiplus::Ok ||
      frames < 2) {
    return;
  }
  UINT best = 0;
  long best_distance = -1;
  for (UINT i = 0; i < frames; ++i) {
    UINT w = 0, h = 0;
    // A frame that cannot be selected is skipped. The loop leaves the last frame it tried active,
    // which is why best is selected again after the loop.
    if (gp::GdipImageSelectActiveFrame(image, &kFrameDimensionPage, i) != Gdiplus::Ok) continue;
    gp::GdipGetImageWidth(image, &w);
    gp::GdipGetImageHeight(image, &h);
    const long distance =
        std::labs(static_cast<long>(w) - width) + std::labs(static_cast<long>(h) - height);
    if (best_distance < 0 || distance < best_distance) {
      best = i;
      best_distance = distance;
    }
  }
  gp::GdipImageSelectActiveFrame(image, &kFrameDimensionPage, best);
}

// The largest rectangle of the source's proportions inside width × height,
// centred.
RECT FitCentred(UINT source_width, UINT source_height, int width, int height) {
  // Proportions are compared by cross-multiplying in 64 bits. The short side is then rounded to
  // the nearest pixel and kept at least 1. For 200×100 into 32×32: 6400 > 3200, so h = (6400 +
  // 200) / 400 = 16, top = 8, giving {0, 8, 32, 24}.
  long long w = width, h = height;
  if (static_cast<long long>(source_width) * height >
      static_cast<long long>(source_height) * width) {
    h = std::max<long long>(1, (static_cast<long long>(source_height) * width * 2 + source_width) /
                                   (2LL * source_width));
  } else {
    w = std::max<long long>(1, (static_cast<long long>(source_width) * height * 2 + source_height) /
                                   (2LL * source_height));
  }
  const long left = static_cast<long>((width - w) / 2);
  const long top = static_cast<long>((height - h) / 2);
  return {left, top, left + static_cast<long>(w), top + static_cast<long>(h)};
}

std::uint32_t Channel(std::uint32_t pixel, int shift) { return (pixel >> shift) & 0xFF; }

// The pixel an icon gives over black and over white tells its colour and how
// much of the background it lets through, whatever kind of icon it is.
std::uint32_t FromBlackAndWhite(std::uint32_t over_black, std::uint32_t over_white) {
  std::uint32_t through = 0;
  for (int shift : {0, 8, 16}) {
    const std::uint32_t b = Channel(over_black, shift);
    const std::uint32_t w = Channel(over_white, shift);
    // Shifts 0, 8 and 16 are blue, green and red. A channel brighter over white than over black
    // shows the background through it, and the largest such gap sets the alpha. For a
    // half-transparent red pixel, over black gives R 128 and over white gives R 255, G 127, B 127.
    // So through = 127, alpha = 128, and the result is 0x80800000.
    through = std::max(through, w > b ? w - b : 0u);
  }
  const std::uint32_t alpha = 255 - std::min<std::uint32_t>(through, 255);
  std::uint32_t result = alpha << 24;
  // Capping each colour at alpha keeps the result a valid premultiplied pixel.
  for (int shift : {0, 8, 16}) result |= std::min(Channel(over_black, shift), alpha) << shift;
  return result;
}

// Premultiplied source-over.
std::uint32_t Over(std::uint32_t top, std::uint32_t bottom) {
  // The bottom pixel is scaled by (255 − top alpha) / 255, rounded, added to the top pixel, and
  // capped at 255. Alpha is handled the same way. A top alpha of 128 over an opaque bottom gives
  // 128 + 127 = 255.
  const std::uint32_t keep = 255 - (top >> 24);
  std::uint32_t result = 0;
  for (int shift : {0, 8, 16, 24}) {
    const std::uint32_t value = Channel(top, shift) + (Channel(bottom, shift) * keep + 127) / 255;
    result |= std::min<std::uint32_t>(value, 255) << shift;
  }
  return result;
}

// The scratch surface through which every image is blended onto a window.
MemoryPicture* BlendSurface(int width, int height) {
  // One surface serves every draw and lives as long as the process. It is replaced only by a
  // larger one, never smaller than 48×48. If the bigger one cannot be made, the old one is kept
  // and nullptr is returned.
  static std::unique_ptr<MemoryPicture> surface;
  if (!surface || surface->width() < width || surface->height() < height) {
    auto bigger = std::make_unique<MemoryPicture>();
    if (!bigger->MakeDib32(std::max(width, 48), std::max(height, 48))) return nullptr;
    surface = std::move(bigger);
  }
  return surface.get();
}

void Fill(const MemoryPicture& surface, std::uint32_t value) {
  // The flush lets pending GDI drawing into the section finish before its bits are written
  // directly. Width × height values are filled, as tightly packed rows.
  GdiFlush();
  std::fill(surface.bits(),
            surface.bits() + static_cast<std::size_t>(surface.width()) * surface.height(), value);
}

// What tells one state of a file from another: a file rewritten keeps its
// path but not both its size and its last write time.
struct FileStamp {
  FILETIME written = {};
  ULARGE_INTEGER size = {};
  bool operator==(const FileStamp& o) const {
    return written.dwLowDateTime == o.written.dwLowDateTime &&
           written.dwHighDateTime == o.written.dwHighDateTime && size.QuadPart == o.size.QuadPart;
  }
};

// Returns false when the attributes cannot be read. LoadImage then neither looks in the cache nor
// adds to it.
bool StampOf(const std::wstring& path, FileStamp* stamp) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) return false;
  stamp->written = data.ftLastWriteTime;
  stamp->size.LowPart = data.nFileSizeLow;
  stamp->size.HighPart = data.nFileSizeHigh;
  return true;
}

// Images decoded lately, by file and size: the items of a menu often share
// their pictures, and decoding costs far more than copying the pixels.
class DecodedImages {
 public:
  // A linear search by path and size. An entry found with a different stamp is stale: it is erased
  // and reported as a miss, so the caller decodes again and Add puts the fresh pixels in front.
  const std::vector<std::uint32_t>* Find(const std::wstring& path, int width, int height,
                                         const FileStamp& stamp) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if (it->path == path && it->width == width && it->height == height) {
        if (!(it->stamp == stamp)) {
          entries_.erase(it);
          return nullptr;
        }
        // Moving a hit to the front keeps the least recently used entry at the back, where Add
        // evicts.
        entries_.splice(entries_.begin(), entries_, it);  // most recent first
        return &entries_.front().pixels;
      }
    }
    return nullptr;
  }

  void Add(const std::wstring& path, int width, int height, const FileStamp& stamp,
           const std::vector<std::uint32_t>& pixels) {
    // Images over 256×256 pixels are not kept. Adding the 65th entry drops the oldest. LoadImage
    // calls Add only after Find has missed, so each path and size appear at most once.
    if (pixels.size() > kMaxPixels) return;
    entries_.push_front({path, width, height, stamp, pixels});
    if (entries_.size() > kMaxEntries) entries_.pop_back();
  }

 private:
  static constexpr std::size_t kMaxEntries = 64;
  static constexpr std::size_t kMaxPixels = 256 * 256;
  struct Entry {
    std::wstring path;
    int width;
    int height;
    FileStamp stamp;
    std::vector<std::uint32_t> pixels;
  };
  std::list<Entry> entries_;
};

DecodedImages& Decoded() {
  static DecodedImages images;
  return images;
}

// The file's bytes as a stream in memory. GDI+ given the file itself asks for
// the file's volume each time, which Wine answers through another process.
ComPtr<IStream> ReadIntoMemory(const std::wstring& path) {
  // An empty or unreadable file, or one over 64 MiB, gives an empty pointer, and LoadImage then
  // has GDI+ open the file by path. The share flags let other processes keep writing, renaming or
  // deleting the file meanwhile.
  constexpr LONGLONG kLargest = 64LL << 20;  // larger files are read by GDI+ itself
  OwnedFile file(CreateFileW(path.c_str(), GENERIC_READ,
                             FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                             OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
  LARGE_INTEGER size = {};
  if (!file || !GetFileSizeEx(file.get(), &size) || size.QuadPart <= 0 ||
      size.QuadPart > kLargest) {
    return {};
  }
  // The size is at most 64 MiB here, so it fits a DWORD.
  const auto bytes = static_cast<DWORD>(size.QuadPart);
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
  if (!memory) return {};
  DWORD read = 0;
  void* data = GlobalLock(memory);
  const bool complete = data && ReadFile(file.get(), data, bytes, &read, nullptr) && read == bytes;
  if (data) GlobalUnlock(memory);
  ComPtr<IStream> stream;
  // Because TRUE is passed, the stream frees the memory once it exists. The memory is freed here
  // only when no stream was made.
  if (!complete || FAILED(CreateStreamOnHGlobal(memory, TRUE, stream.put()))) {
    GlobalFree(memory);
    return {};
  }
  return stream;
}

}  // namespace

bool ImagingStarted() {
  static Imaging imaging;
  return imaging.started();
}

bool AlphaImage::LoadImage_FromFile(const std::wstring& path, int width, int height,
                                    int bit_depth) {
  Clear();
  // Clearing first means every false return leaves the image empty. Any bit depth other than 32 is
  // refused.
  if (bit_depth != 32 || width <= 0 || height <= 0 || !ImagingStarted()) return false;
  FileStamp stamp;
  const bool stamped = StampOf(path, &stamp);
  if (stamped) {
    // A hit copies the cached pixels and skips decoding entirely.
    if (const auto* pixels = Decoded().Find(path, width, height, stamp)) {
      width_ = width;
      height_ = height;
      pixels_ = *pixels;
      return true;
    }
  }
  // The stream outlives the image made from it.
  const ComPtr<IStream> stream = ReadIntoMemory(path);
  GpBitmapPtr source;
  const Gdiplus::GpStatus opened = stream
                                       ? gp::GdipCreateBitmapFromStream(stream.get(), source.put())
                                       : gp::GdipCreateBitmapFromFile(path.c_str(), source.put());
  if (opened != Gdiplus::Ok) return false;
  SelectClosestFrame(source.get(), width, height);
  UINT source_width = 0, source_height = 0;
  gp::GdipGetImageWidth(source.get(), &source_width);
  gp::GdipGetImageHeight(source.get(), &source_height);
  if (source_width == 0 || source_height == 0) return false;

  // The buffer starts at zero, so whatever lies outside the fitted rectangle stays fully
  // transparent.
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height, 0);
  {
    // GDI+ draws straight into our pixels.
    GpBitmapPtr target;
    // The bitmap wraps the vector's own memory with a stride of width × 4 bytes. Ending the
    // enclosing block destroys the graphics and the bitmap before the vector is moved into
    // pixels_.
    if (gp::GdipCreateBitmapFromScan0(width, height, width * 4, PixelFormat32bppPARGB,
                                      reinterpret_cast<BYTE*>(pixels.data()),
                                      target.put()) != Gdiplus::Ok) {
      return false;
    }
    GpGraphicsPtr graphics;
    if (gp::GdipGetImageGraphicsContext(target.get(), graphics.put()) != Gdiplus::Ok) return false;
    gp::GdipSetInterpolationMode(graphics.get(), Gdiplus::InterpolationModeHighQualityBicubic);
    gp::GdipSetPixelOffsetMode(graphics.get(), Gdiplus::PixelOffsetModeHalf);
    // Without this the scaled image fades into transparency at its edges.
    GpAttributesPtr attributes;
    if (gp::GdipCreateImageAttributes(attributes.put()) == Gdiplus::Ok) {
      // Tile-flip wrapping makes samples taken past the source's edge mirror its border pixels. If
      // the attributes cannot be made, nullptr is passed and GDI+ uses its default.
      gp::GdipSetImageAttributesWrapMode(attributes.get(), Gdiplus::WrapModeTileFlipXY, 0, FALSE);
    }
    const RECT place = FitCentred(source_width, source_height, width, height);
    if (gp::GdipDrawImageRectRectI(graphics.get(), source.get(), place.left, place.top,
                                   place.right - place.left, place.bottom - place.top, 0, 0,
                                   static_cast<INT>(source_width), static_cast<INT>(source_height),
                                   Gdiplus::UnitPixel, attributes.get(), nullptr,
                                   nullptr) != Gdiplus::Ok) {
      return false;
    }
  }
  width_ = width;
  height_ = height;
  pixels_ = std::move(pixels);
  // Only files whose stamp could be read are cached; any other file is decoded on every load.
  if (stamped) Decoded().Add(path, width, height, stamp, pixels_);
  return true;
}

// Negative sizes become 0, which gives an empty image.
void AlphaImage::Reset(int width, int height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  pixels_.assign(static_cast<std::size_t>(width_) * height_, 0);
}

void AlphaImage::Clear() {
  width_ = height_ = 0;
  pixels_.clear();
  // shrink_to_fit also gives back the capacity, so a cleared image holds no pixel memory.
  pixels_.shrink_to_fit();
}

bool AlphaImage::DrawIcon(HICON icon, int x, int y, int cx, int cy) {
  // There is nothing to draw into, and this counts as success.
  if (empty()) return true;
  MemoryPicture over_black, over_white;
  if (!over_black.MakeDib32(width_, height_) || !over_white.MakeDib32(width_, height_)) {
    // Makes sure the caller finds a nonzero error code even if the DIB creation set none.
    if (GetLastError() == ERROR_SUCCESS) SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return false;
  }
  // Both surfaces start opaque, one black and one white, and the icon is drawn at the same spot on
  // each, so pixel i of each corresponds.
  Fill(over_black, 0xFF000000);
  Fill(over_white, 0xFFFFFFFF);
  DrawIconEx(over_black.dc(), x, y, icon, cx, cy, 0, nullptr, DI_NORMAL);
  DrawIconEx(over_white.dc(), x, y, icon, cx, cy, 0, nullptr, DI_NORMAL);
  GdiFlush();
  for (std::size_t i = 0; i < pixels_.size(); ++i) {
    // This relies on the DIB rows being laid out as pixels_ is, width_ values per row. The
    // recovered icon pixel is composited over what the image already held.
    pixels_[i] = Over(FromBlackAndWhite(over_black.bits()[i], over_white.bits()[i]), pixels_[i]);
  }
  return true;
}

void AlphaImage::Draw(HDC dc, int x, int y) const {
  if (empty()) return;
  MemoryPicture* scratch = BlendSurface(width_, height_);
  if (!scratch) return;
  GdiFlush();
  // Rows are copied at the surface's own width, because the shared surface may be wider than this
  // image.
  for (int row = 0; row < height_; ++row) {
    std::memcpy(scratch->bits() + static_cast<std::size_t>(row) * scratch->width(),
                pixels_.data() + static_cast<std::size_t>(row) * width_,
                static_cast<std::size_t>(width_) * 4);
  }
  // With AC_SRC_ALPHA and a constant alpha of 255, each pixel is blended by its own premultiplied
  // alpha.
  BLENDFUNCTION blend = {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  AlphaBlend(dc, x, y, width_, height_, scratch->dc(), 0, 0, width_, height_, blend);
}

}  // namespace win
