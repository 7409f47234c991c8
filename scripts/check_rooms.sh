#!/usr/bin/env bash
# Fails when a room of the product includes a header of a room above it. The rooms, lowest first:
# a room may include its own headers and those of the rooms before it in this list.
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"
rooms="text materials core drawing sheets cycle platform tools ui"
# The font generator and its specimen sheet are tools of their own, at the level of tools/.
dirs=$(for d in $rooms fonts; do [ -d "$d" ] && echo "$d"; done)
# shellcheck disable=SC2086
grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[a-z_]+/' $dirs \
     --include='*.h' --include='*.cpp' |
  awk -v rooms="$rooms" '
    BEGIN { n = split(rooms, list, " "); for (i = 1; i <= n; i++) rank[list[i]] = i; rank["fonts"] = rank["tools"] }
    {
      split($0, parts, ":"); file = parts[1]; line = parts[2]
      split(file, path, "/"); from = path[1]
      match($0, /"[a-z_]+\//); to = substr($0, RSTART + 1, RLENGTH - 2)
      if ((to in rank) && rank[to] > rank[from]) {
        text = $0; sub(/^[^:]*:[^:]*:/, "", text)
        printf "%s:%s: %s includes a header of %s, a room above it: %s\n", file, line, from, to, text
        bad = 1
      }
    }
    END { if (bad) exit 1; print "rooms: no upward include" }' >&2
