// Reads one element past the end of a heap array on purpose, so that AddressSanitizer reports
// it: the test around it checks that the report names this function and its line, which takes
// a working symbolizer (llvm-symbolizer).
#include <cstdio>
#include <memory>

namespace {

__attribute__((noinline)) int ReadPastTheEnd(const int* values, int count) {
  return values[count];
}

}  // namespace

int main(int argc, char**) {
  const int count = 4 + argc;  // not known to the compiler
  std::unique_ptr<int[]> values(new int[count]());
  std::printf("%d\n", ReadPastTheEnd(values.get(), count));
  return 0;
}
