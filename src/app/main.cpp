#include <cstdio>

int main() {
  std::fprintf(stderr, "zurbike: not built yet\n");
  return 2;
}
