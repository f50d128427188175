#!/usr/bin/env bash
# Installs what building, testing and running the calculator need on Debian 12, when it is missing.
# Usage: scripts/setup.sh  (sourced or run; as root, or through sudo when it exists)
set -euo pipefail

packages=(
    cmake g++ make pkg-config
    libgtest-dev
    qt6-base-dev qt6-qpa-plugins libgl-dev
    xvfb xauth dbus-daemon x11-utils xdotool python3
    # Many desktops have it: the bus library could then start a bus for a display, which the program avoids.
    dbus-x11
    # A GTK desktop has Qt's GTK theme: the program must not load it unless asked.
    qt6-gtk-platformtheme
    # Real desktops in the tests: window managers, a panel, keyboard layouts, an input method, Wayland.
    mutter openbox python3-xlib xclip x11-xkb-utils ibus ibus-libpinyin weston xwayland qt6-wayland
    at-spi2-core python3-pyatspi gir1.2-atspi-2.0
    desktop-file-utils binutils-mingw-w64-x86-64
    dpkg-dev lintian appstream
    clang libclang-rt-14-dev locales
    # The sources' format is checked against .clang-format.
    clang-format
    # The manual compiled for the help viewer on Windows, and read back.
    fp-utils
    # The page's pictures drawn finer than twice their size are WebP, read back by the tests of the art.
    libwebp7
)
# The benchmark's probe and the calculators it is measured against.
if [ "${1:-}" = --bench ]; then
    packages+=(libx11-dev libxdamage-dev libxtst-dev x11-apps galculator speedcrunch)
fi
# The Windows build: the cross compiler, Wine to run its tests, the installer's compiler.
if [ "${1:-}" = --windows ]; then
    packages+=(g++-mingw-w64-x86-64-posix wine64 wine nsis)
fi
# The build for the browser: Emscripten, and Chromium to test the page in. The page is tested on Debian 12's
# own Node (18) too, unpacked from its packages where the system's node is another: it reads these modules from
# fixed places and takes these libraries from the system.
if [ "${1:-}" = --web ]; then
    packages+=(emscripten chromium)
    command -v npm >/dev/null || packages+=(npm)
    packages+=(node-acorn node-cjs-module-lexer node-undici libuv1 libc-ares2 libnghttp2-14 libbrotli1 libicu72)
fi
# Redrawing the art and the font subsets (tools/) needs more; the build uses their committed output.
if [ "${1:-}" = --tools ]; then
    packages+=(python3-pil python3-fonttools fonts-dejavu-core fonts-noto-cjk fonts-urw-base35)
    command -v npm >/dev/null || packages+=(npm)  # the black Didone comes from the npm registry
fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed' || missing+=("$p")
done

if ((${#missing[@]})); then
    as_root=()
    if [ "$(id -u)" != 0 ]; then
        if command -v sudo >/dev/null; then
            as_root=(sudo)
        else
            echo "Missing packages (${missing[*]}) and not root, no sudo: install them and rerun." >&2
            exit 1
        fi
    fi
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y "${missing[@]}"
fi

# The page's tests drive the system's Chromium through playwright-core, from the npm registry (it never
# downloads a browser of its own); installed anew when the one there is not the version package.json pins.
web_tests="$(dirname "$0")/../tests/web"
playwright_pinned() {
    (cd "$web_tests" && node -e "process.exit(require('./node_modules/playwright-core/package.json').version ===
                                              require('./package.json').dependencies['playwright-core'] ? 0 : 1)") 2>/dev/null
}
if [ "${1:-}" = --web ] && ! playwright_pinned; then
    (cd "$web_tests" && npm ci --no-audit --no-fund)
fi

# The tests run the calculator in a locale with a decimal comma too.
if ! locale -a 2>/dev/null | grep -qix 'de_DE.utf-\?8'; then
    echo "Generating the locale de_DE.UTF-8"
    as_root=()
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    "${as_root[@]}" localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi
