// UTF-8 <-> UTF-16 at the Windows boundary: our text is UTF-8 throughout and
// becomes UTF-16 only where a Win32 call takes it. Windows builds only.
#pragma once

#include <string>
#include <string_view>

namespace orlanvex {

// Invalid input becomes U+FFFD rather than an error: these texts are paths
// and messages that are passed on, never judged.
std::wstring Utf8ToWide(std::string_view utf8);
std::string WideToUtf8(std::wstring_view wide);

}  // namespace orlanvex
