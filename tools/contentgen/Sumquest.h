#pragma once
// Sumquest's content: the quiz list of its menu and the question bank (see Sumquest.cpp).
#include <string>
#include <vector>

namespace content {

// The menu's quiz list (quizzes.tsv), checked against the manifests, as the table of
// quiz/Quizzes.h.
int runSumquest(const std::string& data, const std::vector<std::string>& manifests, const std::string& out);
// The question bank: one file per quiz of the list under `dir`, checked, as the function
// sqbank::Bank() that tools/sqbank draws and writes out.
int runSqbank(const std::string& data, const std::string& dir, const std::string& out);

}  // namespace content
