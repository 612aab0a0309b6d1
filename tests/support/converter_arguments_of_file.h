// The converter's arguments for a FLIC file on disk, for the tests and
// benchmarks that try or time the converter alone; a run reads each file once
// and passes ConverterArguments the facts it read.
#pragma once

#include <string>
#include <vector>

namespace orlanvex::test {

// The facts read from the file: our reader's, or the header's where it cannot read it.
std::vector<std::string> ConverterArgumentsOfFile(const std::string& flic_path,
                                                  const std::string& temp_gif_path);

}  // namespace orlanvex::test
