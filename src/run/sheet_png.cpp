#include "run/sheet_png.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "platform/heap_reuse.h"

namespace orlanvex {

namespace {

// A band's pixels (1302 x 64 on a whole run's sheet: 333 KB) stay in the
// worker's cache from drawing to conversion.
constexpr int kBandLines = 64;

// Draws bands in turn until none is left, or until a band held a pixel that
// is not opaque and samples have no alpha.
void DrawBands(const SpriteSheet& sheet, PngSamples& samples, std::atomic<int>& next_band,
               std::atomic<bool>& opaque) {
  Surface32 band;
  for (int b = next_band++; b * kBandLines < samples.Height() && opaque; b = next_band++) {
    const int top = b * kBandLines;
    const int lines = std::min(kBandLines, samples.Height() - top);
    if (band.Width() != samples.Width() || band.Height() != lines) {
      band.SetSize(samples.Width(), lines);
    }
    RenderSpriteSheetRows(sheet, top, band);
    if (!samples.PutRows(band, top)) opaque = false;
  }
}

bool FillSamples(const SpriteSheet& sheet, PngSamples& samples, int threads) {
  std::atomic<int> next_band = 0;
  std::atomic<bool> opaque = true;
  const int bands = (samples.Height() + kBandLines - 1) / kBandLines;
  std::vector<std::jthread> workers;
  for (int i = 1; i < std::min(threads, bands); ++i) {
    workers.emplace_back([&] { DrawBands(sheet, samples, next_band, opaque); });
  }
  DrawBands(sheet, samples, next_band, opaque);
  workers.clear();  // joins them
  return opaque;
}

}  // namespace

PngSamples SheetPngSamples(const SpriteSheet& sheet, int threads) {
  // The sheet's own colours are opaque, so only a sprite file can bring
  // alpha; the sprites a run writes never do, and a sheet is drawn again
  // with alpha only when one did.
  PngSamples samples(sheet.layout.width, sheet.layout.height, kPngRgb);
  if (FillSamples(sheet, samples, threads)) return samples;
  PngSamples with_alpha(sheet.layout.width, sheet.layout.height, kPngRgba);
  FillSamples(sheet, with_alpha, threads);
  return with_alpha;
}

void WriteSheetPng(const std::string& path, SpriteSheet sheet, int threads) {
  const PngSamples samples = SheetPngSamples(sheet, threads);
  sheet = {};
  ReturnFreedMemory();  // the sprites' pages, before the encoder maps its own
  WritePngFile(path, samples);
}

}  // namespace orlanvex
