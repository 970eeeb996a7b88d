#!/usr/bin/env bash
# The long soak of the pass of the turn: on every map (or the maps given) a new game with each of
# three seeds, then TURNS turns passed with the human doing nothing, each run under a time limit.
# A line a run: the last line of the pass (or "game ended: winner N"), the countries at the start
# and what the computer countries did over the whole run (units gained, research, skills,
# diplomatic steps, war actions, spy missions). Fails when a run fails or runs out of time.
#   tools/soak/soak-seeds.sh [TOOL] [TURNS] [MAP...]
# TOOL is gridfront-playtest (default build/release/tools/gridfront-playtest). Runs go three at a
# time (GRIDFRONT_SOAK_JOBS), each limited to GRIDFRONT_SOAK_LIMIT seconds (default 900); the
# seeds are GRIDFRONT_SOAK_SEEDS (default "11 22 33"); GRIDFRONT_SOAK_KEEP=DIR keeps the logs;
# GRIDFRONT_SOAK_HUMAN holds what the human does between passes, as options of the tool's pass
# (for example "--war --answer refuse"; default nothing); GRIDFRONT_SOAK_MIN_ENDED=N fails the soak
# when fewer than N runs end with a winner.
set -euo pipefail
cd "$(dirname "$0")/../.."
tool=$(realpath "${1:-build/release/tools/gridfront-playtest}")
turns=${2:-100}
shift $(($# < 2 ? $# : 2))
maps=("$@")
[ ${#maps[@]} -gt 0 ] || maps=($(seq 1 23))
jobs=${GRIDFRONT_SOAK_JOBS:-3}
limit=${GRIDFRONT_SOAK_LIMIT:-900}
seeds=${GRIDFRONT_SOAK_SEEDS:-"11 22 33"}
export GRIDFRONT_SOAK_HUMAN=${GRIDFRONT_SOAK_HUMAN:-}
[ -x "$tool" ] || { echo "soak-seeds: no play-test tool at $tool (build it first)" >&2; exit 2; }

if [ -n "${GRIDFRONT_SOAK_KEEP:-}" ]; then
    work=$GRIDFRONT_SOAK_KEEP
    mkdir -p "$work"
else
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
fi

# One run: a map with a seed in a folder of its own. Prints one line; exits 1 on a fault.
soak_run() {
    local tool=$1 turns=$2 limit=$3 work=$4 map=$5 seed=$6
    local dir="$work/map$map-seed$seed" flag=$((1 + (map * 7 + seed) % 100)) start=$SECONDS status=0
    mkdir -p "$dir"
    timeout "$limit" "$tool" --data-dir "$dir" --seed "$seed" new --map "$map" --difficulty 3 --flag "$flag" \
        >"$dir/new.log" 2>&1 || status=$?
    # shellcheck disable=SC2086 # the human's options are words of their own
    [ $status != 0 ] || timeout "$limit" "$tool" --data-dir "$dir" --seed "$seed" pass --turns "$turns" \
        $GRIDFRONT_SOAK_HUMAN >"$dir/pass.log" 2>&1 || status=$?
    local took=$((SECONDS - start))
    if [ $status = 124 ]; then
        echo "map $map seed $seed: HUNG (over $limit s); last: $(tail -n 1 "$dir/pass.log" 2>/dev/null)"; return 1
    elif [ $status != 0 ]; then
        local said
        said=$(cat "$dir/new.log" "$dir/pass.log" 2>/dev/null | grep -v '^turn ' | head -n 1)
        echo "map $map seed $seed: FAILED (exit $status): $said"; return 1
    fi
    # Sums over the turns of what the computer countries did.
    local did
    did=$(awk '/^turn /{for(i=1;i<=NF;i++){if($i=="units")u+=$(i+1);if($i=="research")r+=$(i+1);
        if($i=="skills")s+=$(i+1);if($i=="diplomacy")d+=$(i+1);if($i=="war")w+=$(i+1);
        if($i=="spies"){x=$(i+1);sub(";","",x);p+=x}}}
        END{printf "units %d research %d skills %d diplomacy %d war %d spies %d",u,r,s,d,w,p}' "$dir/pass.log")
    local first last
    first=$(grep -m1 '^turn ' "$dir/pass.log" | sed 's/; land.*//; s/^turn [0-9]*: //')
    last=$(grep '^turn ' "$dir/pass.log" | tail -n 1 | sed 's/; did.*//')
    if grep -q '^game ended' "$dir/pass.log"; then last="$last; $(grep '^game ended' "$dir/pass.log")"; fi
    echo "map $map seed $seed: [$first] $last; totals $did [$took s]"
}
export -f soak_run

start=$SECONDS
status=0
for map in "${maps[@]}"; do for seed in $seeds; do echo "$map $seed"; done; done |
    xargs -P "$jobs" -L 1 bash -c 'soak_run "$@"' _ "$tool" "$turns" "$limit" "$work" >"$work/runs.txt" || status=1
sort -n -k2 -k4 "$work/runs.txt"
ended=$(grep -c 'game ended' "$work/runs.txt" || true)
if [ "$ended" -lt "${GRIDFRONT_SOAK_MIN_ENDED:-0}" ]; then
    echo "soak-seeds: only $ended runs ended with a winner, $GRIDFRONT_SOAK_MIN_ENDED expected"
    status=1
fi
echo "soak-seeds: ${#maps[@]} maps x $turns turns x seeds $seeds${GRIDFRONT_SOAK_HUMAN:+, the human: $GRIDFRONT_SOAK_HUMAN}: $((SECONDS - start)) s, $([ $status = 0 ] && echo passed || echo FAILED)"
exit $status
