// The band of a toolbox group, and the header that stands over a hosted control.

#include "render/painters/Painters.h"

namespace vexo {
namespace {

constexpr int kImageGap = 3;

void PaintBandFrame(const PaintValues& p) {
  const Rect& band = p.Content;
  if (!p.Hot && !p.SelectedLook) {
    modAPI::FrameRectColor(p.DC, band, kButtonShadow);
    modAPI::FillRectColor(p.DC, band.WithHeight(1).TrimRight(1), kButtonFace);
    return;
  }
  modAPI::FrameRectColor(p.DC, band, kButtonHighlight);
  if (p.Pressed) {
    modAPI::DrawEdgeRect(p.DC, band.Grow(-1, -1), BDR_SUNKENINNER, BF_TOPLEFT);
  } else {
    modAPI::DrawEdgeRect(p.DC, band, BDR_RAISEDOUTER, BF_BOTTOMRIGHT);
  }
}

struct Title {
  Rect Image;
  Rect Caption;
};

// Reads upwards, so it starts at the bottom.
Title UprightTitle(const PaintValues& p, const Rect& room) {
  const Rect images = room.TrimRight(2);
  if (p.Alignment == alRightJustify)
    return {images.WithHeight(p.ImageWidth - 1), room.TrimTop(p.ImageWidth + kImageGap)};

  const int captionWidth = p.Item.CachedCaptionWidth();
  const int length = p.ImageHeight + kImageGap + captionWidth;
  if (p.Alignment == alCenter && length < room.Height()) {
    const Rect image = images.Centered(images.Width(), length).Bottommost(p.ImageHeight);
    return {image, room.WithBottom(image.top - kImageGap).Bottommost(captionWidth + kImageGap)};
  }
  const int size = p.Alignment == alCenter ? p.ImageHeight : p.ImageWidth;
  return {images.Bottommost(size - 1), room.TrimBottom(size + kImageGap)};
}

Title LevelTitle(const PaintValues& p, const Rect& room) {
  const Rect images = room.TrimTop(2);
  if (p.Alignment == alRightJustify)
    return {images.Rightmost(p.ImageWidth + 1), room.TrimRight(p.ImageWidth + kImageGap)};

  const int captionWidth = p.Item.CachedCaptionWidth();
  const int length = p.ImageWidth + kImageGap + captionWidth;
  if (p.Alignment == alCenter && length < room.Width()) {
    const Rect image = images.Centered(length, images.Height()).WithWidth(p.ImageWidth);
    return {image, room.WithLeft(image.right + kImageGap).WithWidth(captionWidth)};
  }
  return {images.WithWidth(p.ImageWidth + 1), room.TrimLeft(p.ImageWidth + kImageGap)};
}

void PaintTitle(const PaintValues& p, const Rect& header, bool level) {
  Rect caption = header.Inset(level ? Margins{2, 2, 4, 3} : Margins{2, 2, 2, 5});
  if (p.Item.ShowImage()) {
    const Title title = level ? LevelTitle(p, caption) : UprightTitle(p, caption);
    p.DrawImage(title.Image);
    caption = title.Caption;
  }
  p.DrawText(p.Item.Caption(), caption, p.AlignmentFlags() | FlagIf(!level, tfRotate90));
}

}  // namespace

void PaintToolboxGroup(const PaintValues& p) {
  p.Fill(p.Content);
  PaintBandFrame(p);

  Rect text = p.Content.Inset(5, 0);
  if (p.Item.ShowImage()) {
    p.DrawImage(text.WithWidth(p.ImageWidth));
    text = text.TrimLeft(p.ImageWidth + 2);
  }
  // Embossed text would vanish on the dark band.
  const OleColor color = p.DisabledLook ? kButtonFace : p.ForeColor;
  if (!modAPI::DrawText(p.DC, p.Item.Caption(), text, color, p.Flags & ~tfDisabled))
    p.Item.Rects().CaptionTip = text;
  modAPI::DrawChevron(p.DC, p.Content.Rightmost(14), !p.Item.Expanded(), color);
}

void PaintHeaderGroup(const PaintValues& p) {
  const bool level = p.Item.IsVerticalFlow();
  const int imageSize = level ? p.ImageHeight : p.ImageWidth;
  const int thickness = std::max({18, p.LineHeight + 4, p.Item.HasImage() ? imageSize + 4 : 0});
  const Rect header = level ? p.Content.WithHeight(thickness) : p.Content.WithWidth(thickness);
  const Rect body = level ? p.Content.WithTop(header.bottom) : p.Content.WithLeft(header.right);

  p.Fill(header);
  if (p.Pressed) {
    modAPI::DrawEdgeRect(p.DC, header, BDR_SUNKENOUTER);
  } else {
    modAPI::DrawEtchedFrame(p.DC, header, kButtonFrame, edLeftRightTopBottom);
  }
  PaintTitle(p, p.Pressed ? header.Offset(1, 1) : header, level);
  if (p.Item.Expanded() && !body.IsEmpty()) p.PlaceHostedControl(body);
}

}  // namespace vexo
