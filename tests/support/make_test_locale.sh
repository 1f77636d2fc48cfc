#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the locale NAME (such as de_DE.UTF-8) in the folder DIR, for tests run with
# LOCPATH=DIR: no root needed, and the machine's own locales stay as they are. Needs the
# locale sources of Debian's `locales` package.
set -eu
dir=$1
name=$2
[ -f "$dir/$name/LC_NUMERIC" ] && exit 0
mkdir -p "$dir"
# localedef exits 1 on mere warnings; the files it made are what counts.
localedef -i "${name%%.*}" -f "${name#*.}" "$dir/$name" || true
[ -f "$dir/$name/LC_NUMERIC" ]
