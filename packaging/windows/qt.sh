#!/usr/bin/env bash
# Qt for 64-bit Windows, cross-built with MinGW-w64 from the Debian source of the Qt the build
# machine runs (its moc, rcc and uic generate code for both, so the versions must match).
#
#   packaging/windows/qt.sh        builds Qt once and prints its install prefix
#
# The result lives in a cache folder outside the source tree, named after the Qt version and a hash
# of the build options, the toolchain file and the compiler, so every checkout and every CI run on
# the machine reuses it and a change of options builds a new one beside it. The source comes from
# apt's source command with a private list of deb-src entries derived from the system's, without
# touching the system's apt configuration.
#
# VELMORA_JOBS (default 2) is the number of parallel compile jobs; the build runs under nice.
# Where the seed (see seed.sh) holds the finished folder of this key, it is restored instead.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/seed.sh"

host_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)   # e.g. 6.4.2+dfsg-10
qt_version=${host_version%%[+-]*}
triple=x86_64-w64-mingw32

options=(
  -DCMAKE_BUILD_TYPE=Release
  -DBUILD_SHARED_LIBS=ON
  # Host tools (moc, rcc, uic, ...) come from the build machine's Qt.
  -DQT_HOST_PATH=/usr
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  # Everything third-party from Qt's own copies: the MinGW tree has none of them.
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
  -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF
  -DFEATURE_system_doubleconversion=OFF
  # Modules and features Velmora does not use.
  -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_xml=OFF -DFEATURE_dbus=OFF
  -DFEATURE_concurrent=OFF -DFEATURE_printsupport=OFF -DFEATURE_vulkan=OFF
  -DFEATURE_icu=OFF -DFEATURE_zstd=OFF
  # Debian's repacked source lacks the Wintab sources the tablet support of qwindows needs.
  -DFEATURE_tabletevent=OFF
  # No OpenGL at all: FEATURE_opengl alone leaves the dynamic OpenGL of qwindows on, which does
  # not compile without the rest. Direct2D stays at its default: without it qwindows does not link.
  -DINPUT_opengl=no -DFEATURE_opengl=OFF
)

compiler=$("$triple-g++-posix" --version | head -n 1)
key=$( { printf '%s\n' "$host_version" "$compiler" "${options[@]}"; cat "$here/mingw-w64.cmake"; } \
       | sha256sum | cut -c1-12)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/velmora
prefix=$cache/qt-$qt_version-mingw64-$key

log() { echo "qt.sh: $*" >&2; }

if [ -f "$prefix/.complete" ]; then
  log "Qt for Windows: already in the cache, $prefix"
  echo "$prefix"
  exit 0
fi
# One build at a time per cache: a second run waits for the first and then uses its result.
mkdir -p "$cache"
exec 9>"$cache/.qt-$qt_version-mingw64-$key.lock"
flock 9
if [ -f "$prefix/.complete" ]; then
  log "Qt for Windows: already in the cache, $prefix"
  echo "$prefix"
  exit 0
fi

if restore_seed "$(basename "$prefix")" "$cache"; then
  # Qt's toolchain file chains the MinGW one by its path; where that path is wrong CMake only
  # warns, and the build goes on without the cross compiler.
  chained=$(sed -n 's/^set(__qt_initially_configured_toolchain_file "\(.*\)")$/\1/p' \
              "$prefix/lib/cmake/Qt6/qt.toolchain.cmake")
  if [ -z "$chained" ] || [ ! -f "$chained" ]; then
    log "the restored qt.toolchain.cmake names no existing mingw-w64.cmake (${chained:-none})"
    rm -rf "$prefix"
    exit 1
  fi
  log "Qt for Windows: restored from the seed into $prefix"
  echo "$prefix"
  exit 0
fi

work=$cache/qt-$qt_version-mingw64-$key.work
mkdir -p "$work"

# 1. The source, through a private apt configuration: deb-src twins of the system's entries.
source_dir=$work/qtbase
if [ ! -f "$source_dir/.unpacked" ]; then
  apt_dir=$work/apt
  rm -rf "$apt_dir" "$source_dir"
  mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/download"
  : > "$apt_dir/sources.list"
  if [ -f /etc/apt/sources.list ]; then
    sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' /etc/apt/sources.list > "$apt_dir/sources.list"
  fi
  for file in /etc/apt/sources.list.d/*.sources; do
    [ -e "$file" ] || continue
    sed 's/^Types:.*/Types: deb-src/' "$file" > "$apt_dir/sources.list.d/$(basename "$file")"
  done
  for file in /etc/apt/sources.list.d/*.list; do
    [ -e "$file" ] || continue
    sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$file" > "$apt_dir/sources.list.d/$(basename "$file")"
  done
  apt_options=(-o "Dir::Etc::sourcelist=$apt_dir/sources.list" -o "Dir::Etc::sourceparts=$apt_dir/sources.list.d"
               -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache")
  # As root, apt downloads as its own user, who cannot reach a folder in root's home.
  if [ "$(id -u)" -eq 0 ]; then
    apt_options+=(-o APT::Sandbox::User=root)
  fi
  log "fetching the source of qt6-base $host_version"
  apt-get "${apt_options[@]}" update >&2
  (cd "$apt_dir/download" && apt-get "${apt_options[@]}" source --download-only "qt6-base=$host_version" >&2)
  dpkg-source -x "$apt_dir"/download/qt6-base_*.dsc "$source_dir" >&2
  touch "$source_dir/.unpacked"
fi

# 2. Configure and build. The toolchain file is copied beside the result, so that the
# qt.toolchain.cmake Qt installs, which refers to it, does not depend on this checkout.
mkdir -p "$prefix"
cp "$here/mingw-w64.cmake" "$prefix/mingw-w64.cmake"
build_dir=$work/build
log "configuring Qt $qt_version for $triple into $prefix"
cmake -G Ninja -S "$source_dir" -B "$build_dir" \
  -DCMAKE_TOOLCHAIN_FILE="$prefix/mingw-w64.cmake" -DCMAKE_INSTALL_PREFIX="$prefix" "${options[@]}" >&2
log "building Qt (about 1,100 steps)"
started=$SECONDS
nice -n 15 cmake --build "$build_dir" --parallel "${VELMORA_JOBS:-2}" >&2
log "Qt for Windows: built in $(((SECONDS - started) / 60)) min"
cmake --install "$build_dir" >&2
touch "$prefix/.complete"
rm -rf "$work"
echo "$prefix"
