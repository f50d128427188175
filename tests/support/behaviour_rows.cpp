/*
 * Holds the behaviour rows that every back end's runner follows, built once as a function-local
 * static. Each row names itself, gives the window it starts on, and lists its steps in the
 * header's "verb arguments" form. It may also give what should reach outside the windows by the
 * end, and a separate list for Windows. The message and command-line constants below appear in
 * several rows, so an expected text only has to be written once. The runner compares those texts
 * character for character with what the driver collects.
 */
#include "tests/support/behaviour_rows.h"

namespace zolt::testing {

namespace {

// Expected when equals comes with no operator pending. This happens after the clear key drops one,
// and after a switch to the simple window and back forgets one. The text must match what the
// program reports outside, including the part before the colon.
const std::string kNoOperator = "Zolt计算器: ZOLT计算器提示您：请输入数据并选择运算法则后再按等号！";
// Expected when the divisor is zero. The rows that reach it also expect the display to read " 0"
// afterwards, with its leading space.
const std::string kZeroDivisor = "Zolt计算器: ZOLT提示您：除数不能为0！";
// Expected when the root key meets a negative number. In its row, 4 with the sign changed leaves
// "-4" on the display after the root key.
const std::string kNegativeRoot = "Zolt计算器: ZOLT计算器提示您：负数不能进行开方运算！";
// On Windows, opening a page is reported as this command line with the address and " (style 1)"
// appended. Rows pass it as their outsideOnWindows list, while other systems expect the matching
// "open" entry.
const std::string kBrowser = "start C:\\Program Files\\Internet Explorer\\iexplore.exe ";

}  // namespace

// Rows with no outside list expect nothing to reach outside, and rows with the default "same"
// expect the same on Windows. Operators apply left to right with no precedence: 2+3*4 gives
// (2+3)*4 = 20. Positions are in pixels and follow drags exactly: from 750 229, "drag background
// 30 50" ends at 780 279, "-20 10 right" at 730 239 and "40 -25 middle" at 790 204. "move
// background 20 20" holds no button and leaves the window where it stands. A start row must be
// "start" or a window that reach() knows how to get to.
const std::vector<BehaviourRow>& behaviourRows() {
    // clang-format off
    static const std::vector<BehaviourRow> rows = {
    // Calculations on the standard window, its keys clicked or typed.
    {"a chain, clicked", "Frmmain",
     {"click Pic1", "click Pic2", "click Picjs", "click Pic3", "click Picdy", "display  15"}},
    {"a chain, typed", "Frmmain", {"type 12+3\r", "display  15"}},
    {"no precedence, clicked", "Frmmain",
     {"click Pic2", "click Picjs", "click Pic3", "click Piccy", "click Pic4", "click Picdy", "display  20"}},
    {"no precedence, typed", "Frmmain", {"type 2+3*4\r", "display  20"}},
    {"point, sign, square and root, clicked", "Frmmain",
     {"click Pic1", "click Picxsd", "click Pic5", "click Piczf", "click Picpf", "click Pickf", "display  1.5"}},
    {"point, sign, square and root, typed", "Frmmain", {"type 1.5 pk", "display  1.5"}},
    {"clear, then equals without an operator, clicked", "Frmmain",
     {"click Pic7", "click Picjs", "click Pic2", "click Picql", "click Picdy", "display "}, {kNoOperator}},
    {"clear, then equals without an operator, typed", "Frmmain", {"type 7+2\b\r", "display "}, {kNoOperator}},
    {"a zero divisor, clicked", "Frmmain",
     {"click Pic7", "click Picc", "click Pic0", "click Picdy", "display  0"}, {kZeroDivisor}},
    {"a zero divisor, typed", "Frmmain", {"type 7/0\r", "display  0"}, {kZeroDivisor}},
    {"the root of a negative number", "Frmmain",
     {"click Pic4", "click Piczf", "click Pickf", "display -4"}, {kNegativeRoot}},
    {"clicks and typing go on from each other", "Frmmain",
     {"click Pic1", "click Pic2", "click Picjs", "click Pic7", "click Picdy", "display  19",
      "click Pic8", "display  198", "type /2\r", "display  99", "click Picpf", "display 9801",
      "type \b", "display ", "click Pic4", "type 2", "display 42"}},

    // Pressed faces: shown while the key is held; the key acts on the click, its own face back.
    {"a digit key's pressed face", "Frmmain",
     {"press Pic7", "shows Pic7 fsPic7", "display ", "release Pic7", "shows Pic7 Pic7", "display 7"}},
    {"the point's and the sign's pressed faces", "Frmmain",
     {"type 7", "press Picxsd", "shows Picxsd fsPicxsd", "release Picxsd", "shows Picxsd Picxsd", "display 7.",
      "press Piczf", "shows Piczf fsPiczf", "release Piczf", "shows Piczf Piczf", "display -7"}},
    {"keys without a pressed face keep theirs", "Frmmain",
     {"type 2", "press Picjs", "shows Picjs Picjs", "display 2", "release Picjs", "display ",
      "press Picjq", "shows Picjq Picjq", "release Picjq", "press Piccy", "shows Piccy Piccy", "release Piccy",
      "press Picc", "shows Picc Picc", "release Picc", "press Picdy", "shows Picdy Picdy", "release Picdy",
      "press Pickf", "shows Pickf Pickf", "release Pickf", "press Picpf", "shows Picpf Picpf", "release Picpf",
      "press Picql", "shows Picql Picql", "release Picql"}, {kZeroDivisor}},
    {"an operator key's pressed face on the simple window", "jjjm",
     {"type 2", "press Picjs", "shows Picjs fsPicjs", "display 2", "release Picjs", "shows Picjs Picjs",
      "display "}},

    // The exit, the links.
    {"the exit key ends the program at once", "Frmmain", {"click Picend"}, {"end now"}},
    {"the home page link opens the software page", "Frmmain",
     {"press Labelpage", "colour Labelpage FF8000", "release Labelpage", "colour Labelpage C0C0C0"},
     {"open http://www.zolt.example/soft"}, {kBrowser + "http://www.zolt.example/soft (style 1)"}},

    // The switch to the simple window and back.
    {"the switch and back", "Frmmain",
     {"drag background 30 50", "type 12", "press Picjj", "shows Picjj fsPicjj", "release Picjj", "on jjjm", "unloaded Frmmain", "at 72 4",
      "size 301 37", "display ", "type 3+4\r", "display  7", "press biaozhun", "shows biaozhun biaozhunfs",
      "release biaozhun", "on Frmmain", "unloaded jjjm", "at 750 229", "display ", "shows Picjj Picjj"}},
    {"the switch forgets the pending operator", "Frmmain",
     {"click Pic9", "click Picc", "type m", "on jjjm", "type m", "on Frmmain", "type 0\r"}, {kNoOperator}},

    // Drags by the background, with any button, and by the simple window's display.
    {"a drag by the background", "Frmmain",
     {"at 750 229", "drag background 30 50", "at 780 279", "move background 20 20", "at 780 279",
      "nothing outside"}},
    {"a drag with the right button", "Frmmain", {"drag background -20 10 right", "at 730 239"}},
    {"a drag with the middle button", "Frmmain", {"drag background 40 -25 middle", "at 790 204"}},
    {"a drag of the simple window by its display", "jjjm", {"drag sr 30 50", "at 102 54"}},

    // The simple window: its functions, hide and more, its exit.
    {"the simple window's functions", "jjjm",
     {"type 9+16", "click Labelkf", "click Picdy", "display  13", "click Labelpf", "display 169",
      "click Labelqc", "display ", "type 2k", "display  1.4142135623731"}},
    {"the simple window's sign changes on the press, of any button", "jjjm",
     {"type 12", "press Labelzf right", "display -12", "colour Labelzf FF8000", "release Labelzf right",
      "colour Labelzf FFFFFF", "display -12", "type  ", "display  12", "colour Labelzf FFFFFF"}},
    {"the simple window's labels while pressed", "jjjm",
     {"press Labelabout", "colour Labelabout C0C0C0", "release Labelabout elsewhere", "colour Labelabout FF8000",
      "press Labelhelp", "colour Labelhelp C0C0C0", "release Labelhelp elsewhere", "colour Labelhelp FF8000",
      "press Labelpage", "colour Labelpage C0C0C0", "release Labelpage elsewhere", "colour Labelpage FF8000",
      "press Labelkf", "colour Labelkf FF8000", "release Labelkf elsewhere", "colour Labelkf FFFFFF",
      "press Labelpf", "colour Labelpf FF8000", "release Labelpf elsewhere", "colour Labelpf FFFFFF",
      "press Labelqc", "colour Labelqc FF8000", "release Labelqc elsewhere", "colour Labelqc FFFFFF",
      "press labelyc", "colour labelyc FF8000", "release labelyc elsewhere", "colour labelyc FFFFFF",
      "size 301 37"}},
    {"hide and more", "jjjm",
     {"click labelyc", "size 330 22", "at 72 4", "click labelmore", "size 301 37"}},
    {"the simple window's operators, clicked", "jjjm",
     {"type 6", "click Piccy", "type 7", "click Picdy", "display  42"}},
    {"the simple window's exit on the release, wherever the pointer is then", "jjjm",
     {"press Labelend", "colour Labelend FF8000", "nothing outside", "release Labelend elsewhere"}, {"end now"}},
    {"back to the standard window, and the simple window comes again at full size, empty", "jjjm",
     {"type 5", "click labelyc", "press biaozhun", "shows biaozhun biaozhunfs", "release biaozhun", "on Frmmain",
      "unloaded jjjm", "type m", "on jjjm", "size 301 37", "at 72 4", "display ", "shows biaozhun biaozhun"}},

    // The about window, which closes itself when its timer ticks, or on its link.
    {"the about window closes itself", "Frmmain",
     {"press Labelabout", "unloaded Frmabout", "release Labelabout", "on Frmabout", "at 280 281",
      "size 463 181", "fire Timer1", "unloaded Frmabout", "on Frmmain"}},
    {"the about window's close link", "Frmmain",
     {"click Labelabout", "on Frmabout", "press aboutgb", "colour aboutgb FF8000", "release aboutgb",
      "unloaded Frmabout"}},
    {"the about window's home page", "Frmabout",
     {"click aboutpage"}, {"open http://www.zolt.example/"}, {kBrowser + "http://www.zolt.example/ (style 1)"}},

    // The start: the splash, then the standard window at its place.
    {"the splash hands over to the standard window", "start",
     {"on Frmhead", "at 221 259", "size 579 238", "fire Timer1", "on Frmmain", "unloaded Frmhead", "at 750 229",
      "size 182 335", "display "}},
    };
    // clang-format on
    return rows;
}

}  // namespace zolt::testing
