// 2399 "x" and then "ž" (two bytes of UTF-8), so the read limit falls inside the character.
#include <string>

#include "fake_output.h"

int main() {
  fake::WriteRaw(std::string(2399, 'x') + "\xC5\xBElu\xC5\xA5\n");
  return 0;
}
