#include <cstdio>

int main() {
  std::fputs("orlanvex-cli: the command-line front end is being built\n", stderr);
  return 2;
}
