// contentgen letterfen --out FILE.cpp --dir DIR --manifest M.tsv [--manifest M.tsv]...
//
// The alphabet program's lessons. DIR holds
//   boards.tsv         the matching boards, in playing order (its header says the rows)
//   animal-pages.tsv   the find-the-animal pages
//   colour-rounds.tsv  the colour rounds
//   finale.tsv         the finale's parade of cards
// Checks: every picture and sound named is made by a manifest and is of its kind (a picture
// where a picture is shown, a sound where one is played); every round has one right answer
// (a board's pairs match each other and every deal leaves the board's count of pairs to find,
// with no two cards on one another; an animal page asks six different animals, each once,
// and no layout puts two pictures in one place; a colour round's right swatch is its colour
// and its right object the object named, among three different ones); the finale parades
// only pictures of the boards, and its cards fit the page.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Table.h"

namespace contentgen {

using namespace content;

namespace {

// Each char goes through unsigned char because std::tolower takes an int that must be an unsigned
// char value or EOF; a plain negative char, such as a byte of an accented letter, would be
// undefined behaviour.
std::string lowerCase(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The pictures and sounds of the program's manifests, with their kinds.
class Resources {
 public:
  // The kinds are read once here; after that Need only looks names up, so one const Resources can
  // serve all four table readers.
  explicit Resources(const std::vector<std::string>& manifests) : kinds_(manifestKinds(manifests)) {}
  // `name` of row `r` is a picture (or, with sound set, a sound) that a manifest makes.
  void Need(const Row& r, const std::string& what, const std::string& name, bool sound) const {
    // The name is matched exactly, case included, unlike its kind below. An unknown name returns
    // early, since there is no kind to compare.
    const auto it = kinds_.find(name);
    if (it == kinds_.end()) {
      fail(r.where(), what + " \"" + name + "\" is made by no resource manifest");
      return;
    }
    // Two kinds count as sounds, "sound" and "wav" in any case; every other kind is taken for a
    // picture. So a "WAV" entry passes where a sound is wanted and is reported where a picture is.
    const bool isSound = lowerCase(it->second) == "sound" || lowerCase(it->second) == "wav";
    if (isSound != sound)
      fail(r.where(),
           what + " \"" + name + "\" is a " + it->second + ", not a " + (sound ? "sound" : "picture"));
  }

 private:
  std::map<std::string, std::string> kinds_;
};

// A row has exactly `n` fields, or `min` to `n`; says so otherwise.
bool fields(const Row& r, size_t min, size_t n, const std::string& what) {
  // Both ends are inclusive. Callers test the result before they index r.f, so a short row is
  // reported and skipped rather than read past its end.
  if (r.f.size() >= min && r.f.size() <= n) return true;
  fail(r.where(), what + " has " +
                      (min == n ? std::to_string(n) : std::to_string(min) + " to " + std::to_string(n)) +
                      " fields, this one " + std::to_string(r.f.size()));
  return false;
}

// A bad number is recorded and reading goes on, so one run can report many mistakes. Callers that
// ignore the result depend on runLetterfen writing nothing once an error is recorded.
bool number(const Row& r, const std::string& s, const std::string& what, int& out) {
  if (toInt(s, out)) return true;
  fail(r.where(), what + " is a number (found \"" + s + "\")");
  return false;
}

// Anything but the exact "yes" comes back as false, after an error if it was not "no" either;
// "Yes" is therefore an error.
bool yesNo(const Row& r, const std::string& s, const std::string& what) {
  if (s != "yes" && s != "no") fail(r.where(), what + " is yes or no (found \"" + s + "\")");
  return s == "yes";
}

// ---------------------------------------------------------------------------------------------
// The matching boards

constexpr int kCardSize = 99;

// partner and label are filled for pair cards and stay empty for the other kinds. hidden is the
// card's state before a deal's show and hide lists are applied, and left and top are its place
// unless the deal moves it.
struct BoardCard {
  Row row;
  std::string kind, name, face, partner, label;
  int left = 0, top = 0;
  bool hidden = false, click = false;
};

// A deal holds only differences from the board's cards: spots gives new places by card name, hide
// and show change who is on the board. Names stay plain text here and are matched to cards in
// checkBoard.
struct Deal {
  Row row;
  int number = 0;
  std::vector<std::pair<std::string, std::pair<int, int>>> spots;
  std::vector<std::string> hide, show;
};

// pairs is the count written in the table, which checkBoard compares with what every deal really
// leaves to find.
struct Board {
  Row row;
  std::string title, heading, intro, hint;
  int headingWidth = 0, clickLeft = 0, clickTop = 0, clickWidth = 0, pairs = 0;
  bool statusLabels = false;
  std::vector<BoardCard> cards;
  std::vector<Deal> deals;

  // Finds a card whatever the case of its name, or gives null. The pointer is into cards, so it
  // lasts only until that vector changes; checkBoard relies on the same card giving the same
  // address.
  const BoardCard* card(const std::string& name) const {
    for (const BoardCard& c : cards)
      if (lowerCase(c.name) == lowerCase(name)) return &c;
    return nullptr;
  }
};

// A left or top: pixels, or a name the file's "@place NAME PIXELS" lines give.
bool place(const Row& r, const std::string& s, const std::map<std::string, int>& places, int& out) {
  // A number is tried first, so a place named like a number would not be looked up. Place names
  // are case-sensitive.
  if (toInt(s, out)) return true;
  const auto it = places.find(s);
  if (it != places.end()) {
    out = it->second;
    return true;
  }
  fail(r.where(), "\"" + s + "\" is neither a number of pixels nor a place of an @place line");
  return false;
}

// Rows are read in order and hang on what stands above them: cards and deals go to the latest
// board, hide and show rows to the latest deal. Checks that need a whole board wait for
// checkBoard.
std::vector<Board> readBoards(const std::string& path, const Resources& res) {
  const TsvFile t = readTsv(path);
  std::map<std::string, int> places;
  // All places are gathered before the first row is read, so a row may use a place wherever its
  // directive stands. If a name is given twice, the later value wins.
  for (const Row& d : t.directives) {
    int v = 0;
    if (d.f.size() == 3 && d.f[0] == "place" && !d.f[1].empty() && toInt(d.f[2], v)) places[d.f[1]] = v;
    else fail(d.where(), "unknown or malformed directive (known: @place NAME PIXELS)");
  }
  std::vector<Board> boards;
  for (const Row& r : t.rows) {
    const std::string& kind = r.f[0];
    if (kind == "board") {
      // A board row of the wrong length adds no board, so the rows below it are read as part of
      // the board before it and may bring further messages.
      if (!fields(r, 12, 12, "a board row")) continue;
      Board b;
      b.row = r;
      int n = 0;
      // The number is a check on the order and is not kept: with two boards already read, this row
      // must say 3. The board's place in the vector is what counts later.
      if (number(r, r.f[1], "the board's number", n) && n != int(boards.size()) + 1)
        fail(r.where(), "board " + std::to_string(boards.size() + 1) + " is numbered " + r.f[1]);
      b.title = r.f[2];
      b.heading = r.f[3];
      number(r, r.f[4], "the heading width", b.headingWidth);
      number(r, r.f[5], "the menu label's left", b.clickLeft);
      number(r, r.f[6], "the menu label's top", b.clickTop);
      number(r, r.f[7], "the menu label's width", b.clickWidth);
      b.statusLabels = yesNo(r, r.f[8], "status labels");
      number(r, r.f[9], "the pairs", b.pairs);
      b.intro = r.f[10];
      b.hint = r.f[11];
      if (b.title.empty() || b.heading.empty()) fail(r.where(), "a board has a title and a heading");
      // The introduction and the hint may be left empty; a sound that is named must exist.
      if (!b.intro.empty()) res.Need(r, "the introduction", b.intro, true);
      if (!b.hint.empty()) res.Need(r, "the hint", b.hint, true);
      boards.push_back(b);
      continue;
    }
    if (boards.empty()) {
      fail(r.where(), "a " + kind + " row before the first board row");
      continue;
    }
    // This reference into the vector is good for the current row only, since a later push_back may
    // move the boards. The branch that adds a board has already continued by this point.
    Board& b = boards.back();
    if (kind == "pair" || kind == "lone" || kind == "pop" || kind == "bonus") {
      const bool pair = kind == "pair";
      // The last field, the flags, is optional: a pair card has 7 fields or 8 with flags, the
      // other kinds 5 or 6, having no partner and label.
      if (!fields(r, pair ? 7 : 5, pair ? 8 : 6, "a " + kind + " card")) continue;
      BoardCard c;
      c.row = r;
      c.kind = kind;
      c.name = r.f[1];
      c.face = r.f[2];
      place(r, r.f[3], places, c.left);
      place(r, r.f[4], places, c.top);
      if (pair) {
        c.partner = r.f[5];
        c.label = r.f[6];
        if (c.partner.empty() || c.label.empty())
          fail(r.where(), "a pair card names its partner and its label");
      }
      // The index of the flags is also the length of a row without them, so the size test below
      // tells whether the field is there.
      const size_t at = pair ? 7 : 5;
      if (r.f.size() > at) {
        std::stringstream flags(r.f[at]);
        std::string flag;
        // An empty field gives no flag, as getline fails at once. Flags are split at commas
        // without trimming: "hidden,click" sets both, while "hidden, click" reports the flag "
        // click".
        while (std::getline(flags, flag, ',')) {
          if (flag == "hidden") c.hidden = true;
          else if (flag == "click") c.click = true;
          else fail(r.where(), "unknown flag \"" + flag + "\" (known: hidden, click)");
        }
      }
      // The lookup comes before the push_back, or the card would find itself and be called a
      // second one. Names differing only in case count as the same.
      if (c.name.empty()) fail(r.where(), "a card has a name");
      else if (b.card(c.name))
        fail(r.where(), "board " + std::to_string(boards.size()) + " has a second card \"" + c.name + "\"");
      res.Need(r, "the face", c.face, false);
      b.cards.push_back(c);
    } else if (kind == "deal") {
      Deal d;
      d.row = r;
      if (r.f.size() < 2 || !number(r, r.f[1], "the deal's number", d.number)) continue;
      for (size_t i = 2; i < r.f.size(); ++i) {
        std::stringstream spot(r.f[i]);
        std::string name, l, tp, extra;
        int left = 0, top = 0;
        // The three parts are split at white space, so a card name with a space in it can't be
        // used here. "ape 80 185" is read as a card, a left and a top; a fourth word, or fewer
        // than three, is an error.
        if (!(spot >> name >> l >> tp) || (spot >> extra)) {
          fail(r.where(), "a deal's spot is \"card left top\" (found \"" + r.f[i] + "\")");
          continue;
        }
        // The top is looked up only if the left was good, so a bad spot gives one message, and it
        // is left out of the deal.
        if (place(r, l, places, left) && place(r, tp, places, top)) d.spots.push_back({name, {left, top}});
      }
      b.deals.push_back(d);
    } else if (kind == "hide" || kind == "show") {
      if (b.deals.empty()) {
        fail(r.where(), "a " + kind + " row belongs to the deal above it, and there is none");
        continue;
      }
      auto& list = kind == "hide" ? b.deals.back().hide : b.deals.back().show;
      // Names are added to the list, so a deal may have several hide or show rows. The first field
      // is the row's kind and is skipped.
      list.insert(list.end(), r.f.begin() + 1, r.f.end());
    } else {
      fail(r.where(),
           "unknown row \"" + kind + "\" (known: board, pair, lone, pop, bonus, deal, hide, show)");
    }
  }
  // One window each: Match1 to Match8.
  if (boards.size() != 8)
    fail(path, "holds " + std::to_string(boards.size()) + " boards; the program has eight board windows");
  return boards;
}

// Works in two parts: first the pairing of the cards, which holds for the whole board, then each
// deal played out on its own from the cards' starting state.
void checkBoard(const Board& b, int n) {
  const std::string which = "board " + std::to_string(n);
  // Each pair card is checked from its own side, so pairing has to hold both ways. The tests go
  // from missing to itself to mismatched because the later ones read through p, and a card paired
  // with itself would pass them.
  for (const BoardCard& c : b.cards) {
    if (c.kind != "pair") continue;
    const BoardCard* p = b.card(c.partner);
    if (!p)
      fail(c.row.where(),
           which + ": \"" + c.name + "\" is paired with \"" + c.partner + "\", which is no card of it");
    else if (p == &c) fail(c.row.where(), which + ": \"" + c.name + "\" is paired with itself");
    else if (p->kind != "pair" || lowerCase(p->partner) != lowerCase(c.name))
      fail(c.row.where(),
           which + ": \"" + c.name + "\" is paired with \"" + p->name + "\", which is not paired with it");
    else if (p->label != c.label)
      fail(c.row.where(), which + ": \"" + c.name + "\" and \"" + p->name + "\" are labelled \"" + c.label +
                              "\" and \"" + p->label + "\"");
  }
  if (b.deals.empty()) fail(b.row.where(), which + " has no deal");
  std::set<int> numbers;
  for (const Deal& d : b.deals) {
    const std::string deal = which + ", deal " + std::to_string(d.number);
    if (!numbers.insert(d.number).second)
      fail(d.row.where(), which + " has a second deal " + std::to_string(d.number));
    // Where every card is and whether it is on the board once this deal is dealt.
    std::map<const BoardCard*, std::pair<int, int>> at;
    // Both maps are keyed by card address, which is steady because the board is const here. They
    // are made anew for each deal, so no deal sees what another one moved or hid.
    std::map<const BoardCard*, bool> shown;
    for (const BoardCard& c : b.cards) {
      at[&c] = {c.left, c.top};
      shown[&c] = !c.hidden;
    }
    // Holds cards rather than names, so "Ape" and "ape" in one deal count as moving the same card
    // twice. The first spot stands.
    std::set<const BoardCard*> moved;
    for (const auto& [name, spot] : d.spots) {
      const BoardCard* c = b.card(name);
      if (!c) fail(d.row.where(), deal + " moves \"" + name + "\", which is no card of it");
      else if (!moved.insert(c).second) fail(d.row.where(), deal + " moves \"" + name + "\" twice");
      else at[c] = spot;
    }
    // Show is applied before hide, so a card named in both lists ends up off the board for the
    // checks below.
    for (const auto* list : {&d.show, &d.hide})
      for (const std::string& name : *list) {
        const BoardCard* c = b.card(name);
        if (!c) fail(d.row.where(), deal + " shows or hides \"" + name + "\", which is no card of it");
        else shown[c] = list == &d.show;
      }
    // The pairs left to find: a pair whose two cards are on the board, and a bonus card.
    int pairs = 0;
    // Cards of kind lone and pop are on the board but add nothing to the count. A bonus card
    // counts one by itself; a pair counts one for its two cards.
    for (const BoardCard& c : b.cards) {
      if (!shown[&c]) continue;
      if (c.kind == "bonus") ++pairs;
      if (c.kind != "pair") continue;
      // Both cards of a pair come through this loop. Comparing addresses within the one vector
      // counts the pair at its earlier card alone: with partners at positions 0 and 3, position 0
      // adds one and position 3 adds nothing. Without that test every pair would count twice.
      const BoardCard* p = b.card(c.partner);
      if (p && !shown[p])
        fail(d.row.where(), deal + " leaves \"" + c.name + "\" on the board without its partner");
      else if (p && &c < p) ++pairs;
    }
    if (pairs != b.pairs)
      fail(d.row.where(), deal + " leaves " + std::to_string(pairs) +
                              " pairs to find, but the board is complete after " + std::to_string(b.pairs));
    // No card lies over another.
    std::vector<const BoardCard*> on;
    // Hidden cards are left out, so two cards may share a place as long as no deal shows both.
    for (const BoardCard& c : b.cards)
      if (shown[&c]) on.push_back(&c);
    // k starts after i, so each two cards are compared once and no card with itself.
    for (size_t i = 0; i < on.size(); ++i)
      for (size_t k = i + 1; k < on.size(); ++k) {
        const auto [l1, t1] = at[on[i]];
        const auto [l2, t2] = at[on[k]];
        // Two squares overlap only if they are closer than a card's size in both directions. With
        // equal tops, lefts 100 and 198 differ by 98 and overlap; 100 and 199 differ by 99, so the
        // cards touch and pass.
        if (std::abs(l1 - l2) < kCardSize && std::abs(t1 - t2) < kCardSize)
          fail(d.row.where(),
               deal + " puts \"" + on[i]->name + "\" and \"" + on[k]->name + "\" on one another");
      }
  }
}

// Writes the boards as C++ source for a function holding one static vector. Names, kinds and flags
// go out as read, so the result is good only for boards that passed the checks.
std::string boardsCode(const std::vector<Board>& boards) {
  std::ostringstream o;
  o << "namespace alpha::content {\n\nconst std::vector<match::BoardSpec>& Boards() {\n"
       "  using K = match::CardKind;\n  static const std::vector<match::BoardSpec> boards{\n";
  for (const Board& b : boards) {
    // The members are written by name, and C++ wants designated initializers in the order of
    // declaration. Reordering them here, or in match::BoardSpec alone, stops the generated file
    // compiling.
    o << "      {.title = " << lit(b.title) << ",\n       .heading = " << lit(b.heading)
      << ",\n       .headingWidth = " << b.headingWidth << ",\n       .clickLeft = " << b.clickLeft
      << ",\n       .clickTop = " << b.clickTop << ",\n       .clickWidth = " << b.clickWidth
      << ",\n       .statusLabels = " << (b.statusLabels ? "true" : "false") << ",\n       .cards = {\n";
    for (const BoardCard& c : b.cards) {
      // The row's kind becomes the enumerator's name by raising its first letter: "pair" gives
      // K::Pair. A new kind of card in readBoards therefore needs a match::CardKind of that name.
      std::string kind = c.kind;
      kind[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(kind[0])));
      // These values are written by position, so their order has to follow the card type's
      // members. Cards that are not pairs pass an empty partner and label to litOrNull.
      o << "           {" << lit(c.name) << ", " << content::pic(c.face) << ", " << c.left << ", " << c.top
        << ", K::" << kind << ", " << litOrNull(c.partner) << ", " << litOrNull(c.label) << ", "
        << (c.hidden ? "true" : "false") << ", " << (c.click ? "true" : "false") << "},\n";
    }
    o << "       },\n       .pairs = " << b.pairs << ",\n       .arrangements = {\n";
    // Each deal is written as its number, the moved cards, the hidden ones, then the shown ones.
    // Hide comes before show here, the reverse of the order in which checkBoard applies them. The
    // comma after the last item is allowed in a braced list.
    for (const Deal& d : b.deals) {
      o << "           {" << d.number << ",\n            {";
      for (const auto& [name, spot] : d.spots)
        o << "{" << lit(name) << ", " << spot.first << ", " << spot.second << "}, ";
      o << "},\n            {";
      for (const std::string& h : d.hide) o << lit(h) << ", ";
      o << "},\n            {";
      for (const std::string& s : d.show) o << lit(s) << ", ";
      o << "}},\n";
    }
    o << "       },\n       .intro = " << content::snd(b.intro)
      << ",\n       .hint = " << content::snd(b.hint) << "},\n";
  }
  o << "  };\n  return boards;\n}\n\n}  // namespace alpha::content\n\n";
  return o.str();
}

// ---------------------------------------------------------------------------------------------
// The animal pages

struct Animal {
  Row row;
  std::vector<std::string> f;  // name, canvas, picture, prompt, name sound, fact, wrong-click sound
  // First index the layout, second 0 for left and 1 for top. Each animal carries its own place in
  // all six layouts.
  int place[6][2] = {};
};

// next names the page this one opens and is empty on a last page, which has the praise instead.
// form holds indexes into animals. formRow keeps an empty file name if there was no form row,
// which decides where that error is reported.
struct Page {
  Row row;
  std::string id, title, titleLabel, titleText, next;
  bool key = false;
  int labelLeft = 0, pageMs = 0, openingLast = 0, rightLast = 0;
  std::vector<std::pair<int, std::string>> opening;
  std::vector<Animal> animals;
  std::vector<int> form;  // asking positions in the design's order
  std::vector<std::string> praise;
  Row formRow;
};

// Goes over the data twice: the rows build the pages, then a second loop checks each finished
// page. The second has to wait, because a page may open one that stands further down the file.
std::vector<Page> readPages(const std::string& path, const Resources& res) {
  const TsvFile t = readTsv(path);
  for (const Row& d : t.directives) fail(d.where(), "the animal pages take no directives");
  std::vector<Page> pages;
  for (const Row& r : t.rows) {
    const std::string& kind = r.f[0];
    if (kind == "page") {
      if (!fields(r, 11, 11, "a page row")) continue;
      Page p;
      p.row = r;
      p.id = r.f[1];
      p.title = r.f[2];
      p.titleLabel = r.f[3];
      p.titleText = r.f[4];
      p.key = yesNo(r, r.f[5], "the key");
      number(r, r.f[6], "the name's left", p.labelLeft);
      number(r, r.f[7], "the page timer", p.pageMs);
      number(r, r.f[8], "the opening's last tick", p.openingLast);
      number(r, r.f[9], "the right answer's last tick", p.rightLast);
      p.next = r.f[10];
      for (const Page& o : pages)
        if (o.id == p.id) fail(r.where(), "a second page " + p.id);
      pages.push_back(p);
      continue;
    }
    if (pages.empty()) {
      fail(r.where(), "a " + kind + " row before the first page row");
      continue;
    }
    Page& p = pages.back();
    if (kind == "opening") {
      int tick = 0;
      if (!fields(r, 3, 3, "an opening row") || !number(r, r.f[1], "the tick", tick)) continue;
      // The limit comes from the page row, already read. With a last tick of 10, sounds may start
      // at ticks 1 to 9.
      if (tick < 1 || tick >= p.openingLast)
        fail(r.where(), "the opening's sounds come from tick 1 to before its last tick " +
                            std::to_string(p.openingLast));
      res.Need(r, "the sound", r.f[2], true);
      p.opening.push_back({tick, r.f[2]});
    } else if (kind == "animal") {
      if (!fields(r, 14, 14, "an animal row")) continue;
      Animal a;
      a.row = r;
      // Copies fields 1 to 7, so a.f[i] is field i + 1 of the row. Fields 8 to 13 are the six
      // layouts, which with the row's kind makes the 14 fields asked for above.
      a.f.assign(r.f.begin() + 1, r.f.begin() + 8);
      // Kept in the same order as Animal::f, since one index picks both the value and its name in
      // the messages.
      static const char* const kWhat[] = {"name", "picture's design name", "picture", "prompt", "name sound",
                                          "fact", "wrong-click sound"};
      for (size_t i = 0; i < a.f.size(); ++i)
        if (a.f[i].empty()) fail(r.where(), std::string("the ") + kWhat[i] + " is empty");
      res.Need(r, "the picture", a.f[2], false);
      // Entries 0 and 1 are plain text and are not looked up in the manifests; entry 2 is the
      // picture and these four are sounds.
      for (size_t i : {3, 4, 5, 6}) res.Need(r, std::string("the ") + kWhat[i], a.f[i], true);
      for (int l = 0; l < 6; ++l) {
        std::stringstream s(r.f[8 + l]);
        std::string extra;
        if (!(s >> a.place[l][0] >> a.place[l][1]) || (s >> extra))
          fail(r.where(), "layout " + std::to_string(l + 1) + ": a place is \"left top\" (found \"" +
                              r.f[8 + l] + "\")");
      }
      // An animal is a repeat if its name matches in any case, or if its design name is exactly
      // the same, even under another name.
      for (const Animal& o : p.animals)
        if (lowerCase(o.f[0]) == lowerCase(a.f[0]) || o.f[1] == a.f[1])
          fail(r.where(), p.id + " asks for \"" + a.f[0] + "\" (" + a.f[1] + ") twice");
      p.animals.push_back(a);
    } else if (kind == "form") {
      p.formRow = r;
      // Turns names into indexes of the animals read so far, so the form row comes below its
      // animals. The match is exact, case included. Unknown and repeated names are left out, which
      // keeps form free of duplicates.
      for (size_t i = 1; i < r.f.size(); ++i) {
        int found = -1;
        for (size_t k = 0; k < p.animals.size(); ++k)
          if (p.animals[k].f[0] == r.f[i]) found = int(k);
        if (found < 0)
          fail(r.where(), p.id + ": the form names \"" + r.f[i] + "\", which is no animal above it");
        else if (std::count(p.form.begin(), p.form.end(), found))
          fail(r.where(), p.id + ": the form names \"" + r.f[i] + "\" twice");
        else p.form.push_back(found);
      }
    } else if (kind == "praise") {
      if (!fields(r, 4, 4, "a praise row")) continue;
      // Replaces the earlier list, so a second praise row on a page overrides the first. The four
      // fields leave exactly three sounds.
      p.praise.assign(r.f.begin() + 1, r.f.end());
      for (const std::string& s : p.praise) res.Need(r, "the praise", s, true);
    } else {
      fail(r.where(), "unknown row \"" + kind + "\" (known: page, opening, animal, form, praise)");
    }
  }
  for (const Page& p : pages) {
    const std::string& w = p.row.where();
    // The checks below index six animals directly, so a page with any other number is reported and
    // skipped.
    if (p.animals.size() != 6) {
      fail(w, p.id + " asks for " + std::to_string(p.animals.size()) + " animals, not six");
      continue;
    }
    // The form holds distinct, valid indexes, so having six of them means it names each of the six
    // animals once. A page with no form row has nothing to point at, and its page row is named
    // instead.
    if (p.form.size() != 6)
      fail(p.formRow.file.empty() ? w : p.formRow.where(),
           p.id + ": the form creates six pictures, each once");
    // A page either opens another or is a last page with praise; the next three tests refuse a
    // dead link, a last page without praise, and praise on a page that goes on.
    if (!p.next.empty() &&
        std::none_of(pages.begin(), pages.end(), [&](const Page& o) { return o.id == p.next; }))
      fail(w, p.id + " opens \"" + p.next + "\", which is no page");
    if (p.next.empty() && p.praise.empty()) fail(w, p.id + " is a last page and has no praise row");
    if (!p.next.empty() && !p.praise.empty()) fail(w, p.id + " opens a page, so it does not praise");
    // The first animal is the first animal row of the page, not the first name in the form.
    if (std::none_of(p.opening.begin(), p.opening.end(),
                     [&](const auto& o) { return o.second == p.animals[0].f[3]; }))
      fail(w, p.id + ": the opening does not ask for the first animal with its prompt \"" +
                  p.animals[0].f[3] + "\"");
    // Within each layout every two of the six animals are compared, 15 comparisons a layout. Only
    // the very same left and top is refused; pictures that partly overlap are not looked for.
    for (int l = 0; l < 6; ++l)
      for (int i = 0; i < 6; ++i)
        for (int k = i + 1; k < 6; ++k)
          if (p.animals[i].place[l][0] == p.animals[k].place[l][0] &&
              p.animals[i].place[l][1] == p.animals[k].place[l][1])
            fail(p.animals[k].row.where(), p.id + ", layout " + std::to_string(l + 1) + ": \"" +
                                               p.animals[k].f[0] + "\" lies on \"" + p.animals[i].f[0] +
                                               "\"");
  }
  if (pages.empty()) fail(path, "holds no page");
  return pages;
}

// Writes one constant per page, named k plus the page's id. The ids end up as C++ names, so they
// have to be valid identifiers. Values go by position, in the order of AnimalPageData.
std::string pagesCode(const std::vector<Page>& pages) {
  std::ostringstream o;
  for (const Page& p : pages) {
    o << "const AnimalPageData k" << p.id << "{\n    " << lit(p.title) << ",\n    " << lit(p.titleLabel)
      << ",\n    " << lit(p.titleText) << ",\n    " << (p.key ? "true" : "false") << ",\n    " << p.labelLeft
      << ",\n    {";
    for (const Animal& a : p.animals) {
      o << "{";
      // The name and the canvas's design name are text; then its picture, then its sounds.
      for (size_t i = 0; i < a.f.size(); ++i)
        o << (i < 2 ? lit(a.f[i]) : i == 2 ? content::pic(a.f[i]) : content::snd(a.f[i])) << ", ";
      o << "{";
      // Writes the six left and top pairs in layout order, as the last member of the animal.
      for (const auto& pl : a.place) o << "{" << pl[0] << ", " << pl[1] << "}, ";
      o << "}},\n     ";
    }
    o << "},\n    {";
    for (int i : p.form) o << i << ", ";
    o << "},\n    AnimalPage::OpeningScript({";
    for (const auto& [tick, sound] : p.opening) o << "{" << tick << ", " << content::snd(sound) << "}, ";
    o << "}, " << p.openingLast << "),\n    AnimalPage::RightScript(" << p.rightLast << "),\n    " << p.pageMs
      << ",\n    ";
    // The next page is written as a lambda calling Show on a class named by its id, so that class
    // has to be visible to the generated file. A last page gets nullptr.
    if (p.next.empty()) o << "nullptr";
    else o << "[] { " << p.next << "::Show(); }";
    o << ",\n    {";
    // Three entries are written whether or not the page praises; a page without praise gets three
    // empty ones.
    for (size_t i = 0; i < 3; ++i) o << (i < p.praise.size() ? content::snd(p.praise[i]) : "{}") << ", ";
    o << "},\n};\n\n";
  }
  return o.str();
}

// ---------------------------------------------------------------------------------------------
// The colour rounds

std::string roundsCode(const std::string& path, const Resources& res) {
  // Checking and writing happen in one pass here. Text made from a faulty row is harmless, since
  // runLetterfen drops it all once an error is recorded.
  const TsvFile t = readTsv(path);
  for (const Row& d : t.directives) fail(d.where(), "the colour rounds take no directives");
  std::ostringstream o;
  o << "namespace {\nconst ColourRound kRounds[] = {\n";
  // Lives across rows: a round with no swatches of its own keeps those of the round before, and
  // its right swatch is checked against them.
  std::vector<std::string> swatches;  // the swatches on show
  // A colour may have one round in each pass, so colour and pass together are the key, the colour
  // in lower case.
  std::set<std::pair<std::string, int>> seen;
  for (const Row& r : t.rows) {
    if (!fields(r, 14, 14, "a colour round")) continue;
    const std::vector<std::string>& f = r.f;
    int pass = 0, rightSwatch = 0, rightObject = 0;
    if (!number(r, f[1], "the pass", pass) || (pass != 1 && pass != 2)) fail(r.where(), "the pass is 1 or 2");
    if (f[0].empty()) fail(r.where(), "the colour is empty");
    if (!seen.insert({lowerCase(f[0]), pass}).second)
      fail(r.where(), "a second " + f[0] + " round in pass " + f[1]);
    // One filled field is enough to make the three swatches the round's own. All three are then
    // looked up, so an empty one among them is looked up as well.
    const bool ownSwatches = !f[2].empty() || !f[3].empty() || !f[4].empty();
    if (ownSwatches) {
      swatches.assign(f.begin() + 2, f.begin() + 5);
      for (const std::string& s : swatches) res.Need(r, "the swatch", s, false);
    } else if (swatches.empty()) {
      fail(r.where(), "the first round has its own three swatches");
    }
    for (size_t i = 5; i < 8; ++i) res.Need(r, "the object", f[i], false);
    res.Need(r, "the object's name", f[8], true);
    res.Need(r, "the colour's name", f[9], true);
    if (!f[12].empty()) res.Need(r, "the word before the object", f[12], true);
    res.Need(r, "the verb", f[13], true);
    // The range is tested before the index is used. Right swatch 2 looks at swatches[1], and if
    // the colour's sound is "red" the picture there has to be "red250". The last test refuses a
    // second copy of the right swatch; the other two may be alike.
    if (!number(r, f[10], "the right swatch", rightSwatch) || rightSwatch < 1 || rightSwatch > 3)
      fail(r.where(), "the right swatch is 1, 2 or 3");
    else if (swatches.size() == 3 && swatches[rightSwatch - 1] != f[9] + "250")
      fail(r.where(),
           "the right swatch \"" + swatches[rightSwatch - 1] + "\" is not the colour said, " + f[9]);
    else if (swatches.size() == 3 &&
             std::count(swatches.begin(), swatches.end(), swatches[rightSwatch - 1]) > 1)
      fail(r.where(), "the right swatch \"" + swatches[rightSwatch - 1] + "\" is shown twice");
    // The objects are fields 5 to 7, so right object 1 is f[5] and 3 is f[7]. The same "250"
    // naming ties the picture to the object's sound.
    if (!number(r, f[11], "the right object", rightObject) || rightObject < 1 || rightObject > 3)
      fail(r.where(), "the right object is 1, 2 or 3");
    else if (f[4 + rightObject] != f[8] + "250")
      fail(r.where(), "the right object \"" + f[4 + rightObject] + "\" is not the object said, " + f[8]);
    // All three objects have to differ, a stricter rule than the one for the swatches.
    if (f[5] == f[6] || f[5] == f[7] || f[6] == f[7])
      fail(r.where(), "an object is shown twice in one round");
    o << "    {" << lit(f[0]) << ", " << pass << ", {";
    // Kept swatches are written as three empty entries, so the generated data leaves it to its
    // reader to carry the earlier ones on.
    for (size_t i = 2; i < 5; ++i) o << (ownSwatches ? content::pic(f[i]) : "{}") << ", ";
    o << "}, {" << content::pic(f[5]) << ", " << content::pic(f[6]) << ", " << content::pic(f[7]) << "}, "
      << content::snd(f[8]) << ", " << content::snd(f[9]) << ", " << rightSwatch << ", " << rightObject
      << ", " << content::snd(f[12]) << ", " << content::snd(f[13]) << "},\n";
  }
  if (t.rows.empty()) fail(path, "holds no round");
  o << "};\n}  // namespace\nconst std::span<const ColourRound> kColourRounds(kRounds);\n\n";
  return o.str();
}

// ---------------------------------------------------------------------------------------------
// The finale

std::string finaleCode(const std::string& path, const Resources& res, const std::vector<Board>& boards) {
  const TsvFile t = readTsv(path);
  for (const Row& d : t.directives) fail(d.where(), "the finale takes no directives");
  // Faces are kept exactly as the boards write them and matched with case; card names are compared
  // in lower case.
  std::set<std::string> faces, names;
  for (const Board& b : boards)
    for (const BoardCard& c : b.cards) faces.insert(c.face);
  // Nine columns on the boards' 105-pixel pitch from top 80 on a page 793 high.
  constexpr int kColumns = 9, kRows = (793 - 80 - kCardSize) / 105 + 1;
  std::ostringstream o;
  o << "namespace {\nconst FinalPage::Card kParade[] = {\n";
  for (const Row& r : t.rows) {
    if (!fields(r, 2, 2, "a finale card")) continue;
    if (!names.insert(lowerCase(r.f[0])).second) fail(r.where(), "a second card \"" + r.f[0] + "\"");
    res.Need(r, "the picture", r.f[1], false);
    if (!faces.count(r.f[1])) fail(r.where(), "the picture \"" + r.f[1] + "\" is no card of the boards");
    o << "    {" << lit(r.f[0]) << ", " << content::pic(r.f[1]) << "},\n";
  }
  if (t.rows.empty()) fail(path, "holds no card");
  // The height gives (793 - 80 - 99) / 105 + 1 = 5 + 1 = 6 rows, so 9 x 6 = 54 cards fit. The
  // sixth row starts at 80 + 5 x 105 = 605 and ends at 704; a seventh would end at 809, below the
  // page.
  if (int(t.rows.size()) > kColumns * kRows)
    fail(path,
         std::to_string(t.rows.size()) + " cards, but the page holds " + std::to_string(kColumns * kRows));
  // A name qualified like this can only be defined if it was declared before, so one of the
  // headers runLetterfen includes has to declare kFinaleCards in alpha::content.
  o << "};\n}  // namespace\nconst std::span<const FinalPage::Card> alpha::content::kFinaleCards(kParade);\n";
  return o.str();
}

}  // namespace

// The boards are read first because the finale is checked against their faces. Returns 0 when the
// output is in place and 1 on any error.
int runLetterfen(const std::string& dir, const std::vector<std::string>& manifests, const std::string& out) {
  const Resources res(manifests);
  const std::vector<Board> boards = readBoards(dir + "/boards.tsv", res);
  for (size_t i = 0; i < boards.size(); ++i) checkBoard(boards[i], int(i) + 1);
  const std::vector<Page> pages = readPages(dir + "/animal-pages.tsv", res);
  std::ostringstream o;
  o << kHeader
    << "#include \"alphabet/AnimalPage.h\"\n#include \"alphabet/ColourLessons.h\"\n#include "
       "\"alphabet/FinalPage.h\"\n#include \"alphabet/LessonContent.h\"\n\n";
  // roundsCode and finaleCode read and check their tables while this line runs, so the test of
  // errors has to come after it, not before.
  o << boardsCode(boards) << pagesCode(pages) << roundsCode(dir + "/colour-rounds.tsv", res)
    << finaleCode(dir + "/finale.tsv", res, boards);
  // Errors from every table are gathered in the shared list and stop the run only here, so one run
  // reports them all and the output file is left as it was.
  if (!errors.empty()) return 1;
  return writeIfChanged(out, o.str()) ? 0 : 1;
}

}  // namespace contentgen
