#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the Debian package that `make package` left in the build folder, as a user would get
# it: unpacked into a scratch folder with `dpkg-deb -x`, the programs run from there.
# - its fields and files: version as the changelog's top entry and `morvanex-cli --version`,
#   dependencies on the Qt libraries, the fonts recommended, stripped binaries, man pages;
# - morvanex-cli computes the default AF PSN design (-70.66 dB at the centre);
# - morvanex-cli and the program speak English with the package's translations (the program
#   paints its first design in English, without a word about missing translations);
# - the program paints its first design under Xvfb and ends by itself;
# - the program opens the package's own plot module (not the build folder's, where its module
#   loader would fall back to): a right-click on the AF PSN graph opens the response window,
#   which draws plots, and the process's memory map names the file it loaded; the output
#   module, looked up in the same folder, resolves every symbol and exports its entry points;
# - the desktop: the AppStream metainfo and the desktop entry validate, the icon is there as
#   SVG and as PNG at every size of the icon theme;
# - the licence: the copyright file in Debian's machine-readable format under GPL-3+, and every
#   source file and script of the tree with its SPDX line (scripts/add-spdx-headers.sh --check);
# - without a display: `morvanex --help` and `--version` answer, `--version --verbose` (the
#   About window's text) names the package's version, as morvanex-cli's does, and `morvanex`
#   alone says it needs a desktop session and exits 1;
# - lintian finds no error.
#
# Needs: dpkg-deb, xvfb-run (xvfb, xauth), xdotool, lintian, appstreamcli (appstream),
# desktop-file-validate (desktop-file-utils).
# Usage: scripts/check-package.sh [BUILD_DIR]     (default: build)
set -euo pipefail
self=$(realpath "$0")
cd "$(dirname "$self")/.."
build=${1:-build}

debs=("$build"/morvanex_*.deb)
if [[ ${#debs[@]} -ne 1 || ! -f ${debs[0]} ]]; then
    echo "check-package: expected one $build/morvanex_*.deb (make package), found: ${debs[*]}" >&2
    exit 1
fi
deb=${debs[0]}
scratch=$(mktemp -d)
program_pid=
cleanup() {
    [[ -n $program_pid ]] && kill "$program_pid" 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT
dpkg-deb -x "$deb" "$scratch"
usr=$scratch/usr

passed=0
failed=0
# check NAME COMMAND...: runs the command (a function here, in this shell), keeping what it
# prints to show if it fails. `set -e` does not reach into a command run as a condition, so
# the functions return 1 themselves at the first thing wrong.
check() {
    local name=$1
    shift
    if "$@" >"$scratch/log" 2>&1; then
        passed=$((passed + 1))
        echo "ok: $name"
    else
        failed=$((failed + 1))
        echo "FAILED: $name"
        sed 's/^/    /' "$scratch/log"
    fi
}

fields_and_files() {
    local version changelog_version cli_version f
    version=$(dpkg-deb -f "$deb" Version)
    changelog_version=$(zcat "$usr/share/doc/morvanex/changelog.gz" |
        sed -n '1s/^morvanex (\([^)]*\)).*/\1/p')
    cli_version=$("$usr/bin/morvanex-cli" --version) || return 1
    echo "package $version, changelog $changelog_version, '$cli_version'"
    [[ $changelog_version == "$version" && $cli_version == "morvanex-cli $version" ]] || return 1
    dpkg-deb -f "$deb" Depends | grep -q 'libqt6widgets6' || { echo "no Qt in Depends"; return 1; }
    dpkg-deb -f "$deb" Depends Recommends | grep -q 'fonts-ipafont-mincho' ||
        { echo "the fonts are not declared"; return 1; }
    for f in bin/morvanex bin/morvanex-cli lib/morvanex/morvanex-output.so \
        lib/morvanex/morvanex-plot.so share/applications/morvanex.desktop \
        share/icons/hicolor/scalable/apps/morvanex.svg share/man/man1/morvanex.1.gz \
        share/man/man1/morvanex-cli.1.gz share/doc/morvanex/copyright \
        share/morvanex/translations/morvanex_en.qm; do
        [[ -f $usr/$f ]] || { echo "missing: /usr/$f"; return 1; }
    done
    for f in bin/morvanex bin/morvanex-cli lib/morvanex/morvanex-output.so \
        lib/morvanex/morvanex-plot.so; do
        if file -b "$usr/$f" | grep -q 'not stripped'; then
            echo "not stripped: /usr/$f"
            return 1
        fi
    done
}

# The menu entry, the software centres' entry and the icons, as a desktop finds them.
desktop_metadata() {
    local metainfo=$usr/share/metainfo/org.morvanex.Morvanex.metainfo.xml side png
    [[ -f $metainfo ]] || { echo "missing: $metainfo"; return 1; }
    appstreamcli validate --no-net --explain "$metainfo" || return 1
    appstreamcli validate-tree --no-net "$scratch" || return 1
    desktop-file-validate "$usr/share/applications/morvanex.desktop" || return 1
    # The releases come from the changelog: the package's version is the newest.
    grep -q "<release version=\"$(dpkg-deb -f "$deb" Version)\"" "$metainfo" ||
        { echo "the metainfo does not name the package's version"; return 1; }
    [[ -f $usr/share/icons/hicolor/scalable/apps/morvanex.svg ]] || { echo "no SVG icon"; return 1; }
    for side in 16 32 48 64 128 256; do
        png=$usr/share/icons/hicolor/${side}x${side}/apps/morvanex.png
        file -b "$png" | grep -q "PNG image data, $side x $side" ||
            { echo "no $side px icon: $(file -b "$png" 2>&1)"; return 1; }
    done
}

licence() {
    local copyright=$usr/share/doc/morvanex/copyright
    head -n 1 "$copyright" |
        grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
        { echo "the copyright file is not in the machine-readable format"; return 1; }
    grep -q '^License: GPL-3+$' "$copyright" || { echo "no GPL-3+ in the copyright"; return 1; }
    bash scripts/add-spdx-headers.sh --check
}

# No display of any kind: Qt must not be reached before the arguments are read.
without_display() {
    local version verbose cli_verbose status=0
    version=$(dpkg-deb -f "$deb" Version)
    (
        unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
        "$usr/bin/morvanex" --help | grep -q '^usage: morvanex ' || { echo "--help"; exit 1; }
        [[ $("$usr/bin/morvanex" --version) == "morvanex $version" ]] || { echo "--version"; exit 1; }
        verbose=$("$usr/bin/morvanex" --version --verbose) || exit 1
        cli_verbose=$("$usr/bin/morvanex-cli" --version --verbose) || exit 1
        echo "$verbose"
        [[ $(head -n 1 <<<"$verbose") == "morvanex $version" &&
            $(head -n 1 <<<"$cli_verbose") == "morvanex-cli $version" &&
            $(tail -n +2 <<<"$verbose") == "$(tail -n +2 <<<"$cli_verbose")" ]] ||
            { echo "the About texts do not name version $version alike"; exit 1; }
        "$usr/bin/morvanex" 2>"$scratch/no-display.err" && status=0 || status=$?
        cat "$scratch/no-display.err"
        [[ $status -eq 1 ]] && grep -q 'needs a desktop session.*morvanex-cli' "$scratch/no-display.err"
    )
}

cli_default_design() {
    "$usr/bin/morvanex-cli" afpsn --csv >"$scratch/afpsn.csv" || return 1
    cat "$scratch/afpsn.csv"
    grep -q '^figures,centre_suppression,,-70.66,' "$scratch/afpsn.csv"
}

# The translations are found relative to the program's folder, where the package puts them.
cli_in_english() {
    local said
    said=$("$usr/bin/morvanex-cli" afpsn --stages 12 --language en 2>&1)
    echo "$said"
    [[ $said == 'The number of stages is wrong, or Enter was not pressed.' ]]
}

# The output module is opened only to print or to write SVG: its file must load with every
# symbol resolved, and export what the program looks up in it.
output_module_loads() {
    local module=$usr/lib/morvanex/morvanex-output.so linked exported
    linked=$(ldd -r "$module" 2>&1) || { echo "$linked"; return 1; }
    if grep -E 'not found|undefined symbol' <<<"$linked"; then return 1; fi
    exported=$(nm -D --defined-only "$module") || return 1
    grep -q ' morvanex_print_image$' <<<"$exported" && grep -q ' morvanex_write_svg$' <<<"$exported"
}

# Under Xvfb (this script runs itself there): the first paint, then the plot module.
first_paint() {
    MORVANEX_EXIT_AFTER_FIRST_PAINT=1 timeout 60 "$usr/bin/morvanex"
}

first_paint_in_english() {
    MORVANEX_EXIT_AFTER_FIRST_PAINT=1 timeout 60 "$usr/bin/morvanex" --language en \
        2>"$scratch/english.err" || return 1
    cat "$scratch/english.err"
    ! grep -q 'translations' "$scratch/english.err"
}

# A right-click on the AF PSN graph and its first entry, Response...: the response window
# draws its plots with the plot module.
open_response_window() {
    local window size
    window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Wide range AFPSN design' |
        head -n 1)
    [[ -n $window ]] || { echo "no AF PSN window"; return 1; }
    size=$(xdotool getwindowgeometry --shell "$window" |
        awk -F= '$1 == "WIDTH" { w = $2 } $1 == "HEIGHT" { h = $2 } END { print w, h }')
    read -r width height <<<"$size"
    # The graph fills the window's left three quarters between its title and its buttons.
    xdotool mousemove --window "$window" $((width * 40 / 100)) $((height * 50 / 100)) click 3
    # The menu is the program's second window on the screen.
    local tries=0
    until [[ $(xdotool search --onlyvisible --pid "$program_pid" | wc -l) -ge 2 ]]; do
        ((++tries < 150)) || { echo "no right-click menu"; return 1; }
        sleep 0.2
    done
    xdotool key Down Return
    timeout 30 xdotool search --sync --onlyvisible --name '^AF PSN response$' >/dev/null ||
        { echo "the response window did not open"; return 1; }
}

plot_module_from_package() {
    "$usr/bin/morvanex" &
    program_pid=$!
    local loaded status=0
    if open_response_window; then
        loaded=$(awk '/morvanex-plot\.so$/ { print $6 }' "/proc/$program_pid/maps" | sort -u)
        echo "plot module loaded: ${loaded:-none}"
        [[ $loaded == "$usr/lib/morvanex/morvanex-plot.so" ]] || status=1
    else
        status=1
    fi
    kill "$program_pid"
    wait "$program_pid" 2>/dev/null || true
    program_pid=
    return $status
}

if [[ -n ${CHECK_PACKAGE_ON_XVFB:-} ]]; then
    export QT_QPA_PLATFORM=xcb
    check "the program paints its first design from the unpacked package" first_paint
    check "the program paints its first design in English" first_paint_in_english
    check "the program opens the package's plot module" plot_module_from_package
    echo "$passed $failed" >"$CHECK_PACKAGE_ON_XVFB"
    exit 0
fi

echo "Checking $deb"
check "fields, version and files" fields_and_files
check "morvanex-cli computes the default design" cli_default_design
check "morvanex-cli refuses in English with the package's translations" cli_in_english
check "the output module loads and exports its entry points" output_module_loads
check "the metainfo, the desktop entry and the icons" desktop_metadata
check "the licence: copyright file and SPDX lines" licence
check "the program answers --help and --version without a display" without_display

# The window checks on a private virtual display, counted here.
counts=$(mktemp)
CHECK_PACKAGE_ON_XVFB=$counts xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
    bash "$self" "$build" || failed=$((failed + 1))
read -r x_passed x_failed <"$counts" || x_failed=1
rm -f "$counts"
passed=$((passed + ${x_passed:-0}))
failed=$((failed + ${x_failed:-0}))

failed_before=$failed
check "lintian finds no error" lintian --fail-on error --display-info "$deb"
# Its warnings and notes, for the record (a failure has shown them already).
[[ $failed -ne $failed_before ]] || sed 's/^/    /' "$scratch/log"

echo "package checks: $passed passed, $failed failed"
[[ $failed -eq 0 ]]
