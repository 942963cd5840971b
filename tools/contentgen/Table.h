#pragma once
// What every content kind of contentgen shares: reading a tab-separated table with its file
// and line numbers, collecting the problems found, the names the resource manifests make, and
// writing a C++ table only when its text changes.
#include <map>
#include <set>
#include <string>
#include <vector>

namespace content {

// One line of a table: its fields, and where it stands for the messages.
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

// Every problem found so far, as "file:line: what is wrong"; the run writes nothing if any.
extern std::vector<std::string> errors;
void fail(const std::string& where, const std::string& what);

std::vector<std::string> split(const std::string& s);
// Skips blank lines and '#' comment lines; a line starting with '@' is a directive.
TsvFile readTsv(const std::string& path);
std::string lower(std::string s);
// A whole number of at most six digits, no sign.
bool toInt(const std::string& s, int& out);

// A C++ string literal of `s` (or nullptr for an empty optional text).
std::string lit(const std::string& s);
std::string litOrNull(const std::string& s);
// A picture's or a sound's name as the programs hold one (fw::PicName, fw::SoundName); none
// when empty.
std::string pic(const std::string& s);
std::string snd(const std::string& s);

// Writes `text` to `path` unless the file already holds exactly that.
bool writeIfChanged(const std::string& path, const std::string& text);

// Names the manifests make: the first field of every resource line.
std::set<std::string> manifestNames(const std::vector<std::string>& manifests);
// The same names with their kind ("picture", "jpeg", "sound"), as the manifest writes it.
std::map<std::string, std::string> manifestKinds(const std::vector<std::string>& manifests);
// The caption each picture of the manifests is drawn with (its title= argument), by name.
std::map<std::string, std::string> manifestTitles(const std::vector<std::string>& manifests);
void needPicture(const Row& r, const std::string& what, const std::string& name,
                 const std::set<std::string>& made);

// The first line of every file contentgen writes.
extern const char* const kHeader;

}  // namespace content
