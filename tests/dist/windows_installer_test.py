#!/usr/bin/env python3
"""The Windows installer under Wine, in the build's Wine prefix. /S installs the zip's files, the same bytes,
into Program Files beside the uninstaller, a Start-menu shortcut that starts the program in that folder, and
the entry in the list of installed programs. The uninstaller's /S then removes all of it again.

Usage: windows_installer_test.py SETUP.exe PROGRAM.zip PROGRAM.exe VERSION   (WINEPREFIX; the suite's Wine
desktop running, see tests/support/wine.sh)"""
import atexit
import glob
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import zipfile

NAME = "Zolt计算器"
PUBLISHER = "标准版"
UNINSTALLER = "卸载.exe"
WINDOWS_DIR = "C:\\Program Files\\" + NAME
KEY = "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\" + NAME


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


setup, zip_path, program = (os.path.abspath(path) for path in sys.argv[1:4])
version = sys.argv[4]
exe_name = os.path.basename(program)
prefix = os.environ.get("WINEPREFIX") or fail("WINEPREFIX is not set; scripts/windows.sh sets it")
install_dir = os.path.join(prefix, "drive_c", "Program Files", NAME)
shortcut = os.path.join(prefix, "drive_c", "ProgramData", "Microsoft", "Windows", "Start Menu", "Programs",
                        NAME + ".lnk")
# No menu entries on this machine's desktop for the shortcut Wine sees made.
env = dict(os.environ, WINEDEBUG="-all", WINEDLLOVERRIDES="winemenubuilder.exe=d")
WINE_RUN = os.path.join(os.path.dirname(os.path.realpath(__file__)), "..", "support", "wine_run.sh")
scratch = tempfile.mkdtemp()
atexit.register(shutil.rmtree, scratch, True)


def wine(*args):
    """Runs a Windows program in the suite's Wine; its own exit code (see tests/support/wine.sh)."""
    if shutil.which("wine") is None:
        fail("wine is missing; scripts/setup.sh --windows installs it (Debian package wine)")
    try:
        return subprocess.run([WINE_RUN, *args], env=env, cwd=scratch, stdout=subprocess.PIPE,
                              stderr=subprocess.STDOUT, timeout=60).returncode
    except subprocess.TimeoutExpired:
        fail(f"wine {' '.join(args)} still runs after 60 s")


def uninstall_entry():
    """The values of the uninstall key as {name: str or int}, or None without the key. reg query writes the
    Chinese values in the console's code page, reg export as UTF-16."""
    if wine("reg", "export", KEY, "entry.reg", "/y") != 0:
        return None
    with open(os.path.join(scratch, "entry.reg"), encoding="utf-16") as f:
        text = f.read()
    values = {}
    unescape = lambda s: re.sub(r"\\(.)", r"\1", s)
    for name, string, dword in re.findall(r'^"((?:[^"\\]|\\.)*)"=(?:"((?:[^"\\]|\\.)*)"|dword:([0-9a-f]{8}))$',
                                          text, re.M):
        values[unescape(name)] = int(dword, 16) if dword else unescape(string)
    return values


def shortcut_target_and_folder(path):
    """The names along the target's item list (UTF-16, as bytes) and the working folder of a shell link."""
    data = open(path, "rb").read()
    if data[:4] != b"L\0\0\0":
        fail(f"{path} is no shell link")
    flags = struct.unpack_from("<I", data, 20)[0]
    pos = 76
    id_list = b""
    if flags & 0x1:  # the target as an item list
        size = struct.unpack_from("<H", data, pos)[0]
        id_list = data[pos + 2:pos + 2 + size]
        pos += 2 + size
    if flags & 0x2:  # the target's volume and path
        pos += struct.unpack_from("<I", data, pos)[0]
    unicode = bool(flags & 0x80)
    strings = {}
    for bit in (0x4, 0x8, 0x10, 0x20, 0x40):  # name, relative path, working folder, arguments, icon
        if flags & bit:
            count = struct.unpack_from("<H", data, pos)[0]
            width = 2 if unicode else 1
            raw = data[pos + 2:pos + 2 + count * width]
            # Wine counts the terminating zero too.
            strings[bit] = raw.decode("utf-16-le" if unicode else "latin-1").rstrip("\0")
            pos += 2 + count * width
    return id_list, strings.get(0x10)


def names_in_order(blob, names):
    at = 0
    for name in names:
        at = blob.find(name.encode("utf-16-le"), at)
        if at < 0:
            return False
    return True


# What an earlier run that stopped half way left behind.
shutil.rmtree(install_dir, ignore_errors=True)
if os.path.exists(shortcut):
    os.remove(shortcut)
wine("reg", "delete", KEY, "/f")
# The temp copies of earlier uninstalls: Windows removes them on its next start, a Wine prefix does not restart.
for leftover in glob.glob(os.path.join(prefix, "drive_c", "users", "*", "Temp", "~nsu*.tmp")):
    shutil.rmtree(leftover, ignore_errors=True)

status = wine(setup, "/S")
if status != 0:
    fail(f"the silent install ended with {status}")

with zipfile.ZipFile(zip_path) as z:
    expected = {name: z.read(name) for name in z.namelist()}
if not os.path.isdir(install_dir):
    fail(f"nothing installed in {WINDOWS_DIR}")
installed = sorted(os.listdir(install_dir))
print("installed:", installed)
if installed != sorted([*expected, UNINSTALLER]):
    fail(f"installed {installed}, not the zip's files {sorted(expected)} and {UNINSTALLER}")
differing = [name for name, data in expected.items() if open(os.path.join(install_dir, name), "rb").read() != data]
if differing:
    fail(f"installed files differ from the zip's: {differing}")
if open(os.path.join(install_dir, exe_name), "rb").read() != open(program, "rb").read():
    fail(f"the installed {exe_name} is not the one built")

if not os.path.isfile(shortcut):
    fail(f"no Start-menu shortcut {shortcut}")
id_list, folder = shortcut_target_and_folder(shortcut)
if not names_in_order(id_list, ["Program Files", NAME, exe_name]):
    fail(f"the shortcut does not start {WINDOWS_DIR}\\{exe_name}")
if folder != WINDOWS_DIR:
    fail(f"the shortcut starts the program in {folder!r}, not in its folder {WINDOWS_DIR!r} (help.chm is there)")
print("shortcut: starts", exe_name, "in", folder)

entry = uninstall_entry()
if entry is None:
    fail(f"no {KEY}")
uninstaller = f"{WINDOWS_DIR}\\{UNINSTALLER}"
for name, value in [("DisplayName", NAME), ("DisplayVersion", version), ("Publisher", PUBLISHER),
                    ("DisplayIcon", f"{WINDOWS_DIR}\\{exe_name},0"), ("UninstallString", f'"{uninstaller}"'),
                    ("QuietUninstallString", f'"{uninstaller}" /S')]:
    if entry.get(name) != value:
        fail(f"{KEY} has {name} {entry.get(name)!r}, not {value!r}")
print("uninstall entry:", entry)

# An uninstaller copies itself into the temp folder, starts the copy and returns at once; "_?=" (last, and
# unquoted: Wine quotes a word holding a space, so the folder goes as words) makes it remove in place and wait.
# It cannot remove itself while it runs.
status = wine(os.path.join(install_dir, UNINSTALLER), "/S", *("_?=" + WINDOWS_DIR).split(" "))
if status != 0:
    fail(f"the silent uninstall ended with {status}")
left = sorted(os.listdir(install_dir)) if os.path.isdir(install_dir) else []
if left != [UNINSTALLER]:
    fail(f"the uninstaller running in its folder left {left}, not only itself")
if os.path.exists(shortcut):
    fail("the uninstaller left the Start-menu shortcut")
if uninstall_entry() is not None:
    fail(f"the uninstaller left {KEY}")
print("uninstalled: the shortcut, the entry and every file but the running uninstaller are gone")

# As the list of installed programs starts it: from its temp copy, which then removes it and the folder.
status = wine(os.path.join(install_dir, UNINSTALLER), "/S")
if status != 0:
    fail(f"the silent uninstall from the temp folder ended with {status}")
deadline = time.monotonic() + 60
while os.path.exists(install_dir) and time.monotonic() < deadline:
    time.sleep(0.2)
if os.path.exists(install_dir):
    fail(f"the uninstaller left {sorted(os.listdir(install_dir))} in {WINDOWS_DIR}")
print("uninstalled: the uninstaller and its folder are gone")
