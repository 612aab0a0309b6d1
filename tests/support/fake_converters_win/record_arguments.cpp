// Writes its arguments as UTF-8, each followed by a zero byte, into the file
// named by the last one, as the converter writes its GIF there.
#include "fake_output.h"

int main() {
  const std::vector<std::wstring> arguments = fake::WideArguments();
  if (arguments.empty()) return 1;
  std::string record;
  for (const std::wstring& argument : arguments) record += fake::Utf8(argument.c_str()) + '\0';
  fake::WriteFileAt(arguments.back(), record);
  return 0;
}
