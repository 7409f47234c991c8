#!/usr/bin/env bash
# Fails when a room of the product includes a header of a room above it. The rooms, lowest first:
# a room may include its own headers and those of the rooms before it in this list.
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"
rooms=(text materials core drawing sheets cycle platform tools ui)
# The font generator and its specimen sheet are tools of their own, at the level of tools/.
declare -A rank=([fonts]=7)
for i in "${!rooms[@]}"; do rank[${rooms[$i]}]=$i; done

status=0
for room in "${!rank[@]}"; do
  [ -d "$room" ] || continue
  while IFS=: read -r file line text; do
    target=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([a-z_]+)\/.*/\1/' <<<"$text")
    [ -n "${rank[$target]+x}" ] || continue
    if [ "${rank[$target]}" -gt "${rank[$room]}" ]; then
      echo "$file:$line: $room includes a header of $target, a room above it: $text" >&2
      status=1
    fi
  done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[a-z_]+/' "$room" \
             --include='*.h' --include='*.cpp' || true)
done
[ "$status" -eq 0 ] && echo "rooms: no upward include"
exit "$status"
