#!/usr/bin/env bash
# Every C and C++ file of the project is formatted as .clang-format says; names the files that are not.
# Usage: format_check.sh SOURCE_DIR
. "$(dirname "$(realpath "$0")")/script.sh"
require clang-format clang-format
cd "$1"
if [ -d .git ] || [ -f .git ]; then
    mapfile -t files < <(git ls-files '*.cpp' '*.h')
else
    mapfile -t files < <(find . -path ./build\* -prune -o \( -name '*.cpp' -o -name '*.h' \) -print)
fi
((${#files[@]} > 0)) || fail "no C or C++ files found in $1"
differing=()
for file in "${files[@]}"; do
    clang-format --dry-run -Werror "$file" >/dev/null 2>&1 || differing+=("$file")
done
((${#differing[@]} == 0)) || fail "not formatted as .clang-format says (clang-format -i fixes them): ${differing[*]}"
echo "${#files[@]} files formatted as .clang-format says"
