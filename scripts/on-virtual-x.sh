#!/usr/bin/env bash
# Runs a command on a virtual X server of its own: on-virtual-x.sh WIDTHxHEIGHTxDEPTH COMMAND...
# The server picks a free display number itself and tells it (-displayfd), so runs side by side
# never meet on one display, as they can with xvfb-run -a. The command's exit status is returned.
set -euo pipefail
screen=$1
shift
dir=$(mktemp -d)
server=
cleanup() {
  if [[ -n $server ]]; then
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
  fi
  rm -rf "$dir"
}
trap cleanup EXIT
mkfifo "$dir/display"
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
server=$!
# The server writes the number once it accepts clients; it closes the pipe if it fails to start.
if ! read -r number <"$dir/display"; then
  cat "$dir/xvfb.log" >&2
  exit 1
fi
DISPLAY=":$number" QT_QPA_PLATFORM=xcb "$@"
