#!/usr/bin/env bash
# Sets up, builds and then starts Velmora (./build.sh run) or runs every test headless
# (./build.sh test). Installs what is missing with apt on Debian and Ubuntu.
set -euo pipefail
cd "$(dirname "$0")"

what=${1:-run}
packages=(
  # build
  cmake make g++ pkg-config qt6-base-dev qt6-qpa-plugins libgl-dev libgtest-dev
  # the bundled faces
  fonts-comic-neue fonts-liberation2
  # sanitizers and fuzzing
  clang libclang-rt-14-dev
  # install rules and the package
  desktop-file-utils appstream dpkg-dev file
  # a real display, session bus and accessibility bus for the tests that need them
  xvfb xauth dbus-daemon at-spi2-core python3-pyatspi
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
if ((${#missing[@]})); then
  sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --parallel "$(nproc)"

case "$what" in
  run)
    exec ./build/app/velmora
    ;;
  test)
    cd build
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 600
    ;;
  *)
    echo "usage: ./build.sh [run|test]" >&2
    exit 2
    ;;
esac
