# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Fretloom developers

# The steps of scripts/package: the source package, sbuild and lintian in a
# clean root, autopkgtest in another, and a second, varied build compared bit
# for bit. Sourced after common.sh.

FRETLOOM_PACKAGE_OUT=${FRETLOOM_PACKAGE_OUT:-$FRETLOOM_ROOT/build-package}
# The base systems, made once and kept, as the Debian 13 CI pass keeps its own.
FRETLOOM_PACKAGE_CACHE=${FRETLOOM_CI_CACHE:-/var/cache/fretloom-ci}/package

# What the steps run on this machine; the builds and tests bring their own
# tools into their roots.
FRETLOOM_PACKAGE_TOOLS=(dpkg-dev sbuild mmdebstrap uidmap autopkgtest reprotest)

FRETLOOM_VERSION=$(dpkg-parsechangelog -l "$FRETLOOM_ROOT/debian/changelog" -S Version)
FRETLOOM_ARCH=$(dpkg --print-architecture)

# The source package's description, which make_source_package writes.
DSC=$FRETLOOM_PACKAGE_OUT/source/fretloom_$FRETLOOM_VERSION.dsc

# Each step's name and time, for the closing report, and when the first
# began: steps side by side make the whole shorter than their sum.
STEP_NAMES=()
STEP_SECONDS=()
STEPS_STARTED=$SECONDS

# Runs steps side by side: pairs of a name and a command (a function of this
# file and its arguments). Each step's output goes to a log of its own, shown
# under its name once every step has ended, so they never mix. Fails when
# any step failed.
together() { # name command [name command]...
    local names=() logs=() pids=() failed=() i status=0 log
    local logs_folder
    logs_folder=$(mktemp -d)
    while [ $# -gt 0 ]; do
        log=$logs_folder/${#names[@]}
        names+=("$1")
        logs+=("$log")
        echo "==> $1 (started)"
        # The step's own shell, with -e as everywhere in this script; its
        # time is written when it ends, however it ends.
        (
            begun=$SECONDS
            trap 'echo $((SECONDS - begun)) >"$log.seconds"' EXIT
            $2
        ) >"$log" 2>&1 &
        pids+=($!)
        shift 2
    done
    for i in "${!pids[@]}"; do
        failed[i]=""
        wait "${pids[i]}" || { status=1; failed[i]=", FAILED"; }
    done
    for i in "${!names[@]}"; do
        echo "==> ${names[i]} ($(cat "${logs[i]}.seconds" 2>/dev/null || echo '?') s${failed[i]})"
        cat "${logs[i]}"
        STEP_NAMES+=("${names[i]}")
        STEP_SECONDS+=("$(cat "${logs[i]}.seconds" 2>/dev/null || echo 0)")
    done
    rm -rf "$logs_folder"
    return "$status"
}

report_steps() {
    local i
    echo "==> Times"
    for i in "${!STEP_NAMES[@]}"; do
        printf '    %4d s  %s\n' "${STEP_SECONDS[i]}" "${STEP_NAMES[i]}"
    done
    printf '    %4d s  from the first step to the last, some side by side\n' \
        "$((SECONDS - STEPS_STARTED))"
}

# A build gives way to a test running beside it, whose waits have deadlines.
give_way() {
    renice -n 10 -p "$BASHPID" >/dev/null
}

# The ordinary user who builds, as Debian's build daemons build: sbuild runs
# the build as the user who started it, and tests of permission failures
# cannot fail for root.
FRETLOOM_BUILD_USER=${FRETLOOM_BUILD_USER:-fretloom-build}

# sbuild's and autopkgtest's unshare modes map a user's ids onto a range of
# subordinate ids; a fresh machine has none for root or the build user.
# usermod writes the ranges; it picks no free range by itself (useradd does,
# but only for the ordinary users it makes), so each range starts after every
# range given out so far, and not below 200000, above those useradd gives out
# from 100000.
allow_unshare_builds() {
    id "$FRETLOOM_BUILD_USER" >/dev/null 2>&1 || useradd --system --create-home "$FRETLOOM_BUILD_USER"
    # usermod changes only files that are there.
    touch /etc/subuid /etc/subgid
    local user first
    for user in root "$FRETLOOM_BUILD_USER"; do
        if ! getsubids "$user" >/dev/null 2>&1; then
            first=$(first_free_subordinate_id /etc/subuid)
            usermod --add-subuids "$first-$((first + 65535))" "$user"
        fi
        if ! getsubids -g "$user" >/dev/null 2>&1; then
            first=$(first_free_subordinate_id /etc/subgid)
            usermod --add-subgids "$first-$((first + 65535))" "$user"
        fi
    done
}

# The first id after every range in /etc/subuid or /etc/subgid, 200000 at least.
first_free_subordinate_id() { # file
    local end=200000 user first count
    while IFS=: read -r user first count || [ -n "$user" ]; do
        if [ -n "$count" ] && [ $((first + count)) -gt "$end" ]; then
            end=$((first + count))
        fi
    done <"$1"
    echo "$end"
}

# The source package of the work tree as it stands (tracked files and new
# ones git does not ignore), in FRETLOOM_PACKAGE_OUT/source. The format is
# 3.0 (native): the project is its own Debian packaging, so there is no
# upstream tarball apart from the package's own. Writes DSC. The tree is
# copied first: dpkg-source reads no .gitignore, and the work tree holds the
# build folders.
make_source_package() {
    local source=$FRETLOOM_PACKAGE_OUT/source
    local tree=$source/fretloom-$FRETLOOM_VERSION
    rm -rf "$source"
    mkdir -p "$tree"
    (cd "$FRETLOOM_ROOT" && git ls-files -z --cached --others --exclude-standard |
        xargs -0 -r sh -c 'for f; do [ -e "$f" ] && printf "%s\0" "$f"; done' sh |
        tar --null -T - -cf -) | tar -C "$tree" -xf -
    (cd "$source" && dpkg-source --build "fretloom-$FRETLOOM_VERSION" >/dev/null)
    rm -rf "$tree"
    ls -l "$source"
}

# The root tarballs of a release: "buildd" for sbuild, "apt" (with apt-utils)
# for autopkgtest. Written aside and renamed, so a cut-off run leaves none half made.
make_base_systems() { # release
    local release=$1 variant tarball extra
    mkdir -p "$FRETLOOM_PACKAGE_CACHE"
    for variant in buildd apt; do
        tarball=$FRETLOOM_PACKAGE_CACHE/$release-$variant.tar
        [ -s "$tarball" ] && continue
        extra=()
        [ "$variant" = apt ] && extra=(--include=apt-utils)
        # The archive this machine reaches may be a dated copy, whose unstable
        # Release file is past its Valid-Until date, which apt refuses unless
        # told otherwise. Told for unstable's roots alone (the option stays in
        # the root, for sbuild's and autopkgtest's own apt runs); the stable
        # releases keep the check.
        [ "$release" = unstable ] && extra+=(--aptopt='Acquire::Check-Valid-Until "false"')
        echo "    making $tarball"
        mmdebstrap --quiet --variant="$variant" "${extra[@]}" --format=tar "$release" "$tarball.part"
        mv "$tarball.part" "$tarball"
    done
}

# What each release's lintian is told beyond --pedantic --display-info: the
# tags it reports only because it knows an older or newer Debian than the one
# the package is written for. An override in debian/ would not serve: a tag
# that one release's lintian does not know is an error there (alien-tag), and
# one it does not report is noted as an unused override.
lintian_release_options() { # release
    case "$1" in
        bookworm)
            # Debian 12's lintian knows the policy up to 4.6.2; the package
            # follows 4.7.2, Debian 13's.
            # Its hardening check tags every program in which it finds no
            # fortified call, though the build passes -D_FORTIFY_SOURCE to
            # every compile command (the build log shows it); the compiler
            # fortifies only calls whose buffer sizes it knows, and the
            # program has none. Later lintian made the tag experimental for
            # this reason.
            echo "--suppress-tags newer-standards-version,hardening-no-fortify-functions" ;;
        trixie)
            # The same hardening check as Debian 12's.
            echo "--suppress-tags hardening-no-fortify-functions" ;;
        unstable)
            # The package follows policy 4.7.2, Debian 13's; a newer one waits
            # for a review of what it changed.
            # Debian 12's debhelper and dpkg build the package too: its
            # compatibility level 14 is not yet stable, and its dpkg does not
            # take "Priority: optional" and "Rules-Requires-Root: no" as
            # defaults, which unstable's lintian calls redundant.
            echo "--suppress-tags out-of-date-standards-version,package-uses-old-debhelper-compat-version,redundant-priority-optional-field,redundant-rules-requires-root-no-field" ;;
    esac
}

# Builds DSC with sbuild in a fresh root of the release (the root named,
# the .changes for the changelog's distribution), where sbuild runs that
# release's lintian --pedantic on the .dsc, the .changes and the .debs in it.
# lintian's --fail-on decides: any error or warning fails it, and sbuild's
# lintian_require_success makes that fail the build; every other tag is shown.
build_in_clean_root() { # release
    local release=$1
    local out=$FRETLOOM_PACKAGE_OUT/$release
    give_way
    rm -rf "$out"
    mkdir -p "$out"
    # The build user works in a folder of its own, wherever the project lies.
    local work status=0
    work=$(mktemp -d /var/tmp/fretloom-sbuild.XXXXXX)
    cp "$DSC" "${DSC%.dsc}".tar.* "$work/"
    # sbuild's own settings file adds to the build user's, if any; this
    # setting has no command-line option.
    printf '$lintian_require_success = 1;\n1;\n' >"$work/sbuild.conf"
    chown -R "$FRETLOOM_BUILD_USER" "$work"
    (cd "$work" && runuser -u "$FRETLOOM_BUILD_USER" -- env SBUILD_CONFIG="$work/sbuild.conf" \
        sbuild --chroot-mode=unshare \
        --chroot="$FRETLOOM_PACKAGE_CACHE/$release-buildd.tar" \
        --dist="$(dpkg-parsechangelog -l "$FRETLOOM_ROOT/debian/changelog" -S Distribution)" \
        --arch-all --jobs="$(nproc)" --no-run-piuparts --no-run-autopkgtest \
        --run-lintian --lintian-opts="--pedantic --display-info --fail-on error,warning" \
        --lintian-opts="$(lintian_release_options "$release")" \
        --build-dir="$work" "$work/$(basename "$DSC")" >/dev/null) || status=$?
    cp -L "$work"/*.deb "$work"/*.changes "$work"/*.buildinfo "$work"/*.build "$out/" 2>/dev/null || true
    rm -rf "$work"
    local log=$out/fretloom_${FRETLOOM_VERSION}_$FRETLOOM_ARCH.build
    # lintian's part of the log: its tags and sbuild's word on its exit status.
    local lintian_run
    lintian_run=$(sed -n '/^Running lintian\.\.\./,/^[EI]: Lintian run /p' "$log")
    if [ "$status" -ne 0 ]; then
        # lintian ends with status 2 when a tag --fail-on names was found,
        # which Debian 12's sbuild calls a "runtime error".
        if grep -q '^E: Lintian run failed' <<<"$lintian_run"; then
            echo "FAIL: lintian on $release fails the package:"
            sed 's/^/    /' <<<"$lintian_run"
        else
            echo "sbuild failed ($status); the end of its log:"
            tail -n 80 "$log"
        fi
        return 1
    fi
    grep -E '^(Status|Build-Time|Package-Time|Lintian):' "$log" | sed 's/^/    /'
    ls -l "$out"/*.deb
    echo "    lintian --pedantic on $release:"
    sed 's/^/    /' <<<"$lintian_run"
}

# Runs the package's autopkgtest on the .deb sbuild made, in a fresh root of
# the release.
test_installed_package() { # release
    local release=$1
    local out=$FRETLOOM_PACKAGE_OUT/$release
    local status=0
    rm -rf "$out/autopkgtest"
    autopkgtest --output-dir="$out/autopkgtest" --summary-file="$out/autopkgtest-summary.txt" \
        --apt-upgrade "$out/fretloom_${FRETLOOM_VERSION}_$FRETLOOM_ARCH.deb" "$DSC" \
        -- unshare --release "$release" --tarball "$FRETLOOM_PACKAGE_CACHE/$release-apt.tar" \
        >"$out/autopkgtest.log" 2>&1 || status=$?
    echo "    autopkgtest summary on $release (status $status):"
    sed 's/^/    /' "$out/autopkgtest-summary.txt" 2>/dev/null || true
    if [ "$status" -ne 0 ]; then
        echo "    the test's log:"
        sed -n '/^installed-program /,$p' "$out/autopkgtest/log" 2>/dev/null | tail -n 80 ||
            tail -n 80 "$out/autopkgtest.log"
        return 1
    fi
}

# The varied build is reprotest's: it builds the release's package again from
# the same source in a fresh root of the release and compares each .deb bit
# for bit with the one sbuild made, which serves as its control build. It
# varies the build path, the order a folder lists its files in (disorderfs),
# the time (faketime), time zone, locale, umask, HOME, PATH, environment,
# kernel name, address layout and CPUs, and builds without the tests. Left
# out: the host and domain name (reprotest's unshare -r is refused inside a
# chroot) and the user (the root has no second one). Debian 12's reprotest
# has no unshare back end: its chroot back end runs on an unpacked root, in a
# mount namespace of the script's own.
rebuild_varied_inside() { # root work-folder
    local root=$1 work=$2
    mount --bind /proc "$root/proc"
    mount --rbind /dev "$root/dev"
    mount --bind /sys "$root/sys"
    cd "$work/source"
    # Only what the build needs of this shell's environment.
    env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LC_ALL=C.UTF-8 \
        reprotest --verbosity 1 --no-diffoscope --control-build "$work/control" --store-dir "$work/store" \
        --vary=-domain_host,-user_group \
        --testbed-init 'export DEBIAN_FRONTEND=noninteractive
            apt-get -q update >/dev/null
            apt-get -q -y --no-install-recommends install disorderfs faketime locales-all >/dev/null
            apt-get -q -y --no-install-recommends build-dep /srv/source/*.dsc >/dev/null' \
        "DEB_BUILD_OPTIONS='nocheck parallel=$(nproc)' dpkg-buildpackage --no-sign -b" '../*.deb' \
        -- chroot "$root"
}

# Builds the release's package again, varied, and has reprotest compare each
# .deb with the one sbuild made.
check_reproducible() { # release
    local release=$1
    local out=$FRETLOOM_PACKAGE_OUT/$release
    local root work status=0
    give_way
    root=$(mktemp -d /var/tmp/fretloom-rebuild.XXXXXX)
    chmod 0755 "$root"
    tar -C "$root" -xpf "$FRETLOOM_PACKAGE_CACHE/$release-buildd.tar" --numeric-owner
    cp /etc/resolv.conf "$root/etc/resolv.conf"
    mkdir -p "$root/srv/source"
    cp "$DSC" "${DSC%.dsc}".tar.* "$root/srv/source/"
    work=$(mktemp -d /var/tmp/fretloom-reprotest.XXXXXX)
    # The control build laid out as reprotest keeps a build's results: the
    # artifacts, and a folder for any that lie inside the source.
    mkdir -p "$work/control/source-root"
    cp "$out"/*.deb "$work/control/"
    dpkg-source -x "$DSC" "$work/source" >/dev/null 2>&1
    unshare --mount --propagation private -- bash -c "$(declare -f rebuild_varied_inside)
        rebuild_varied_inside \"\$@\"" bash "$root" "$work" >"$out/reprotest.log" 2>&1 || status=$?
    grep -E '^INFO:reprotest(\.build)?:(build "|[A-Z_]+ variation)|^No differences|^[0-9a-f]{64} ' "$out/reprotest.log" |
        sed 's/^/    /' || true
    if [ "$status" -ne 0 ]; then
        echo "FAIL: reprotest on $release (status $status); the end of its log:"
        tail -n 60 "$out/reprotest.log"
        local deb name
        for deb in "$out"/*.deb; do
            name=$(basename "$deb")
            [ -e "$work/store/experiment-1/$name" ] && command -v diffoscope >/dev/null &&
                { diffoscope --text - "$deb" "$work/store/experiment-1/$name" | head -n 80 || true; }
        done
    fi
    rm -rf --one-file-system "$root" "$work"
    return "$status"
}
