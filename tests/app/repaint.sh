#!/bin/bash
# Runs the unit tests that paint the same frames by regions and whole through the window's own driver, and compare what
# the two show, on a virtual display.
# Usage: repaint.sh UNIT_TESTS
# The display's number is the first free one from CLOVER_TEST_DISPLAY on, or from 99.
set -euo pipefail

# The graphics driver keeps memory at exit, so leaks are left to the tests that need no display.
export ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null
exec xvfb-run --auto-servernum --server-num="${CLOVER_TEST_DISPLAY:-99}" --server-args="-screen 0 1280x768x24" \
    "$1" --gtest_filter='RepaintedWindowTest.*'
