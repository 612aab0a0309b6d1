#include "samples/unit_animation.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace orlanvex {

namespace {

using Picture = std::vector<std::uint8_t>;

}  // namespace

Palette UnitPalette() {
  Palette palette{};
  palette[0] = kPurple;
  palette[1] = {0, 4, 2};        // shadow: green, but below the near-black limit
  palette[2] = {0, 0, 0};        // outline
  palette[3] = {255, 255, 255};  // highlight
  palette[4] = {250, 251, 252};  // near white
  palette[5] = {255, 128, 255};  // purple family with green: background all the same
  palette[6] = {200, 0, 50};     // no green: background inside the figure
  const Rgb body[] = {{40, 120, 30}, {180, 140, 90}, {90, 90, 200},   {230, 200, 40}, {7, 8, 0},
                      {120, 60, 20}, {60, 160, 160}, {248, 247, 255}, {3, 3, 3}};
  // Nine entries fill 7 to 15, right up to where the ramp starts; DrawFigure counts on this when
  // it picks 7 + direction.
  for (std::size_t i = 0; i < std::size(body); ++i) palette[7 + i] = body[i];
  for (int i = 16; i < 256; ++i) {
    palette[i] = {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i),
                  static_cast<std::uint8_t>((i * 7) & 0xFF)};
  }
  return palette;
}

namespace {

// Draws into a row-major picture it only borrows, so the vector must outlive it. Set drops points
// outside, which lets shapes hang over an edge.
struct Canvas {
  int width, height;
  Picture& pixels;
  void Set(int x, int y, std::uint8_t index) {
    if (x >= 0 && y >= 0 && x < width && y < height) pixels[y * width + x] = index;
  }
  void Ellipse(int cx, int cy, int rx, int ry, std::uint8_t index) {
    for (int y = cy - ry; y <= cy + ry; ++y) {
      for (int x = cx - rx; x <= cx + rx; ++x) {
        // A radius of 0 leaves one column or row to visit; dividing by at least 1 keeps that case
        // defined.
        const double dx = double(x - cx) / std::max(rx, 1), dy = double(y - cy) / std::max(ry, 1);
        if (dx * dx + dy * dy <= 1.0) Set(x, y, index);
      }
    }
  }
};

void DrawFigure(Canvas& canvas, int frame, int direction, int phase) {
  const int w = canvas.width, h = canvas.height;
  const int cx = w / 2 + ((direction % 3) - 1) * w / 10;
  const int cy = h / 2 + ((direction / 3) % 3 - 1) * h / 12;
  const int rx = std::max(w / 7, 2), ry = std::max(h / 4, 2);
  canvas.Ellipse(cx + 2, cy + ry, rx + 2, std::max(ry / 4, 1), 1);  // shadow on the ground
  canvas.Ellipse(cx, cy, rx + 1, ry + 1, 2);                        // outline
  canvas.Ellipse(cx, cy, rx, ry, 7 + direction % 9);                // body
  canvas.Ellipse(cx, cy - ry, std::max(rx / 2, 1), std::max(rx / 2, 1), 3 + phase % 2);  // head
  const double angle = 0.6 * phase + 0.8 * direction;  // a swinging arm
  for (int t = 0; t < rx + 3; ++t) {
    canvas.Set(cx + int(std::lround(t * std::cos(angle))),
               cy + int(std::lround(t * std::sin(angle))), t % 5 == 4 ? 5 : 6 + t % 3);
  }
  // The frame's own stamp, so no two frames are alike, in colours below 224:
  // Civilization III's unit files keep the entries from there on for the
  // game's smoke, shadows and key, which are never the figure's own.
  for (int bit = 0; bit < 8; ++bit) {
    canvas.Set(cx - 4 + bit, cy + 1, (frame >> bit) & 1 ? 16 + (frame * 13) % 208 : 15);
  }
}

}  // namespace

std::vector<std::vector<std::uint8_t>> DrawUnitFrames(int width, int height, int frame_count) {
  // 20 frames make blocks of 2: frames 0 to 15 fill the eight directions, and the last four are
  // drawn as direction 7 too.
  const int block = std::max(frame_count / 8, 1);
  std::vector<Picture> frames;
  for (int f = 0; f < frame_count; ++f) {
    Picture pixels(static_cast<std::size_t>(width) * height, 0);
    Canvas canvas{width, height, pixels};
    DrawFigure(canvas, f, std::min(f / block, 7), f % block);
    frames.push_back(std::move(pixels));
  }
  return frames;
}

test::FlicSpec UnitFlic(int width, int height, int frame_count, bool ring_frame) {
  test::FlicSpec spec;
  spec.width = width;
  spec.height = height;
  spec.palette = UnitPalette();
  spec.frames = DrawUnitFrames(width, height, frame_count);
  spec.ring_frame = ring_frame;
  return spec;
}

test::FlicSpec Civ3UnitFlic(int width, int height, int directions, int frames_per_direction) {
  test::FlicSpec spec = UnitFlic(width, height, directions * frames_per_direction);
  test::Civ3Header civ3;
  civ3.directions = static_cast<std::uint16_t>(directions);
  civ3.frames_per_direction = static_cast<std::uint16_t>(frames_per_direction);
  civ3.direction_mask = static_cast<std::uint16_t>((1u << directions) - 1);
  spec.civ3 = civ3;
  spec.direction_rings = true;
  return spec;
}

test::FlicSpec FadingUnitFlic(int width, int height, int frame_count, bool ring_frame) {
  test::FlicSpec spec = UnitFlic(width, height, frame_count, ring_frame);
  for (auto& frame : spec.frames) {  // a stripe along the bottom shows the whole ramp
    // Entries 16 to 255 need 240 columns; a width of 96 shows 16 to 111.
    for (int x = 0; x < width; ++x) frame[(height - 1) * width + x] = 16 + x % 240;
  }
  for (int f = 0; f < frame_count; ++f) {
    // Each frame scales the original palette, so rounding doesn't add up: over 4 frames a 200
    // becomes 200, 150, 100 and 50.
    Palette palette = spec.palette;
    for (int i = 1; i < 256; ++i) {  // everything darkens but the purple field
      Rgb& c = palette[i];
      c = {static_cast<std::uint8_t>(c.r * (frame_count - f) / frame_count),
           static_cast<std::uint8_t>(c.g * (frame_count - f) / frame_count),
           static_cast<std::uint8_t>(c.b * (frame_count - f) / frame_count)};
    }
    spec.frame_palettes.push_back(palette);
  }
  return spec;
}

}  // namespace orlanvex
