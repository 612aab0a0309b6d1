// A line that the 2400-byte limit cuts: 2395 "x", a break, then "hello world".
#include "fake_output.h"

int main() {
  fake::WriteRaw(std::string(2395, 'x') + "\nhello world\n");
  return 0;
}
