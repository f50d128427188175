# Sourced by the tests' scripts: a tool that scripts/setup.sh installs and a test needs is there, or the test
# fails saying which package brings it. No test skips for a missing tool.
# Usage: require COMMAND DEBIAN_PACKAGE
require() {
    command -v "$1" >/dev/null 2>&1 && return 0
    [ -x "$1" ] && return 0
    echo "FAIL: $1 is missing; scripts/setup.sh installs it (Debian package $2)" >&2
    exit 1
}
