# The libraries the Windows build links that Debian does not package for MinGW: libpng and
# libjpeg-turbo, cross-built static from Debian's own source packages, and GoogleTest from
# /usr/src/googletest. Sourced by scripts/build-windows.sh.
#
# They are built once into a folder outside the clone, named after the versions of the
# source packages and of the compiler, and kept: a later run that finds it builds nothing.

VX9_MINGW_HOST=x86_64-w64-mingw32
VX9_MINGW_ROOT=/usr/$VX9_MINGW_HOST

# Prints the source package and its version that the machine's installed <binary package>
# was built from ("name=version"), the same libraries the Linux build uses.
vx9_source_of() {
    dpkg-query -W -f='${source:Package}=${source:Version}' "$1"
}

# A sources list of this run's own, holding the source ("deb-src") forms of what the machine's
# apt sources name, so that apt fetches and checks the source packages without the machine's
# configuration being changed. Prints the apt options that use it.
vx9_private_apt_sources() {
    local dir="$1"
    mkdir -p "$dir/sources.list.d" "$dir/lists/partial" "$dir/cache/archives/partial"
    : > "$dir/sources.list"
    local f
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$f" ] || continue
        sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$f" >> "$dir/sources.list"
    done
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] || continue
        sed 's/^Types:.*/Types: deb-src/' "$f" > "$dir/sources.list.d/$(basename "$f")"
    done
    echo "-o Dir::Etc::SourceList=$dir/sources.list -o Dir::Etc::SourceParts=$dir/sources.list.d" \
         "-o Dir::State::Lists=$dir/lists -o Dir::Cache=$dir/cache"
}

# Cross-builds one CMake project: vx9_cross_cmake <source> <build> <prefix> <option>...
vx9_cross_cmake() {
    local src="$1" bld="$2" prefix="$3"; shift 3
    cmake -S "$src" -B "$bld" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_SYSTEM_NAME=Windows -DCMAKE_SYSTEM_PROCESSOR=x86_64 \
        -DCMAKE_C_COMPILER=$VX9_MINGW_HOST-gcc-posix -DCMAKE_CXX_COMPILER=$VX9_MINGW_HOST-g++-posix \
        -DCMAKE_RC_COMPILER=$VX9_MINGW_HOST-windres \
        -DCMAKE_FIND_ROOT_PATH="$VX9_MINGW_ROOT;$prefix" \
        -DCMAKE_FIND_ROOT_PATH_MODE_PROGRAM=NEVER -DCMAKE_FIND_ROOT_PATH_MODE_LIBRARY=ONLY \
        -DCMAKE_FIND_ROOT_PATH_MODE_INCLUDE=ONLY -DCMAKE_FIND_ROOT_PATH_MODE_PACKAGE=ONLY \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" > "$bld.log" 2>&1 \
        && cmake --build "$bld" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" >> "$bld.log" 2>&1 \
        && cmake --install "$bld" >> "$bld.log" 2>&1 \
        || { echo "Building $(basename "$src") failed; the end of $bld.log:" >&2; tail -30 "$bld.log" >&2; return 1; }
}

# Builds what is missing and prints the folder that holds the libraries.
vx9_windows_deps() {
    local png jpeg gtest compiler
    png=$(vx9_source_of libpng-dev)
    jpeg=$(vx9_source_of libjpeg62-turbo-dev)
    gtest=$(dpkg-query -W -f='googletest=${Version}' googletest)
    compiler=$($VX9_MINGW_HOST-g++-posix -dumpfullversion)
    local key="${png}_${jpeg}_${gtest}_gcc-${compiler}"
    key=${key//[^A-Za-z0-9._+=-]/_}
    local cache="${VX9_WINDOWS_DEPS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/vx9lt-windows-deps}"
    local prefix="$cache/$key"
    if [ -f "$prefix/.complete" ]; then
        echo "$prefix"
        return 0
    fi

    echo "Building the Windows libraries into $prefix" >&2
    local work="$cache/work-$key"
    rm -rf "$work" "$prefix"
    mkdir -p "$work/src"
    local apt_options
    apt_options=$(vx9_private_apt_sources "$work/apt")
    # As root, apt's unprivileged download user could not write into this user's folder.
    [ "$(id -u)" = 0 ] && apt_options="$apt_options -o APT::Sandbox::User=root"
    # shellcheck disable=SC2086
    apt-get -q $apt_options update >&2
    # The revision the machine has installed; where the archive no longer holds it (a
    # security update moved on), the other revisions it names, the latest first.
    local package name version fetched
    for package in "$png" "$jpeg"; do
        name=${package%%=*}
        fetched=""
        # shellcheck disable=SC2086
        for version in "${package#*=}" $(apt-cache $apt_options showsrc "$name" | sed -n 's/^Version: //p' | sort -r -V); do
            # shellcheck disable=SC2086
            if (cd "$work/src" && apt-get -q $apt_options source "$name=$version") >&2; then
                fetched="$name=$version"
                break
            fi
        done
        [ -n "$fetched" ] || { echo "No source package of $name could be fetched" >&2; return 1; }
        echo "$fetched" >> "$work/sources.txt"
    done

    local png_src jpeg_src
    png_src=$(find "$work/src" -maxdepth 1 -type d -name 'libpng*-*' | head -1)
    jpeg_src=$(find "$work/src" -maxdepth 1 -type d -name 'libjpeg-turbo-*' | head -1)
    [ -n "$png_src" ] && [ -n "$jpeg_src" ] || { echo "The source packages were not unpacked" >&2; return 1; }

    vx9_cross_cmake "$png_src" "$work/png" "$prefix" \
        -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF -DSKIP_INSTALL_PROGRAMS=ON >&2
    # The SIMD part needs nasm and gains nothing for a few small images.
    vx9_cross_cmake "$jpeg_src" "$work/jpeg" "$prefix" \
        -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF >&2
    # The framework's loader includes the library's internal header, and declares the
    # library inside a namespace of its own, where the Windows headers' global "boolean"
    # must be the one the library's prototypes use.
    cp "$jpeg_src/jpegint.h" "$prefix/include/"
    cat >> "$prefix/include/jconfig.h" <<'EOF'

/* Added for the framework's loader, which includes this inside a namespace, after the
   Windows headers: their "boolean" (unsigned char, as the library's own) is the one. */
#if defined(__cplusplus) && defined(_WIN32) && defined(__RPCNDR_H__)
using ::boolean;
#endif
EOF
    vx9_cross_cmake /usr/src/googletest "$work/gtest" "$prefix" -Dgtest_disable_pthreads=OFF >&2

    cp "$work/sources.txt" "$prefix/sources.txt"
    rm -rf "$work"
    touch "$prefix/.complete"
    echo "$prefix"
}
