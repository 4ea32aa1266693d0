# shellcheck shell=bash
# What the scripts share. All that it prints goes to standard error.

cd "$(dirname "${BASH_SOURCE[0]}")/.." || exit

# install_packages GROUP...: installs what scripts/packages/GROUP lists and this machine lacks.
install_packages() {
    local group package missing=() elevate=()
    for group in "$@"; do
        # Words, not lines: blank lines and what stood before a comment fall apart into packages.
        # shellcheck disable=SC2013
        for package in $(sed 's/#.*//' "scripts/packages/$group"); do
            dpkg-query --show --showformat '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed ||
                missing+=("$package")
        done
    done
    ((${#missing[@]})) || return 0

    echo "Installing Debian packages: ${missing[*]}" >&2
    ((EUID == 0)) || elevate=(sudo)
    "${elevate[@]}" apt-get update -qq >&2
    "${elevate[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" >&2
    cmake --build --preset "$preset" ${1:+--target "$@"} >&2
}
