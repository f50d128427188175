# Sourced by scripts/test.sh, scripts/windows.sh and scripts/flake-check.sh: the three builds the whole suite
# runs in, and how.

# Every build treats a warning as an error.
warnings=-DCMAKE_COMPILE_WARNING_AS_ERROR=ON

# The normal build, in build/.
build_normal() {
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "$warnings"
    cmake --build build -j"$(nproc)"
}

# The build with AddressSanitizer and UndefinedBehaviorSanitizer, in build-asan/.
build_sanitized() {
    local sanitize="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
    cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
        -DCMAKE_CXX_FLAGS="$sanitize" -DCMAKE_EXE_LINKER_FLAGS="$sanitize" "$warnings" >/dev/null
    cmake --build build-asan -j"$(nproc)"
}

# Any report ends the test that made it, leaks included.
# - No strict_string_checks: the X keyboard library hands strndup strings that are not NUL-terminated, which
#   is allowed and would be reported under it.
# - intercept_tls_get_addr=0: the sanitizer runtime of GCC 12 (Debian 12's) takes a thread-local block that
#   a library loaded at run time got from malloc for one with the header of glibc 2.19 whenever it starts 16
#   bytes into a page, and reads a range from the bytes before it. Which block lands there depends on the
#   order of allocations, so the same test crashes the leak checker's tracer at exit on one machine
#   ("Tracer caught signal 11") and never on another. Without the interception the blocks are still found
#   and searched as the ordinary heap blocks they are; leaks are reported as before.
sanitizer_options() {
    export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1:intercept_tls_get_addr=0"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
}

# Runs every test of a build in a session bus of its own; extra arguments go to ctest.
run_suite() {
    local dir=$1
    shift
    (cd "$dir" && dbus-run-session -- ctest --output-on-failure -j"$(nproc)" "$@")
}

# The build for Windows with the mingw-w64 cross compiler, in build-windows/, and the Wine prefix its tests
# run in, made before any of them runs.
build_windows() {
    cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DZOLT_WITH_QT=OFF \
        -DCMAKE_BUILD_TYPE=Release "$warnings"
    cmake --build build-windows -j"$(nproc)"
    if [ ! -f build-windows/wine/system.reg ]; then
        WINEPREFIX="$PWD/build-windows/wine" WINEDEBUG=-all wineboot --init
        WINEPREFIX="$PWD/build-windows/wine" WINEDEBUG=-all wineserver -w
    fi
}

# The build for the browser with Emscripten, in build-web/. Debian's Emscripten runs its optimizer on Node,
# which finds Debian's JavaScript modules only through NODE_PATH when the Node on the PATH is not Debian's.
build_web() {
    export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
    emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release "$warnings" >/dev/null
    cmake --build build-web -j"$(nproc)"
}
