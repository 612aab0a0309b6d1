#include "run/conversion_run.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "convert/convert.h"
#include "convert/converter.h"
#include "convert/index_file.h"
#include "platform/file_system.h"
#include "platform/locale_time.h"
#include "run/slot_table.h"

namespace orlanvex {

namespace {

constexpr const char* kConvertingLine = "Converting ... | Převádim ...";
constexpr const char* kDoneLine = "Done. | Hotovo.";
constexpr const char* kErrorLine = "Error !!! | Chyba !!!";

void SetAllMarksPlain(RunHost& host) {
  for (const auto& row : kSlots) host.SetSlotMark(row.Slot, SlotMark::Plain);
}

// Every slot ends Passed, filled or not. A slot's file is asked for when the
// run reaches it, so a file picked for a later slot during the run still counts.
void ConvertFilledSlots(RunHost& host, RunState& state, const std::string& export_dir,
                        IndexLines& index, const ConvertSetup& setup) {
  for (const auto& row : kSlots) {
    if (std::optional<std::string> file = host.SlotFile(row.Slot)) {
      host.SetSlotMark(row.Slot, SlotMark::Converting);
      state.Slot = {row.AnimNumber, std::move(*file), export_dir, std::string(row.GifName)};
      if (Convert(state.Slot, index, host, setup) == ConvertResult::Failed) {
        state.ConvertFailed = true;
      }
    }
    host.SetSlotMark(row.Slot, SlotMark::Passed);
  }
}

// A ".." in the export name climbs lexically, as a Windows path does: the
// name says where the folder is, whether or not the folders it climbs out of
// exist, and none is made just to be climbed out of again. Any other name is
// used as it stands. A separator that only the climbing left at the end goes.
std::string ExportFolderPath(const std::string& program_folder, const std::string& export_name) {
  const std::filesystem::path name = ToFsPath(export_name);
  if (std::find(name.begin(), name.end(), "..") == name.end()) return program_folder + export_name;
  std::string folder = FromFsPath(ToFsPath(program_folder + export_name).lexically_normal());
  const bool name_ends_with_separator =
      !export_name.empty() && export_name.back() == kPathSeparator;
  if (folder.size() > 1 && folder.back() == kPathSeparator && !name_ends_with_separator) {
    folder.pop_back();
  }
  return folder;
}

bool ConverterMissing(RunHost& host, const std::optional<std::string>& converter) {
  if (converter) return false;
  host.AppendLog(ConverterNotFoundLine());
  host.SetProgress(host.ProgressMax());
  host.SetProgressError();
  return true;
}

}  // namespace

RunOutcome RunConversion(RunHost& host, RunState& state, const RunEnvironment& env) {
  const std::optional<std::string> converter = FindConverter(env.converter_folder, env.search_path);
  if (ConverterMissing(host, converter)) return RunOutcome::NoConverter;

  IndexLines index;
  const std::string export_dir = ExportFolderPath(env.program_folder, host.ExportName());
  if (!DirectoryExists(export_dir))
    ForceDirectories(export_dir);  // a failure shows at the first write
  host.SetCommandsEnabled(false);
  host.AppendLog(kConvertingLine);
  state.ConvertFailed = false;
  // A steady clock: a clock change during the run cannot bend the elapsed time.
  const auto start = std::chrono::steady_clock::now();

  const ConvertSetup setup{*converter, env.temp_folder, env.log_converter_output};
  try {
    ConvertFilledSlots(host, state, export_dir, index, setup);
    SaveIndexFile(export_dir + kPathSeparator + kIndexFileName, index);
  } catch (...) {
    // Give the window back before the error reaches the error report, or
    // Convert and Reset would stay disabled until the program ends. No index
    // file and no closing lines: the run did not finish.
    SetAllMarksPlain(host);
    host.SetCommandsEnabled(true);
    throw;
  }
  SetAllMarksPlain(host);
  host.SetProgress(host.ProgressMax());
  if (state.ConvertFailed) {
    host.SetProgressError();
    host.AppendLog(kErrorLine);
  } else {
    host.AppendLog(kDoneLine);
  }
  const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now() - start);
  host.AppendLog(FormatElapsedTime(elapsed, UserLongTimeFormat()));
  host.SetCommandsEnabled(true);
  return state.ConvertFailed ? RunOutcome::SlotFailed : RunOutcome::Done;
}

}  // namespace orlanvex
