/*
 * Prints one line to standard error and exits with status 2.
 */
#include <cstdio>

int main() {
  std::fputs("orlanvex: the window is being built\n", stderr);
  return 2;
}
