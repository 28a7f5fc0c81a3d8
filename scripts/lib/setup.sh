# Shared by the scripts one folder up. Every step looks before it acts, so a second run does nothing.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=$root/build

export WINEPREFIX=$build/wine
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES='mscoree,mshtml=;winemenubuilder.exe='
# Wine forgets the font link made in need_wine whenever the locale changes, so there is only one.
export LC_ALL=C.UTF-8

say() { printf '==> %s\n' "$*"; }
die() { printf 'error: %s\n' "$*" >&2; exit 1; }

as_root() {
    if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

need_packages() {
    local package missing=()
    for package; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    say "Installing ${missing[*]}"
    as_root apt-get update -qq || say "Not every package list could be updated; trying with the rest"
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -qq -y --no-install-recommends "${missing[@]}" >/dev/null
}

# Takes JsonCpp's source package through a private copy of the source lists, leaving apt's own settings alone.
need_jsoncpp() {
    local archive=libjsoncpp_1.9.5.orig.tar.gz
    local sha256=f409856e5920c18d0c2fb85276e24ee607d2a09b5e7d5f0a371368903c275da2
    [[ -z ${TAMSORIN_JSONCPP_DIR:-} && ! -d $build/deps/jsoncpp-1.9.5 ]] || return 0

    say "Fetching the source of JsonCpp 1.9.5"
    local apt=$build/deps/apt list
    rm -rf "$apt"
    mkdir -p "$apt"/{sources,lists/partial,cache,unpacked}
    for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.{list,sources}; do
        [[ -r $list ]] || continue
        sed -E 's/^deb /deb-src /; s/^Types:.*/Types: deb-src/' "$list" >"$apt/sources/${list##*/}"
    done
    local private=(-qq -o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$apt/sources"
                   -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache")
    (
        cd "$apt"
        # A third party's repository may have no sources at all; only the download has to succeed.
        apt-get "${private[@]}" update || true
        apt-get "${private[@]}" source --download-only libjsoncpp
    ) >"$apt/log" 2>&1 || die "could not fetch JsonCpp (see $apt/log); set TAMSORIN_JSONCPP_DIR to a local copy of 1.9.5"
    sha256sum --quiet --check <<<"$sha256  $apt/$archive" || die "$archive is not the expected file"
    tar -xzf "$apt/$archive" -C "$apt/unpacked" --strip-components=1
    mv "$apt/unpacked" "$build/deps/jsoncpp-1.9.5"
    rm -rf "$apt"
}

need_wine() {
    need_packages wine wine64 fonts-wine fonts-wqy-microhei
    # A prefix that was made by other steps than these is brought up to date.
    local steps face
    steps=$(declare -f need_wine | cksum)
    [[ $(cat "$WINEPREFIX/.ready" 2>/dev/null) != "$steps" ]] || return 0

    say "Making the Wine prefix"
    mkdir -p "$build"
    DISPLAY='' wine wineboot --init >"$build/wineboot.log" 2>&1 || die "Wine did not start (see $build/wineboot.log)"
    # Without a Tahoma of its own the prefix scales dialog units by another font, and no form fits its window.
    # Marlett has the symbols of the caption buttons.
    cp /usr/share/wine/fonts/{tahoma,tahomabd,marlett}.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
    for face in Tahoma 'Tahoma Bold'; do
        DISPLAY='' wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink' \
            /v "$face" /t REG_MULTI_SZ /d 'wqy-microhei.ttc,WenQuanYi Micro Hei' /f >/dev/null
    done
    # Edit controls ignore font links, and ask for a fallback by script: 696e6168 is the tag "hani".
    DISPLAY='' wine reg add 'HKCU\Software\Wine\Uniscribe\Fallback' /v 696e6168 /d 'WenQuanYi Micro Hei' /f >/dev/null
    # A crash has to end the program, not wait in a window that nobody may be looking at.
    DISPLAY='' wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null
    wineserver --wait
    echo "$steps" >"$WINEPREFIX/.ready"
}

need_virtual_display() { need_packages xvfb xauth; }

# build_preset PRESET [TARGET...]
build_preset() {
    local preset=$1 compiler=g++-mingw-w64-x86-64-posix
    shift
    [[ $preset != win32 ]] || compiler=g++-mingw-w64-i686-posix
    need_packages "$compiler" cmake ninja-build
    need_jsoncpp

    say "Building $preset"
    if [[ ! -e $build/$preset/build.ninja ]]; then
        cmake -S "$root" --preset "$preset" --log-level=WARNING \
            ${TAMSORIN_JSONCPP_DIR:+"-DTAMSORIN_JSONCPP_DIR=$TAMSORIN_JSONCPP_DIR"} >/dev/null
    fi
    cmake --build "$build/$preset" ${1:+--target "$@"}
}
