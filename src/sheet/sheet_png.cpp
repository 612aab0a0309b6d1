#include "sheet/sheet_png.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <utility>

#include "platform/error.h"
#include "platform/file_system.h"
#include "run/work_budget.h"

namespace orlanvex {

namespace {

// A band's pixels (1302 x 64 on a whole run's sheet: 83 KB of indices) stay
// in the worker's cache while it draws them and lays them into the image
// data.
constexpr int kBandLines = 64;

// Draws the band of lines lines from line top into rows, as the image data
// holds them; false when a pixel's colour is not in the palette. Each worker
// has its own, with its own room to draw in.
using BandDrawer = std::function<bool(int top, int lines, std::span<std::uint8_t> rows)>;

// The file in format, its bands drawn side by side by the drawers make_drawer
// makes on the calling thread, which holds a turn of budget, and a helper
// for each turn free when it starts, then compressed whole; nothing when the
// sheet held a colour the palette lacks, which stops every drawer. Drawn by
// the calling thread alone (a pack's sheet, while the pool's workers hold
// the other turns), each band is compressed as soon as it is drawn, while
// it is still in the cache, and only a band is held.
std::optional<std::vector<std::uint8_t>> EncodeBands(const PngFormat& format,
                                                     const std::function<BandDrawer()>& make_drawer,
                                                     WorkBudget& budget) {
  const int height = format.height;
  const std::size_t row_bytes = PngRowBytes(format);
  const int bands = (height + kBandLines - 1) / kBandLines;
  std::vector<WorkBudget::Turn> turns;
  while (static_cast<int>(turns.size()) + 1 < bands) {
    WorkBudget::Turn turn = budget.TryTake();
    if (!turn.Held()) break;
    turns.push_back(std::move(turn));
  }
  PngRowsStream file(format);
  // Every byte is drawn: nothing clears the rows first.
  const std::size_t size =
      row_bytes * static_cast<std::size_t>(turns.empty() ? kBandLines : height);
  const auto rows = std::make_unique_for_overwrite<std::uint8_t[]>(size);
  if (turns.empty()) {
    const BandDrawer draw = make_drawer();
    for (int top = 0; top < height; top += kBandLines) {
      const std::span<std::uint8_t> band(
          rows.get(), static_cast<std::size_t>(std::min(kBandLines, height - top)) * row_bytes);
      if (!draw(top, static_cast<int>(band.size() / row_bytes), band)) return std::nullopt;
      file.Put(band);
    }
    return file.File();
  }
  std::atomic<int> next_band{0};
  std::atomic<bool> missing{false};
  const auto draw_bands = [&] {
    const BandDrawer draw = make_drawer();
    for (int top; !missing && (top = next_band.fetch_add(1) * kBandLines) < height;) {
      const int lines = std::min(kBandLines, height - top);
      const std::span<std::uint8_t> band(rows.get() + static_cast<std::size_t>(top) * row_bytes,
                                         static_cast<std::size_t>(lines) * row_bytes);
      if (!draw(top, lines, band)) missing = true;
    }
  };
  {
    std::vector<std::jthread> helpers;
    for (WorkBudget::Turn& turn : turns) {
      helpers.emplace_back([&draw_bands, turn = std::move(turn)] { draw_bands(); });
    }
    draw_bands();
  }
  if (missing) return std::nullopt;
  file.Put({rows.get(), size});
  return file.File();
}

// The sprites' colours, counted by the rows the calling thread and a helper
// for each free turn of budget take in turn, then the sheet's own.
ColourTable SheetColours(const SpriteSheet& sheet, WorkBudget& budget) {
  std::vector<WorkBudget::Turn> turns;
  while (turns.size() + 1 < sheet.sprites.size()) {
    WorkBudget::Turn turn = budget.TryTake();
    if (!turn.Held()) break;
    turns.push_back(std::move(turn));
  }
  std::vector<ColourTable> parts(turns.size() + 1);
  const auto look = [&sheet, &parts](std::size_t part) {
    for (std::size_t r = part; r < sheet.sprites.size(); r += parts.size()) {
      for (const Surface32& sprite : sheet.sprites[r]) {
        if (!parts[part].Add(sprite.Pixels())) return;
      }
    }
  };
  {
    std::vector<std::jthread> workers;
    for (std::size_t part = 1; part < parts.size(); ++part) workers.emplace_back(look, part);
    look(0);
  }
  ColourTable colours;
  for (const ColourTable& part : parts) colours.Add(part);
  colours.Add(kSheetOwnColours);
  return colours;
}

// The sheet's own colours are all opaque: its sprites decide.
PngColour SamplesOf(const SpriteSheet& sheet) {
  std::vector<std::span<const Argb>> parts;
  for (const auto& row : sheet.sprites) {
    for (const Surface32& sprite : row) parts.push_back(sprite.Pixels());
  }
  return PngSamplesOf(parts);
}

// The file of sheet in format: drawn in ARGB, then stored as format says.
std::optional<std::vector<std::uint8_t>> EncodeArgb(const SpriteSheet& sheet,
                                                    const PngFormat& format,
                                                    const ColourTable* colours,
                                                    WorkBudget& budget) {
  return EncodeBands(
      format,
      [&sheet, &format, colours] {
        return [&sheet, &format, colours, pixels = Surface32()](
                   int top, int lines, std::span<std::uint8_t> rows) mutable {
          if (pixels.Width() != format.width || pixels.Height() != lines) {
            pixels.SetSize(format.width, lines);
          }
          RenderSpriteSheetRows(sheet, top, pixels);
          return PutPngRows(pixels, format, colours, rows);
        };
      },
      budget);
}

}  // namespace

std::vector<std::uint8_t> EncodeSheetPng(const SpriteSheet& sheet, WorkBudget& budget) {
  const int width = sheet.layout.width, height = sheet.layout.height;
  const ColourTable colours = SheetColours(sheet, budget);
  if (colours.Usable()) {
    const PngFormat indexed{width, height, PngColour::kIndexed, colours.Palette()};
    if (auto file = EncodeArgb(sheet, indexed, &colours, budget)) return std::move(*file);
  }
  const PngFormat samples{width, height, SamplesOf(sheet), {}};
  return *EncodeArgb(sheet, samples, nullptr, budget);
}

std::vector<std::uint8_t> EncodeSheetPng(const IndexedSpriteSheet& sheet, WorkBudget& budget) {
  const PngFormat format{sheet.layout.width, sheet.layout.height, PngColour::kIndexed,
                         sheet.palette};
  const auto make_drawer = [&sheet, &format] {
    return [&sheet, &format, pixels = Surface8()](int top, int lines,
                                                  std::span<std::uint8_t> rows) mutable {
      if (pixels.Width() != format.width || pixels.Height() != lines) {
        pixels.SetSize(format.width, lines);
      }
      RenderSpriteSheetRows(sheet, top, pixels);
      PutPngRows(pixels, rows);
      return true;
    };
  };
  return *EncodeBands(format, make_drawer, budget);
}

template <class Sheet>
std::vector<std::uint8_t> EncodeOnThreads(const Sheet& sheet, int threads) {
  WorkBudget budget(threads);
  const WorkBudget::Turn own = budget.Take();
  return EncodeSheetPng(sheet, budget);
}

std::vector<std::uint8_t> EncodeSheetPng(const SpriteSheet& sheet, int threads) {
  return EncodeOnThreads(sheet, threads);
}

std::vector<std::uint8_t> EncodeSheetPng(const IndexedSpriteSheet& sheet, int threads) {
  return EncodeOnThreads(sheet, threads);
}

namespace {

template <class Sheet>
void WriteNamed(const std::string& path, const Sheet& sheet, WorkBudget& budget) {
  std::vector<std::uint8_t> file;
  try {
    file = EncodeSheetPng(sheet, budget);
  } catch (const Error& error) {
    throw Error(path + ": " + error.what());
  }
  WriteWholeFile(path, std::string(file.begin(), file.end()));
}

}  // namespace

void WriteSheetPng(const std::string& path, const UnitReport& unit, SheetSprites sprites,
                   WorkBudget& budget) {
  if (const auto indexed = LoadIndexedSpriteSheet(unit, std::move(sprites))) {
    WriteNamed(path, *indexed, budget);
  } else {
    WriteNamed(path, LoadSpriteSheet(unit), budget);
  }
}

void WriteSheetPng(const std::string& path, const UnitReport& unit, SheetSprites sprites,
                   int threads) {
  WorkBudget budget(threads);
  const WorkBudget::Turn own = budget.Take();
  WriteSheetPng(path, unit, std::move(sprites), budget);
}

}  // namespace orlanvex
