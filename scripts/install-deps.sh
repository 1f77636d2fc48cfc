#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the build, the program and the tests need, only those that
# are missing, so a second run is quick and works offline.
set -euo pipefail

packages=(
  build-essential cmake make pkg-config
  ninja-build  # builds a fresh folder: compiles a library's users beside it, not after it
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6
  qt6-l10n-tools  # lrelease: the English translations (.ts) compiled to .qm
  qt6-charts-dev libqt6opengl6-dev  # the response plots (loaded late, in a module of their own)
  libgl-dev
  libgtest-dev libbenchmark-dev
  nlohmann-json3-dev  # the command line's tests read its JSON (header-only)
  libeigen3-dev  # the circuit engine's linear algebra
  libboost-math-dev  # elliptic functions of the optimum AF PSN and the LC synthesis, and
                     # (through libboost1.74-dev) Boost.Multiprecision's float128 (header-only)
  ngspice  # the tests that check the written SPICE netlists
  fonts-ipafont-gothic fonts-ipafont-mincho
  xvfb xauth
  locales  # the locale sources from which a test makes de_DE.UTF-8 (a decimal comma)
  time  # GNU time as /usr/bin/time, for scripts/measure-startup.sh
  dpkg-dev file  # `make package`: dpkg-shlibdeps finds the package's dependencies in its ELF files
  lintian xdotool  # scripts/check-package.sh: the package's lint, and a right-click on its window
  appstream desktop-file-utils  # scripts/check-package.sh: the metainfo and the desktop entry validate
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
if [[ $(id -u) -ne 0 ]]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
