#pragma once
// The presidents' content, one row per president in order of office (row 24 is the second
// term of the 22nd president, so it repeats his name, portrait and thumbnail). Both games
// read their texts and pictures from here. The rows are kept in data/presidents.tsv; the build
// checks them and writes kPresidents (tools/contentgen).
#include <array>

#include "framework/ResourceName.h"

struct President {
  int number;
  const char* name;       // full name: the picture-match label and the names game's right name
  const char* caption;    // "16. Lincoln": the portrait rows' and the strip's caption
  const char* ordinal;    // "Sixteenth President"
  fw::PicName portrait;   // 275 x 275 picture
  fw::PicName thumb;      // 90-pixel picture of the portrait rows and the strip
  const char* others[3];  // the names game's three wrong names, in label order
  const char* hint1;      // ends with "..."
  const char* hint2;
  const char* fact;      // shown after the right pick of the picture-match game
  fw::PicName right;     // the picture that belongs to this president
  fw::PicName wrong[3];  // three pictures that do not
};

inline constexpr int kPresidentCount = 44;
extern const std::array<President, kPresidentCount> kPresidents;

// Row n (1 to 44); nullptr outside that range.
const President* PresidentRow(int n);
