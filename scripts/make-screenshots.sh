#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes pictures of README and the user guide in doc/help/ from the demo image: the main window, the clone progress
# dialog waiting for the radio to confirm a write, the Compare list against an edited copy, and
# the question Clone > Write asks about a channel the radio cannot use, several rows selected in
# the grid and a cell edited in place; the window and the guide in a dark and in a high-contrast
# palette, and Edit Memory with text twice its size on a 1366x768 screen.
# Needs a build (tessarn-screenshot and tessarn-cli in BUILD_DIR/bin, default build/) and
# xvfb-run.
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${BUILD_DIR:-build}/bin
temp=$(mktemp -d)
trap 'rm -rf "$temp"' EXIT

shot() {
  xvfb-run -a -s "-screen 0 1280x800x24" "$bin/tessarn-screenshot" "$@"
}

# The edited copy: a renamed and retuned channel, a cleared one, new tone settings.
"$bin/tessarn-cli" edit doc/demo/demo.kln -o "$temp/demo-edited.kln" \
  "edit mem-0 1 name=HOME freq=145.6375" "clear mem-0 5" \
  "edit mem-0 10 tone=TSQL ctcss=100.0" "edit mem-0 14 name=LINK2"

shot doc/help/screenshot.png doc/demo/demo.kln 1
shot doc/help/progress.png doc/demo/demo.kln 1 "  0- 99" progress
shot doc/help/compare.png doc/demo/demo.kln 1 "  0- 99" compare "$temp/demo-edited.kln"

# Memory 104 moved to 147 MHz, which a version-1 radio cannot use: Clone > Write asks first.
"$bin/tessarn-cli" edit doc/demo/demo.kln -o "$temp/demo-147.kln" "edit mem-1 4 freq=147.0"
shot doc/help/prewrite.png "$temp/demo-147.kln" 1 "100-199" prewrite

# The grid as a spreadsheet: several rows selected, and a name typed into a cell.
shot doc/help/grid-selection.png doc/demo/demo.kln 1 "  0- 99" selection
shot doc/help/grid-incell.png doc/demo/demo.kln 1 "  0- 99" incell

# The window and the help window in a dark and in a high-contrast palette.
for palette in dark high-contrast; do
  shot --palette "$palette" "doc/help/$palette.png" doc/demo/demo.kln 1
  shot --palette "$palette" "doc/help/$palette-help.png" doc/demo/demo.kln 1 "  0- 99" help
done

# Text twice its size on a small screen: Edit Memory scrolls its fields, its buttons in view.
QT_FONT_DPI=192 xvfb-run -a -s "-screen 0 1366x768x24" "$bin/tessarn-screenshot" --whole-screen \
  doc/help/large-text.png doc/demo/demo.kln 1 "  0- 99" edit
