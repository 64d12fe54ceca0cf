# Installs the Debian packages that the build and the tests need. Sourced by run.sh,
# test.sh and .ci/run; extra packages may be passed as arguments.
vx9_install_packages() {
    local wanted="build-essential cmake ninja-build pkg-config ccache lld juce-modules-source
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
# Two slots a core: a real-window test, which mostly waits for the application and its
# X server, takes one; a unit test takes two (its PROCESSORS), so they still run one a core.
vx9_run_tests() {
    (cd "$1" && ctest --output-on-failure --parallel "$((2 * $(nproc)))" --timeout "$2")
}
