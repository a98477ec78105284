#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zendrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Gives every tracked file that can hold a comment the two REUSE lines, the copyright and the
# SPDX-License-Identifier, at its top (after a #! line, an XML declaration or a DOCTYPE), and
# leaves a file that has them alone, so that it can run again at any time. Files that cannot
# hold a comment (data, pictures, test inputs) are named in .reuse/dep5 instead: its Files
# patterns are read from it, as reuse reads them, so that the two never disagree.
#
#   scripts/add-spdx.sh          adds the lines where they are missing
#   scripts/add-spdx.sh --check  changes nothing; lists the files without them, exit status 1
set -euo pipefail
cd "$(dirname "$0")/.."
check=false
[ "${1:-}" = "--check" ] && check=true

# REUSE-IgnoreStart: the lines this script writes are not its own.
readonly copyright="SPDX-FileCopyrightText: 2026 The Zendrix developers"

# The Files patterns of .reuse/dep5: "*" matches any characters, "/" among them, "?" one.
dep5_patterns=()
while IFS= read -r pattern; do dep5_patterns+=("$pattern"); done < <(
  awk '/^Files:/ { files = 1; sub(/^Files:/, ""); print; next }
       /^[ \t]/ && files { print; next }
       { files = 0 }' .reuse/dep5 | tr ' \t' '\n\n' | grep -v '^$')

named_in_dep5() {
  local pattern
  for pattern in "${dep5_patterns[@]}"; do
    # Unquoted on purpose: the pattern matches as a glob.
    # shellcheck disable=SC2053
    [[ $1 == $pattern ]] && return 0
  done
  return 1
}

# The comment style of a file, or "none".
style_of() {
  case $1 in
    LICENSE | LICENSES/* | .reuse/dep5) echo licence ;;
    *.cpp | *.h) echo slashes ;;
    *.sh | *.py | *.sed | *.cmake | *.cfg | */CMakeLists.txt | CMakeLists.txt | *.desktop | *.desktop.in | .gitignore | .ci/run | \
      packaging/debian/rules | packaging/debian/control | packaging/debian/tests/control) echo hash ;;
    *.svg | *.xml | *.xml.in | *.HLP | *.md) echo markup ;;
    *.6 | po/man/*.add) echo roff ;;
    *) echo none ;;
  esac
}

licence_of() {
  case $1 in
    *.metainfo.xml | *.metainfo.xml.in) echo CC0-1.0 ;;
    *) echo GPL-3.0-or-later ;;
  esac
}

readonly licence_tag="SPDX-License-Identifier:"

header() {
  local licence="$licence_tag $2"
  case $1 in
    slashes) printf '// %s\n// %s\n' "$copyright" "$licence" ;;
    hash) printf '# %s\n# %s\n' "$copyright" "$licence" ;;
    markup) printf '<!-- %s -->\n<!-- %s -->\n' "$copyright" "$licence" ;;
    roff) printf '.\\" %s\n.\\" %s\n' "$copyright" "$licence" ;;
  esac
}

# The lines that must stay first: a #! line, an XML declaration or a DOCTYPE.
lead_lines() {
  local first
  first=$(head -n 1 "$1")
  case $first in
    '#!'* | '<?xml'* | '<!DOCTYPE'*) echo 1 ;;
    *) echo 0 ;;
  esac
}

# REUSE-IgnoreEnd

missing=()
unruled=0
while IFS= read -r file; do
  named_in_dep5 "$file" && continue
  style=$(style_of "$file")
  case $style in
    licence) continue ;;
    none) echo "no rule for $file: give it a comment style or name it in .reuse/dep5"; unruled=1; continue ;;
  esac
  head -n 5 "$file" | grep -q "$licence_tag" && continue
  missing+=("$file")
  $check && continue
  lead=$(lead_lines "$file")
  {
    head -n "$lead" "$file"
    header "$style" "$(licence_of "$file")"
    tail -n +"$((lead + 1))" "$file"
  } >"$file.spdx"
  chmod --reference="$file" "$file.spdx"
  mv "$file.spdx" "$file"
done < <(git ls-files)

if $check && [ ${#missing[@]} -gt 0 ]; then
  printf 'without its SPDX lines: %s\n' "${missing[@]}"
  exit 1
fi
[ "$unruled" -eq 0 ] || exit 1
$check && echo "every tracked file has its SPDX lines or is named in .reuse/dep5"
exit 0
