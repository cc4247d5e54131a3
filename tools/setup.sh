# Shared by ./play and ./check: installs missing packages and builds. Sourced from the project's folder.

install_missing_packages() {
    local wanted installed missing
    wanted=$(grep -vE '^\s*(#|$)' packages.txt | sort -u)
    installed=$(dpkg-query -W -f='${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u)
    mapfile -t missing < <(comm -23 <(echo "$wanted") <(echo "$installed"))
    ((${#missing[@]})) || return 0

    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER [TARGET]
build() {
    [[ -f $2/build.ninja ]] || cmake --preset "$1"
    [[ -e compile_commands.json ]] || ln -sf "$2/compile_commands.json" .
    cmake --build "$2" --target "${3:-all}"
}
