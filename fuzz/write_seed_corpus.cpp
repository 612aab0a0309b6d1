// Writes the fuzz target's seed corpus with the tests' GIF fixture writer: one small
// file per shape the reader knows (interlacing, local and global tables,
// transparency, comments, zero sizes, cut and short data, a full LZW table),
// so fuzzing starts from inputs that already reach every block type.
#include <cstdint>
#include <exception>
#include <iostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/error.h"
#include "platform/file_system.h"
#include "support/gif_fixture.h"

namespace {

using orlanvex::Rgb;
using orlanvex::test::GifFixture;
using orlanvex::test::GifFixtureFrame;
using orlanvex::test::SolidFrame;

std::vector<Rgb> Ramp(int entries, int shift) {
  std::vector<Rgb> table;
  for (int i = 0; i < entries; ++i) {
    const auto v = static_cast<std::uint8_t>(i * 255 / (entries > 1 ? entries - 1 : 1));
    table.push_back({v, static_cast<std::uint8_t>(v + shift), static_cast<std::uint8_t>(255 - v)});
  }
  return table;
}

// Runs of one index broken by noise: repeats grow the LZW table, noise keeps
// it from collapsing into a handful of codes.
GifFixtureFrame PatternFrame(int width, int height, int colours, unsigned seed) {
  GifFixtureFrame frame = SolidFrame(width, height, 0);
  std::mt19937 rng(seed);
  for (std::size_t i = 0; i < frame.indices.size(); ++i) {
    frame.indices[i] =
        static_cast<std::uint8_t>(rng() % 4 == 0 ? rng() % colours : i / 7 % colours);
  }
  return frame;
}

GifFixture Screen(int width, int height, std::vector<Rgb> global_table = {}) {
  GifFixture spec;
  spec.screen_width = width;
  spec.screen_height = height;
  spec.global_table = std::move(global_table);
  return spec;
}

std::vector<std::pair<std::string, GifFixture>> Seeds() {
  std::vector<std::pair<std::string, GifFixture>> seeds;

  GifFixture plain = Screen(16, 8, Ramp(16, 0));
  plain.frames = {PatternFrame(16, 8, 16, 1)};
  seeds.emplace_back("plain_global_table", plain);

  GifFixture interlaced = Screen(20, 19, Ramp(8, 3));
  interlaced.frames = {PatternFrame(20, 19, 8, 2), PatternFrame(20, 19, 8, 3)};
  interlaced.frames[0].interlaced = true;
  interlaced.frames[1].interlaced = true;
  interlaced.frames[1].transparent_index = 5;
  interlaced.netscape_loop = true;
  interlaced.comment_after_last_image = true;
  seeds.emplace_back("interlaced_transparent_comment", interlaced);

  // Frame 1 has no table and borrows frame 0's local one.
  GifFixture local = Screen(12, 12);
  local.frames = {PatternFrame(12, 12, 16, 4), PatternFrame(12, 12, 16, 5),
                  SolidFrame(6, 3, 2, Ramp(4, 9))};
  local.frames[0].local_table = Ramp(16, 1);
  seeds.emplace_back("local_tables", local);

  GifFixture no_table = Screen(8, 8);
  no_table.frames = {PatternFrame(8, 8, 4, 6)};
  seeds.emplace_back("no_table", no_table);

  GifFixture zero_sizes = Screen(9, 5, Ramp(4, 2));
  GifFixtureFrame zero_width = PatternFrame(9, 5, 4, 7);
  zero_width.width = 0;
  zero_sizes.frames = {zero_width, SolidFrame(0, 0, 1)};
  zero_sizes.frames[1].indices.clear();
  seeds.emplace_back("zero_frame_sizes", zero_sizes);

  GifFixture zero_screen = Screen(0, 0, Ramp(2, 0));
  zero_screen.frames = {SolidFrame(0, 0, 0)};
  seeds.emplace_back("zero_screen", zero_screen);

  GifFixture cut = Screen(24, 10, Ramp(16, 4));
  cut.frames = {PatternFrame(24, 10, 16, 8), PatternFrame(24, 10, 16, 9)};
  cut.frames[1].cut_data_after = 40;
  seeds.emplace_back("cut_data", cut);

  GifFixture short_data = Screen(10, 10, Ramp(4, 5));
  short_data.frames = {PatternFrame(10, 10, 4, 10)};
  short_data.frames[0].encode_only = 37;
  short_data.frames[0].transparent_index = 2;
  short_data.trailer = false;
  seeds.emplace_back("short_data_no_trailer", short_data);

  // Enough codes at the widest size to fill the table and restart it.
  GifFixture full_table = Screen(96, 96, Ramp(256, 7));
  full_table.frames = {PatternFrame(96, 96, 256, 11)};
  seeds.emplace_back("full_lzw_table", full_table);

  GifFixture two_colours = Screen(17, 3, Ramp(2, 0));
  two_colours.frames = {PatternFrame(17, 3, 2, 12)};
  two_colours.frames[0].min_code_size = 1;
  seeds.emplace_back("code_size_1", two_colours);

  GifFixture mixed = Screen(30, 20, Ramp(32, 6));
  mixed.frames = {PatternFrame(30, 20, 32, 13), PatternFrame(5, 4, 32, 14),
                  PatternFrame(1, 1, 2, 15), PatternFrame(30, 1, 32, 16)};
  mixed.frames[1].left = 3;
  mixed.frames[1].top = 2;
  mixed.frames[2].interlaced = true;
  mixed.frames[3].local_table = Ramp(64, 2);
  seeds.emplace_back("frames_of_many_sizes", mixed);

  GifFixture comment_only = Screen(4, 4, Ramp(2, 0));
  comment_only.comment_after_last_image = true;
  seeds.emplace_back("comment_without_image", comment_only);

  return seeds;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: " << argv[0] << " OUTPUT_FOLDER\n";
    return 2;
  }
  const std::string folder = argv[1];
  try {
    if (!orlanvex::ForceDirectories(folder)) throw orlanvex::Error(folder + ": cannot create");
    for (const auto& [name, spec] : Seeds()) {
      orlanvex::test::WriteGifFixture(folder + orlanvex::kPathSeparator + name + ".gif", spec);
    }
  } catch (const std::exception& e) {
    std::cerr << e.what() << '\n';
    return 1;
  }
  return 0;
}
