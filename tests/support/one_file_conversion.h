// One FLIC file converted as the Walk slot by whichever converter a test
// names, with the real ffmpeg from /usr/bin for the paths that start it: the
// fixture of the tables that put one kind of file through every converter.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "convert/convert.h"
#include "convert/ffmpeg_program.h"
#include "platform/file_system.h"
#include "support/flic_bytes.h"
#include "support/flic_damage.h"
#include "support/recording_host.h"
#include "support/temp_dir.h"

namespace orlanvex::test {

template <class Param>
class OneFileConversion : public testing::TestWithParam<Param> {
 protected:
  // Finds ffmpeg and writes bytes as the file every Run converts.
  void SetUpWith(const FlicBytes& bytes) {
    const std::optional<std::string> real = FindConverter("", "/usr/bin:/bin");
    ASSERT_TRUE(real.has_value()) << ConverterNotFoundLine();
    ffmpeg_ = *real;
    flic_ = dir_.Folder() + "walk.flc";
    WriteBytes(flic_, bytes);
    ASSERT_TRUE(ForceDirectories(dir_.Folder() + "temp"));
  }

  // The file through converter into the folder export_name of the test's
  // own; the host's log starts afresh.
  ConvertResult Run(ConverterKind converter, const std::string& export_name = "Export") {
    host_.log.clear();
    SlotJob job{0, flic_, dir_.Folder() + export_name, "walk", civ_colours_};
    EXPECT_TRUE(ForceDirectories(job.export_dir));
    ConvertSetup setup;
    setup.converter_path = converter == ConverterKind::kBuiltin ? "" : ffmpeg_;
    setup.temp_folder = dir_.Folder() + "temp" + kPathSeparator;
    setup.converter = converter;
    setup.converter_folder = dir_.Folder();
    return Convert(job, host_, setup);
  }

  TempDir dir_;
  std::string ffmpeg_;
  std::string flic_;
  RecordingHost host_;
  std::optional<Palette> civ_colours_;  // the civ's palette every Run gives its job
};

}  // namespace orlanvex::test
