#!/usr/bin/env bash
# The real program under valgrind's memcheck on the offscreen platform: start-up, a conversion,
# every window opened and closed, quit (tools/memcheck_driver.cpp does the user's part). Fails
# on any invalid read or write, use of an uninitialised value, or definite leak; the toolkit's
# own reports are suppressed by tools/valgrind.supp.
#   MEMCHECK_BUILD   the build folder to use (default: build, as `make test` makes it)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${MEMCHECK_BUILD:-$root/build}"

cmake --build "$build" --target memcheck_driver

# A home of its own: nothing read from or written to the user's files.
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/config" "$home/data" "$home/cache" "$home/run"
chmod 700 "$home/run"
# The preferences file with the update check turned off: 100 reserved integers, two empty
# texts, the flag 4592 (hexadecimal 11F0) and the version 0, all big-endian.
{
  head -c 402 /dev/zero
  printf '\x00\x00\x11\xf0\x00\x00\x00\x00'
} >"$home/config/Dimensa Preferences"

export HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
       XDG_CACHE_HOME="$home/cache" XDG_RUNTIME_DIR="$home/run" QT_QPA_PLATFORM=offscreen
# No accessibility bus to connect to.
export QT_ACCESSIBILITY=0 NO_AT_BRIDGE=1

valgrind --tool=memcheck --error-exitcode=1 --errors-for-leak-kinds=definite \
  --leak-check=full --show-leak-kinds=definite --track-origins=no --num-callers=30 \
  --suppressions="$root/tools/valgrind.supp" --gen-suppressions=all \
  "$build/bin/memcheck_driver"
echo "memcheck: clean"
