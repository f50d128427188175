#!/usr/bin/python3
"""The manual as built: every page links only to pages, pictures and anchors that exist, and the compiled
help file holds every page and picture (listed with chmls, Debian package fp-utils).
Usage: manual_test.py MANUAL_DIR HELP_CHM
"""

import html.parser
import pathlib
import subprocess
import sys
import urllib.parse


class Page(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.links, self.ids = [], set()

    def handle_starttag(self, tag, attrs):
        for name, value in attrs:
            if name == "id":
                self.ids.add(value)
            if name in ("href", "src") and value is not None:
                self.links.append(value)


def main():
    manual, chm = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    failures = []
    pages = sorted(manual.glob("*.html"))
    if not any(p.name == "index.html" for p in pages):
        failures.append("no index.html")
    parsed = {}
    for page in pages:
        parser = Page()
        parser.feed(page.read_text(encoding="utf-8"))
        parsed[page.name] = parser
    for name, parser in parsed.items():
        for link in parser.links:
            target = urllib.parse.urlsplit(link)
            if target.scheme or target.netloc:
                if not link.startswith("http://www.zolt.example/"):
                    failures.append(f"{name}: leaves the manual for {link}")
                continue
            file = urllib.parse.unquote(target.path) or name
            if not (manual / file).is_file():
                failures.append(f"{name}: {link} names no file")
            elif target.fragment and target.fragment not in parsed.get(file, Page()).ids:
                failures.append(f"{name}: {link} names no anchor")

    listed = subprocess.run(["chmls", str(chm)], check=True, capture_output=True, text=True).stdout
    inside = {line.split()[-1].lstrip("/") for line in listed.splitlines() if line.strip().startswith(("0", "1"))}
    for file in sorted(p.relative_to(manual).as_posix() for p in manual.rglob("*") if p.is_file()):
        if not file.startswith("help.hh") and file not in inside:
            failures.append(f"help.chm lacks {file}")

    for failure in failures:
        print("FAIL: " + failure, file=sys.stderr)
    print(f"{len(pages)} pages, {len(inside)} files in the help file")
    sys.exit(1 if failures else 0)


main()
