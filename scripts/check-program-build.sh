#!/usr/bin/env bash
# After `make program` (what `make run` builds), before anything else is built: the modules
# the program opens on first use are there, and the program paints its start-up design on a
# virtual display from that build alone. A module missing here would otherwise be found by a
# user at the first right-click, since the test build makes every module anyway.
set -euo pipefail
build=${1:-build}
modules=(morvanex-output.so morvanex-plot.so)
for module in "${modules[@]}"; do
  if [[ ! -f "$build/lib/morvanex/$module" ]]; then
    echo "check-program-build: $build/lib/morvanex/$module was not built by the program's targets" >&2
    exit 1
  fi
done
MORVANEX_EXIT_AFTER_FIRST_PAINT=1 QT_QPA_PLATFORM=xcb timeout 60 xvfb-run -a "$build/src/morvanex"
echo "check-program-build: the program and its modules (${modules[*]}) are built and it starts"
