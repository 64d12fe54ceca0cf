#!/usr/bin/env bash
# Builds the Windows program, the VST3 and the tests on Debian, with MinGW-w64:
#
#     scripts/build-windows.sh [BUILD]       (BUILD defaults to build-windows)
#
# Installs what is missing through apt-get, builds the libraries that Debian does not
# package for MinGW once (scripts/windows-deps.sh), and cross-builds with the toolchain file
# cmake/mingw-w64-x86_64.cmake. The build's generators run through Wine, in a Wine folder
# inside BUILD. A compiler warning in our own code fails the build, as in the Linux build of CI.
# CMAKE_BUILD_PARALLEL_LEVEL, when set, is the number of compile jobs (all cores otherwise).
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
. scripts/windows-deps.sh

build="${1:-build-windows}"

vx9_install_packages g++-mingw-w64-x86-64-posix mingw-w64-tools libz-mingw-w64-dev wine wine64 \
                     dpkg-dev googletest
deps=$(vx9_windows_deps)

# The framework's CMake package as Debian installs it: its folder is named directly, as a
# cross build searches for packages only under the Windows root.
juce_dir=$(dirname "$(dpkg -L juce-modules-source | grep -m 1 '/JUCEConfig\.cmake$')")

# Line tables only (-g1): enough for a backtrace, and a third of the full debug information,
# which made the links of the program, the VST3 and the tests take minutes.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
    -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" \
    -DVX9_WINDOWS_DEPS="$deps" -DJUCE_DIR="$juce_dir" -DVX9_BENCH=OFF -DVX9_WERROR=ON
cmake --build "$build" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
