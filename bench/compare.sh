#!/usr/bin/env bash
# End-to-end speed and memory of rankora-cli against the floor of
# bench/read_floor.cc, on generated leagues. Never run as a test.
#
#   bench/compare.sh [--rules NAME] [BUILD_DIR] [RUNS]   (defaults: build/rel, 5)
#
# With --rules, every rankora-cli run it times takes that competition's
# rules first (rankora-cli --rules NAME), so that a preset's order of
# tie-breakers is held to the same targets as the default one.
# BUILD_DIR is a Release build with the benchmarks (it holds
# src/cli/rankora-cli and bench/rankora_read_floor). Every league is
# generated with a fixed seed. Each case runs rankora-cli with all four
# tables and both file kinds on, alternating with the floor, RUNS times
# each; a run's time is its user + system CPU time and its memory its peak
# resident size, both from /usr/bin/time, which counts in hundredths of a
# second: a measurement therefore times 4 runs of the 2000-team league and
# 40 of the 200-team one, and divides. The windows-1250 copy is held
# against the floor on the UTF-8 league. A run with no table shows what
# printing costs; the worst case of repeated head-to-head (one team
# separated per level) and 30 MB of empty lines are run once. The medians
# are printed, then the targets: the script exits 1 when one is missed.
set -euo pipefail

rules=()
if [ "${1:-}" = --rules ]; then
  [ $# -ge 2 ] || { echo "compare.sh: --rules needs a name (see rankora-cli --rules list)" >&2; exit 2; }
  rules=(--rules "$2")
  shift 2
fi
build=$(realpath "${1:-build/rel}")
runs=${2:-5}
cli=$build/src/cli/rankora-cli
floor=$build/bench/rankora_read_floor
generator=$build/bench/rankora_league_generator
for tool in "$cli" "$floor" "$generator"; do
  [ -x "$tool" ] || { echo "compare.sh: $tool is missing; build with -DRANKORA_BUILD_BENCH=ON" >&2; exit 2; }
done
[ -x /usr/bin/time ] || { echo "compare.sh: /usr/bin/time is missing (Debian package time)" >&2; exit 2; }
# Whether rankora-cli has competition rules of that name.
known() { "$cli" --rules list | awk -v name="$1" '$1 == name { found = 1 } END { exit !found }'; }
if [ ${#rules[@]} -gt 0 ] && ! known "${rules[1]}"; then
  echo "compare.sh: \"${rules[1]}\" is not the name of a competition's rules (see rankora-cli --rules list)" >&2
  exit 2
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

readonly kSeed=20220620
all_tables=(--set wynik_jako_tabela_istotna=1 --set wynik_jako_tabela_standardowa=1 --set wynik_jako_tabela_pelna=1
  --set wynik_jako_posortowana_tabela_krzyzowa=1 --set zapis_wyniku_do_pliku_txt=1 --set zapis_wyniku_do_pliku_csv=1)

# measure FILE REPEAT COMMAND...: runs COMMAND REPEAT times under one
# /usr/bin/time (a small league takes less than the 10 ms that time can
# tell apart) and appends "cpu_seconds_per_run peak_kib" to FILE.
measure() {
  local into=$1 repeat=$2
  shift 2
  /usr/bin/time -o "$work/time.txt" -f "%U %S %M" sh -c \
    'repeat=$1; shift; while [ "$repeat" -gt 0 ]; do "$@" > stdout.txt 2> stderr.txt; repeat=$((repeat - 1)); done' \
    sh "$repeat" "$@" || true
  # A failing command adds a line of its exit status before the figures.
  tail -n 1 "$work/time.txt" | awk -v repeat="$repeat" '{ printf "%.4f %d\n", ($1 + $2) / repeat, $3 }' >> "$into"
}

# The median of column $2 of the file $1.
median() {
  sort -g -k"$2","$2" "$1" | awk -v column="$2" '{ v[NR] = $column } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }'; }
mib() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }

missed=0
# Prints "  target: ok" or "  target: MISSED"; $2 is an awk condition.
check() {
  if awk "BEGIN { exit !($2) }"; then
    printf '  %-58s ok\n' "$1"
  else
    printf '  %-58s MISSED\n' "$1"
    missed=1
  fi
}

# compare NAME REPEAT FLOOR_FILE FILE [rankora-cli settings...]: rankora-cli
# on FILE against the floor on FLOOR_FILE, the same league in UTF-8.
compare() {
  local name=$1 repeat=$2 floor_file=$3 file=$4
  shift 4
  rm -f "$work/$name.cli" "$work/$name.floor"
  for ((run = 0; run < runs; run++)); do
    measure "$work/$name.cli" "$repeat" "$cli" "${rules[@]}" "${all_tables[@]}" "$@" "$file"
    measure "$work/$name.floor" "$repeat" "$floor" "$floor_file"
  done
  cli_time=$(median "$work/$name.cli" 1)
  cli_peak=$(median "$work/$name.cli" 2)
  floor_time=$(median "$work/$name.floor" 1)
  printf '%-28s rankora-cli %7.4f s %7s MiB   floor %7.4f s   ratio %s\n' "$name" "$cli_time" "$(mib "$cli_peak")" \
    "$floor_time" "$(ratio "$cli_time" "$floor_time")"
}

echo "Generating the leagues (seed $kSeed)..."
"$generator" random 200 "$kSeed" > league_200.csv
"$generator" random 2000 "$kSeed" > league_2000.csv
"$generator" random 2000 "$kSeed" windows-1250 > league_2000_cp1250.csv
"$generator" ladder 500 > ladder_500.csv
"$generator" ladder 2000 > ladder_2000.csv
head -c $((30 * 1024 * 1024)) /dev/zero | tr '\0' '\n' > empty_lines_30MB.csv

echo "Rules: ${rules[1]:-the default order}"
echo "Medians of $runs runs, CPU time (user + system) and peak memory:"
compare "200 teams" 40 league_200.csv league_200.csv
time_200=$cli_time floor_200=$floor_time
compare "2000 teams" 4 league_2000.csv league_2000.csv
time_2000=$cli_time floor_2000=$floor_time peak_2000=$cli_peak
compare "2000 teams, windows-1250" 4 league_2000.csv league_2000_cp1250.csv --set kodowanie_znakow=windows-1250
time_1250=$cli_time
# The same league with nothing printed, not even the explanation of ties:
# reading and ordering alone. The share of printing compares the two runs'
# ratios to the floor, each measured beside it, so that the machine's speed
# drifting between the two series does not count as printing.
compare "2000 teams, no tables" 4 league_2000.csv league_2000.csv --set wynik_jako_tabela_istotna=0 \
  --set wynik_jako_tabela_standardowa=0 --set wynik_jako_tabela_pelna=0 --set wynik_jako_posortowana_tabela_krzyzowa=0 \
  --set wynik_jako_wyjasnienie_remisow=0
ratio_none=$(awk -v a="$cli_time" -v b="$floor_time" 'BEGIN { printf "%.6f", (b > 0 ? a / b : 0) }')
ratio_all=$(awk -v a="$time_2000" -v b="$floor_2000" 'BEGIN { printf "%.6f", (b > 0 ? a / b : 0) }')
printing=$(awk -v all="$ratio_all" -v none="$ratio_none" 'BEGIN { printf "%.0f", (all > 0 ? 100 * (all - none) / all : 0) }')
printf '%-28s %s%% of the run with all four tables and both file kinds\n' "printing" "$printing"

# The worst case of repetition and the file of empty lines are measured once
# each: they are about bounds, not about the ratio.
rm -f ladder.500 ladder.2000 empty.run
repeat_head_to_head=(--set powtarzaj_kryterium_meczow_bezposrednich=1)
measure ladder.500 1 "$cli" "${rules[@]}" "${all_tables[@]}" "${repeat_head_to_head[@]}" ladder_500.csv
measure ladder.2000 1 "$cli" "${rules[@]}" "${all_tables[@]}" "${repeat_head_to_head[@]}" ladder_2000.csv
read -r ladder_500_time ladder_500_peak < ladder.500
read -r ladder_2000_time ladder_2000_peak < ladder.2000
printf '%-28s rankora-cli %7.4f s %7s MiB\n' "ladder, 500 teams" "$ladder_500_time" "$(mib "$ladder_500_peak")"
printf '%-28s rankora-cli %7.4f s %7s MiB\n' "ladder, 2000 teams" "$ladder_2000_time" "$(mib "$ladder_2000_peak")"
measure empty.run 1 "$cli" "${rules[@]}" empty_lines_30MB.csv
read -r empty_time empty_peak < empty.run
empty_kib=$(( $(stat -c %s empty_lines_30MB.csv) / 1024 ))
printf '%-28s rankora-cli %7.4f s %7s MiB   %s\n' "30 MB of empty lines" "$empty_time" "$(mib "$empty_peak")" \
  "$(tail -n 1 stdout.txt)"

echo "Targets:"
check "2000 teams: at most 3x the floor ($(ratio "$time_2000" "$floor_2000")x)" "$time_2000 <= 3 * $floor_2000"
check "2000 teams: peak at most 150 MiB ($(mib "$peak_2000") MiB)" "$peak_2000 <= 150 * 1024"
check "200 teams: at most 3x the floor ($(ratio "$time_200" "$floor_200")x)" "$time_200 <= 3 * $floor_200"
check "windows-1250: at most 1.5x UTF-8 ($(ratio "$time_1250" "$time_2000")x)" "$time_1250 <= 1.5 * $time_2000"
check "2000 teams: printing under a third of the run ($printing%)" "$printing < 100 / 3"
check "empty lines: peak under 10x the file ($(ratio "$empty_peak" "$empty_kib")x)" "$empty_peak < 10 * $empty_kib"
exit "$missed"
