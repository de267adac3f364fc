#!/usr/bin/env bash
# Many leagues in one call of rankora-cli against one call per league, and
# against the floor of bench/read_floor.cc run on each of the same files.
# Never run as a test.
#
#   bench/many_leagues.sh [BUILD_DIR] [RUNS] [LEAGUES]   (defaults: build/rel, 5, 300)
#
# BUILD_DIR is a Release build with the benchmarks. LEAGUES leagues of 20
# teams are generated with fixed seeds and made with the default settings
# (no settings file). Each case runs RUNS times, the cases alternating; a
# run's CPU time is user + system and its wall time the elapsed time, both
# from /usr/bin/time, over the whole call or the whole loop of calls. The
# medians are printed, then the target: the script exits 1 when it is missed.
set -euo pipefail

build=$(realpath "${1:-build/rel}")
runs=${2:-5}
leagues=${3:-300}
cli=$build/src/cli/rankora-cli
floor=$build/bench/rankora_read_floor
generator=$build/bench/rankora_league_generator
for tool in "$cli" "$floor" "$generator"; do
  [ -x "$tool" ] || { echo "many_leagues.sh: $tool is missing; build with -DRANKORA_BUILD_BENCH=ON" >&2; exit 2; }
done
[ -x /usr/bin/time ] || { echo "many_leagues.sh: /usr/bin/time is missing (Debian package time)" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

readonly kSeed=20220620
readonly kTeams=20

# measure FILE COMMAND...: runs COMMAND once and appends "wall_seconds
# cpu_seconds" to FILE.
measure() {
  local into=$1
  shift
  /usr/bin/time -o "$work/time.txt" -f "%e %U %S" "$@" > /dev/null 2> "$work/stderr.txt" || true
  tail -n 1 "$work/time.txt" | awk '{ printf "%.3f %.3f\n", $1, $2 + $3 }' >> "$into"
}

# The median of column $2 of the file $1.
median() {
  sort -g -k"$2","$2" "$1" | awk -v column="$2" '{ v[NR] = $column } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

per_league() { awk -v s="$1" -v n="$leagues" 'BEGIN { printf "%.2f", 1000 * s / n }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }'; }

# Each league file run alone, one process after another.
each_alone() {
  local tool=$1
  for file in leagues/*.csv; do "$tool" "$file" || true; done
}
export -f each_alone

echo "Generating $leagues leagues of $kTeams teams (seeds from $kSeed)..."
mkdir leagues
for ((league = 0; league < leagues; league++)); do
  "$generator" random "$kTeams" $((kSeed + league)) > "leagues/league_$(printf '%03d' "$league").csv"
done

rm -f one.1 one.2 alone floor
for ((run = 0; run < runs; run++)); do
  measure one.1 "$cli" --jobs 1 leagues
  measure one.2 "$cli" --jobs 2 leagues
  measure alone bash -c 'each_alone "$0"' "$cli"
  measure floor bash -c 'each_alone "$0"' "$floor"
done
grep -q "^$leagues leagues: $leagues made, 0 failed\$" < <("$cli" leagues) ||
  { echo "many_leagues.sh: the call did not make every league" >&2; exit 2; }

report() {
  printf '%-28s wall %7.3f s   CPU %7.3f s   %s ms a league\n' "$1" "$(median "$2" 1)" "$(median "$2" 2)" \
    "$(per_league "$(median "$2" 2)")"
}
echo "Medians of $runs runs:"
report "one call, --jobs 1" one.1
report "one call, --jobs 2" one.2
report "$leagues calls" alone
report "floor, $leagues calls" floor
one_cpu=$(median one.1 2)
floor_cpu=$(median floor 2)
printf '%-28s %sx the CPU, %sx the wall time of 2 jobs\n' "$leagues calls against one" \
  "$(ratio "$(median alone 2)" "$one_cpu")" "$(ratio "$(median alone 1)" "$(median one.2 1)")"
printf '%-28s %sx\n' "speed-up from 1 to 2 jobs" "$(ratio "$(median one.1 1)" "$(median one.2 1)")"

echo "Target:"
label="one call at most 1.5x the floor's CPU ($(ratio "$one_cpu" "$floor_cpu")x)"
if awk "BEGIN { exit !($one_cpu <= 1.5 * $floor_cpu) }"; then
  printf '  %-58s ok\n' "$label"
else
  printf '  %-58s MISSED\n' "$label"
  exit 1
fi
