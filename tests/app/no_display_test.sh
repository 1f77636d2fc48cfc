#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program on a machine without a display: --help and --version answer (before Qt looks
# for a window system), and a start without them says in one sentence what to do and exits 1.
# --version --verbose says what morvanex-cli --version --verbose says, for the same version.
# Usage: no_display_test.sh PROGRAM CLI VERSION
set -u
program=$1
cli=$2
version=$3
failed=0
fail() { echo "FAIL: $*"; failed=1; }
out=$(mktemp)
err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT

# run STATUS ARGS...: the program with no display of any kind.
run() {
    local want=$1
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "$@" >"$out" 2>"$err"
    local got=$?
    [[ $got -eq $want ]] || fail "morvanex $* exited $got, not $want: $(cat "$err")"
}

run 0 --help
grep -q '^usage: morvanex ' "$out" || fail "--help gives no usage line"
for option in --language --version --verbose morvanex-cli; do
    grep -q -- "$option" "$out" || fail "--help does not mention $option"
done
[[ -s $err ]] && fail "--help wrote to standard error: $(cat "$err")"

run 0 --version
[[ $(cat "$out") == "morvanex $version" ]] || fail "--version said '$(cat "$out")'"

run 0 --version --verbose
head -n 1 "$out" | grep -qx "morvanex $version" || fail "--version --verbose: $(head -n 1 "$out")"
grep -q '^Built from commit \([0-9a-f]\{12\}\(-modified\)\?\|unknown\)$' "$out" ||
    fail "--version --verbose names no commit"
grep -q '(GPL-3.0-or-later)$' "$out" || fail "--version --verbose names no licence"
grep -q '^  Qt [0-9]' "$out" || fail "--version --verbose names no Qt"
"$cli" --version --verbose >"$out.cli" || fail "morvanex-cli --version --verbose failed"
diff <(tail -n +2 "$out") <(tail -n +2 "$out.cli") || fail "the two programs' facts differ"
rm -f "$out.cli"

run 1
[[ ! -s $out ]] || fail "a start without a display printed on standard output"
[[ $(wc -l <"$err") -eq 1 ]] || fail "not one line: $(cat "$err")"
grep -qx 'morvanex: this program needs a desktop session and found no display; morvanex-cli does every tool without one.' \
    "$err" || fail "the sentence is '$(cat "$err")'"
# The same with --language: the options of the windows do not make a display.
run 1 --language en

exit $failed
