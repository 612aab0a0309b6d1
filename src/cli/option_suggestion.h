// "Did you mean": the known option nearest to a mistyped one.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace orlanvex::cli {

// The known option (e.g. "--walk") closest to given (e.g. "--wlak" or
// "-walk=x"): at most two letters typed wrong, left out, added or swapped,
// letter case aside. Nothing when none is that close.
std::optional<std::string> NearestOption(const std::string& given,
                                         const std::vector<std::string>& known);

}  // namespace orlanvex::cli
