#include "Presidents.h"

#include <cstddef>

// kPresidents is written at build time by tools/contentgen from data/presidents.tsv.

const President* PresidentRow(int n) {
  if (n < 1 || n > kPresidentCount) return nullptr;
  return &kPresidents[static_cast<size_t>(n - 1)];
}
