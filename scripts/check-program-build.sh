#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# After `make program` (what `make run` builds), before anything else is built: the modules
# the program opens on first use are there, and the program paints its start-up design on a
# virtual display from that build alone. A module missing here would otherwise be found by a
# user at the first right-click, since the test build makes every module anyway.
set -euo pipefail
build=${1:-build}

# Every arrow points down: nothing under src/common includes a tool's folder (a quoted include
# with a folder is one of common/'s own or none).
if grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]*/' src/common | grep -vE '#[[:space:]]*include[[:space:]]*"common/'; then
  echo "check-program-build: src/common includes a tool's folder (above)" >&2
  exit 1
fi
modules=(morvanex-output.so morvanex-plot.so)
for module in "${modules[@]}"; do
  if [[ ! -f "$build/lib/morvanex/$module" ]]; then
    echo "check-program-build: $build/lib/morvanex/$module was not built by the program's targets" >&2
    exit 1
  fi
done
if [[ ! -f "$build/share/morvanex/translations/morvanex_en.qm" ]]; then
  echo "check-program-build: the English translations were not built by the program's targets" >&2
  exit 1
fi
MORVANEX_EXIT_AFTER_FIRST_PAINT=1 QT_QPA_PLATFORM=xcb timeout 60 xvfb-run -a "$build/src/morvanex"
echo "check-program-build: the program and its modules (${modules[*]}) are built and it starts"

# A scenario that opens the AF PSN response window's plots, with nothing but the scenario
# driver built beside the program: the plot module it loads is the one the program's build
# made (the driver's build must not have to make it), and the loader really opens it.
declare -A before
for module in "${modules[@]}"; do before[$module]=$(stat -c %Y.%s "$build/lib/morvanex/$module"); done
cmake --build "$build" --target morvanex-drive -j"${JOBS:-2}" >/dev/null
for module in "${modules[@]}"; do
  if [[ "$(stat -c %Y.%s "$build/lib/morvanex/$module")" != "${before[$module]}" ]]; then
    echo "check-program-build: building the scenario driver had to rebuild $module" >&2
    exit 1
  fi
done
opened=$(mktemp)
trap 'rm -f "$opened"' EXIT
LD_DEBUG=files LD_DEBUG_OUTPUT="$opened" QT_QPA_PLATFORM=offscreen timeout 120 \
  "$build/tools/drive/morvanex-drive" tests/scenarios/response_open.scn
if ! grep -qs "file=.*/lib/morvanex/morvanex-plot.so" "$opened".*; then
  echo "check-program-build: the response window's plots did not load morvanex-plot.so" >&2
  rm -f "$opened".*
  exit 1
fi
rm -f "$opened".*
echo "check-program-build: the response window's plots open from the program's own plot module"
