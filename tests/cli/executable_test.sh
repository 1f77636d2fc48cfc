#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real morvanex-cli: exit statuses and standard error in the desktop's language, --spice
# to a path that cannot be written, and that the program needs no Qt library but Qt Core.
set -u
cli="$1"
failed=0
fail() { echo "FAIL: $*"; failed=1; }

expect_status() {  # expect_status STATUS ARGS...
    local want="$1"; shift
    "$cli" "$@" >/tmp/morvanex-cli-out.$$ 2>/tmp/morvanex-cli-err.$$
    local got=$?
    [[ $got -eq $want ]] || fail "morvanex-cli $* exited $got, not $want"
}

expect_status 0 afpsn
expect_status 0 --version
expect_status 0 --version --verbose
grep -q '^Licence: .*(GPL-3.0-or-later)$' /tmp/morvanex-cli-out.$$ || fail "--version --verbose names no licence"
expect_status 2 --version --bogus
expect_status 0 lc --help
expect_status 0 lc-design --help
expect_status 1 afpsn --stages 12 --language ja
grep -qx '段数の指定が間違っているか、 ENTER キーを押すのを忘れています。' /tmp/morvanex-cli-err.$$ \
    || fail "the stages refusal is not on standard error"
# Without --language, the desktop's language: Japanese on a Japanese desktop, else English.
LC_ALL=ja_JP.UTF-8 "$cli" afpsn --stages 12 2>&1 | grep -q '段数の指定' \
    || fail "a Japanese desktop does not get Japanese"
LC_ALL=C.UTF-8 "$cli" afpsn --stages 12 2>&1 \
    | grep -qx 'The number of stages is wrong, or Enter was not pressed.' \
    || fail "another desktop does not get English"
[[ -s /tmp/morvanex-cli-out.$$ ]] && fail "a refusal printed figures"
expect_status 2 afpsn --bogus
grep -q '^usage: morvanex-cli afpsn' /tmp/morvanex-cli-err.$$ || fail "no usage line"
expect_status 2 lc --centre 3600x
expect_status 2
expect_status 1 lc --response --losses --inductor-q 0
grep -qx 'Inductor Q: enter a number above 0.' /tmp/morvanex-cli-err.$$ \
    || fail "the response window's refusal is not on standard error"
expect_status 2 lc --parts-list

dir=$(mktemp -d)
chmod 500 "$dir"
if [[ $(id -u) -ne 0 ]]; then  # root writes anywhere; a missing folder serves for both
    expect_status 1 afpsn --spice "$dir/out.cir"
    [[ -e "$dir/out.cir" ]] && fail "an unwritable folder got a file"
fi
expect_status 1 afpsn --spice "$dir/missing/out.cir"
grep -q 'cannot write' /tmp/morvanex-cli-err.$$ || fail "no word on the unwritten file"
expect_status 1 lc-design --touchstone "$dir/missing/out.s2p"
grep -q 'cannot write' /tmp/morvanex-cli-err.$$ || fail "no word on the unwritten Touchstone file"
expect_status 1 lc --response --curves "$dir/missing/curves.csv"
grep -q 'cannot write' /tmp/morvanex-cli-err.$$ || fail "no word on the unwritten curves"
[[ -n $(ls -A "$dir") ]] && fail "a failed write left a file behind"
chmod 700 "$dir"
rm -rf "$dir"

if command -v readelf >/dev/null; then
    readelf -d "$cli" | grep -o 'libQt6[A-Za-z]*' | grep -qvx 'libQt6Core' && fail "morvanex-cli needs a Qt library beside Qt Core"
fi
rm -f /tmp/morvanex-cli-out.$$ /tmp/morvanex-cli-err.$$
exit $failed
