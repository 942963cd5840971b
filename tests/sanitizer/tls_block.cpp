// A library with a small thread-local block. Loaded with dlopen, as Qt loads its plugins and
// their libraries (the print plugin's TLS and crypto libraries), its block is allocated by the
// C library on first use, from the sanitizer's malloc.
extern "C" {
__thread long block[2] = {1, 2};
long* TouchBlock() {
  block[1] = 3;
  return block;
}
}
