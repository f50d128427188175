#!/usr/bin/env python3
"""A desktop panel on the X display: a dock window across the top of the screen that reserves its height
(_NET_WM_STRUT_PARTIAL), as the top bar of a desktop does. Runs until it is ended.
Usage: panel.py [HEIGHT, default 32]"""
import signal
import sys

from Xlib import X, Xutil, display

height = int(sys.argv[1]) if len(sys.argv) > 1 else 32
screen_display = display.Display()
screen = screen_display.screen()
width = screen.width_in_pixels
window = screen.root.create_window(0, 0, width, height, 0, screen.root_depth, X.InputOutput,
                                   X.CopyFromParent, background_pixel=screen.black_pixel)
atom = screen_display.intern_atom
window.set_wm_name("panel")
# Placed by the program, as panels are; a window manager would otherwise place it by its own rules.
window.set_wm_normal_hints(flags=Xutil.USPosition | Xutil.PPosition | Xutil.PSize, x=0, y=0, width=width,
                           height=height)
window.change_property(atom("_NET_WM_WINDOW_TYPE"), atom("ATOM"), 32, [atom("_NET_WM_WINDOW_TYPE_DOCK")])
window.change_property(atom("_NET_WM_STRUT"), atom("CARDINAL"), 32, [0, 0, height, 0])
window.change_property(atom("_NET_WM_STRUT_PARTIAL"), atom("CARDINAL"), 32,
                       [0, 0, height, 0, 0, 0, 0, 0, 0, width - 1, 0, 0])
window.map()
screen_display.sync()
print("panel mapped", flush=True)
signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
while True:
    screen_display.next_event()
