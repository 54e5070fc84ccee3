# Shared by ./play and ./check. Run from the project's root.

# Installs the packages of the given lists that are missing, and nothing when all are there.
install_packages() {
    local missing=() package as_root=()
    for package in $(sed 's/#.*//' "$@"); do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# configure FOLDER [CMAKE OPTION]...
configure() {
    local folder=$1
    shift
    [[ -f $folder/build.ninja ]] || cmake -S . -B "$folder" -G Ninja --log-level=WARNING "$@"
}

cpp_sources() {
    find src tools tests -name '*.h' -o -name '*.cpp' | sort
}
