#pragma once
// The spelling programs' content: each program's thirty week lists and key table, and the
// abbreviations quiz. The tables are written at build time by tools/contentgen from the files
// under data/quill, which it checks first (word counts, repeats, recordings, definitions).
#include <span>

#include "spelling/Edition.h"

// One question of the abbreviations quiz: the question sentence, the right abbreviation and
// three fixed wrong ones.
struct AbbrRow {
  const char* question;
  const char* right;
  const char* wrong[3];
};

namespace quill::content {

struct ProgramContent {
  const char* program;  // "4Quill"
  int wordsPerWeek;
  const char* const* words;  // 30 weeks of wordsPerWeek words, week 1 first
  std::span<const QuillEdition::KeyRow> keys;
};

extern const std::span<const ProgramContent> kProgramContent;
// The week whose vocabulary quiz asks for abbreviations, row N answering its word N.
extern const int kAbbreviationWeek;
extern const std::span<const AbbrRow> kAbbreviations;

}  // namespace quill::content
