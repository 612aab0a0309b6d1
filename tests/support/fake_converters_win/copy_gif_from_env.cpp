// Stands in for the converter: says a line, then copies the file that
// ORLANVEX_FAKE_GIF names to its last argument, the temporary GIF.
#include "fake_output.h"

int main() {
  const std::vector<std::wstring> arguments = fake::WideArguments();
  wchar_t gif[MAX_PATH * 4];
  const DWORD size = GetEnvironmentVariableW(L"ORLANVEX_FAKE_GIF", gif, MAX_PATH * 4);
  if (arguments.empty() || size == 0 || size >= MAX_PATH * 4) return 1;
  fake::WriteRaw("fake converter: writing the GIF\n");
  return CopyFileW(gif, arguments.back().c_str(), FALSE) ? 0 : 1;
}
