/*
 * Follows a FLIC's way into a GIF through ffmpeg: finding the program, reading the frame count
 * from the FLIC header, building the argument list from it and running the tool. The early tests
 * use small files made on the spot, and one runs a fake converter that records what it was given.
 * The last test writes a complete small FLC byte by byte, converts it with the ffmpeg found on the
 * search path and compares each GIF pixel with the colour computed for it.
 */
#include "convert/converter.h"

#include <gif_lib.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "convert/run_tool_captured.h"
#include "platform/file_system.h"
#include "support/temp_dir.h"

namespace orlanvex {
namespace {

namespace fs = std::filesystem;

// The graph copies the stream, builds one palette from all frames and maps the frames onto it.
// Without a reserved transparent entry all 256 places are free for colours, and without dithering
// a colour in the palette comes through unchanged.
const std::string kFilter =
    "split[a][b];[a]palettegen=reserve_transparent=0:stats_mode=full[p];[b][p]"
    "paletteuse=dither=none";

// FLIC fields are little-endian, low byte first: 0xAF12 is stored as 0x12, 0xAF. The caller must
// have sized the string already, since nothing is appended.
void Put16(std::string& bytes, std::size_t at, std::uint16_t value) {
  bytes[at] = static_cast<char>(value & 0xFF);
  bytes[at + 1] = static_cast<char>(value >> 8);
}

void Put32(std::string& bytes, std::size_t at, std::uint32_t value) {
  Put16(bytes, at, static_cast<std::uint16_t>(value & 0xFFFF));
  Put16(bytes, at + 2, static_cast<std::uint16_t>(value >> 16));
}

// The first bytes of a FLIC header: size, magic, frame count.
std::string FlicHeaderStart(std::uint16_t magic, std::uint16_t frames) {
  // The size field stays zero, so the cases that expect a count also show that the count does not
  // depend on it.
  std::string bytes(8, '\0');
  Put16(bytes, 4, magic);
  Put16(bytes, 6, frames);
  return bytes;
}

// The script is only looked for, not run. The owner's execute permission is what matters, as
// FindConverter passes over a plain file of the same name.
void MakeExecutable(const std::string& path) {
  WriteWholeFile(path, "#!/bin/sh\n");
  fs::permissions(ToFsPath(path), fs::perms::owner_all);
}

TEST(Converter, NameAndNotFoundLine) {
  EXPECT_EQ(ConverterFileName(), "ffmpeg");
  EXPECT_EQ(ConverterNotFoundLine(), "File ffmpeg not found !!! | Soubor ffmpeg nenalezen !!!");
}

// The files appear in reverse order of preference, so each new one must displace the one found
// before it. The program folder is given with its trailing slash, the search folders without one.
TEST(FindConverter, ProgramFolderFirstThenEachSearchFolderInOrder) {
  test::TempDir temp;
  const std::string program = temp.Folder() + "program/";
  const std::string first = temp.Folder() + "first";
  const std::string second = temp.Folder() + "second";
  for (const std::string& folder : {program, first, second}) ForceDirectories(folder);
  const std::string path = first + ":" + second;

  EXPECT_EQ(FindConverter(program, path), std::nullopt);
  MakeExecutable(second + "/ffmpeg");
  EXPECT_EQ(FindConverter(program, path), second + "/ffmpeg");
  MakeExecutable(first + "/ffmpeg");
  EXPECT_EQ(FindConverter(program, path), first + "/ffmpeg");
  MakeExecutable(program + "ffmpeg");
  EXPECT_EQ(FindConverter(program, path), program + "ffmpeg");
}

// Folder a holds a directory called ffmpeg and folder b a file without execute permission, so only
// c qualifies. Folder a is also passed as the program folder, which shows that the directory is
// refused there too.
TEST(FindConverter, OnlyAnExecutableRegularFileInAnAbsoluteFolderCounts) {
  test::TempDir temp;
  const std::string folder_named_so = temp.Folder() + "a";
  const std::string not_executable = temp.Folder() + "b";
  const std::string found = temp.Folder() + "c";
  ForceDirectories(folder_named_so + "/ffmpeg");
  ForceDirectories(not_executable);
  WriteWholeFile(not_executable + "/ffmpeg", "#!/bin/sh\n");
  ForceDirectories(found);
  MakeExecutable(found + "/ffmpeg");

  // Empty and relative entries would name whatever lies in the current folder.
  const std::string path = "::relative:" + folder_named_so + ":" + not_executable + ":" + found;
  EXPECT_EQ(FindConverter(folder_named_so, path), found + "/ffmpeg");
}

struct HeaderCase {
  const char* name;
  std::string bytes;
  std::optional<int> frames;
};

class FlicFrameCountCases : public testing::TestWithParam<HeaderCase> {};

TEST_P(FlicFrameCountCases, ReadsTheHeaderCountOnlyUnderAFlicMagic) {
  test::TempDir temp;
  const std::string path = temp.Folder() + "in.flc";
  WriteWholeFile(path, GetParam().bytes);
  EXPECT_EQ(FlicFrameCount(path), GetParam().frames);
}

// Seven bytes cut the count in half, and a count of zero is treated as no count. The largest case
// would turn negative if the field were read as signed, and 0x12AF is the FLC magic with its bytes
// swapped.
INSTANTIATE_TEST_SUITE_P(
    Headers, FlicFrameCountCases,
    testing::Values(HeaderCase{"fli", FlicHeaderStart(0xAF11, 16), 16},
                    HeaderCase{"flc", FlicHeaderStart(0xAF12, 43), 43},
                    HeaderCase{"largest", FlicHeaderStart(0xAF12, 0xFFFF), 65535},
                    HeaderCase{"zero_count", FlicHeaderStart(0xAF12, 0), std::nullopt},
                    HeaderCase{"other_magic", FlicHeaderStart(0x12AF, 16), std::nullopt},
                    HeaderCase{"too_short", FlicHeaderStart(0xAF12, 16).substr(0, 7), std::nullopt},
                    HeaderCase{"empty", "", std::nullopt}),
    [](const testing::TestParamInfo<HeaderCase>& info) { return std::string(info.param.name); });

TEST(FlicFrameCount, MissingFileHasNone) {
  test::TempDir temp;
  EXPECT_EQ(FlicFrameCount(temp.Folder() + "missing.flc"), std::nullopt);
}

// The count from the header becomes the -frames:v limit, which keeps the ring frame out of the
// GIF. When no count can be read the option and its value are both left out. Order matters to
// ffmpeg: -f flic stands before -i and so describes the input.
TEST(ConverterArguments, ExactOrderWithAndWithoutAFlicHeader) {
  test::TempDir temp;
  const std::string flic = temp.Folder() + "in.flc";
  const std::string gif = temp.Folder() + "temp.gif";

  WriteWholeFile(flic, FlicHeaderStart(0xAF12, 16));
  EXPECT_EQ(ConverterArguments(flic, gif),
            (std::vector<std::string>{"-nostdin", "-f", "flic", "-i", flic, "-frames:v", "16",
                                      "-filter_complex", kFilter, "-gifflags",
                                      "-offsetting-transdiff", gif}));

  WriteWholeFile(flic, "no FLIC header here");
  EXPECT_EQ(ConverterArguments(flic, gif),
            (std::vector<std::string>{"-nostdin", "-f", "flic", "-i", flic, "-filter_complex",
                                      kFilter, "-gifflags", "-offsetting-transdiff", gif}));
}

// The arguments reach the program one by one even when the FLIC path is hostile.
TEST(ConverterArguments, ArriveUnchangedForAHostilePath) {
  test::TempDir temp;
  // A file name holds no slash, so a shell would plant this in the current folder.
  const std::string planted = "orlanvex-planted-by-a-shell";
  // This is the name of a real file, written below so that its header can be read. It mixes
  // spaces, both kinds of quotes, both forms of command substitution and letters outside ASCII.
  const std::string flic = temp.Folder() + "-x \"quoted\" 'single' $(touch " + planted +
                           ") `touch " + planted + "` Žluťoučký kůň.flc";
  const std::string gif = temp.Folder() + "temp.gif";  // the fake records its arguments here
  WriteWholeFile(flic, FlicHeaderStart(0xAF12, 16));
  const std::vector<std::string> arguments = ConverterArguments(flic, gif);

  RunToolCaptured(
      std::string(ORLANVEX_FAKE_CONVERTERS) + "/record_arguments", arguments,
      [](std::string_view) {}, [] {});

  std::ifstream file(gif, std::ios::binary);
  std::vector<std::string> received;
  // The fake ends each argument with a zero byte, the one byte an argument cannot contain, so the
  // split is exact whatever the path holds.
  for (std::string argument; std::getline(file, argument, '\0');) received.push_back(argument);
  EXPECT_EQ(received, arguments);
  EXPECT_FALSE(fs::exists(planted));
}

// A small FLC by hand: a palette where index k is (3k, 3k+1, 3k+2) mod 256 (all
// distinct), `frames` full-frame copies whose pixel i of frame f is index 4f+i,
// and the ring frame back to the first at the end.
constexpr int kSide = 8;

// Each position moves on by 4 from frame to frame, so a repeated or stale frame shows at every
// pixel. With 16 frames the highest index is 15 * 4 + 63 = 123, within a byte.
std::uint8_t PixelIndex(int frame, int pixel) {
  return static_cast<std::uint8_t>(frame * 4 + pixel);
}

// The stored size includes the 6 header bytes: a picture of 64 pixels makes a chunk of 70.
std::string FlcChunk(std::uint16_t type, const std::string& data) {
  std::string chunk(6, '\0');
  Put32(chunk, 0, static_cast<std::uint32_t>(6 + data.size()));
  Put16(chunk, 4, type);
  return chunk + data;
}

// As with the chunks inside it, the size covers the frame's own 16-byte header. The header bytes
// not set here stay zero.
std::string FlcFrame(const std::vector<std::string>& chunks) {
  std::string frame(16, '\0');
  std::string body;
  for (const std::string& chunk : chunks) body += chunk;
  Put32(frame, 0, static_cast<std::uint32_t>(16 + body.size()));
  Put16(frame, 4, 0xF1FA);
  Put16(frame, 6, static_cast<std::uint16_t>(chunks.size()));
  return frame + body;
}

std::string FlcWithRingFrame(int frames) {
  std::string palette(4, '\0');  // one packet: skip 0, count 0 meaning 256
  palette[0] = 1;
  // Entry k takes bytes 3k to 3k+2, wrapped at 256: entry 100 is (44, 45, 46).
  for (int i = 0; i < 768; ++i) palette.push_back(static_cast<char>(i % 256));
  auto copy_of = [](int frame) {
    std::string pixels;
    for (int i = 0; i < kSide * kSide; ++i)
      pixels.push_back(static_cast<char>(PixelIndex(frame, i)));
    return FlcChunk(16, pixels);  // FLI_COPY
  };
  std::string body = FlcFrame({FlcChunk(4, palette), copy_of(0)});
  // This must be taken while the body holds just the first frame. That frame is 16 + 778 + 70 =
  // 864 bytes, so the second starts at 992.
  const std::size_t second_frame = 128 + body.size();
  for (int f = 1; f < frames; ++f) body += FlcFrame({copy_of(f)});
  body += FlcFrame({copy_of(0)});  // the ring frame
  std::string header(128, '\0');
  Put32(header, 0, static_cast<std::uint32_t>(128 + body.size()));
  Put16(header, 4, 0xAF12);
  // The count leaves out the ring frame: for 16 frames the file holds 17 frame chunks.
  Put16(header, 6, static_cast<std::uint16_t>(frames));
  Put16(header, 8, kSide);
  Put16(header, 10, kSide);
  Put16(header, 12, 8);    // bits per pixel
  Put32(header, 16, 70);   // milliseconds per frame
  Put32(header, 80, 128);  // first frame
  Put32(header, 84, static_cast<std::uint32_t>(second_frame));
  return header + body;
}

// The real converter keeps exactly the FLIC's frames (not the ring frame), each
// a complete picture with the FLIC's exact colours.
TEST(ConverterEndToEnd, GifHoldsEveryFlicFrameWholeWithExactColours) {
  const char* search_path = std::getenv("PATH");
  // An unset PATH gives a null pointer, which a string cannot be built from. Without ffmpeg the
  // test fails; it is not skipped.
  const std::optional<std::string> converter = FindConverter("", search_path ? search_path : "");
  ASSERT_TRUE(converter.has_value()) << ConverterNotFoundLine();
  test::TempDir temp;
  const std::string flic = temp.Folder() + "walk with ring.flc";
  const std::string gif = temp.Folder() + "temp.gif";
  constexpr int kFrames = 16;
  WriteWholeFile(flic, FlcWithRingFrame(kFrames));

  std::string log;
  RunToolCaptured(
      *converter, ConverterArguments(flic, gif), [&](std::string_view chunk) { log += chunk; },
      [] {});

  int error = 0;
  // The deleter closes the GIF on every way out, including a failed ASSERT. The images and colour
  // maps read below belong to the file and live as long as this pointer.
  const std::unique_ptr<GifFileType, void (*)(GifFileType*)> opened(
      DGifOpenFileName(gif.c_str(), &error), [](GifFileType* f) { DGifCloseFile(f, nullptr); });
  GifFileType* file = opened.get();
  ASSERT_NE(file, nullptr) << log;
  ASSERT_EQ(DGifSlurp(file), GIF_OK);
  ASSERT_EQ(file->ImageCount, kFrames);
  for (int f = 0; f < kFrames; ++f) {
    const SavedImage& image = file->SavedImages[f];
    // A GIF frame may cover just the changed part of the picture. The -gifflags argument turns
    // that off, so each image can be checked without its predecessors.
    ASSERT_EQ(image.ImageDesc.Width, kSide);
    ASSERT_EQ(image.ImageDesc.Height, kSide);
    // A frame's own colour map takes precedence over the one shared by the whole file.
    const ColorMapObject* map =
        image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : file->SColorMap;
    ASSERT_NE(map, nullptr);
    for (int i = 0; i < kSide * kSide; ++i) {
      // Colours are compared, not indices, because ffmpeg may order its palette differently. Frame
      // 15, pixel 63 has k = 123 and must be (113, 114, 115).
      const GifColorType colour = map->Colors[image.RasterBits[i]];
      const int k = PixelIndex(f, i);
      ASSERT_EQ(colour.Red, (3 * k) % 256) << "frame " << f << " pixel " << i;
      ASSERT_EQ(colour.Green, (3 * k + 1) % 256) << "frame " << f << " pixel " << i;
      ASSERT_EQ(colour.Blue, (3 * k + 2) % 256) << "frame " << f << " pixel " << i;
    }
  }
}

}  // namespace
}  // namespace orlanvex
