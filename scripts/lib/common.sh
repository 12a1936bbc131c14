# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Fretloom developers

# Shared by scripts/run and scripts/test: installs what is missing and builds.

FRETLOOM_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
FRETLOOM_BUILD=${FRETLOOM_BUILD:-$FRETLOOM_ROOT/build}

# Packages needed to build and run the program: the compiler, and what the
# Debian package's control file names as its build dependencies, dependencies
# and recommendations (qt6-wayland lets it run natively on a Wayland desktop),
# less debhelper, which only the Debian package's build uses. One line a
# dependency, without versions, architectures or build profiles; alternatives
# stay together as "a|b" (a package whose name differs between releases).
control_packages() {
    awk '/^(Build-Depends|Depends|Recommends):/ { on = 1; sub(/^[^:]*:/, ""); print; next }
         /^[^ \t]/ { on = 0 }
         on { print }' "$FRETLOOM_ROOT/debian/control" |
        tr ',' '\n' | sed -e 's/([^)]*)//g' -e 's/\[[^]]*\]//g' -e 's/<[^>]*>//g' -e 's/[[:space:]]//g' |
        grep -Ev '^$|^\$|^debhelper-compat$' | sort -u
}
mapfile -t FRETLOOM_BUILD_PACKAGES < <(echo g++; echo make; control_packages)

package_installed() { # name
    dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'
}

# Of alternatives "a|b", the first that apt has a version to install of, as
# apt's lists stand; the first when it has none of them, so that apt-get
# names what it cannot find.
first_installable() { # a|b|...
    local alternatives alternative
    IFS='|' read -ra alternatives <<<"$1"
    for alternative in "${alternatives[@]}"; do
        if LC_ALL=C apt-cache policy "$alternative" 2>/dev/null | grep -q '^  Candidate: [^(]'; then
            echo "$alternative"
            return 0
        fi
    done
    echo "${alternatives[0]}"
}

# Installs the packages that are not installed yet, with apt-get (through sudo
# when not root). A package may be given as alternatives, "a|b": any of them
# installed will do, else the first apt can install is installed. Runs
# apt-get update once, and only when something is missing.
ensure_packages() {
    local missing=()
    local entry alternatives alternative satisfied
    for entry in "$@"; do
        satisfied=0
        IFS='|' read -ra alternatives <<<"$entry"
        for alternative in "${alternatives[@]}"; do
            if package_installed "$alternative"; then
                satisfied=1
                break
            fi
        done
        [ "$satisfied" = 1 ] || missing+=("$entry")
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" apt-get update
    # Alternatives are chosen from the lists just read.
    local chosen=()
    for entry in "${missing[@]}"; do
        chosen+=("$(first_installable "$entry")")
    done
    echo "==> Installing the Debian packages: ${chosen[*]}"
    # Through env: sudo does not pass the caller's environment on.
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends \
        "${chosen[@]}"
}

# Configures the build folder with the given cmake options.
configure_fretloom() {
    echo "==> Configuring the build in $FRETLOOM_BUILD"
    cmake -S "$FRETLOOM_ROOT" -B "$FRETLOOM_BUILD" "$@" >/dev/null
}

# Builds the given targets, or everything.
build_targets() {
    echo "==> Building ${*:-everything}"
    cmake --build "$FRETLOOM_BUILD" --parallel "$(nproc)" ${1:+--target "$@"}
}

# The version in the main window's title ("4.0"), as the build in $1 gives it.
short_version() {
    sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=\([0-9]*\.[0-9]*\).*/\1/p' "$1/CMakeCache.txt"
}

build_fretloom() {
    configure_fretloom "$@"
    build_targets
}

# The whole suite a second time under AddressSanitizer, UndefinedBehaviorSanitizer
# and LeakSanitizer, in a build folder of its own. -O1 and line tables only keep
# the build quick while the reports still name files and lines; assertions stay on.
FRETLOOM_SANITIZER_BUILD=${FRETLOOM_SANITIZER_BUILD:-$FRETLOOM_ROOT/build-sanitizers}

build_fretloom_sanitized() {
    local sanitize="-fsanitize=address,undefined -fno-sanitize-recover=undefined"
    FRETLOOM_BUILD=$FRETLOOM_SANITIZER_BUILD build_fretloom -DCMAKE_BUILD_TYPE=Debug \
        -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1 -fno-omit-frame-pointer $sanitize" \
        -DCMAKE_EXE_LINKER_FLAGS_DEBUG="$sanitize" "$@"
}

# Runs CTest in the sanitized build. Any report ends the program with a failing
# status, so the test fails; leaks wholly inside other libraries are suppressed.
test_fretloom_sanitized() {
    ASAN_OPTIONS=detect_leaks=1 \
    LSAN_OPTIONS="suppressions=$FRETLOOM_ROOT/tests/sanitizers/lsan.supp:print_suppressions=0" \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        ctest --test-dir "$FRETLOOM_SANITIZER_BUILD" --output-on-failure --parallel "$(nproc)" "$@"
}

# clang-tidy with the checks .clang-tidy keeps, over the plain C++ core and the
# pattern file code (the sources that use no Qt); any finding fails, and every
# finding and error is shown. Only clang's count of each file's warnings ("3
# warnings generated."), mostly ones in system headers that the checks leave
# out, is dropped. Reads the compile commands of the build in $FRETLOOM_BUILD.
tidy_core() {
    ensure_packages clang-tidy
    echo "==> Checking the core with clang-tidy"
    local sources
    mapfile -t sources < <(grep -L '#include <Q' "$FRETLOOM_ROOT"/src/core/*.cpp "$FRETLOOM_ROOT"/src/io/*.cpp)
    clang-tidy -p "$FRETLOOM_BUILD" --quiet --warnings-as-errors='*' "${sources[@]}" 2>&1 |
        { grep -v -E '^[0-9]+ (warnings?|errors?)( and [0-9]+ errors?)? generated\.$' || true; }
    return "${PIPESTATUS[0]}"
}

# Checks that every file states its licence, in its own SPDX lines or in a
# .license file beside it, which every release's reuse reads.
check_licences() {
    reuse --root "$FRETLOOM_ROOT" lint
}
