#!/usr/bin/env bash
# Builds the Debian package: a Release build with Debian's hardening flags in
# its own folder (build/package unless one is given), then cpack -G DEB.
# Prints the path of the package it made.
#
#   scripts/package.sh [BUILD_FOLDER]
set -euo pipefail
source_dir="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$source_dir/build/package}"

source "$source_dir/scripts/dependencies.sh"
rankora_install_dependencies >&2

# Debian's flags, with every hardening feature; -ffile-prefix-map in them
# keeps the build's own folder out of the binaries. Without -g: the packaged
# binaries are stripped, and the build is quicker without it.
export DEB_BUILD_MAINT_OPTIONS="hardening=+all"
export DEB_BUILD_PATH="$source_dir"
cxxflags=""
for flag in $(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS); do
  if [ "$flag" != "-g" ]; then cxxflags+="${cxxflags:+ }$flag"; fi
done
ldflags="$(dpkg-buildflags --get LDFLAGS)"

cmake -S "$source_dir" -B "$build" -DCMAKE_BUILD_TYPE=Release \
  -DRANKORA_BUILD_TESTS=OFF -DRANKORA_BUILD_BENCH=OFF -DRANKORA_WITH_SANITIZERS=OFF \
  -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" >&2
cmake --build "$build" -j "$(nproc)" >&2

# Time stamps in the package from the last commit, so that the same source
# gives the same package.
if [ -z "${SOURCE_DATE_EPOCH:-}" ] && git -C "$source_dir" rev-parse --git-dir > /dev/null 2>&1; then
  SOURCE_DATE_EPOCH="$(git -C "$source_dir" log -1 --format=%ct)"
  export SOURCE_DATE_EPOCH
fi

# Only this run's package is left in the folder, so `rankora_*.deb` names one.
rm -f "$build"/rankora_*.deb
(cd "$build" && cpack -G DEB) >&2
ls "$build"/rankora_*.deb
