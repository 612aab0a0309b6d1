// Tells whether its standard input had anything for it.
#include "fake_output.h"

int main() {
  char byte = 0;
  DWORD got = 0;
  const BOOL read = ReadFile(GetStdHandle(STD_INPUT_HANDLE), &byte, 1, &got, nullptr);
  fake::WriteRaw(read && got > 0 ? "input\n" : "end of input\n");
  return 0;
}
