#!/usr/bin/env bash
# Prints the path of the Node that Debian 12 installs (18), for the page's tests to run on as well: the
# system's node when it is 18, as on Debian 12 itself; otherwise Debian's own, fetched once from its packages
# and unpacked into FOLDER (apt-get download and dpkg -x: nothing is installed, the system's node stays).
# Usage: tests/web/debian_node.sh FOLDER
# Debian's Node reads some of its own modules from fixed places in /usr/share/nodejs, and takes its libraries
# from the system: scripts/setup.sh --web installs those.
set -euo pipefail
folder=$1

if command -v node >/dev/null && [[ "$(node --version)" == v18.* ]]; then
    command -v node
    exit 0
fi

launcher="$folder/node"
if [ ! -x "$launcher" ]; then
    # The newest 18 the package lists know, whichever Node is installed.
    version=$(apt-cache madison nodejs | awk -F' *[|] *' '$2 ~ /^18\./ { print $2; exit }')
    if [ -z "$version" ]; then
        echo "debian_node.sh: no Node 18 in the package lists (Debian 12's; apt-get update?)" >&2
        exit 1
    fi
    # Unpacked beside the folder first, so that a fetch cut short leaves no half of it behind.
    partial="$folder.partial"
    rm -rf "$partial"
    mkdir -p "$partial"
    (cd "$partial" && apt-get download -q "nodejs=$version" "libnode108=$version" >&2)
    for deb in "$partial"/*.deb; do dpkg -x "$deb" "$partial/root"; done
    rm "$partial"/*.deb
    libraries=$(cd "$partial/root" && dirname usr/lib/*/libnode.so.108)
    # Finds Debian's Node and its library from where it stands, wherever the build folder is.
    # shellcheck disable=SC2016 # the launcher's own expansions, written as they are
    printf '%s\n' '#!/bin/sh' 'here=$(dirname "$(readlink -f "$0")")' \
        "LD_LIBRARY_PATH=\"\$here/root/$libraries\${LD_LIBRARY_PATH:+:\$LD_LIBRARY_PATH}\" exec \"\$here/root/usr/bin/node\" \"\$@\"" \
        >"$partial/node"
    chmod +x "$partial/node"
    rm -rf "$folder"
    mv "$partial" "$folder"
fi

if ! "$launcher" -e 0 >/dev/null 2>&1; then
    echo "debian_node.sh: $launcher does not start; it needs node-acorn, node-cjs-module-lexer, node-undici and" \
        "its libraries installed (scripts/setup.sh --web)" >&2
    exit 1
fi
echo "debian_node.sh: Debian's Node $("$launcher" --version)" >&2
echo "$launcher"
