/*
 * Checks the steps that lead to a conversion: finding the ffmpeg program, reading a frame count
 * from a FLIC header, building the argument list and running the program with it. The search tests
 * plant files, folders and links in a temporary folder, and the argument tests write just enough
 * of a header to give a count. One test passes the arguments to a fake program that records them.
 * The last runs the real converter and reads its GIF back with giflib, so it needs ffmpeg on PATH.
 */
#include "convert/ffmpeg_program.h"
#include "convert/ffmpeg_arguments.h"

#include <gtest/gtest.h>

#include <functional>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "convert/run_tool_captured.h"
#include "platform/file_system.h"
#include "support/converter_arguments_of_file.h"
#include "support/flic_writer.h"
#include "support/giflib_gif.h"
#include "support/temp_dir.h"

namespace orlanvex::test {
namespace {

namespace fs = std::filesystem;

// One copy of the frames feeds palettegen and the other is drawn with the finished palette.
// reserve_transparent=0 leaves all 256 entries for colours, and dither=none keeps paletteuse from
// mixing neighbouring colours, so a FLIC with up to 256 colours can come through exactly.
const std::string kFilter =
    "format=rgb24,split[a][b];[a]palettegen=reserve_transparent=0:stats_mode=full[p];[b][p]"
    "paletteuse=dither=none";

// Writes the low byte first, as FLIC files store numbers: 0xAF12 becomes 12 AF. Both at and at + 1
// must already lie inside bytes.
void Put16(std::string& bytes, std::size_t at, std::uint16_t value) {
  bytes[at] = static_cast<char>(value & 0xFF);
  bytes[at + 1] = static_cast<char>(value >> 8);
}

// The first bytes of a FLIC header: size, magic, frame count.
std::string FlicHeaderStart(std::uint16_t magic, std::uint16_t frames) {
  // The four size bytes stay zero; magic fills bytes 4 and 5, the frame count bytes 6 and 7.
  std::string bytes(8, '\0');
  Put16(bytes, 4, magic);
  Put16(bytes, 6, frames);
  return bytes;
}

// The search tests never run this script. They need only a regular file with the execute
// permission, which WriteWholeFile alone is not relied on to set.
void MakeExecutable(const std::string& path) {
  WriteWholeFile(path, "#!/bin/sh\n");
  fs::permissions(ToFsPath(path), fs::perms::owner_all);
}

TEST(Converter, NameAndNotFoundLine) {
  EXPECT_EQ(ConverterFileName(), "ffmpeg");
  EXPECT_EQ(ConverterNotFoundLine(), "File ffmpeg not found !!! | Soubor ffmpeg nenalezen !!!");
}

// On Debian the line names the package and its install command first, then
// where else the program may go; the folder is given with or without its slash.
TEST(Converter, HintNamesTheDebianPackageAndWhereElseToPutIt) {
  const std::string line =
      "Install the package ffmpeg (apt install ffmpeg), or put ffmpeg beside the program, in "
      "/opt/orlanvex/, or in a folder on PATH; get it from https://ffmpeg.org/download.html | "
      "Nainstalujte balíček ffmpeg (apt install ffmpeg), nebo dejte ffmpeg vedle "
      "programu, do /opt/orlanvex/, nebo do složky v PATH; ke stažení je na "
      "https://ffmpeg.org/download.html";
  EXPECT_EQ(ConverterHintLine("/opt/orlanvex/"), line);
  EXPECT_EQ(ConverterHintLine("/opt/orlanvex"), line);
}

// Programs appear in the order second, first, program folder, so each new one must win over those
// already there. The program folder is passed with its slash and the search folders without, and
// both forms must join correctly to the file name.
TEST(FindConverter, ProgramFolderFirstThenEachSearchFolderInOrder) {
  TempDir temp;
  const std::string program = temp.Folder() + "program/";
  const std::string first = temp.Folder() + "first";
  const std::string second = temp.Folder() + "second";
  for (const std::string& folder : {program, first, second}) ForceDirectories(folder);
  const std::string path = first + ":" + second;

  // All three folders exist but are empty, so an existing folder alone is no match.
  EXPECT_EQ(FindConverter(program, path), std::nullopt);
  MakeExecutable(second + "/ffmpeg");
  EXPECT_EQ(FindConverter(program, path), second + "/ffmpeg");
  MakeExecutable(first + "/ffmpeg");
  EXPECT_EQ(FindConverter(program, path), first + "/ffmpeg");
  MakeExecutable(program + "ffmpeg");
  EXPECT_EQ(FindConverter(program, path), program + "ffmpeg");
}

// Each entry that must be refused stands before the good one, so accepting any of them would
// return the wrong path. The folder named ffmpeg is also passed as the program folder, which tests
// the same rule there.
TEST(FindConverter, OnlyAnExecutableRegularFileInAnAbsoluteFolderCounts) {
  TempDir temp;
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

// Links on the search path: one to a program counts (as the shell would
// run it), one to a folder or to nothing does not.
TEST(FindConverter, LinksCountOnlyWhenTheyLeadToAProgram) {
  TempDir temp;
  const std::string real = temp.Folder() + "real";
  ForceDirectories(real);
  MakeExecutable(real + "/ffmpeg");
  // Each case names a folder and makes one link called ffmpeg inside it. The folder must exist
  // before make runs.
  const std::pair<std::string, std::function<void(const fs::path&)>> cases[] = {
      {"to_program", [&](const fs::path& p) { fs::create_symlink(real + "/ffmpeg", p); }},
      {"to_folder", [&](const fs::path& p) { fs::create_directory_symlink(real, p); }},
      {"dangling", [&](const fs::path& p) { fs::create_symlink(real + "/gone", p); }},
  };
  for (const auto& [name, make] : cases) {
    const std::string folder = temp.Folder() + name;
    ForceDirectories(folder);
    make(ToFsPath(folder + "/ffmpeg"));
  }
  // The two useless links come first, alone and then followed by the good one, so the search must
  // pass over them and go on.
  const std::string broken = temp.Folder() + "to_folder:" + temp.Folder() + "dangling";
  EXPECT_EQ(FindConverter("", broken), std::nullopt);
  // The result is the path of the link itself, not of the program it leads to.
  EXPECT_EQ(FindConverter("", broken + ":" + temp.Folder() + "to_program"),
            temp.Folder() + "to_program/ffmpeg");
}

// The frames field is empty where no usable count can be read, which includes a count of zero.
struct HeaderCase {
  const char* name;
  std::string bytes;
  std::optional<int> frames;
};

class FlicFrameCountCases : public testing::TestWithParam<HeaderCase> {};

TEST_P(FlicFrameCountCases, ReadsTheHeaderCountOnlyUnderAFlicMagic) {
  const std::string& bytes = GetParam().bytes;
  // The bytes are held as chars, which may be negative; converting each to uint8_t restores its
  // value, such as 0xAF.
  EXPECT_EQ(FlicFrameCount(std::vector<std::uint8_t>(bytes.begin(), bytes.end())),
            GetParam().frames);
}

// 65535 would come out as -1 if the count were read as signed. 0x12AF is the FLC magic with its
// bytes swapped. Seven bytes cut off the high half of the count, so even a correct magic gives
// nothing.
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

TEST(ConverterArguments, ExactOrderWithAndWithoutAFlicHeader) {
  TempDir temp;
  const std::string flic = temp.Folder() + "in.flc";
  const std::string gif = temp.Folder() + "temp.gif";

  // Eight bytes of header are enough for the count of 16, though no frames follow.
  WriteWholeFile(flic, FlicHeaderStart(0xAF12, 16));
  // Order matters to ffmpeg: options before -i apply to the input, and those after it to the
  // output. -offsetting-transdiff turns off cropping to the changed area and transparent unchanged
  // pixels, so each GIF frame is stored whole.
  EXPECT_EQ(ConverterArgumentsOfFile(flic, gif),
            (std::vector<std::string>{"-hide_banner", "-loglevel", "warning", "-nostdin", "-f",
                                      "flic", "-i", flic, "-frames:v", "16", "-filter_complex",
                                      kFilter, "-gifflags", "-offsetting-transdiff", gif}));

  // Without a FLIC magic, -frames:v and its number are both left out and the rest stays the same.
  WriteWholeFile(flic, "no FLIC header here");
  EXPECT_EQ(ConverterArgumentsOfFile(flic, gif),
            (std::vector<std::string>{"-hide_banner", "-loglevel", "warning", "-nostdin", "-f",
                                      "flic", "-i", flic, "-filter_complex", kFilter, "-gifflags",
                                      "-offsetting-transdiff", gif}));
}

// The arguments reach the program one by one even when the FLIC path is hostile.
TEST(ConverterArguments, ArriveUnchangedForAHostilePath) {
  TempDir temp;
  // A file name holds no slash, so a shell would plant this in the current folder.
  const std::string planted = "orlanvex-planted-by-a-shell";
  // The name mixes spaces, both kinds of quotes, two forms of command substitution and letters
  // outside ASCII. A shell would split or run parts of it.
  const std::string flic = temp.Folder() + "-x \"quoted\" 'single' $(touch " + planted +
                           ") `touch " + planted + "` Žluťoučký kůň.flc";
  const std::string gif = temp.Folder() + "temp.gif";  // the fake records its arguments here
  WriteWholeFile(flic, FlicHeaderStart(0xAF12, 16));
  const std::vector<std::string> arguments = ConverterArgumentsOfFile(flic, gif);

  RunToolCaptured(
      std::string(ORLANVEX_FAKE_CONVERTERS) + "/record_arguments", arguments,
      [](std::string_view) {}, [] {});

  std::ifstream file(gif, std::ios::binary);
  std::vector<std::string> received;
  // The recorded arguments are separated by zero bytes, which cannot occur inside an argument, so
  // spaces and quotes cannot blur where one ends.
  for (std::string argument; std::getline(file, argument, '\0');) received.push_back(argument);
  EXPECT_EQ(received, arguments);
  // The name is relative, so it looks in the current folder, where a shell's touch would have put
  // the file.
  EXPECT_FALSE(fs::exists(planted));
}

// A small FLC: a palette where index k is (3k, 3k+1, 3k+2) mod 256 (all
// distinct), `frames` full-frame copies whose pixel i of frame f is index 4f+i,
// and the ring frame back to the first at the end.
constexpr int kSide = 8;

// The largest index used is 15 * 4 + 63 = 123, so the cast does not wrap with 16 frames of 64
// pixels.
std::uint8_t PixelIndex(int frame, int pixel) {
  return static_cast<std::uint8_t>(frame * 4 + pixel);
}

FlicSpec FlcWithRingFrame(int frames) {
  FlicSpec spec;
  spec.width = kSide;
  spec.height = kSide;
  for (int k = 0; k < 256; ++k) {
    // The casts do the mod 256: entry 100 is (300, 301, 302), stored as (44, 45, 46).
    spec.palette[k] = {static_cast<std::uint8_t>(3 * k), static_cast<std::uint8_t>(3 * k + 1),
                       static_cast<std::uint8_t>(3 * k + 2)};
  }
  for (int f = 0; f < frames; ++f) {
    std::vector<std::uint8_t> pixels;
    for (int i = 0; i < kSide * kSide; ++i) pixels.push_back(PixelIndex(f, i));
    spec.frames.push_back(std::move(pixels));
  }
  spec.ring_frame = true;
  return spec;
}

// The real converter keeps exactly the FLIC's frames (not the ring frame), each
// a complete picture with the FLIC's exact colours.
TEST(ConverterEndToEnd, GifHoldsEveryFlicFrameWholeWithExactColours) {
  const char* search_path = std::getenv("PATH");
  const std::optional<std::string> converter = FindConverter("", search_path ? search_path : "");
  ASSERT_TRUE(converter.has_value()) << ConverterNotFoundLine();
  TempDir temp;
  const std::string flic = temp.Folder() + "walk with ring.flc";
  const std::string gif = temp.Folder() + "temp.gif";
  constexpr int kFrames = 16;
  WriteFlicFile(flic, FlcWithRingFrame(kFrames));

  std::string log;
  RunToolCaptured(
      *converter, ConverterArgumentsOfFile(flic, gif),
      [&](std::string_view chunk) { log += chunk; }, [] {});

  const GiflibGif read = SlurpGifFile(gif);
  // The error must be ruled out before read.file is dereferenced.
  ASSERT_EQ(read.error, "") << log;
  const GifFileType& file = *read.file;
  ASSERT_EQ(file.ImageCount, kFrames);
  for (int f = 0; f < kFrames; ++f) {
    const SavedImage& image = file.SavedImages[f];
    // A frame stored as a smaller patch would fail here. Full size also makes pixel i of the
    // raster the same position as pixel i of the FLIC.
    ASSERT_EQ(image.ImageDesc.Width, kSide);
    ASSERT_EQ(image.ImageDesc.Height, kSide);
    const ColorMapObject* map = FrameColourMap(file, f);
    ASSERT_NE(map, nullptr);
    for (int i = 0; i < kSide * kSide; ++i) {
      const GifColorType colour = map->Colors[image.RasterBits[i]];
      // Frame 15, pixel 63 has k = 123, so red is 369 % 256 = 113, green 114 and blue 115. The
      // GIF's own index may differ from k, so only colours are compared.
      const int k = PixelIndex(f, i);
      ASSERT_EQ(colour.Red, (3 * k) % 256) << "frame " << f << " pixel " << i;
      ASSERT_EQ(colour.Green, (3 * k + 1) % 256) << "frame " << f << " pixel " << i;
      ASSERT_EQ(colour.Blue, (3 * k + 2) % 256) << "frame " << f << " pixel " << i;
    }
  }
}

}  // namespace
}  // namespace orlanvex::test
