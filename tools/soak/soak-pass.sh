#!/usr/bin/env bash
# The soak of the pass of the turn: on every map a new game, then 50 turns passed with the human
# doing nothing, each map twice with the same seed; fails when a pass fails or the two runs' save
# files differ by a byte.
#   tools/soak/soak-pass.sh [TOOL] [TURNS]
# TOOL is gridfront-playtest (default build/test/tools/gridfront-playtest); maps run three at a
# time (GRIDFRONT_SOAK_JOBS to change it).
set -euo pipefail
cd "$(dirname "$0")/../.."
tool=$(realpath "${1:-build/test/tools/gridfront-playtest}")
turns=${2:-50}
jobs=${GRIDFRONT_SOAK_JOBS:-3}
[ -x "$tool" ] || { echo "soak-pass: no play-test tool at $tool (build it first)" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One map: two runs with the same seed in folders of their own. Prints one line; exits 1 on a fault.
soak_map() {
    local map=$1 tool=$2 turns=$3 work=$4
    local seed=$((1000 + map)) flag=$((1 + (map * 7) % 100)) start=$SECONDS
    for run in a b; do
        local dir="$work/map$map-$run"
        mkdir -p "$dir"
        if ! "$tool" --data-dir "$dir" --seed "$seed" new --map "$map" --difficulty 3 --flag "$flag" >"$dir/new.log" 2>&1 ||
           ! "$tool" --data-dir "$dir" --seed "$seed" pass --turns "$turns" >"$dir/pass.log" 2>&1; then
            echo "map $map: FAILED (run $run)"; cat "$dir/new.log" "$dir/pass.log"; return 1
        fi
    done
    if ! cmp -s "$work/map$map-a/Save.json" "$work/map$map-b/Save.json"; then
        echo "map $map: FAILED, the same seed wrote two different save files"; return 1
    fi
    echo "map $map: $(tail -n 1 "$work/map$map-a/pass.log") [$((SECONDS - start)) s for both runs]"
}
export -f soak_map

start=$SECONDS
if seq 1 23 | xargs -P "$jobs" -I{} bash -c 'soak_map "$@"' _ {} "$tool" "$turns" "$work" | sort -n -k2; then
    status=0
else
    status=1
fi
echo "soak-pass: 23 maps x $turns turns, twice each: $((SECONDS - start)) s, $([ $status = 0 ] && echo passed || echo FAILED)"
exit $status
