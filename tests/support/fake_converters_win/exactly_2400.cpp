// Exactly one full chunk, then the end.
#include "fake_output.h"

int main() {
  fake::WriteRaw(std::string(2400, 'a'));
  return 0;
}
