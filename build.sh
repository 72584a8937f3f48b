#!/usr/bin/env bash
# Sets up, builds and then starts Velmora (./build.sh run) or runs every test headless
# (./build.sh test), or builds with clang 14, AddressSanitizer and UndefinedBehaviorSanitizer into
# build-sanitize, runs every test there and fuzzes each harness of tests/fuzz for a few seconds
# (./build.sh sanitize), or cross-builds Velmora for 64-bit Windows, makes its installer and runs its
# tests under Wine (./build.sh windows, see packaging/windows/build.sh). Installs what is missing
# with apt on Debian and Ubuntu; ./build.sh packages only installs, for every command.
set -euo pipefail
cd "$(dirname "$0")"

what=${1:-run}
case "$what" in
  run | test | sanitize | windows | packages) ;;
  *)
    echo "usage: ./build.sh [run|test|sanitize|windows|packages]" >&2
    exit 2
    ;;
esac
packages=(
  # build
  cmake make g++ pkg-config qt6-base-dev qt6-qpa-plugins libgl-dev libgtest-dev
  # the bundled faces
  fonts-comic-neue fonts-liberation2
  # sanitizers and fuzzing: the compiler and its runtime of one version, whatever clang is the default
  clang-14 libclang-rt-14-dev
  # install rules and the package
  desktop-file-utils appstream dpkg-dev file
  # a real display, session bus and accessibility bus for the tests that need them
  xvfb xauth dbus-daemon at-spi2-core python3-pyatspi
  # a dark colour scheme as a desktop sets it
  qt6ct
  # the frame extents the X11 window manager reports; a window manager, the server's view of the
  # windows and the programs a run starts, for the tests
  libxcb1-dev openbox x11-utils strace
  # a screen reader, a speech server and its synthesizer, a window manager and key presses for the
  # screen reader test
  orca speech-dispatcher espeak-ng xdotool
)
if [ "$what" = windows ] || [ "$what" = packages ]; then
  packages+=(
    # the cross compiler, Qt's build and the installer
    g++-mingw-w64-x86-64-posix mingw-w64-tools ninja-build icoutils nsis
    # Wine, and the X tools the tests under Wine drive and look with
    wine64 wine xdotool x11-utils x11-apps
  )
fi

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

case "$what" in
  # Only the set-up, for every command at once (CI installs everything first, so that the suites
  # it then runs side by side never wait on apt).
  packages) exit 0 ;;
  windows) exec packaging/windows/build.sh ;;
esac

build=build
options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
case "$what" in
  # The program alone: no tests, no measurement programs.
  run) options+=(-DBUILD_TESTING=OFF) ;;
  # Every test, and warnings fail the build.
  test) options+=(-DBUILD_TESTING=ON -DVELMORA_WERROR=ON) ;;
  sanitize)
    build=build-sanitize
    options+=(-DCMAKE_CXX_COMPILER=clang++-14 -DVELMORA_SANITIZE=ON -DVELMORA_FUZZ=ON -DBUILD_TESTING=ON
              -DVELMORA_WERROR=ON)
    ;;
esac
cmake -S . -B "$build" "${options[@]}"
cmake --build "$build" --parallel "$(nproc)"

case "$what" in
  run)
    exec ./build/app/velmora
    ;;
  test)
    cd build
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 600
    ;;
  sanitize)
    # Any report fails the run; leaks are looked for when each program ends. Velmora calls no
    # strndup; libxkbcommon calls it on X server replies that hold no terminating NUL, which the
    # strict string checks would take for an overflow. Leaks of libraries outside Velmora that
    # keep memory until exit are listed in tests/sanitize/lsan.supp.
    export ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:intercept_strndup=0
    export LSAN_OPTIONS=suppressions=$PWD/tests/sanitize/lsan.supp:print_suppressions=0
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    cd "$build"
    # The sessions under Orca run in the plain build only: under the sanitizers it would take
    # most of the run's time (the graph's and the layout's sweeps walk a sparser sample here).
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 1200 -E '^orca_'
    for harness in numbertext fieldfilter preview resolution calculator vertex; do
      echo "fuzzing $harness for ${VELMORA_FUZZ_SECONDS:-5} s"
      "tests/fuzz/fuzz_$harness" -max_total_time="${VELMORA_FUZZ_SECONDS:-5}" -timeout=10 -print_final_stats=1 \
        "tests/fuzz/corpus/$harness"
    done
    ;;
esac
