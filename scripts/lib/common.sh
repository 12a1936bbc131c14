# Shared by scripts/run and scripts/test: installs what is missing and builds.

FRETLOOM_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
FRETLOOM_BUILD=${FRETLOOM_BUILD:-$FRETLOOM_ROOT/build}

# Packages needed to build and run the program.
FRETLOOM_BUILD_PACKAGES=(cmake g++ make qt6-base-dev libcups2-dev fonts-liberation)

# Installs the packages that are not installed yet, with apt-get (through sudo
# when not root). Runs apt-get update once, and only when something is missing.
ensure_packages() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    echo "==> Installing the Debian packages: ${missing[*]}"
    "${sudo[@]}" apt-get update
    # Through env: sudo does not pass the caller's environment on.
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends \
        "${missing[@]}"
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

build_fretloom() {
    configure_fretloom "$@"
    build_targets
}
