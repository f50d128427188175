// What a screen reader reads of the windows under Windows, asked as a reader asks (MSAA, the top-level
// window's accessible object): each window's tree, its states and places, the default actions, and the
// events that tell a reader of a new result or of the focus.

#include "driver.h"  // windows.h first

#include <oleacc.h>

#include <map>

#include "assets/layouts.h"
#include "platform/accessibility.h"
#include "ui/frmabout.h"
#include "ui/frmmain.h"
#include "ui/jjjm.h"

namespace zolt::testing {
namespace {

using controls::calculator::sr;

struct Child {
    std::string name, value, action;
    long role = 0, state = 0;
    RECT place{};
};

// The window's accessible object and its children, as a reader reads them.
class Reader {
public:
    explicit Reader(const Form& form) {
        AccessibleObjectFromWindow(handleOf(form), DWORD(OBJID_CLIENT), kIAccessible,
                                   reinterpret_cast<void**>(&object));
    }
    ~Reader() {
        if (object != nullptr) object->Release();
    }
    IAccessible* object = nullptr;

    static VARIANT child(long id) {
        VARIANT v;
        VariantInit(&v);
        v.vt = VT_I4;
        v.lVal = id;
        return v;
    }
    static std::string taken(BSTR text) {
        std::string out = text != nullptr ? narrow(text) : "";
        SysFreeString(text);
        return out;
    }
    Child read(long id) const {
        Child c;
        BSTR text = nullptr;
        object->get_accName(child(id), &text);
        c.name = taken(text);
        text = nullptr;
        if (object->get_accValue(child(id), &text) == S_OK) c.value = taken(text);
        text = nullptr;
        if (object->get_accDefaultAction(child(id), &text) == S_OK) c.action = taken(text);
        VARIANT v;
        object->get_accRole(child(id), &v);
        c.role = v.lVal;
        object->get_accState(child(id), &v);
        c.state = v.lVal;
        long x = 0, y = 0, w = 0, h = 0;
        object->accLocation(&x, &y, &w, &h, child(id));
        c.place = {x, y, x + w, y + h};
        return c;
    }
    long count() const {
        long n = 0;
        object->get_accChildCount(&n);
        return n;
    }
    // The child of that name; 0 for none.
    long find(std::string_view name) const {
        for (long id = 1; id <= count(); ++id) {
            if (read(id).name == name) return id;
        }
        return 0;
    }
};

class Accessibility : public WindowsTest {};

// Every key by what it shows, every link as a link, the display as read-only text with its value; the
// window by its caption. Each element stands inside its window, where its control stands.
TEST_F(Accessibility, TheStandardWindowsTree) {
    Frmmain& window = program->main();
    showAndWait(window);
    Reader reader(window);
    ASSERT_NE(reader.object, nullptr) << "the window serves no accessible object";
    EXPECT_EQ(reader.read(CHILDID_SELF).name, "竞赛版");
    EXPECT_EQ(reader.read(CHILDID_SELF).role, ROLE_SYSTEM_CLIENT);
    EXPECT_EQ(std::size_t(reader.count()), accessibleControls(window).size());
    EXPECT_EQ(reader.count(), 26) << "the keys, the links, the display, the switch and the exit";

    const std::map<std::string, long> roles = {
        {"7", ROLE_SYSTEM_PUSHBUTTON},    {"加", ROLE_SYSTEM_PUSHBUTTON},
        {"开方", ROLE_SYSTEM_PUSHBUTTON}, {"清零", ROLE_SYSTEM_PUSHBUTTON},
        {"等于", ROLE_SYSTEM_PUSHBUTTON}, {"退出程序", ROLE_SYSTEM_PUSHBUTTON},
        {"首页", ROLE_SYSTEM_LINK},       {"关于", ROLE_SYSTEM_LINK},
        {"帮助", ROLE_SYSTEM_LINK},       {"计算结果", ROLE_SYSTEM_TEXT}};
    for (const auto& [name, role] : roles) {
        const long id = reader.find(name);
        ASSERT_NE(id, 0) << name;
        const Child c = reader.read(id);
        EXPECT_EQ(c.role, role) << name;
        EXPECT_EQ(c.action, role == ROLE_SYSTEM_PUSHBUTTON ? "按下"
                            : role == ROLE_SYSTEM_LINK     ? "跳转"
                                                           : "")
            << name;
    }
    const Child display = reader.read(reader.find("计算结果"));
    EXPECT_EQ(display.value, "");
    EXPECT_EQ(display.state, STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_FOCUSED | STATE_SYSTEM_READONLY);
    const RECT field = placeOf(window.textBox(sr));
    EXPECT_TRUE(EqualRect(&display.place, &field));
    EXPECT_EQ(reader.read(reader.find("首页")).state & STATE_SYSTEM_LINKED, STATE_SYSTEM_LINKED);

    const RECT whole = placeOf(window);
    for (long id = 1; id <= reader.count(); ++id) {
        const Child c = reader.read(id);
        RECT inside;
        EXPECT_TRUE(IntersectRect(&inside, &c.place, &whole) && EqualRect(&inside, &c.place)) << c.name;
        EXPECT_FALSE(c.name.empty()) << "child " << id;
    }
}

// The strip window: its operators as keys, its functions as buttons, its links; the about window: its
// texts as text, its link and its close button.
TEST_F(Accessibility, TheOtherWindowsTrees) {
    jjjm& simple = program->simple();
    showAndWait(simple);
    {
        Reader reader(simple);
        ASSERT_NE(reader.object, nullptr);
        EXPECT_EQ(reader.read(CHILDID_SELF).name, "精简界面");
        for (const char* name : {"标准界面模式", "乘", "平方", "正负", "隐藏", "退出", "更多"})
            EXPECT_EQ(reader.read(reader.find(name)).role, ROLE_SYSTEM_PUSHBUTTON) << name;
        EXPECT_EQ(reader.read(reader.find("关于")).role, ROLE_SYSTEM_LINK);
        EXPECT_EQ(reader.read(reader.find("计算结果")).role, ROLE_SYSTEM_TEXT);
    }
    Frmabout& about = program->about();
    about.show();
    ASSERT_TRUE(runUntil([&] { return IsWindowVisible(handleOf(about)); }));
    Reader reader(about);
    ASSERT_NE(reader.object, nullptr);
    EXPECT_EQ(reader.read(CHILDID_SELF).name, "关于");
    long texts = 0, links = 0;
    for (long id = 1; id <= reader.count(); ++id) {
        const Child c = reader.read(id);
        texts += c.role == ROLE_SYSTEM_STATICTEXT;
        links += c.role == ROLE_SYSTEM_LINK;
        if (c.role == ROLE_SYSTEM_STATICTEXT) {
            EXPECT_EQ(c.state & STATE_SYSTEM_READONLY, STATE_SYSTEM_READONLY) << c.name;
        }
    }
    EXPECT_GE(texts, 2);
    EXPECT_EQ(links, 1) << "the home page";
}

// A key's and a link's default action do what a click does, and the display's value follows.
TEST_F(Accessibility, DefaultActions) {
    Frmmain& window = program->main();
    showAndWait(window);
    Reader reader(window);
    ASSERT_NE(reader.object, nullptr);
    for (const char* key : {"7", "加", "5", "等于"}) {
        EXPECT_EQ(reader.object->accDoDefaultAction(Reader::child(reader.find(key))), S_OK) << key;
        settle();
    }
    EXPECT_EQ(display(window), " 12");
    EXPECT_EQ(reader.read(reader.find("计算结果")).value, " 12");
    EXPECT_EQ(reader.object->accDoDefaultAction(Reader::child(reader.find("计算结果"))),
              DISP_E_MEMBERNOTFOUND);

    EXPECT_EQ(reader.object->accDoDefaultAction(Reader::child(reader.find("关于"))), S_OK);
    ASSERT_TRUE(runUntil([&] { return program->about().isLoaded(); }));
    EXPECT_EQ(outside.take(), std::vector<std::string>{});
}

// A key that shows its pressed face reads as pressed while the button is held on it.
TEST_F(Accessibility, PressedWhileHeld) {
    Frmmain& window = program->main();
    showAndWait(window);
    Reader reader(window);
    const long seven = reader.find("7"), plus = reader.find("加");
    press(window.pictureBox(controls::frmmain::Pic7));
    EXPECT_EQ(reader.read(seven).state & STATE_SYSTEM_PRESSED, STATE_SYSTEM_PRESSED);
    release(window.pictureBox(controls::frmmain::Pic7));
    EXPECT_EQ(reader.read(seven).state & STATE_SYSTEM_PRESSED, 0);
    press(window.pictureBox(controls::frmmain::Picjs));  // no pressed face
    EXPECT_EQ(reader.read(plus).state & STATE_SYSTEM_PRESSED, 0);
    release(window.pictureBox(controls::frmmain::Picjs));
}

struct Heard {
    DWORD event;
    HWND window;
    LONG object, child;
};
std::vector<Heard>* heard = nullptr;

void CALLBACK hear(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD) {
    if (heard != nullptr && object == OBJID_CLIENT) heard->push_back({event, window, object, child});
}

// Each change of the display is announced as a new value of the display on the window's own object; the
// focus is announced when a window opens and when the switch brings the other one up.
TEST_F(Accessibility, Events) {
    std::vector<Heard> events;
    heard = &events;
    HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_VALUECHANGE, nullptr, hear, 0, 0,
                                         WINEVENT_OUTOFCONTEXT);
    ASSERT_NE(hook, nullptr);
    Frmmain& window = program->main();
    showAndWait(window);
    // The events about a window's display.
    const auto count = [&](DWORD event, const CalculatorForm& form) {
        settle();
        const long display = accessibleChildOf(form.textBox(sr));
        long n = 0;
        for (const Heard& h : events)
            n += h.event == event && h.window == handleOf(form) && h.child == display;
        return n;
    };
    EXPECT_GE(count(EVENT_OBJECT_FOCUS, window), 1) << "no focus on the display when the window came";
    events.clear();
    type(L"12+3\r");
    EXPECT_EQ(count(EVENT_OBJECT_VALUECHANGE, window), 5) << "1, 12, empty, 3, 15";

    click(window.pictureBox(controls::frmmain::Picjj));
    jjjm& simple = program->simple();
    ASSERT_TRUE(runUntil([&] { return simple.isLoaded() && GetFocus() == handleOf(simple.textBox(sr)); }));
    EXPECT_GE(count(EVENT_OBJECT_FOCUS, simple), 1) << "no focus on the strip window's display";
    UnhookWinEvent(hook);
    heard = nullptr;
}

}  // namespace
}  // namespace zolt::testing
