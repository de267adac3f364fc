#!/usr/bin/env bash
# Rankora as a user gets it: builds the Debian package, checks it with
# lintian, installs it with apt-get, uses both installed programs, removes it
# and checks that nothing of it is left under /usr.
#
#   installed_package_test.sh SOURCE_FOLDER PACKAGE_BUILD_FOLDER
#
# It installs and removes a package, so it runs only as root on a Debian
# machine whose apt works, and exits with 77 (skipped) anywhere else. A
# rankora package installed before it runs is removed first and not put back.
set -euo pipefail

readonly kSkipped=77
# How long a started window may take to show what the test waits for; only
# a failing run waits this long.
readonly kWindowSeconds=60
# Examples run with the installed rankora-cli, each compared with its
# expected output in expected/<example>: one with head-to-head tables, one
# with a windows-1250 file, read and written through the installed ICU.
readonly kExamples=(tight_season windows_1250)

source_dir="$(cd "$1" && pwd)"
package_build="$2"
expected_dir="$source_dir/tests/package/expected"

skip() {
  echo "skipped: $*"
  exit "$kSkipped"
}

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

check_machine() {
  [ "$(id -u)" -eq 0 ] || skip "installing a package needs root"
  [ -f /etc/debian_version ] || skip "not a Debian machine"
  local tool
  for tool in apt-get dpkg dpkg-deb dpkg-query; do
    command -v "$tool" > /dev/null || skip "not a Debian machine: no $tool"
  done
  apt-get check -qq > /dev/null 2>&1 || skip "apt cannot work here (apt-get check fails)"
  # ./test.sh installs these through scripts/dependencies.sh.
  for tool in dpkg-shlibdeps file lintian strace; do
    command -v "$tool" > /dev/null || skip "$tool is missing"
  done
}

apt_get() {
  DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 -y -q "$@"
}

is_installed() {
  dpkg-query -W -f='${Status}' rankora 2> /dev/null | grep -q 'install ok installed'
}

# The package's paths, one a line, without the leading "." ("/usr/bin/...").
# Folders end with "/".
package_paths() {
  cat "$scratch/package_paths"
}

build_package() {
  deb="$("$source_dir/scripts/package.sh" "$package_build" | tail -n 1)"
  [ -f "$deb" ] || fail "scripts/package.sh made no package"
  echo "package: $deb"
  dpkg-deb --info "$deb"
  dpkg-deb --fsys-tarfile "$deb" | tar -t | sed -e 's|^\./|/|' -e '/^\/$/d' > "$scratch/package_paths"
}

run_lintian() {
  echo "lintian:"
  lintian --fail-on error --display-info "$deb" || fail "lintian reports an error"
}

install_package() {
  if is_installed; then
    echo "removing rankora $(dpkg-query -W -f='${Version}' rankora), installed before this test"
    apt_get remove rankora
  fi
  # Folders the package shares with the system were there before it.
  local path
  while read -r path; do
    if [[ "$path" == */ && -d "$path" ]]; then existing_folders+=("$path"); fi
  done < <(package_paths)
  installed_by_test=1
  apt_get install "$deb"
  is_installed || fail "apt-get did not install rankora"
  local version
  version="$(dpkg-query -W -f='${Version}' rankora)"
  [ "$version" = "$(dpkg-deb -f "$deb" Version)" ] || fail "rankora $version is installed, not the package's version"
}

check_installed_files() {
  local path
  for path in /usr/bin/rankora /usr/bin/rankora-cli; do
    [ -x "$path" ] || fail "$path is not an installed program"
  done
  [ "$(PATH=/usr/local/bin:/usr/bin:/bin command -v rankora-cli)" = /usr/bin/rankora-cli ] ||
    fail "rankora-cli is not found on the PATH"
  for path in /usr/share/applications/rankora.desktop /usr/share/icons/hicolor/scalable/apps/rankora.svg \
    /usr/share/icons/hicolor/256x256/apps/rankora.png /usr/share/doc/rankora/copyright \
    /usr/share/doc/rankora/rankora-tables.schema.json; do
    [ -f "$path" ] || fail "$path is not installed"
  done
}

# Shows the first line in which two files differ, with line ends and
# control characters made visible.
show_difference() {
  diff <(cat -A "$1") <(cat -A "$2") | head -n 6 >&2 || true
}

# libxlsxwriter is loaded only when a workbook is written: the package must
# depend on it, and the installed rankora-cli must find it.
check_cli_workbook() {
  dpkg-deb -f "$deb" Depends | grep -q 'libxlsxwriter' || fail "the package does not depend on libxlsxwriter"
  local work="$scratch/cli_workbook"
  mkdir "$work"
  printf 'Ash;;2-1\nBirch;0-0;\n' > "$work/pair.csv"
  (cd "$work" && env -i LANG=C.UTF-8 /usr/bin/rankora-cli --set zapis_wyniku_do_pliku_xlsx=1 pair.csv) \
    > "$scratch/stdout" 2> "$scratch/stderr" || fail "rankora-cli could not write a workbook: $(cat "$scratch/stderr")"
  file "$work/Tables/pair.xlsx" | grep -q 'Excel 2007' || fail "the workbook is not one: $(file "$work/Tables/pair.xlsx")"
  echo "rankora-cli: a workbook written"
}

check_cli_example() {
  local example="$1"
  local input_dir="$source_dir/examples/$example"
  local expected="$expected_dir/$example"
  local csv=("$input_dir"/*.csv)
  local work="$scratch/cli_$example"
  mkdir "$work"
  local status=0
  (cd "$work" && env -i LANG=C.UTF-8 /usr/bin/rankora-cli --ini "$input_dir/rankora.ini" "${csv[0]}") \
    > "$scratch/stdout" 2> "$scratch/stderr" || status=$?
  [ "$status" -eq 0 ] || fail "$example: rankora-cli exited with $status: $(cat "$scratch/stderr")"
  [ ! -s "$scratch/stderr" ] || fail "$example: rankora-cli wrote to stderr: $(cat "$scratch/stderr")"
  if ! cmp -s "$expected/stdout.txt" "$scratch/stdout"; then
    show_difference "$expected/stdout.txt" "$scratch/stdout"
    fail "$example: stdout differs from $expected/stdout.txt"
  fi
  [ "$(ls -A "$work")" = Tables ] || fail "$example: rankora-cli left $(ls -A "$work" | tr '\n' ' ')in its folder"
  [ "$(ls "$work/Tables")" = "$(ls "$expected/Tables")" ] ||
    fail "$example: Tables holds $(ls "$work/Tables" | tr '\n' ' ')but should hold $(ls "$expected/Tables" | tr '\n' ' ')"
  local file name
  for file in "$expected/Tables"/*; do
    name="$(basename "$file")"
    if ! cmp -s "$file" "$work/Tables/$name"; then
      show_difference "$file" "$work/Tables/$name"
      fail "$example: Tables/$name differs from the expected file"
    fi
  done
  echo "rankora-cli: $example as expected"
}

# Starts a shell command line in `folder` on the offscreen platform, with the
# home folder in the scratch folder, and traces the files it looks at into
# `trace`. Fills window_pid.
start_window() {
  local folder="$1" trace="$2" command_line="$3"
  shift 3
  rm -f "$scratch/window.pid"
  (cd "$folder" && exec env -i PATH=/usr/bin:/bin HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/runtime" \
    QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 "$@" \
    strace -f -qq -e trace=%file -o "$trace" \
    sh -c 'echo $$ > "$0"; exec '"$command_line" "$scratch/window.pid") &
  tracer_pid=$!
  local deadline=$((SECONDS + kWindowSeconds))
  while [ ! -s "$scratch/window.pid" ] && [ "$SECONDS" -lt "$deadline" ]; do sleep 0.1; done
  window_pid="$(cat "$scratch/window.pid" 2> /dev/null)" || fail "the window did not start: $command_line"
}

stop_window() {
  if [ -n "${window_pid:-}" ]; then
    kill -TERM "$window_pid" 2> /dev/null || true
    wait "$tracer_pid" 2> /dev/null || true
    window_pid=""
  fi
}

# Waits until `condition` (a command) succeeds, while the window runs.
wait_for() {
  local deadline=$((SECONDS + kWindowSeconds))
  until "$@"; do
    kill -0 "$window_pid" 2> /dev/null || return 1
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.2
  done
}

# Whether the trace shows the file, by its path below /usr, looked at or
# opened with success.
trace_found() {
  local trace="$1" path_below_usr="$2"
  grep -E "\"[^\"]*${path_below_usr//./\\.}\".*\) = [0-9]+$" "$trace" > /dev/null 2>&1
}

window_found_all() {
  local trace="$1"
  shift
  local path
  for path in "$@"; do
    trace_found "$trace" "$path" || return 1
  done
}

# The manual and, one language at a time, every translation the package
# holds must be found by the installed window.
check_window_finds_its_files() {
  local manual_path
  manual_path="$(grep -m 1 -E '^/usr/share/doc/rankora/manual\.(html|md)$' "$scratch/package_paths")" ||
    fail "the package holds no user manual"
  local translations=()
  mapfile -t translations < <(grep -E '\.qm$' "$scratch/package_paths")
  local runs=("")
  local qm
  for qm in "${translations[@]}"; do runs+=("$qm"); done
  for qm in "${runs[@]}"; do
    local language="C"
    local wanted=("${manual_path#/usr/}")
    if [ -n "$qm" ]; then
      # rankora_pl.qm is the Polish translation: the language follows the
      # first "_" when a name stands before it.
      language="$(basename "$qm" .qm)"
      [[ "$language" == ???*_* ]] && language="${language#*_}"
      wanted+=("${qm#/usr/}")
    fi
    local folder="$scratch/window_$language"
    mkdir -p "$folder"
    start_window "$folder" "$scratch/trace_$language" /usr/bin/rankora LC_ALL="$language.UTF-8" LANGUAGE="$language"
    if ! wait_for window_found_all "$scratch/trace_$language" "${wanted[@]}"; then
      stop_window
      grep -E 'rankora|\.qm"' "$scratch/trace_$language" | tail -n 20 >&2 || true
      local missing=() path
      for path in "${wanted[@]}"; do
        trace_found "$scratch/trace_$language" "$path" || missing+=("/usr/$path")
      done
      fail "the installed window ($language) did not find ${missing[*]}"
    fi
    stop_window
    echo "rankora ($language): found ${wanted[*]}"
  done
  [ "${#translations[@]}" -gt 0 ] || echo "rankora: the package holds no translations"
}

# Started with its desktop entry's command, the window works in the folder
# Rankora of the user's documents, not in the folder it was started in.
check_desktop_entry_command() {
  local command_line
  command_line="$(sed -n 's/^Exec=//p' /usr/share/applications/rankora.desktop | head -n 1 | sed 's/ *%[fFuUdDnNickvm]//g')"
  local start="$scratch/menu_start"
  local documents="$scratch/home/Documents/Rankora"
  mkdir -p "$start"
  start_window "$start" "$scratch/trace_menu" "$command_line"
  if ! wait_for test -f "$documents/rankora.ini" -a -d "$documents/Tables"; then
    stop_window
    fail "started as '$command_line', the window made no rankora.ini and Tables in $documents"
  fi
  stop_window
  [ -z "$(ls -A "$start")" ] || fail "started as '$command_line', the window wrote into the folder it was started in"
  echo "rankora from the desktop entry ('$command_line'): works in $documents"
}

remove_package() {
  apt_get remove rankora
  installed_by_test=""
  ! is_installed || fail "apt-get did not remove rankora"
  local path left=()
  while read -r path; do
    if [[ "$path" == */ ]]; then
      local kept="" folder
      for folder in "${existing_folders[@]}"; do
        if [ "$folder" = "$path" ]; then kept=1; fi
      done
      if [ -z "$kept" ] && [ -e "$path" ]; then left+=("$path"); fi
    elif [ -e "$path" ] || [ -L "$path" ]; then
      left+=("$path")
    fi
  done < <(package_paths)
  [ "${#left[@]}" -eq 0 ] || fail "left under /usr after removal: ${left[*]}"
  echo "removed: nothing of the package is left under /usr"
}

clean_up() {
  stop_window
  if [ -n "${installed_by_test:-}" ]; then apt_get remove rankora > /dev/null 2>&1 || true; fi
  rm -rf "$scratch"
}

check_machine
scratch="$(mktemp -d)"
mkdir -m 0700 "$scratch/home" "$scratch/runtime"
existing_folders=()
installed_by_test=""
window_pid=""
trap clean_up EXIT

build_package
run_lintian
install_package
check_installed_files
for example in "${kExamples[@]}"; do check_cli_example "$example"; done
check_cli_workbook
check_window_finds_its_files
check_desktop_entry_command
remove_package
echo "the installed package works"
