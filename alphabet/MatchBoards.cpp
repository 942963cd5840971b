#include "MatchBoards.h"

#include "Alpha.h"
#include "LessonContent.h"

namespace match {

namespace {
// The eight boards of data/letterfen/boards.tsv (contentgen holds the file to eight), each with the window it
// opens once complete: board two (not a lesson of the menu), then through the lessons the next boards and the
// finale.
const std::vector<BoardSpec>& boards() {
  static const std::vector<BoardSpec> all = [] {
    std::vector<BoardSpec> b = alpha::content::Boards();
    static const alpha::Lesson kNext[] = {
        alpha::Lesson::Match3, alpha::Lesson::Match4, alpha::Lesson::Match5,   alpha::Lesson::Match6,
        alpha::Lesson::Match7, alpha::Lesson::Match8, alpha::Lesson::FinalPage};
    b[0].next = [] { return Match2::Show() != nullptr; };
    for (size_t i = 1; i < b.size(); ++i) {
      const alpha::Lesson next = kNext[i - 1];
      b[i].next = [next] { return alpha::OpenLesson(next); };
    }
    return b;
  }();
  return all;
}
}  // namespace

const BoardSpec& Board1() { return boards()[0]; }
const BoardSpec& Board2() { return boards()[1]; }
const BoardSpec& Board3() { return boards()[2]; }
const BoardSpec& Board4() { return boards()[3]; }
const BoardSpec& Board5() { return boards()[4]; }
const BoardSpec& Board6() { return boards()[5]; }
const BoardSpec& Board7() { return boards()[6]; }
const BoardSpec& Board8() { return boards()[7]; }

std::vector<const BoardSpec*> AllBoards() {
  std::vector<const BoardSpec*> out;
  for (const BoardSpec& b : boards()) out.push_back(&b);
  return out;
}

}  // namespace match
