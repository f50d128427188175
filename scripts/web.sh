#!/usr/bin/env bash
# Builds the calculator for the browser with Debian's Emscripten: the page in build-web/site/ (index.html, the
# program's JavaScript and WebAssembly, its pictures, fonts and manual beside it, static files only), with the
# core's test suites for Node. Runs every test: the suites under Node, the page in headless Chromium. Installs
# what is missing. Non-zero on any failure.
# Serve build-web/site/ from any static host, e.g. python3 -m http.server -d build-web/site 8000.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/suite.sh
scripts/setup.sh --web
build_web
run_suite build-web
