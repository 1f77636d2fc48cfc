#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Gives every source file and script of ours its licence line,
#   SPDX-License-Identifier: GPL-3.0-or-later
# as a comment in the file's own syntax, at its top (after a #! line or an XML declaration,
# which must stay first). A file that already has an SPDX line in its first five lines is left
# as it is, so the script can run any number of times.
#
# With --check it changes nothing: it lists the files without an SPDX line and fails if there
# is any (scripts/check-package.sh runs it so in continuous integration).
#
# The files are those git tracks (or, outside a git checkout, those under the source tree but
# the build folders), of the kinds below; data (pixel files), the documents (README, LICENSE)
# and the Debian changelog and copyright, whose formats take no comment, are not touched.
#
# Usage: scripts/add-spdx-headers.sh [--check]
set -euo pipefail
cd "$(dirname "$(realpath "$0")")/.."

line='SPDX-License-Identifier: GPL-3.0-or-later'
check=false
case ${1:-} in
    --check) check=true ;;
    '') ;;
    *) echo "usage: $0 [--check]" >&2; exit 2 ;;
esac

# The comment that carries the line in FILE, or nothing for a file that is not ours to mark.
comment_for() {
    case $1 in
        *.cpp | *.cc | *.h | *.hpp | *.js) echo "// $line" ;;
        CMakeLists.txt | */CMakeLists.txt | *.cmake | *.sh | *.py | *.scn | *.desktop | \
            Makefile | */Makefile | *lintian-overrides | .ci/*) echo "# $line" ;;
        *.ts | *.svg | *.xml | *.xml.in | *.ui | *.qrc) echo "<!-- $line -->" ;;
        *.[1-8]) echo ".\\\" $line" ;;
        *) ;;
    esac
}

list_files() {
    if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        git ls-files
    else
        find . -type f ! -path './.git/*' ! -path './build*' -printf '%P\n' | sort
    fi
}

has_line() {
    head -n 5 "$1" | grep -q 'SPDX-License-Identifier:'
}

# Puts COMMENT into FILE as its first line, or its second after a #! line or an XML
# declaration. sed -i keeps the file's mode.
add_line() {
    local file=$1 comment=$2 first
    if [[ ! -s $file ]]; then
        printf '%s\n' "$comment" >"$file"
        return
    fi
    first=$(head -n 1 "$file")
    local escaped=${comment//\\/\\\\}
    if [[ $first == '#!'* || $first == '<?xml'* ]]; then
        sed -i "1a\\
$escaped" "$file"
    else
        sed -i "1i\\
$escaped" "$file"
    fi
}

missing=0
added=0
while IFS= read -r file; do
    [[ -f $file && ! -L $file ]] || continue
    comment=$(comment_for "$file")
    [[ -n $comment ]] || continue
    has_line "$file" && continue
    if $check; then
        echo "no SPDX line: $file"
        missing=$((missing + 1))
    else
        add_line "$file" "$comment"
        added=$((added + 1))
    fi
done < <(list_files)

if $check; then
    if [[ $missing -ne 0 ]]; then
        echo "$missing files without an SPDX line (scripts/add-spdx-headers.sh adds it)"
        exit 1
    fi
    echo "every source file and script has its SPDX line"
else
    echo "SPDX line added to $added files"
fi
