#!/usr/bin/env bash
# Velmora for 64-bit Windows, cross-built on Debian or Ubuntu (./build.sh windows runs this after
# installing the packages): Qt and GoogleTest for Windows from the cache (built the first time),
# Velmora in build-windows, the installer and the zip, then every test of the Windows build under
# Wine.
set -euo pipefail
cd "$(dirname "$0")/../.."
here=packaging/windows
jobs=${VELMORA_JOBS:-2}
. "$here/seed.sh"

start=$SECONDS
qt=$("$here/qt.sh")
echo "Qt for Windows: $qt ($((SECONDS - start)) s)"

# GoogleTest from Debian's source, built with the same toolchain, cached beside Qt.
gtest_version=$(dpkg-query -W -f='${Version}' libgtest-dev)
gtest_key=$( { echo "$gtest_version"; cat "$qt/mingw-w64.cmake"; } | sha256sum | cut -c1-12)
gtest=$(dirname "$qt")/googletest-${gtest_version%%-*}-mingw64-$gtest_key
if [ -f "$gtest/.complete" ]; then
  echo "GoogleTest for Windows: already in the cache, $gtest"
elif restore_seed "$(basename "$gtest")" "$(dirname "$gtest")"; then
  echo "GoogleTest for Windows: restored from the seed into $gtest"
else
  started=$SECONDS
  work=$gtest.work
  rm -rf "$work"
  cmake -S /usr/src/googletest -B "$work" -DCMAKE_TOOLCHAIN_FILE="$qt/mingw-w64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$gtest" -DBUILD_GMOCK=OFF -Dgtest_disable_pthreads=OFF
  nice -n 10 cmake --build "$work" --parallel "$jobs"
  cmake --install "$work"
  rm -rf "$work"
  touch "$gtest/.complete"
  echo "GoogleTest for Windows: built in $((SECONDS - started)) s"
fi

# Qt's toolchain file chains the MinGW one and lets CMake find Qt and the host tools.
cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON -DVELMORA_WERROR=ON -DCMAKE_PREFIX_PATH="$gtest" -DCMAKE_FIND_ROOT_PATH="$gtest"
nice -n 10 cmake --build build-windows --parallel "$jobs"
(cd build-windows && cpack)
ls -l build-windows/Velmora-*-win64.exe build-windows/Velmora-*-win64.zip

cd build-windows
ctest --output-on-failure --timeout 600
