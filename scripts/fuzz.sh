#!/usr/bin/env bash
# Fuzzes one target for a while:  scripts/fuzz.sh TARGET MINUTES
#   TARGET  pipeline | settings_round_trip | match_list | football_json | outputs
#           (tests/fuzz/TARGET_fuzzer.cc)
#
# Builds the libFuzzer programs with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer in build/fuzz, then fuzzes TARGET for MINUTES
# minutes at the lowest priority, starting from its seed corpus in
# tests/fuzz/corpus/TARGET. Inputs that reach new code are kept in
# build/fuzz/corpus/TARGET (reused by the next run); an input that crashes,
# breaks a promise of the target, hangs or runs out of memory is written to
# build/fuzz/findings/TARGET and ends the run. Once its fault is fixed, add
# it to the seed corpus, so that every test run replays it.
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: scripts/fuzz.sh pipeline|settings_round_trip|match_list|football_json|outputs MINUTES"
target=${1:?$usage}
minutes=${2:?$usage}
case "$target" in
  pipeline | settings_round_trip | match_list | football_json | outputs) ;;
  *) echo "$usage" >&2; exit 2 ;;
esac
if ! [[ "$minutes" =~ ^[0-9]+$ ]] || [ "$minutes" -eq 0 ]; then
  echo "$usage" >&2
  exit 2
fi

build=build/fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DRANKORA_BUILD_FUZZERS=ON -DRANKORA_WITH_SANITIZERS=ON -DRANKORA_BUILD_UI=OFF -DRANKORA_BUILD_BENCH=OFF >/dev/null
nice -n 19 cmake --build "$build" -j "$(nproc)" -t "fuzz_$target"

corpus="$build/corpus/$target"
findings="$build/findings/$target"
mkdir -p "$corpus" "$findings"
export ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
exec nice -n 19 "$build/tests/fuzz/fuzz_$target" \
  -max_total_time=$((minutes * 60)) -max_len=8192 -timeout=20 -rss_limit_mb=2048 \
  -dict=tests/fuzz/rankora.dict -artifact_prefix="$findings/" -print_final_stats=1 \
  "$corpus" "tests/fuzz/corpus/$target"
