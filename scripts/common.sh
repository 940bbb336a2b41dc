# What the scripts share. Sourced, not run.
#   VELMORA_PRESET  "default" or "sanitize"
#   VELMORA_JOBS    how many compilers or tests run at once (default: one per core)

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
preset=${VELMORA_PRESET:-default}
jobs=${VELMORA_JOBS:-$(nproc)}
build=$root/build
[[ $preset == default ]] || build=$root/build-$preset

fail() {
    echo "$0: $*" >&2
    exit 1
}

install_missing_packages() {
    local package missing=() as_root=()
    for package in $(sed 's/#.*//' "$root/packages.txt"); do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

configure() {
    install_missing_packages
    [[ -f $build/build.ninja ]] || cmake -S "$root" --preset "$preset"
}

# build_targets [TARGET...]: everything, when none is named.
build_targets() {
    configure
    cmake --build "$build" --parallel "$jobs" ${1:+--target "$@"}
}
