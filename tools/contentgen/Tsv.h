#pragma once
// What every content table of contentgen shares: reading a tab-separated table, collecting the
// problems found as "file:line: what is wrong", writing C++ literals, writing the output only
// when it changes, and the names the resource manifests make.
#include <map>
#include <set>
#include <string>
#include <vector>

namespace contentgen {

struct Row {
  std::string file;
  int line = 0;
  std::vector<std::string> f;
  std::string where() const { return file + ":" + std::to_string(line); }
};

struct TsvFile {
  std::vector<Row> rows;
  std::vector<Row> directives;  // fields without the '@'
};

// Every problem found so far, "file:line: what is wrong"; the run fails when there is one.
extern std::vector<std::string> errors;
void fail(const std::string& where, const std::string& what);

std::vector<std::string> split(const std::string& s);
TsvFile readTsv(const std::string& path);
bool toInt(const std::string& s, int& out);

// A C++ string literal of `s` (or nullptr for an empty optional text).
std::string lit(const std::string& s);
std::string litOrNull(const std::string& s);

// Writes `text` to `path` unless the file already holds exactly that.
bool writeIfChanged(const std::string& path, const std::string& text);

// Names the manifests make: the first field of every resource line.
std::set<std::string> manifestNames(const std::vector<std::string>& manifests);
// The same names with their kind ("picture", "jpeg", "sound"), as the manifest writes it.
std::map<std::string, std::string> manifestKinds(const std::vector<std::string>& manifests);

void needPicture(const Row& r, const std::string& what, const std::string& name,
                 const std::set<std::string>& made);

extern const char* kHeader;

}  // namespace contentgen
