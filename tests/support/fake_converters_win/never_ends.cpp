// Tells its process id, then runs until it is ended from outside.
#include "fake_output.h"

int main() {
  fake::WriteRaw(std::to_string(GetCurrentProcessId()));
  for (;;) Sleep(1000);
}
