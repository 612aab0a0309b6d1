// A zero byte inside the output, all in one write.
#include "fake_output.h"

int main() {
  fake::WriteRaw(std::string_view("before\0after", 12));
  return 0;
}
