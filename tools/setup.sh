# shellcheck shell=bash
# What ./run, ./test and .ci/run share. Sourcing this moves to the root of the repository.

cd "$(dirname "${BASH_SOURCE[0]}")/.." || exit

fail() {
    echo "$*" >&2
    exit 1
}

# install_packages LIST...: installs those of the listed Debian packages that are missing.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: make sure that the likes of the packages in $* are installed." >&2
        return
    fi
    local missing as_root=()
    mapfile -t missing < <(comm -23 \
        <(sed 's/#.*//' "$@" | xargs -n 1 | sort -u) \
        <(dpkg-query --show --showformat '${db:Status-Status} ${Package}\n' |
            sed -n 's/^installed //p' | sort -u))
    ((${#missing[@]} > 0)) || return 0

    echo "Installing the missing Debian packages: ${missing[*]}"
    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "There is no sudo here. Install them as root, then try again."
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -qq || echo "Going on with the package lists at hand." >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -qq --yes --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]: configures and builds in build/PRESET/; with no target, everything.
build() {
    local preset=$1
    shift
    # The options are given every time, so that one left in the folder by hand cannot hide tests or warnings.
    cmake --preset "$preset" --log-level=WARNING \
        -DTESSARUNE_WERROR="${TESSARUNE_WERROR:-OFF}" -DTESSARUNE_TESTS= >/dev/null
    cmake --build "build/$preset" --parallel "$(job_count)" --target "${@:-all}"
}

# One job for each core, but no more than the memory holds: a compiler can take a gigabyte.
job_count() {
    local cores gigabytes
    cores=$(nproc)
    gigabytes=$(awk '/^MemTotal:/ { print int($2 / 1048576) }' /proc/meminfo)
    echo $((gigabytes < 1 ? 1 : gigabytes < cores ? gigabytes : cores))
}

# Ends the background jobs of this shell, the newest first, and waits for each.
stop_jobs() {
    local job
    for job in $(jobs -pr | tac); do
        kill "$job" 2>/dev/null || true
        wait "$job" || true
    done
}
