#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Puts the licence line "SPDX-License-Identifier: GPL-3.0-or-later" at the top of every source
# file that lacks it: "// ..." in C++ sources and headers, "# ..." in CMake files and in shell
# and Python scripts (after their "#!" line). Safe to run again: a file whose first lines hold
# a licence line already is left as it is.
# Usage: scripts/add-spdx.sh [--check] [ROOT]   (ROOT: default the checkout)
#   --check  changes nothing; lists the files without the line and exits 1 if there are any.
# In a git checkout the files are the tracked and the new, not ignored ones; elsewhere every
# file below ROOT except build folders.
set -euo pipefail
check=0
if [ "${1:-}" = --check ]; then
  check=1
  shift
fi
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
cd "$root"
readonly licence="SPDX-License-Identifier: GPL-3.0-or-later"

list_files() {
  if [ -e .git ] && command -v git >/dev/null 2>&1; then
    git ls-files --cached --others --exclude-standard
  else
    find . -path ./.git -prune -o -path './build*' -prune -o -path ./fuzz-out -prune -o \
      -type f -print | sed 's|^\./||'
  fi
}

# The comment mark of the file's kind, or nothing for a file that carries no licence line.
comment_of() {
  case "$1" in
  *.cpp | *.h) echo "//" ;;
  CMakeLists.txt | */CMakeLists.txt | *.cmake | *.sh | *.py) echo "#" ;;
  *) if [ "$(head -c 2 "$1" | tr -d '\0')" = '#!' ]; then echo "#"; fi ;;
  esac
}

missing=0
while IFS= read -r file; do
  # Listed by git but deleted in the working tree, or a link to a file listed itself.
  [ -f "$file" ] && [ ! -L "$file" ] || continue
  mark="$(comment_of "$file")"
  [ -n "$mark" ] || continue
  if head -n 3 "$file" | grep -Eq '^(#|//) SPDX-License-Identifier:'; then
    continue
  fi
  if [ "$check" -eq 1 ]; then
    echo "$file: no \"$mark $licence\" line"
    missing=1
    continue
  fi
  if [ "$(head -c 2 "$file")" = '#!' ]; then
    sed -i "1a $mark $licence" "$file"
  elif [ -s "$file" ]; then
    sed -i "1i $mark $licence" "$file"
  else
    echo "$mark $licence" >"$file"
  fi
done < <(list_files)
exit "$missing"
