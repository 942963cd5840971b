#include "RowFit.h"

#include <algorithm>

namespace fw {

namespace {
// Takes `amount` from places that can give `can` each, in proportion to what each can give
// (the remainders to the largest shares first); returns what each gives.
std::vector<int> share(const std::vector<int>& can, int amount) {
  std::vector<int> out(can.size(), 0);
  long long total = 0;
  for (int c : can) total += c;
  if (total <= 0 || amount <= 0) return out;
  if (amount >= total) return can;
  std::vector<std::pair<long long, size_t>> rest;
  int given = 0;
  for (size_t i = 0; i < can.size(); ++i) {
    const long long exact = static_cast<long long>(can[i]) * amount;
    out[i] = static_cast<int>(exact / total);
    given += out[i];
    rest.push_back({exact % total, i});
  }
  std::stable_sort(rest.begin(), rest.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  for (size_t k = 0; given < amount && k < rest.size(); ++k) {
    if (out[rest[k].second] < can[rest[k].second]) {
      ++out[rest[k].second];
      ++given;
    }
  }
  return out;
}
}  // namespace

int RowFit::Need(const std::vector<Span>& spans, int layoutHeight) {
  int bottom = 0;
  for (const Span& s : spans)
    if (s.top < layoutHeight && s.bottom > s.top) bottom = std::max(bottom, s.bottom);
  return bottom == 0 ? 0 : bottom + std::clamp(layoutHeight - bottom, 0, kBottomMargin);
}

RowFit RowFit::Compute(const std::vector<Span>& spans, int layoutHeight, int room) {
  RowFit fit;
  std::vector<Span> in;
  int bottom = 0;
  for (Span s : spans) {
    // A control parked below the layout (shown nowhere) takes no part.
    if (s.top >= layoutHeight || s.bottom <= s.top) continue;
    s.top = std::max(0, s.top);
    in.push_back(s);
    bottom = std::max(bottom, s.bottom);
  }
  if (in.empty()) return fit;
  const int margin = std::clamp(layoutHeight - bottom, 0, kBottomMargin);
  const int need = bottom + margin - room;
  if (need <= 0) return fit;

  // The rows between any two edges of controls: each covered by no control, by lists only,
  // or by a control that keeps its height.
  std::vector<int> edges{0, bottom};
  for (const Span& s : in) {
    edges.push_back(s.top);
    edges.push_back(s.bottom);
  }
  std::sort(edges.begin(), edges.end());
  edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
  struct Piece {
    int from, to;
    bool empty, elastic;
  };
  std::vector<Piece> pieces;
  for (size_t i = 0; i + 1 < edges.size(); ++i) {
    Piece p{edges[i], edges[i + 1], true, true};
    for (const Span& s : in) {
      if (s.top < p.to && s.bottom > p.from) {
        p.empty = false;
        p.elastic = p.elastic && s.elastic;
      }
    }
    pieces.push_back(p);
  }
  // The gaps first, down to a thin line each; then the lists, down to half their height.
  std::vector<int> gaps, lists;
  for (const Piece& p : pieces) {
    const int rows = p.to - p.from;
    gaps.push_back(p.empty ? std::max(0, rows - kMinGap) : 0);
    lists.push_back(!p.empty && p.elastic ? rows / 2 : 0);
  }
  std::vector<int> taken = share(gaps, need);
  int got = 0;
  for (int t : taken) got += t;
  const std::vector<int> more = share(lists, need - got);
  for (size_t i = 0; i < pieces.size(); ++i) {
    taken[i] += more[i];
    got += more[i];
    if (taken[i] > 0)
      fit.bands_.push_back({pieces[i].from, pieces[i].to, pieces[i].to - pieces[i].from - taken[i]});
  }
  fit.short_ = std::max(0, need - got);
  return fit;
}

int RowFit::Map(int y) const {
  int saved = 0;
  for (const Band& b : bands_) {
    if (y >= b.to) {
      saved += b.to - b.from - b.keep;
    } else {
      if (y > b.from) return b.from - saved + (y - b.from) * b.keep / (b.to - b.from);
      break;
    }
  }
  return y - saved;
}

int RowFit::Unmap(int y) const {
  int saved = 0;
  for (const Band& b : bands_) {
    const int start = b.from - saved;
    if (y < start) break;
    if (y < start + b.keep) return b.from + (y - start) * (b.to - b.from) / std::max(1, b.keep);
    saved += b.to - b.from - b.keep;
  }
  return y + saved;
}

int RowFit::Saved() const {
  int saved = 0;
  for (const Band& b : bands_) saved += b.to - b.from - b.keep;
  return saved;
}

}  // namespace fw
