#!/usr/bin/env bash
# Builds the Debian package from the build and checks what apt would install: the files the desktop needs,
# the declared dependencies (the libraries the program links and the platform plugin Qt loads at run time),
# the font licences in the copyright file, and no lintian error.
# Usage: package_test.sh BUILD_DIR WORK_DIR APP_ID
build=$1 work=$2 app_id=$3

. "$(dirname "$(realpath "$0")")/../support/script.sh"
require dpkg-deb dpkg
require dpkg-shlibdeps dpkg-dev
require lintian lintian
require appstreamcli appstream

rm -rf "$work"
mkdir -p "$work"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; fail "cpack -G DEB failed"; }
debs=("$work"/zolt_*_*.deb)
[ ${#debs[@]} = 1 ] && [ -f "${debs[0]}" ] || fail "expected one zolt_VERSION_ARCH.deb, found: ${debs[*]}"
deb=${debs[0]}

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = zolt ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = 1.00 ] || fail "Version is '$(field Version)', the program says 1.00"
[ "$(field Section)" = utils ] || fail "Section is '$(field Section)'"

# Each dependency by its whole name, whatever its version.
depends=$(field Depends)
names=$(sed 's/, /\n/g' <<<"$depends" | sed 's/ .*//')
for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins; do
    grep -qxF "$package" <<<"$names" || fail "Depends lacks $package: $depends"
done

# Every file under /usr, owned by root.
listing=$(dpkg-deb -c "$deb")
if stray=$(awk '$2 != "root/root" || $6 !~ /^\.\/usr\// {print}' <<<"$listing" | grep .); then
    fail "files outside /usr or not owned by root:"$'\n'"$stray"
fi
for path in bin/zolt share/applications/$app_id.desktop share/metainfo/$app_id.metainfo.xml \
            share/icons/hicolor/48x48/apps/$app_id.png share/icons/hicolor/256x256/apps/$app_id.png \
            share/man/man1/zolt.1.gz share/doc/zolt/copyright share/doc/zolt/changelog.gz; do
    awk '{print $6}' <<<"$listing" | grep -qxF "./usr/$path" || fail "the package lacks /usr/$path"
done

dpkg-deb -x "$deb" "$work/root"
appstreamcli validate --no-net "$work/root/usr/share/metainfo/$app_id.metainfo.xml" >"$work/appstream.log" 2>&1 ||
    { cat "$work/appstream.log"; fail "the AppStream metadata does not validate"; }
copyright="$work/root/usr/share/doc/zolt/copyright"
# The program under the MIT licence, the fonts under their own.
grep -qxF "License: MIT" "$copyright" || fail "the copyright file does not give the program's licence as MIT"
grep -qF "<project_license>MIT AND OFL-1.1</project_license>" "$work/root/usr/share/metainfo/$app_id.metainfo.xml" ||
    fail "the AppStream metadata does not name the licences MIT AND OFL-1.1"
for text in "Permission is hereby granted, free of charge" "Reserved Font Name 'Source'" "The Bodoni Moda Project Authors" "SIL OPEN FONT LICENSE Version 1.1" \
            "OTHER DEALINGS IN THE FONT SOFTWARE."; do
    grep -qF "$text" "$copyright" || fail "the copyright file lacks: $text"
done

# Errors fail the package; warnings and notes are shown but pass.
if ! lintian --fail-on error --no-tag-display-limit --info "$deb" >"$work/lintian.log" 2>&1; then
    cat "$work/lintian.log"
    fail "lintian reports errors or did not run"
fi
grep -E '^[WIP]: ' "$work/lintian.log" || true
echo "package $(basename "$deb") checked"
