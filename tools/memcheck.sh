#!/usr/bin/env bash
# The real program under valgrind's memcheck on the offscreen platform: start-up, a conversion,
# every window opened and closed, Open Help, quit (tools/memcheck_driver.cpp does the user's
# part). Fails on any invalid read or write, use of an uninitialised value, or definite leak; the
# toolkit's own reports are suppressed by tools/valgrind.supp. It fails too when the program
# ends the viewer it opened, or says anything about it, at its quit.
#   MEMCHECK_BUILD   the build folder to use (default: build, as `make test` makes it)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${MEMCHECK_BUILD:-$root/build}"

cmake --build "$build" --target memcheck_driver

# A home of its own: nothing read from or written to the user's files.
home="$(mktemp -d)"
# Ends the stand-in opener's runs (by their ids) and removes the home.
cleanup() {
  if [ -f "$home/opener.pids" ]; then
    while read -r pid; do kill "$pid" 2>/dev/null || true; done <"$home/opener.pids"
  fi
  rm -rf "$home"
}
trap cleanup EXIT
mkdir -p "$home/config" "$home/data" "$home/cache" "$home/run"
chmod 700 "$home/run"
# The preferences file with the update check turned off: 100 reserved integers, two empty
# texts, the flag 4592 (hexadecimal 11F0) and the version 0, all big-endian.
{
  head -c 402 /dev/zero
  printf '\x00\x00\x11\xf0\x00\x00\x00\x00'
} >"$home/config/Dimensa Preferences"

# A stand-in for the desktop's opener that stays running, as a viewer does; it keeps none of the
# program's output channels open.
mkdir -p "$home/bin"
cat >"$home/bin/xdg-open" <<EOF
#!/bin/sh
echo \$\$ >>"$home/opener.pids"
exec sleep 600 </dev/null >/dev/null 2>&1
EOF
chmod 755 "$home/bin/xdg-open"

export PATH="$home/bin:$PATH"
export HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
       XDG_CACHE_HOME="$home/cache" XDG_RUNTIME_DIR="$home/run" QT_QPA_PLATFORM=offscreen
# No accessibility bus to connect to.
export QT_ACCESSIBILITY=0 NO_AT_BRIDGE=1

status=0
valgrind --tool=memcheck --error-exitcode=1 --errors-for-leak-kinds=definite \
  --leak-check=full --show-leak-kinds=definite --track-origins=no --num-callers=30 \
  --suppressions="$root/tools/valgrind.supp" --gen-suppressions=all \
  "$build/bin/memcheck_driver" 2>"$home/driver.err" || status=$?
cat "$home/driver.err" >&2
[ "$status" = 0 ] || exit "$status"

# The viewer the program opened outlives it, and nothing was said about it.
if grep -q "QProcess" "$home/driver.err"; then
  echo "memcheck: the program spoke of the opener at its quit" >&2
  exit 1
fi
opener="$(head -n 1 "$home/opener.pids" 2>/dev/null || true)"
if [ -z "$opener" ] || ! kill -0 "$opener" 2>/dev/null; then
  echo "memcheck: the opener did not outlive the program" >&2
  exit 1
fi
echo "memcheck: clean"
