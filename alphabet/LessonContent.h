#pragma once
// The lessons' content that is data, not code: tools/contentgen checks the tables under
// data/letterfen/ at build time (every picture and sound made, every round with one right
// answer) and writes them out as the definitions of these, of the animal pages' data
// (AnimalPage.h) and of the colour rounds (ColourLessons.h).
#include <span>
#include <vector>

#include "FinalPage.h"
#include "MatchBoard.h"

namespace alpha::content {
// The matching boards in playing order, each as its window shows it; what a board opens when
// it is complete is the program's (MatchBoards.cpp).
const std::vector<match::BoardSpec>& Boards();
// The finale's parade, in reading order.
extern const std::span<const FinalPage::Card> kFinaleCards;
}  // namespace alpha::content
