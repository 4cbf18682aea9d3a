#!/usr/bin/env bash
# Start-up benchmark: Quenzo against a bare Qt Widgets window (bench/bare_window.cpp).
#
# For each program, over RUNS runs (interleaved, after one warm-up run each), on a
# private virtual X display, it measures
#   - the time from starting the process to its first window being mapped (shown),
#     seen from outside by an X event watcher (xev on the root window), and
#   - the peak resident memory (/usr/bin/time %M), the program being stopped
#     SETTLE seconds after its window appeared;
# and prints the medians and the ratios Quenzo / bare window (target: at most 1.2).
#
# Usage: bench/startup.sh [BUILD_DIR]   (default: the build/ folder of the source tree)
#        RUNS=15 SETTLE=0.5 bench/startup.sh build
#
# It builds the targets quenzo and bare_window in BUILD_DIR (configure it first:
# cmake -S . -B build). It installs nothing. Debian packages it needs:
#   xvfb (Xvfb), x11-utils (xev), time (/usr/bin/time), coreutils (stdbuf).
# The programs run with a temporary HOME and XDG folders, so the user's settings
# are neither read nor written.
set -euo pipefail

RUNS=${RUNS:-15}
SETTLE=${SETTLE:-0.5}
WAIT=${WAIT:-30}          # seconds to wait for a window before giving up

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source_dir=$(dirname "$here")
build_dir=$(cd "${1:-$source_dir/build}" 2>/dev/null && pwd) || {
    echo "No build folder ${1:-$source_dir/build}: configure one first (cmake -S . -B build)." >&2
    exit 2
}

missing=()
for tool in Xvfb:xvfb xev:x11-utils stdbuf:coreutils /usr/bin/time:time cmake:cmake; do
    command -v "${tool%%:*}" >/dev/null 2>&1 || missing+=("${tool##*:}")
done
if ((${#missing[@]})); then
    echo "Missing Debian packages: ${missing[*]} (apt-get install ${missing[*]})" >&2
    exit 2
fi

echo "Building quenzo and bare_window in $build_dir ..."
cmake --build "$build_dir" --target quenzo bare_window >/dev/null
quenzo="$build_dir/bin/quenzo"
bare="$build_dir/bin/bare_window"
for program in "$quenzo" "$bare"; do
    [ -x "$program" ] || { echo "Not found: $program" >&2; exit 2; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/quenzo-bench.XXXXXX")
xvfb_pid=
xev_pid=
cleanup() {
    [ -n "$xev_pid" ] && kill "$xev_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# A private home for the programs.
home="$work/home"
mkdir -p "$home/.config" "$home/.cache" "$home/.local/share" "$work/runtime"
chmod 700 "$work/runtime"

# A private X display; Xvfb writes its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.05
done
[ -s "$work/display" ] || { echo "Xvfb did not start:" >&2; cat "$work/xvfb.log" >&2; exit 1; }
display=":$(tr -d '[:space:]' <"$work/display")"

# The watcher: every window mapped on the display, one line per event as it comes.
mkfifo "$work/events"
DISPLAY=$display stdbuf -oL xev -root -event substructure >"$work/events" 2>/dev/null &
xev_pid=$!
exec {events}<"$work/events"
sleep 0.3   # let the watcher select its events before the first program starts

run_env=(env -i PATH="$PATH" HOME="$home" XDG_CONFIG_HOME="$home/.config"
         XDG_CACHE_HOME="$home/.cache" XDG_DATA_HOME="$home/.local/share"
         XDG_RUNTIME_DIR="$work/runtime" DISPLAY="$display" QT_QPA_PLATFORM=xcb
         LANG=C.UTF-8)

# Runs one program once; prints "milliseconds-to-window peak-KiB".
measure() {
    local program=$1 line started shown pid rss
    # Forget events of earlier runs.
    while read -r -t 0.01 -u "$events" line; do :; done
    rm -f "$work/pid" "$work/rss"
    started=$EPOCHREALTIME
    /usr/bin/time -f %M -o "$work/rss" \
        "${run_env[@]}" sh -c 'echo $$ >"$1"; exec "$2"' sh "$work/pid" "$program" \
        >/dev/null 2>>"$work/programs.log" &
    local time_pid=$!
    shown=
    while read -r -t "$WAIT" -u "$events" line; do
        if [[ $line == MapNotify* ]]; then
            local at=$EPOCHREALTIME
            read -r -t "$WAIT" -u "$events" line || break
            # A pop-up (override-redirect) is not a window of its own.
            if [[ $line == *"override NO"* ]]; then
                shown=$at
                break
            fi
        fi
    done
    sleep "$SETTLE"
    pid=$(cat "$work/pid" 2>/dev/null || true)
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
    wait "$time_pid" 2>/dev/null || true
    [ -n "$shown" ] || { echo "No window from $program within $WAIT s" >&2; exit 1; }
    rss=$(tail -n 1 "$work/rss")
    awk -v a="$started" -v b="$shown" -v r="$rss" 'BEGIN { printf "%.1f %d\n", (b - a) * 1000, r }'
}

median() {
    sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

echo "Warming up (one run each, not counted) ..."
measure "$quenzo" >/dev/null
measure "$bare" >/dev/null

: >"$work/quenzo.txt"
: >"$work/bare.txt"
for i in $(seq "$RUNS"); do
    measure "$quenzo" >>"$work/quenzo.txt"
    measure "$bare" >>"$work/bare.txt"
    printf '\rRun %d of %d' "$i" "$RUNS"
done
echo

echo
echo "Runs (ms to first window, peak RSS KiB):"
echo "  quenzo:      $(awk '{ printf "%s/%s ", $1, $2 }' "$work/quenzo.txt")"
echo "  bare_window: $(awk '{ printf "%s/%s ", $1, $2 }' "$work/bare.txt")"

q_time=$(cut -d' ' -f1 "$work/quenzo.txt" | median)
b_time=$(cut -d' ' -f1 "$work/bare.txt" | median)
q_rss=$(cut -d' ' -f2 "$work/quenzo.txt" | median)
b_rss=$(cut -d' ' -f2 "$work/bare.txt" | median)

echo
echo "Medians over $RUNS runs (display $display, Xvfb 1024x768, settle ${SETTLE}s):"
awk -v qt="$q_time" -v bt="$b_time" -v qr="$q_rss" -v br="$b_rss" 'BEGIN {
    printf "  %-28s %10s %12s %12s %8s\n", "", "quenzo", "bare_window", "ratio", "target"
    rt = qt / bt; rr = qr / br
    printf "  %-28s %10.1f %12.1f %12.2f %8s  %s\n", "start to first window (ms)", qt, bt, rt, "<= 1.2", (rt <= 1.2 ? "met" : "MISSED")
    printf "  %-28s %10d %12d %12.2f %8s  %s\n", "peak resident memory (KiB)", qr, br, rr, "<= 1.2", (rr <= 1.2 ? "met" : "MISSED")
}'
