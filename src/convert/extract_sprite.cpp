#include "convert/extract_sprite.h"

#include "convert/sprite_colours.h"
#include "convert/sprite_passes.h"
#include "image/bmp_writer.h"

namespace orlanvex {

namespace {

// The frame's picture with every pixel opaque; an item without an image
// gives an empty surface, which has no green and so no box.
Surface32 FrameSurface(const GifFrame& frame) {
  Surface32 surface;
  if (frame.HasImage()) surface.AssignIndexed(frame.Bitmap());
  return surface;
}

// The frame cut to its pixels with green. A frame without any (a faded-out
// last frame of a death animation, a trailing item without an image) still
// gives a sprite, so every direction keeps its frame count.
Surface32 CutSprite(const Surface32& frame_surface) {
  const GreenBox box = FindGreenBox(frame_surface);
  if (!box.found) return EmptyFrameSprite();
  return CropToBox(frame_surface, box);
}

int FinishSprite(Surface32 sprite, const SpriteIndices* indices, const std::string& sprite_path,
                 const ConvertSetup& setup, ConvertHost& host) {
  BackgroundToBlack(sprite);
  if (setup.near_black) LiftNearBlackLowerNearWhite(sprite);
  if (setup.preview) setup.preview(sprite, indices);
  host.PumpEvents();
  WriteSpriteFile(sprite_path, sprite);
  return sprite.Width();
}

// The colour each entry of colours stands for in a finished sprite:
// FinishSprite's passes made on the palette instead of the pixels.
IndexColours FinishedColours(const Palette& colours, const ConvertSetup& setup) {
  IndexColours finished;
  for (std::size_t i = 0; i < finished.size(); ++i) {
    finished[i] = BackgroundToBlack(MakeArgb(colours[i].r, colours[i].g, colours[i].b));
    if (setup.near_black) finished[i] = LiftNearBlackLowerNearWhite(finished[i]);
  }
  return finished;
}

}  // namespace

int ExtractSprite(const GifImage& gif, std::size_t frame_index, const std::string& sprite_path,
                  const ConvertSetup& setup, ConvertHost& host) {
  return FinishSprite(CutSprite(FrameSurface(gif.Frame(frame_index))), nullptr, sprite_path, setup,
                      host);
}

int ExtractSprite(const GifImage& gif, std::size_t frame_index, const Surface8& own_frame,
                  const Palette& colours, const std::string& sprite_path, const ConvertSetup& setup,
                  ConvertHost& host) {
  Surface32 surface = FrameSurface(gif.Frame(frame_index));
  RecolourAsIndexed(surface, own_frame, colours);
  return FinishSprite(CutSprite(surface), nullptr, sprite_path, setup, host);
}

int ExtractSprite(const Surface8& frame, const Palette& colours, const std::string& sprite_path,
                  const ConvertSetup& setup, ConvertHost& host) {
  const GreenBox box = FindGreenBox(frame, colours);
  if (!box.found) return FinishSprite(EmptyFrameSprite(), nullptr, sprite_path, setup, host);
  if (!setup.preview) {
    return FinishSprite(CropToBox(frame, colours, box), nullptr, sprite_path, setup, host);
  }
  // A preview that keeps the sprite takes it as indices: a byte a pixel.
  const Surface8 indices = CropToBoxIndices(frame, box);
  const IndexColours finished = FinishedColours(colours, setup);
  const SpriteIndices cut{indices, finished};
  return FinishSprite(CropToBox(frame, colours, box), &cut, sprite_path, setup, host);
}

int ExtractSprite(const Surface8& frame, const std::string& sprite_path, const ConvertSetup& setup,
                  ConvertHost& host) {
  return ExtractSprite(frame, frame.Colours(), sprite_path, setup, host);
}

}  // namespace orlanvex
