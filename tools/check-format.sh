#!/usr/bin/env bash
# Checks that every C and C++ file of the tree is in the project's .clang-format style; with
# --fix, formats them in place instead. The build check's fixtures are left as written: their
# tests name the lines where the check must stop.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.c' '*.cpp' '*.h' | grep -v '/fixtures/')
if [[ "${1:-}" == --fix ]]; then
  clang-format -i "${files[@]}"
  exit 0
fi
report=$(mktemp)
trap 'rm -f "$report"' EXIT
if ! clang-format --dry-run --Werror "${files[@]}" 2>"$report"; then
  grep -oE '^[^: ]+\.(c|cpp|h):[0-9]+' "$report" | cut -d: -f1 | sort -u | sed 's/^/not in the style: /'
  echo "format: run 'bash tools/check-format.sh --fix' ($(clang-format --version))"
  exit 1
fi
echo "format: ${#files[@]} files in the project's style"
