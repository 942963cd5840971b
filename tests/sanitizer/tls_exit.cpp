// Leak checking at exit with a dynamically loaded library's thread-local block lying 16 bytes
// past a page boundary: where the Qt print plugin's libraries put theirs in one test, by
// chance of the heap's layout. The sanitizer runtime of GCC 12 takes such a block for one of
// a C library older than 2.25, reads the 16 bytes before it as the block's place and size,
// and the leak checker's tracer then crashes at exit ("Tracer caught signal 11") though
// nothing leaked. tools/sanitize/env.sh turns that guess off; this checks that it holds.
#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  void* lib = dlopen(argv[1], RTLD_NOW);
  if (!lib) {
    std::fprintf(stderr, "%s\n", dlerror());
    return 2;
  }
  auto touch = reinterpret_cast<long* (*)()>(dlsym(lib, "TouchBlock"));
  if (!touch) return 2;
  // Small blocks of the block's size class come one after another: take them until the next
  // one starts 16 bytes past a page boundary, then let the library's block take that one.
  static void* kept[100000];
  int n = 0;
  for (; n < 100000; ++n) {
    kept[n] = std::malloc(16);
    if ((reinterpret_cast<std::uintptr_t>(kept[n]) + 32) % 4096 == 16) break;
  }
  const auto at = reinterpret_cast<std::uintptr_t>(touch());
  std::printf("thread-local block at %#lx\n", static_cast<unsigned long>(at));
  // A block elsewhere would check nothing: say so rather than pass.
  return at % 4096 == 16 ? 0 : 3;
}
