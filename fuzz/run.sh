#!/usr/bin/env bash
# Builds the fuzz targets with clang++ and runs each for a bounded time from its committed seed
# corpus (copied, so the committed one stays as it is). Any crash, sanitizer finding or time-out
# fails the run; the input that found it is kept under the artifacts folder.
#   FUZZ_SECONDS   seconds per target (default 30)
#   FUZZ_BUILD     build folder (default build-fuzz in the repository)
#   FUZZ_JOBS      targets run at once (default: the number of processors)
#   FUZZ_TARGETS   names to run (default: all, e.g. "text shape_solvers")
#   FUZZ_MAX_LEN   the longest input tried, in bytes (default 4096)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/.." && pwd)"
seconds="${FUZZ_SECONDS:-30}"
build="${FUZZ_BUILD:-$root/build-fuzz}"
jobs="${FUZZ_JOBS:-$(nproc 2>/dev/null || echo 2)}"

cmake -S "$here" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$build"

if [ -n "${FUZZ_TARGETS:-}" ]; then
  read -r -a targets <<<"$FUZZ_TARGETS"
else
  targets=()
  for dir in "$here"/corpus/*/; do targets+=("$(basename "$dir")"); done
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
artifacts="$build/artifacts"
mkdir -p "$artifacts"

# One target: its own corpus copy and log; its status (libFuzzer's) goes into <name>.rc.
run_one() {
  local name="$1" rc=0
  mkdir -p "$work/$name"
  cp -R "$here/corpus/$name/." "$work/$name/"
  # -timeout bounds each input (a solve that never ends is a finding); -rss_limit_mb bounds memory.
  "$build/${name}_fuzz" "$work/$name" -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=2048 -max_len="${FUZZ_MAX_LEN:-4096}" -print_final_stats=1 \
    -artifact_prefix="$artifacts/${name}-" >"$work/$name.log" 2>&1 || rc=$?
  echo "$rc" >"$work/$name.rc"
}

failed=0
for name in "${targets[@]}"; do
  if [ ! -x "$build/${name}_fuzz" ]; then
    echo "fuzz: no target ${name}_fuzz" >&2
    failed=1
    continue
  fi
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  run_one "$name" &
done
wait

for name in "${targets[@]}"; do
  [ -x "$build/${name}_fuzz" ] || continue
  if [ ! -f "$work/$name.rc" ]; then
    echo "fuzz: $name did not run" >&2
    failed=1
  elif [ "$(cat "$work/$name.rc")" = 0 ]; then
    runs="$(grep -o 'number_of_executed_units: *[0-9]*' "$work/$name.log" | grep -o '[0-9]*$' || echo '?')"
    echo "fuzz: $name passed ($runs runs in ${seconds}s)"
  else
    echo "fuzz: $name FAILED (status $(cat "$work/$name.rc")); the end of its log:" >&2
    tail -n 60 "$work/$name.log" >&2
    failed=1
  fi
done
exit "$failed"
