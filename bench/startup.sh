#!/usr/bin/env bash
# Start-up benchmark: Quenzo against a bare Qt Widgets window (bench/bare_window.cpp).
#
# On a private virtual X display, the watcher bench/startup_watch.cpp starts each
# program itself (fork and exec, nothing in between) and measures
#   - the time from starting the process to the X server's report that its first
#     window was mapped (shown), and
#   - the peak resident memory (VmHWM), read SETTLE seconds after that map,
#     after which it kills the program.
# The two programs take turns (one warm-up run each, not counted, then bare
# window, Quenzo, bare window, ...), with a new empty HOME for every run and then
# with one HOME kept over all runs. It prints every run, the medians and the
# ratios Quenzo / bare window (target: at most 1.2).
#
# Usage: bench/startup.sh [BUILD_DIR]   (default: the build/ folder of the source tree)
#        RUNS=21 SETTLE=0.5 HOMES=fresh bench/startup.sh build
#   RUNS    runs of each program for each kind of HOME (default 15)
#   SETTLE  seconds between the map and the memory reading (default 0.5)
#   HOMES   "fresh", "reused" or "fresh reused" (default both)
#   WAIT    seconds to wait for a window before giving up (default 30)
#   CPUS    processors to run the X server and the programs on, as taskset takes
#           them ("4-5"); on a busy machine this steadies the times (default: any)
#
# It builds the targets quenzo, bare_window and startup_watch in BUILD_DIR
# (configure it first: cmake -S . -B build). It installs nothing. Debian packages
# it needs: xvfb (Xvfb) and, to build the watcher, libx11-dev. The programs run
# with temporary HOME folders, so the user's settings are neither read nor written.
set -euo pipefail

RUNS=${RUNS:-15}
SETTLE=${SETTLE:-0.5}
HOMES=${HOMES:-fresh reused}
WAIT=${WAIT:-30}
CPUS=${CPUS:-}
pin=()
if [ -n "$CPUS" ]; then
    command -v taskset >/dev/null 2>&1 || { echo "CPUS needs taskset (util-linux)." >&2; exit 2; }
    pin=(taskset -c "$CPUS")
fi

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source_dir=$(dirname "$here")
build_dir=$(cd "${1:-$source_dir/build}" 2>/dev/null && pwd) || {
    echo "No build folder ${1:-$source_dir/build}: configure one first (cmake -S . -B build)." >&2
    exit 2
}
for kind in $HOMES; do
    case $kind in
    fresh | reused) ;;
    *) echo "HOMES takes \"fresh\" and/or \"reused\", not \"$kind\"." >&2; exit 2 ;;
    esac
done

missing=()
for tool in Xvfb:xvfb cmake:cmake; do
    command -v "${tool%%:*}" >/dev/null 2>&1 || missing+=("${tool##*:}")
done
if ((${#missing[@]})); then
    echo "Missing Debian packages: ${missing[*]} (apt-get install ${missing[*]})" >&2
    exit 2
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/quenzo-bench.XXXXXX")
xvfb_pid=
cleanup() {
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
work_log="$work/build.log"

echo "Building quenzo, bare_window and startup_watch in $build_dir ..."
if ! cmake --build "$build_dir" --target quenzo bare_window startup_watch \
    >"$work_log" 2>&1; then
    # Without the Xlib headers the watcher's target is left out of the build.
    if grep -q '^X11_X11_INCLUDE_PATH:.*NOTFOUND' "$build_dir/CMakeCache.txt" 2>/dev/null \
        || grep -Eq "(No rule to make|unknown) target .startup_watch" "$work_log"; then
        echo "The watcher needs the Xlib headers: apt-get install libx11-dev, then configure" \
             "the build folder again (cmake $build_dir)." >&2
    else
        cat "$work_log" >&2
    fi
    exit 2
fi
quenzo="$build_dir/bin/quenzo"
bare="$build_dir/bin/bare_window"
watch="$build_dir/bin/startup_watch"
for program in "$quenzo" "$bare" "$watch"; do
    [ -x "$program" ] || { echo "Not found: $program" >&2; exit 2; }
done

# A private X display with no window manager; Xvfb writes its number once it
# accepts clients.
"${pin[@]}" Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.05
done
[ -s "$work/display" ] || { echo "Xvfb did not start:" >&2; cat "$work/xvfb.log" >&2; exit 1; }
display=":$(tr -d '[:space:]' <"$work/display")"

mkdir -p "$work/runtime"
chmod 700 "$work/runtime"

# Runs one program once in the given HOME; prints "ms-to-window peak-KiB cpu-ms".
measure() {
    local program=$1 home=$2
    env -i PATH="$PATH" HOME="$home" XDG_RUNTIME_DIR="$work/runtime" DISPLAY="$display" \
        LANG=C.UTF-8 "${pin[@]}" "$watch" "$SETTLE" "$WAIT" "$program" 2>>"$work/programs.log" || {
        echo "No window from $program within $WAIT s:" >&2
        tail -n 20 "$work/programs.log" >&2
        exit 1
    }
}

median() {
    sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

new_home() {
    mktemp -d "$work/home.XXXXXX"
}

# Every run of both programs with one kind of HOME, then the summary.
bench() {
    local kind=$1 home= i
    if [ "$kind" = reused ]; then
        home=$(new_home)
        echo "One HOME kept over all runs (settings and caches stay between runs):"
    else
        echo "A new, empty HOME for every run:"
    fi
    home_for_run() { if [ "$kind" = reused ]; then echo "$home"; else new_home; fi; }

    measure "$bare" "$(home_for_run)" >/dev/null
    measure "$quenzo" "$(home_for_run)" >/dev/null
    : >"$work/bare.txt"
    : >"$work/quenzo.txt"
    printf '  %4s %12s %12s %12s %12s %10s %10s\n' run "bare ms" "quenzo ms" "bare KiB" \
        "quenzo KiB" "bare cpu" "quenzo cpu"
    for i in $(seq "$RUNS"); do
        measure "$bare" "$(home_for_run)" >>"$work/bare.txt"
        measure "$quenzo" "$(home_for_run)" >>"$work/quenzo.txt"
        paste -d' ' <(tail -n 1 "$work/bare.txt") <(tail -n 1 "$work/quenzo.txt") \
            | awk -v i="$i" '{ printf "  %4d %12.1f %12.1f %12d %12d %10.1f %10.1f\n", i, $1, $4, $2, $5, $3, $6 }'
    done

    local q_time b_time q_rss b_rss q_cpu b_cpu
    q_time=$(cut -d' ' -f1 "$work/quenzo.txt" | median)
    b_time=$(cut -d' ' -f1 "$work/bare.txt" | median)
    q_rss=$(cut -d' ' -f2 "$work/quenzo.txt" | median)
    b_rss=$(cut -d' ' -f2 "$work/bare.txt" | median)
    q_cpu=$(cut -d' ' -f3 "$work/quenzo.txt" | median)
    b_cpu=$(cut -d' ' -f3 "$work/bare.txt" | median)
    echo
    echo "  Medians over $RUNS runs ($kind HOME, display $display, Xvfb 1024x768," \
         "settle ${SETTLE}s, processors ${CPUS:-any}):"
    awk -v qt="$q_time" -v bt="$b_time" -v qr="$q_rss" -v br="$b_rss" -v qc="$q_cpu" -v bc="$b_cpu" 'BEGIN {
        printf "    %-34s %10s %12s %8s %8s\n", "", "quenzo", "bare_window", "ratio", "target"
        rt = qt / bt; rr = qr / br
        printf "    %-34s %10.1f %12.1f %8.2f %8s  %s\n", "start to first window (ms)", qt, bt, rt, "<= 1.2", (rt <= 1.2 ? "met" : "MISSED")
        printf "    %-34s %10d %12d %8.2f %8s  %s\n", "peak resident memory (KiB)", qr, br, rr, "<= 1.2", (rr <= 1.2 ? "met" : "MISSED")
        printf "    %-34s %10.1f %12.1f %8.2f\n", "processor time to first window (ms)", qc, bc, (bc > 0 ? qc / bc : 0)
    }'
    echo
}

for kind in $HOMES; do
    bench "$kind"
done
