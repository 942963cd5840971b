#pragma once
// Sumquest's quizzes: the menu's buttons, row by row and left to right, and where each quiz's
// rows stand in the question table. Written by tools/contentgen from data/sumquest/quizzes.tsv,
// which it checks first (every picture made by a manifest, every quiz its own block of rows).
// Plain C++, no Qt.
#include <span>

#include "framework/ResourceName.h"

namespace sumquest {

struct Quiz {
  const char* control;  // the menu button's name
  int left, top, width;
  // The key the rest of the program knows the quiz by (compared without regard to case).
  const char* name;
  fw::PicName picture;  // the button's picture
  int offset;           // its first row key less one
};

extern const std::span<const Quiz> kQuizzes;

}  // namespace sumquest
