# Installs the Debian packages that the build and the tests need. Sourced by run.sh,
# test.sh and .ci/run; extra packages may be passed as arguments.
vx9_install_packages() {
    local wanted="build-essential patch cmake ninja-build pkg-config ccache lld juce-modules-source
                  libgtest-dev libgmock-dev libbenchmark-dev xvfb xdotool x11-utils imagemagick xauth fonts-liberation $*"
    local missing=""
    for p in $wanted; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
    done
    [ -z "$missing" ] && return 0

    local cmd="apt-get install -y --no-install-recommends$missing"
    if [ "$(id -u)" = 0 ]; then
        echo "Installing:$missing"
        apt-get update -q && DEBIAN_FRONTEND=noninteractive $cmd
    else
        echo "Installing with sudo: sudo $cmd"
        sudo apt-get update -q && sudo DEBIAN_FRONTEND=noninteractive $cmd
    fi
}

vx9_configure_and_build() {
    local dir="$1"; shift
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    cmake --build "$dir" --parallel "$(nproc)"
}

# Runs every test of a build: vx9_run_tests <build directory> <timeout of one test in s>.
# Ends with the window tests that passed only on their second run, if any did.
vx9_run_tests() {
    local retried="$1/artefacts/retried-window-tests.txt" status=0
    rm -f "$retried"
    (cd "$1" && ctest --output-on-failure --parallel "$(nproc)" --timeout "$2") || status=$?
    if [ -s "$retried" ]; then
        echo
        echo "== Window tests that failed once and were run again (first runs in $1/artefacts/failed-<name>-first-run/):"
        sed 's/^/   /' "$retried"
    fi
    return "$status"
}
