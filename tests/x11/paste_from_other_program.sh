#!/usr/bin/env bash
# Runs tst_bounded_paste on an Xvfb of its own, without a window manager: pastes into our boxes
# from a clipboard that xclip holds, answering, stopped or late.
#
# Usage: paste_from_other_program.sh TEST_PROGRAM
# Exit status: the test program's; 77 where Xvfb cannot run here.
set -euo pipefail
readonly program=${1:?usage: $0 TEST_PROGRAM}
source "$(dirname "$0")/x11_session.sh"

command -v xclip >/dev/null || fail "xclip is not installed (scripts/install-deps.sh --tests)"
start_display
mkdir -m 700 "$work/runtime"
XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb "$program"
