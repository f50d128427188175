#!/usr/bin/env python3
"""Every test in the build has a time limit of its own, so that a hang fails the run in seconds, not when
the whole run's time is up. Usage: every_test_has_a_timeout.py CTEST BUILD_DIR"""
import json
import subprocess
import sys

ctest, build = sys.argv[1], sys.argv[2]
listing = subprocess.run([ctest, "--test-dir", build, "--show-only=json-v1"],
                         check=True, capture_output=True, text=True).stdout
tests = json.loads(listing)["tests"]
without = [test["name"] for test in tests
           if not any(p["name"] == "TIMEOUT" and float(p["value"]) > 0 for p in test.get("properties", []))]
if not tests or without:
    print("FAIL: tests without a TIMEOUT: " + (", ".join(without) or "no tests listed"), file=sys.stderr)
    sys.exit(1)
print(f"{len(tests)} tests, each with a TIMEOUT")
