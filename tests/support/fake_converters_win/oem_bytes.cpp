// Console text above 127, as a program writes it in the OEM code page:
// 0xA0 and 0xA7 ("á" and "ž" in code page 852), and 0x82 ("é" in 437).
#include "fake_output.h"

int main() {
  fake::WriteRaw("\xA0 \xA7 \x82\n");
  return 0;
}
