// 2400 "a" then 1600 "b" in one write, which the pipe's buffer takes whole.
#include "fake_output.h"

int main() {
  fake::WriteRaw(std::string(2400, 'a') + std::string(1600, 'b'));
  return 0;
}
