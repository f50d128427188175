#include "tests/support/behaviour.h"

#include <cstdio>
#include <sstream>

#include "platform/twips.h"
#include "tests/support/layout_points.h"
#include "ui/frmabout.h"
#include "ui/frmhead.h"
#include "ui/frmmain.h"
#include "ui/jjjm.h"

namespace zolt::testing {

namespace {

const std::string kNoOperator = "Zolt计算器: ZOLT计算器提示您：请输入数据并选择运算法则后再按等号！";
const std::string kZeroDivisor = "Zolt计算器: ZOLT提示您：除数不能为0！";
const std::string kNegativeRoot = "Zolt计算器: ZOLT计算器提示您：负数不能进行开方运算！";
const std::string kBrowser = "start C:\\Program Files\\Internet Explorer\\iexplore.exe ";

}  // namespace

// clang-format off
const std::vector<BehaviourRow> kBehaviourRows = {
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
      "unloaded Frmabout", "colour aboutgb 404040"}},
    {"the about window's home page", "Frmabout",
     {"click aboutpage"}, {"open http://www.zolt.example/"}, {kBrowser + "http://www.zolt.example/ (style 1)"}},

    // The start: the splash, then the standard window at its place.
    {"the splash hands over to the standard window", "start",
     {"on Frmhead", "at 221 259", "size 579 238", "fire Timer1", "on Frmmain", "unloaded Frmhead", "at 750 229",
      "size 182 335", "display "}},
};
// clang-format on

namespace {

Form& windowNamed(Program& program, std::string_view name) {
    if (name == "Frmhead") return program.head();
    if (name == "jjjm") return program.simple();
    if (name == "Frmabout") return program.about();
    return program.main();
}

std::string unescaped(std::string text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == 'r' || text[i + 1] == 'b')) {
            out += text[++i] == 'r' ? '\r' : '\b';
        } else {
            out += text[i];
        }
    }
    return out;
}

// A point of the window's own background, as the window stands now.
bool backgroundPoint(const Form& form, int& x, int& y) {
    return testing::backgroundPoint(form.layout(), pixelsFromTwips(form.width()),
                                    pixelsFromTwips(form.height()), x, y);
}

std::string hex(Color color) {
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", color.red, color.green, color.blue);
    return text;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text = "{";
    for (const std::string& line : lines) text += (text.size() > 1 ? ", \"" : "\"") + line + "\"";
    return text + "}";
}

}  // namespace

std::string runBehaviour(const BehaviourRow& row, Program& program, BehaviourDriver& driver, bool onWindows) {
    Form* window = nullptr;
    if (std::string_view(row.window) == "start") {
        program.start();
        window = &program.head();
    } else {
        window = &windowNamed(program, row.window);
        if (!driver.show(*window))
            return std::string(row.window) + " did not come with the focus in its display";
    }
    for (const std::string& step : row.steps) {
        std::istringstream words(step);
        std::string verb;
        words >> verb;
        const auto fail = [&](const std::string& what) { return "at \"" + step + "\": " + what; };
        const auto centre = [&](const Control& control, int& x, int& y) {
            const ControlLayout& l = control.layout();
            x = pixelsFromTwips(l.left) + pixelsFromTwips(l.width) / 2;
            y = pixelsFromTwips(l.top) + pixelsFromTwips(l.height) / 2;
        };
        if (verb == "click" || verb == "press" || verb == "release") {
            std::string name, how;
            words >> name >> how;
            const int button = how == "right" ? kRightButton : how == "middle" ? kMiddleButton : kLeftButton;
            int x = 0, y = 0;
            centre(window->control(name), x, y);
            if (verb != "release") driver.press(*window, x, y, button);
            if (verb != "press" && how == "elsewhere") {
                if (!backgroundPoint(*window, x, y)) return fail("the window has no background of its own");
                driver.moveTo(*window, x, y);
            }
            if (verb != "press") driver.release(*window, x, y, button);
        } else if (verb == "move") {
            std::string what;
            int dx = 0, dy = 0, x = 0, y = 0;
            words >> what >> dx >> dy;
            if (!backgroundPoint(*window, x, y)) return fail("the window has no background of its own");
            driver.moveTo(*window, x, y);
            driver.moveTo(*window, x + dx, y + dy);
        } else if (verb == "drag") {
            std::string what, button;
            int dx = 0, dy = 0, x = 0, y = 0;
            words >> what >> dx >> dy >> button;
            if (what == "background") {
                if (!backgroundPoint(*window, x, y)) return fail("the window has no background of its own");
            } else {
                centre(window->control(what), x, y);
            }
            const int held = button == "right"    ? kRightButton
                             : button == "middle" ? kMiddleButton
                                                  : kLeftButton;
            driver.press(*window, x, y, held);
            driver.moveTo(*window, x + dx / 2, y + dy / 2);
            // From the grabbed point of the window as it now stands: the pointer ends where it was grabbed.
            driver.moveTo(*window, x + dx - dx / 2, y + dy - dy / 2);
            driver.release(*window, x, y, held);
        } else if (verb == "type") {
            driver.type(*window, unescaped(step.substr(5)));
        } else if (verb == "display") {
            const std::string expected = step.size() > 8 ? step.substr(8) : "";
            const std::string shown = driver.display(*window);
            const std::string held = window->textBox(TextBoxName{"sr"}).text();
            if (shown != expected || held != expected)
                return fail("the display shows \"" + shown + "\" and holds \"" + held + "\"");
        } else if (verb == "on") {
            std::string name;
            words >> name;
            window = &windowNamed(program, name);
            if (!window->isLoaded() || !driver.waitShown(*window)) return fail(name + " is not shown");
        } else if (verb == "unloaded") {
            std::string name;
            words >> name;
            if (windowNamed(program, name).isLoaded()) return fail(name + " is loaded");
        } else if (verb == "at" || verb == "size") {
            int a = 0, b = 0;
            words >> a >> b;
            const ScreenPlace place = driver.place(*window);
            const bool at = verb == "at";
            if ((at ? place.x : place.width) != a || (at ? place.y : place.height) != b)
                return fail("the window stands at " + std::to_string(place.x) + "," +
                            std::to_string(place.y) + " " + std::to_string(place.width) + "x" +
                            std::to_string(place.height));
            if (at && (window->left() != twipsFromPixels(a) || window->top() != twipsFromPixels(b)))
                return fail("Left and Top are " + std::to_string(window->left()) + ", " +
                            std::to_string(window->top()));
        } else if (verb == "shows") {
            std::string key, face;
            words >> key >> face;
            const Picture expected =
                Picture::fromResource(window->pictureBox(PictureName{face.c_str()}).layout().picture);
            if (!(window->pictureBox(PictureName{key.c_str()}).picture() == expected))
                return fail(key + " does not show the face of " + face);
        } else if (verb == "colour") {
            std::string name, colour;
            words >> name >> colour;
            const std::string has = hex(window->label(LabelName{name.c_str()}).foreColor());
            if (has != colour) return fail(name + " is " + has);
        } else if (verb == "fire") {
            std::string name;
            words >> name;
            window->timer(TimerName{name.c_str()}).fire();
        } else if (step == "nothing outside") {
            const std::vector<std::string> outside = driver.takeOutside();
            if (!outside.empty()) return fail("outside: " + joined(outside));
        } else {
            return fail("no such step");
        }
    }
    const bool otherwise =
        onWindows && !(row.outsideOnWindows.size() == 1 && row.outsideOnWindows[0] == "same");
    const std::vector<std::string>& expected = otherwise ? row.outsideOnWindows : row.outside;
    const std::vector<std::string> outside = driver.takeOutside();
    if (outside != expected) return "outside: " + joined(outside) + ", not " + joined(expected);
    return {};
}

std::string rowName(const BehaviourRow& row) {
    std::string name;
    for (const char c : std::string_view(row.name)) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (plain)
            name += c;
        else if (!name.empty() && name.back() != '_')
            name += '_';
    }
    while (!name.empty() && name.back() == '_') name.pop_back();
    return name;
}

}  // namespace zolt::testing
