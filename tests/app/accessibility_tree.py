#!/usr/bin/python3
"""Reads the running calculator through the desktop's accessibility bus, as a screen reader would.

Waits for the application, its standard window "竞赛版", the key "7" and the display field "计算结果";
works 7 + 3 = through the keys' press actions, hears each change of the display announced and reads the
result; tries to write to the display, which is read-only and not editable, and sees the display and the
calculation still agree; then presses the exit key. Prints the window's tree. Exits 1 with a message on any failure.
Usage: accessibility_tree.py PID
"""

import sys
import time

import pyatspi
from gi.repository import GLib


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def wait_for(what, find, seconds=15):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        try:
            found = find()
        except Exception:  # the application's objects come and go while its windows change
            found = None
        if found is not None:
            return found
        deadline_step = time.monotonic() + 0.2
        while time.monotonic() < deadline_step:  # events are delivered while waiting
            if not GLib.MainContext.default().iteration(False):
                time.sleep(0.02)
    fail("no " + what + " within %d s" % seconds)


def children(node):
    return [node.getChildAtIndex(i) for i in range(node.childCount)]


def application(pid):
    for app in children(pyatspi.Registry.getDesktop(0)):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def window(app, caption):
    for child in children(app):
        if child.name == caption and child.getState().contains(pyatspi.STATE_SHOWING):
            return child
    return None


def descendant(node, role, name):
    for child in children(node):
        if child.getRole() == role and child.name == name:
            return child
        found = descendant(child, role, name)
        if found is not None:
            return found
    return None


def show(node, depth=0):
    state = node.getState()
    marks = [s for s, flag in (("showing", pyatspi.STATE_SHOWING), ("read-only", pyatspi.STATE_READ_ONLY),
                               ("focused", pyatspi.STATE_FOCUSED)) if state.contains(flag)]
    print("  " * depth + "%s %r %s" % (node.getRoleName(), node.name, " ".join(marks)))
    for child in children(node):
        show(child, depth + 1)


def press(node):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        fail("%r offers %s, not Press" % (node.name, names))
    action.doAction(names.index("Press"))


announced = []


def heard(event):
    if event.source is not None and event.source.name == "计算结果" and event.type.endswith("insert"):
        announced.append(event.any_data)


def main():
    pid = int(sys.argv[1])
    app = wait_for("application with process %d" % pid, lambda: application(pid))
    standard = wait_for("standard window", lambda: window(app, "竞赛版"))
    seven = wait_for("key 7", lambda: descendant(standard, pyatspi.ROLE_PUSH_BUTTON, "7"))
    display = wait_for("display field", lambda: descendant(standard, pyatspi.ROLE_TEXT, "计算结果"))
    show(standard)
    if not display.getState().contains(pyatspi.STATE_READ_ONLY):
        fail("the display field is not read-only")
    if display.description != "此处用于输入数据或输出结果":
        fail("the display field is described as %r" % display.description)

    pyatspi.Registry.registerEventListener(heard, "object:text-changed")
    text = display.queryText()
    for key, shown in (("7", "7"), ("加", ""), ("3", "3"), ("等于", " 10")):
        press(seven if key == "7" else descendant(standard, pyatspi.ROLE_PUSH_BUTTON, key))
        wait_for("%r on the display" % shown, lambda: text.getText(0, -1) == shown or None, seconds=5)
    wait_for("the result announced", lambda: " 10" in announced or None, seconds=5)
    print("pressed 7 加 3 等于 through their actions: the display reads %r; announced %r"
          % (text.getText(0, -1), announced))

    # Only the calculator writes to its display: an assistive technology's writes are refused.
    if display.getState().contains(pyatspi.STATE_EDITABLE):
        fail("the display field says it is editable")
    try:
        editable = display.queryEditableText()
    except NotImplementedError:
        editable = None
    refused = 0
    for _ in range(40):
        try:
            if editable is None or not editable.insertText(text.characterCount, "1", 1):
                refused += 1
        except GLib.Error:
            refused += 1
    try:
        if editable is not None and editable.setTextContents("5"):
            fail("the display took a text written to it")
    except GLib.Error:
        pass
    if text.getText(0, -1) != " 10":
        fail("a write changed the display to %r" % text.getText(0, -1))
    for key, shown in (("加", ""), ("2", "2"), ("等于", " 12")):
        press(descendant(standard, pyatspi.ROLE_PUSH_BUTTON, key))
        wait_for("%r on the display" % shown, lambda: text.getText(0, -1) == shown or None, seconds=5)
    print("40 writes to the display refused (%d answered no); 加 2 等于 then gives %r"
          % (refused, text.getText(0, -1)))
    try:
        press(descendant(standard, pyatspi.ROLE_PUSH_BUTTON, "退出程序"))
    except GLib.Error:
        pass  # the program may end before it answers


main()
