#include "items/Pictures.h"

#include "framework/Error.h"
#include "framework/Files.h"
#include "framework/Numbers.h"
#include "framework/WindowHelpers.h"

namespace vexo {
namespace {

constexpr int64_t kMaxPixels = 1 << 25;
constexpr int kImagesInNewList = 4;
constexpr double kTwipsPerHimetric = 1440.0 / 2540;
constexpr uint8_t kFull = 255;
constexpr Pixel kBlackPixel{0, 0, 0, kFull};
constexpr Pixel kWhitePixel{kFull, kFull, kFull, kFull};

bool IsSaneSize(SIZE size) { return size.cx > 0 && size.cy > 0 && int64_t{size.cx} * size.cy <= kMaxPixels; }

BITMAPINFO FormatOf(SIZE size) {
  BITMAPINFO format{};
  format.bmiHeader.biSize = sizeof format.bmiHeader;
  format.bmiHeader.biWidth = size.cx;
  format.bmiHeader.biHeight = -size.cy;
  format.bmiHeader.biPlanes = 1;
  format.bmiHeader.biBitCount = sizeof(Pixel) * CHAR_BIT;
  return format;
}

Pixels Filled(SIZE size, Pixel pixel) {
  return {size.cx, size.cy, std::vector<Pixel>(size.cx * size.cy, pixel)};
}

// A bitmap whose memory is `pixels`.
UniqueBitmap MakeBitmap(SIZE size, std::span<Pixel>& pixels) {
  const BITMAPINFO format = FormatOf(size);
  void* memory = nullptr;
  UniqueBitmap bitmap(CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &memory, nullptr, 0));
  if (!bitmap) throw Error(errOutOfMemory);
  pixels = {static_cast<Pixel*>(memory), static_cast<size_t>(size.cx * size.cy)};
  return bitmap;
}

// What `draw` leaves on a plain ground. The caller says what is opaque.
Pixels Drawn(SIZE size, Pixel ground, const std::function<void(HDC)>& draw) {
  std::span<Pixel> pixels;
  const UniqueBitmap bitmap = MakeBitmap(size, pixels);
  std::ranges::fill(pixels, ground);
  const UniqueDC dc(CreateCompatibleDC(nullptr));
  const Selected selected(dc.get(), bitmap.get());
  draw(dc.get());
  GdiFlush();
  return {size.cx, size.cy, {pixels.begin(), pixels.end()}};
}

// Clear is where the ground shows through more than half.
Pixels DrawnWithOwnMask(SIZE size, const std::function<void(HDC)>& draw) {
  Pixels pixels = Drawn(size, kBlackPixel, draw);
  const Pixels onWhite = Drawn(size, kWhitePixel, draw);
  for (size_t i = 0; i < pixels.Data.size(); ++i) {
    Pixel& pixel = pixels.Data[i];
    const int cover = kFull - std::max(onWhite.Data[i].Green - pixel.Green, 0);
    const auto unblended = [&](int part) {
      return static_cast<uint8_t>(std::min(part * kFull / cover, +kFull));
    };
    pixel = cover > kFull / 2
                ? Pixel{unblended(pixel.Blue), unblended(pixel.Green), unblended(pixel.Red), kFull}
                : Pixel{};
  }
  return pixels;
}

Pixels Masked(Pixels pixels, std::optional<COLORREF> maskColor) {
  if (maskColor == CLR_DEFAULT && !pixels.Data.empty()) maskColor = pixels.Data.front().Color();
  for (Pixel& pixel : pixels.Data) {
    pixel.Opaque = kFull;
    if (maskColor && pixel.Color() == (*maskColor & kWhitePixel.Color())) pixel = {};
  }
  return pixels;
}

Pixels PixelsOfBitmap(HBITMAP bitmap) {
  BITMAP facts{};
  GetObjectW(bitmap, sizeof facts, &facts);
  const SIZE size{facts.bmWidth, facts.bmHeight};
  if (!IsSaneSize(size)) return {};
  Pixels pixels = Filled(size, {});
  BITMAPINFO format = FormatOf(size);
  return GetDIBits(WindowDC(), bitmap, 0, size.cy, pixels.Data.data(), &format, DIB_RGB_COLORS) ? pixels
                                                                                                : Pixels{};
}

SIZE ToPixels(SIZE himetric) {
  return {RoundToEven(himetric.cx * kTwipsPerHimetric / modAPI::TwipsPerPixelX()),
          RoundToEven(himetric.cy * kTwipsPerHimetric / modAPI::TwipsPerPixelY())};
}

Pixels PixelsOfIcon(HICON icon, SIZE size) {
  if (!FitsInImageList(size)) return {};
  bool drawn = false;
  Pixels pixels = DrawnWithOwnMask(
      size, [&](HDC dc) { drawn = DrawIconEx(dc, 0, 0, icon, size.cx, size.cy, 0, nullptr, DI_NORMAL); });
  return drawn ? pixels : Pixels{};
}

Pixels PixelsOfMetafile(IPicture& picture, SIZE himetric, COLORREF ground) {
  const SIZE size = ToPixels(himetric);
  if (!IsSaneSize(size)) return {};
  const RECT bounds{0, 0, size.cx, size.cy};
  HRESULT outcome = E_FAIL;
  Pixels pixels = Drawn(size, {GetBValue(ground), GetGValue(ground), GetRValue(ground)}, [&](HDC dc) {
    outcome = picture.Render(dc, 0, 0, size.cx, size.cy, 0, himetric.cy, himetric.cx, -himetric.cy, &bounds);
  });
  return SUCCEEDED(outcome) ? pixels : Pixels{};
}

// The two bitmaps that an image list takes.
struct Planes {
  explicit Planes(const Pixels& pixels) {
    constexpr int kWordBits = 16;
    const int rowBytes = (pixels.Width + kWordBits - 1) / kWordBits * sizeof(WORD);
    std::vector<uint8_t> maskBits(rowBytes * pixels.Height);
    std::span<Pixel> colors;
    Colors = MakeBitmap({pixels.Width, pixels.Height}, colors);
    for (int y = 0, i = 0; y < pixels.Height; ++y) {
      for (int x = 0; x < pixels.Width; ++x, ++i) {
        if (const Pixel pixel = pixels.Data[i]; pixel.Opaque) {
          colors[i] = {pixel.Blue, pixel.Green, pixel.Red};
        } else {
          maskBits[y * rowBytes + x / CHAR_BIT] |= 0x80 >> x % CHAR_BIT;
        }
      }
    }
    Mask.reset(CreateBitmap(pixels.Width, pixels.Height, 1, 1, maskBits.data()));
    if (!Mask) throw Error(errOutOfMemory);
  }

  UniqueBitmap Colors;
  UniqueBitmap Mask;
};

void ReplaceImages(HIMAGELIST list, int position, const Pixels& strip) {
  const SIZE size = ImageSizeOf(list);
  for (int left = 0; left < strip.Width; left += size.cx) {
    const Planes planes(strip.Cut(left, size));
    ImageList_Replace(list, position++, planes.Colors.get(), planes.Mask.get());
  }
}

}  // namespace

Pixels Pixels::Cut(int left, SIZE size) const {
  Pixels part = Filled(size, {});
  for (int y = 0; y < std::min(Height, part.Height); ++y) {
    std::copy_n(Data.begin() + y * Width + left, std::min(Width - left, part.Width),
                part.Data.begin() + y * part.Width);
  }
  return part;
}

bool FitsInImageList(SIZE size, int count) {
  return IsSaneSize(size) && int64_t{size.cx} * size.cy * std::max(count, kImagesInNewList) <= kMaxPixels;
}

// Through a stream, for the platform would take a path for an address on the web too.
ComPtr<IPicture> LoadPictureFile(const std::wstring& path) {
  const auto bytes = ReadWholeFile(path);
  ComPtr<IStream> stream;
  ComPtr<IPicture> picture;
  if (bytes && !bytes->empty() && SUCCEEDED(CreateStreamOnHGlobal(nullptr, TRUE, &stream)) &&
      SUCCEEDED(stream->Write(bytes->data(), bytes->size(), nullptr)) &&
      SUCCEEDED(stream->Seek({}, STREAM_SEEK_SET, nullptr))) {
    OleLoadPicture(stream.Get(), bytes->size(), FALSE, IID_IPicture, &picture);
  }
  OLE_HANDLE handle = 0;
  if (picture) picture->get_Handle(&handle);
  return handle ? picture : nullptr;
}

Pixels PixelsOfPicture(IPicture& picture, SIZE iconSize, std::optional<COLORREF> maskColor) {
  SHORT type = PICTYPE_NONE;
  OLE_HANDLE handle = 0;
  SIZE himetric{};
  picture.get_Type(&type);
  picture.get_Width(&himetric.cx);
  picture.get_Height(&himetric.cy);
  picture.get_Handle(&handle);
  switch (type) {
    case PICTYPE_BITMAP:
      return Masked(PixelsOfBitmap(reinterpret_cast<HBITMAP>(handle)), maskColor);
    case PICTYPE_ICON:
      return PixelsOfIcon(reinterpret_cast<HICON>(handle),
                          iconSize.cx && iconSize.cy ? iconSize : ToPixels(himetric));
    case PICTYPE_METAFILE:
    case PICTYPE_ENHMETAFILE:
      return Masked(PixelsOfMetafile(picture, himetric, maskColor.value_or(kWhitePixel.Color())), maskColor);
    default:
      return {};
  }
}

SIZE ImageSizeOf(HIMAGELIST list) {
  int width = 0, height = 0;
  ImageList_GetIconSize(list, &width, &height);
  return {width, height};
}

Pixels PixelsOfImages(HIMAGELIST list, int first, int count) {
  const SIZE size = ImageSizeOf(list);
  if (count < 1 || !FitsInImageList(size, count)) return {};
  return DrawnWithOwnMask({size.cx * count, size.cy}, [&](HDC dc) {
    for (int i = 0; i < count; ++i) ImageList_Draw(list, first + i, dc, i * size.cx, 0, ILD_TRANSPARENT);
  });
}

// A list only grows at its end; the images are then moved to their places.
bool InsertImages(HIMAGELIST list, int position, const Pixels& strip) {
  const int oldCount = ImageList_GetImageCount(list);
  const Pixels following = PixelsOfImages(list, position, oldCount - position);
  const Planes planes(strip);
  if (ImageList_Add(list, planes.Colors.get(), planes.Mask.get()) < 0) return false;
  if (position < oldCount) {
    ReplaceImages(list, position, strip);
    ReplaceImages(list, position + ImageList_GetImageCount(list) - oldCount, following);
  }
  return true;
}

ComPtr<IPictureDisp> modAPI::PictureFromIcon(UniqueIcon icon) {
  PICTDESC description{};
  description.cbSizeofstruct = sizeof description;
  description.picType = PICTYPE_ICON;
  description.icon.hicon = icon.get();
  ComPtr<IPictureDisp> picture;
  if (SUCCEEDED(OleCreatePictureIndirect(&description, IID_IPictureDisp, TRUE, &picture))) icon.release();
  return picture;
}

}  // namespace vexo
