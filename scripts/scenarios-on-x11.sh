#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays every scenario on a real X server (Xvfb) instead of Qt's offscreen platform, so window
# activation and focus come from the platform as they do on a desktop.
set -euo pipefail
build=${1:-build}
failed=0
passed=0
for scenario in tests/scenarios/*.scn; do
  if QT_QPA_PLATFORM=xcb timeout 120 xvfb-run -a "$build/tools/drive/morvanex-drive" "$scenario" >/dev/null; then
    passed=$((passed + 1))
  else
    echo "FAILED on X11: $scenario"
    failed=$((failed + 1))
  fi
done
echo "x11 scenarios: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
