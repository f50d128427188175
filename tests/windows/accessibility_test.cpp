// What a screen reader reads of the windows under Windows, asked as a reader asks (MSAA, the top-level
// window's accessible object): the accessibility table that every system follows
// (tests/support/accessibility_rows.h), and what only Windows shows: each element's place, the linked
// state, the default actions' names, the answers to a careless client, and the events that tell a reader
// of a new result or of the focus.

#include "driver.h"  // windows.h first

#include <oleacc.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <span>

#include "assets/layouts.h"
#include "platform/accessibility.h"
#include "tests/support/reader.h"
#include "ui/frmabout.h"
#include "ui/frmmain.h"
#include "ui/jjjm.h"

namespace zolt::testing {
namespace {

using controls::calculator::sr;

// One child's answers as read() collects them. A property whose call fails stays empty or zero.
// place is in screen coordinates, the form accLocation uses, turned into a RECT so EqualRect and
// IntersectRect can compare it with placeOf.
struct Child {
    std::string name, value, action;
    long role = 0, state = 0;
    RECT place{};
};

// The window's accessible object and its children, as a reader reads them.
class Reader {
public:
    // object starts null and is only set when the window serves an accessible object. Every test
    // asserts on it first, and read and count answer an empty Child and zero without one.
    explicit Reader(const Form& form) {
        AccessibleObjectFromWindow(handleOf(form), DWORD(OBJID_CLIENT), kIAccessible,
                                   reinterpret_cast<void**>(&object));
    }
    ~Reader() {
        // Releases the one reference the constructor took. Tests that keep using object after
        // their window is unloaded rely on this reference staying alive until the Reader goes out
        // of scope.
        if (object != nullptr) object->Release();
    }
    IAccessible* object = nullptr;

    // Child 0 (CHILDID_SELF) names the window's own object; the elements are 1 to count(). A VT_I4
    // VARIANT owns nothing, so callers never clear it.
    static VARIANT child(long id) {
        VARIANT v;
        VariantInit(&v);
        v.vt = VT_I4;
        v.lVal = id;
        return v;
    }
    static std::string taken(BSTR text) {
        // Each BSTR a call hands out is converted and freed here exactly once. A call that gave no
        // text leaves it null, which reads as "" and which SysFreeString accepts.
        std::string out = text != nullptr ? narrow(text) : "";
        SysFreeString(text);
        return out;
    }
    // Asks the properties in a fixed order for one child. value and action are kept only on S_OK,
    // so an S_FALSE "nothing here" leaves them empty rather than failing the read.
    Child read(long id) const {
        Child c;
        if (object == nullptr) return c;
        BSTR text = nullptr;
        object->get_accName(child(id), &text);
        c.name = taken(text);
        text = nullptr;
        if (object->get_accValue(child(id), &text) == S_OK) c.value = taken(text);
        text = nullptr;
        // text is reset before each call so a call that writes nothing cannot leave the previous
        // string to be freed twice.
        if (object->get_accDefaultAction(child(id), &text) == S_OK) c.action = taken(text);
        VARIANT v;
        object->get_accRole(child(id), &v);
        c.role = v.lVal;
        object->get_accState(child(id), &v);
        c.state = v.lVal;
        long x = 0, y = 0, w = 0, h = 0;
        object->accLocation(&x, &y, &w, &h, child(id));
        // A width and height become right and bottom, e.g. x 100, y 50, w 40, h 30 give {100, 50,
        // 140, 80}.
        c.place = {x, y, x + w, y + h};
        return c;
    }
    long count() const {
        long n = 0;
        // Asked again on every call, so a loop bounded by count() asks once per turn and follows
        // the object's current answer.
        if (object != nullptr) object->get_accChildCount(&n);
        return n;
    }
    // The child of that name; 0 for none.
    long find(std::string_view name) const {
        // Reads every child in full until a name matches, so the lowest id wins when two children
        // share a name. A name that is absent costs one full read per child.
        for (long id = 1; id <= count(); ++id) {
            if (read(id).name == name) return id;
        }
        return 0;
    }
};

// Unknown roles print as their number, so a row that expects a name shows the raw role in its
// failure text.
std::string roleName(long role) {
    switch (role) {
        case ROLE_SYSTEM_PUSHBUTTON: return "button";
        case ROLE_SYSTEM_LINK: return "link";
        case ROLE_SYSTEM_STATICTEXT: return "text";
        case ROLE_SYSTEM_TEXT: return "field";
        case ROLE_SYSTEM_GRAPHIC: return "graphic";
        default: return std::to_string(role);
    }
}

// The table's reader: each question through the window's accessible object, as a reader in the program's
// process asks it.
class Win32Reader final : public ReaderDriver {
public:
    // Every question builds its own Reader, so each gets a fresh accessible object and releases it
    // before returning.
    std::string caption(Form& window) override { return Reader(window).read(CHILDID_SELF).name; }
    std::vector<std::string> elements(Form& window) override {
        const Reader reader(window);
        std::vector<std::string> found;
        for (long id = 1; id <= reader.count(); ++id) {
            const Child c = reader.read(id);
            // Unnamed children are left out. A named one reads as role then name, e.g. "button 7".
            if (!c.name.empty()) found.push_back(roleName(c.role) + " " + c.name);
        }
        return found;
    }
    std::string value(Form& window) override {
        const Reader reader(window);
        const long id = reader.find("计算结果");
        // "(none)" tells a missing display apart from a display whose value is empty.
        return id != 0 ? reader.read(id).value : "(none)";
    }
    std::vector<std::string> states(Form& window, const std::string& name) override {
        const Reader reader(window);
        const long id = reader.find(name);
        // A missing child gives the single entry "(none)", not an empty list, which would mean a
        // child with none of these four states.
        if (id == 0) return {"(none)"};
        const long state = reader.read(id).state;
        std::vector<std::string> has;
        if (state & STATE_SYSTEM_FOCUSABLE) has.emplace_back("focusable");
        if (state & STATE_SYSTEM_FOCUSED) has.emplace_back("focused");
        if (state & STATE_SYSTEM_READONLY) has.emplace_back("readonly");
        if (state & STATE_SYSTEM_PRESSED) has.emplace_back("pressed");
        return has;
    }
    bool hasAction(Form& window, const std::string& name) override {
        const Reader reader(window);
        const long id = reader.find(name);
        // True only when the child exists and names a non-empty default action.
        return id != 0 && !reader.read(id).action.empty();
    }
    // The action runs once the reader's request has returned.
    bool act(Form& window, const std::string& name) override {
        const Reader reader(window);
        const long id = reader.find(name);
        // The || stops at id 0, so no action is ever asked of the window's own object. Only S_OK
        // counts, so S_FALSE would also report failure.
        if (id == 0 || reader.object->accDoDefaultAction(Reader::child(id)) != S_OK) return false;
        // Lets the program carry out the action before the table looks at its effect.
        settle();
        return true;
    }
};

// One test per AccessibleWindowRow. readWindow answers "" when the window reads as its row says,
// and otherwise a description of the difference.
class WindowsRead : public WindowsTest, public ::testing::WithParamInterface<AccessibleWindowRow> {};

TEST_P(WindowsRead, AsTheTableSays) {
    Win32Driver driver(outside, *clock);
    Win32Reader reader;
    // The same Win32Reader answers every question the row asks.
    EXPECT_EQ(readWindow(GetParam(), *program, driver, reader), "");
}

INSTANTIATE_TEST_SUITE_P(Table, WindowsRead, ::testing::ValuesIn(accessibleWindows()),
                         [](const ::testing::TestParamInfo<AccessibleWindowRow>& row) {
                             // Each test is named after its row's window.
                             return row.param.window;
                         });

class ReaderSessions : public WindowsTest, public ::testing::WithParamInterface<AccessibilityRow> {};

// One test per AccessibilityRow, run through runReader like the window rows.
TEST_P(ReaderSessions, Row) {
    Win32Driver driver(outside, *clock);
    Win32Reader reader;
    EXPECT_EQ(runReader(GetParam(), *program, driver, reader), "");
    // Beyond the row's own checks, outside.take() must come back empty once the session is over.
    EXPECT_EQ(outside.take(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Table, ReaderSessions, ::testing::ValuesIn(accessibilityRows()),
                         [](const ::testing::TestParamInfo<AccessibilityRow>& row) {
                             // rowName turns the row's name into the test's name.
                             return rowName(row.param.name);
                         });

class Accessibility : public WindowsTest {};

// Every key by what it shows, every link as a link, the display as read-only text with its value; the
// window by its caption. Each element stands inside its window, where its control stands.
TEST_F(Accessibility, TheStandardWindowsTree) {
    Frmmain& window = program->main();
    showAndWait(window);
    Reader reader(window);
    ASSERT_NE(reader.object, nullptr) << "the window serves no accessible object";
    // The window's own object (child 0) carries the caption as its name.
    EXPECT_EQ(reader.read(CHILDID_SELF).name, "竞赛版");
    EXPECT_EQ(reader.read(CHILDID_SELF).role, ROLE_SYSTEM_CLIENT);
    // Two checks: the count must match what accessibleControls lists, and that list must hold 26.
    EXPECT_EQ(std::size_t(reader.count()), accessibleControls(window).size());
    EXPECT_EQ(reader.count(), 26) << "the keys, the links, the display, the switch and the exit";

    // Checked in the map's key order. A missing name stops the test at the ASSERT before its role
    // is read.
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
        // Keys and links each name their own default action. The display's expected action is
        // empty, so it must have none.
        EXPECT_EQ(c.action, role == ROLE_SYSTEM_PUSHBUTTON ? "按下"
                            : role == ROLE_SYSTEM_LINK     ? "跳转"
                                                           : "")
            << name;
    }
    const Child display = reader.read(reader.find("计算结果"));
    // Nothing has been typed yet, so the display's value must be empty.
    EXPECT_EQ(display.value, "");
    // Exact equality, so any extra state such as pressed, or any missing one, fails.
    EXPECT_EQ(display.state, STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_FOCUSED | STATE_SYSTEM_READONLY);
    const RECT field = placeOf(window.textBox(sr));
    // The display must stand exactly where placeOf puts the text box passed sr.
    EXPECT_TRUE(EqualRect(&display.place, &field));
    // The mask keeps only the linked bit, so other states on the link do not matter.
    EXPECT_EQ(reader.read(reader.find("首页")).state & STATE_SYSTEM_LINKED, STATE_SYSTEM_LINKED);

    const RECT whole = placeOf(window);
    for (long id = 1; id <= reader.count(); ++id) {
        const Child c = reader.read(id);
        RECT inside;
        // The intersection equals the child's place only when the child lies wholly inside the
        // window. With a window of {0,0,400,300}, a child at {390,10,420,30} is cut to
        // {390,10,400,30} and fails.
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
    // show() does not wait for the window, so the test polls until it is visible before asking for
    // its object.
    ASSERT_TRUE(runUntil([&] { return IsWindowVisible(handleOf(about)); }));
    Reader reader(about);
    ASSERT_NE(reader.object, nullptr);
    EXPECT_EQ(reader.read(CHILDID_SELF).name, "关于");
    long texts = 0, links = 0;
    for (long id = 1; id <= reader.count(); ++id) {
        const Child c = reader.read(id);
        // Each comparison adds 1 or 0.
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
        // settle() after each key lets the program finish that key before the next one, so 7,
        // plus, 5, equals leave 12.
        EXPECT_EQ(reader.object->accDoDefaultAction(Reader::child(reader.find(key))), S_OK) << key;
        settle();
    }
    EXPECT_EQ(display(window), " 12");
    // The accessible value must match display(), leading space included.
    EXPECT_EQ(reader.read(reader.find("计算结果")).value, " 12");
    // The display has no default action to run, and says so with DISP_E_MEMBERNOTFOUND.
    EXPECT_EQ(reader.object->accDoDefaultAction(Reader::child(reader.find("计算结果"))),
              DISP_E_MEMBERNOTFOUND);

    EXPECT_EQ(reader.object->accDoDefaultAction(Reader::child(reader.find("关于"))), S_OK);
    // The link's action must load the about window, just as a click does.
    ASSERT_TRUE(runUntil([&] { return program->about().isLoaded(); }));
    // Nothing may reach outside while the actions run.
    EXPECT_EQ(outside.take(), std::vector<std::string>{});
}

// A key that shows its pressed face reads as pressed while the button is held on it.
TEST_F(Accessibility, PressedWhileHeld) {
    Frmmain& window = program->main();
    showAndWait(window);
    Reader reader(window);
    // Ids are looked up before pressing so the reads below do not depend on the pressed state.
    const long seven = reader.find("7"), plus = reader.find("加");
    // The pressed bit must follow the held button: set while Pic7 is held, clear once it is
    // released.
    press(window.pictureBox(controls::frmmain::Pic7));
    EXPECT_EQ(reader.read(seven).state & STATE_SYSTEM_PRESSED, STATE_SYSTEM_PRESSED);
    release(window.pictureBox(controls::frmmain::Pic7));
    EXPECT_EQ(reader.read(seven).state & STATE_SYSTEM_PRESSED, 0);
    press(window.pictureBox(controls::frmmain::Picjs));  // no pressed face
    // While Picjs is held, the key named 加 must still not read as pressed.
    EXPECT_EQ(reader.read(plus).state & STATE_SYSTEM_PRESSED, 0);
    release(window.pictureBox(controls::frmmain::Picjs));
}

// Out values as a careless client hands them over: null pointers, or values left full of rubbish, which a
// failing method must empty.
class Outs {
public:
    // When null is set, every getter hands out nullptr. Otherwise each getter keeps a rubbish
    // value and hands out its address, for the method under test to overwrite.
    explicit Outs(bool null) : null_(null) {}
    ~Outs() {
        // Frees only what the method put in place of the rubbish. Sentinel pointers are skipped,
        // since they point at nothing.
        for (BSTR text : texts_) {
            if (text != rubbishText()) SysFreeString(text);
        }
        // Rubbish variants hold a VT_I4, which VariantClear can clear without freeing anything.
        for (VARIANT& variant : variants_) VariantClear(&variant);
        for (IDispatch* object : objects_) {
            if (object != nullptr && object != rubbishObject()) object->Release();
        }
    }
    Outs(const Outs&) = delete;
    Outs& operator=(const Outs&) = delete;

    BSTR* text() { return give(texts_, rubbishText()); }
    // 12345 is nonzero, so empty() sees whether a failing method wrote 0 over it.
    long* number() { return give(numbers_, 12345L); }
    UINT* count() { return give(counts_, 12345U); }
    IDispatch** object() { return give(objects_, rubbishObject()); }
    ITypeInfo** info() { return give(infos_, reinterpret_cast<ITypeInfo*>(rubbishObject())); }
    // A VT_I4 holding 12345, so a method that empties it must leave VT_EMPTY.
    VARIANT* variant() {
        VARIANT rubbish;
        VariantInit(&rubbish);
        rubbish.vt = VT_I4;
        rubbish.lVal = 12345;
        return give(variants_, rubbish);
    }
    // True only when every slot handed out was emptied. In null mode no slot is kept, so it is
    // always true there.
    bool empty() const {
        return std::all_of(texts_.begin(), texts_.end(), [](BSTR v) { return v == nullptr; }) &&
               std::all_of(numbers_.begin(), numbers_.end(), [](long v) { return v == 0; }) &&
               std::all_of(counts_.begin(), counts_.end(), [](UINT v) { return v == 0; }) &&
               std::all_of(objects_.begin(), objects_.end(), [](IDispatch* v) { return v == nullptr; }) &&
               std::all_of(infos_.begin(), infos_.end(), [](ITypeInfo* v) { return v == nullptr; }) &&
               std::all_of(variants_.begin(), variants_.end(),
                           [](const VARIANT& v) { return v.vt == VT_EMPTY; });
    }

private:
    // Fixed non-null addresses, only ever compared and never dereferenced, that no real string or
    // object would have.
    static BSTR rubbishText() { return reinterpret_cast<BSTR>(std::uintptr_t{0x10}); }
    static IDispatch* rubbishObject() { return reinterpret_cast<IDispatch*>(std::uintptr_t{0x20}); }
    // Values live in deques because push_back on a deque keeps earlier elements in place. The four
    // addresses accLocation takes from number() therefore all stay valid during one call.
    template <typename T>
    T* give(std::deque<T>& values, T rubbish) {
        if (null_) return nullptr;
        values.push_back(rubbish);
        return &values.back();
    }

    bool null_;
    std::deque<BSTR> texts_;
    std::deque<long> numbers_;
    std::deque<UINT> counts_;
    std::deque<IDispatch*> objects_;
    std::deque<ITypeInfo*> infos_;
    std::deque<VARIANT> variants_;
};

// Every method of the accessible object, asked about a child where it takes one.
struct Question {
    const char* method;
    // Whether the method takes a child, so that it is also asked about each child the object
    // cannot know.
    bool aboutChild;
    // Whether the method has out pointers, so that it is also asked with null ones and must answer
    // E_POINTER.
    bool givesOut;
    // Runs the method on the object about the given child, taking any out pointers from the given
    // Outs.
    std::function<HRESULT(IAccessible&, VARIANT, Outs&)> ask;
};

// `inside`: a point of the window on the screen; `said`: what a reader would write.
std::vector<Question> everyQuestion(POINT inside, BSTR said) {
    // said is only borrowed by the put_ questions; the caller frees it once they are done.
    return {
        {"GetTypeInfoCount", false, true,
         [](IAccessible& o, VARIANT, Outs& out) { return o.GetTypeInfoCount(out.count()); }},
        {"GetTypeInfo", false, true,
         [](IAccessible& o, VARIANT, Outs& out) { return o.GetTypeInfo(0, 0, out.info()); }},
        {"GetIDsOfNames", false, false,
         [](IAccessible& o, VARIANT, Outs&) {
             // GetIDsOfNames takes LPOLESTR*, so the name is a writable local array.
             wchar_t name[] = L"accName";
             LPOLESTR names[] = {name};
             DISPID id = 0;
             return o.GetIDsOfNames(IID_NULL, names, 1, 0, &id);
         }},
        {"Invoke", false, false,
         [](IAccessible& o, VARIANT, Outs&) {
             DISPPARAMS none{};
             // Asks for the name through IDispatch with no result, exception or argument-error
             // slots, and no child argument.
             return o.Invoke(DISPID_ACC_NAME, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, nullptr, nullptr,
                             nullptr);
         }},
        {"get_accParent", false, true,
         [](IAccessible& o, VARIANT, Outs& out) { return o.get_accParent(out.object()); }},
        {"get_accChildCount", false, true,
         [](IAccessible& o, VARIANT, Outs& out) { return o.get_accChildCount(out.number()); }},
        {"get_accChild", true, true,
         [](IAccessible& o, VARIANT c, Outs& out) { return o.get_accChild(c, out.object()); }},
        {"get_accName", true, true,
         [](IAccessible& o, VARIANT c, Outs& out) { return o.get_accName(c, out.text()); }},
        {"get_accValue", true, true,
         [](IAccessible& o, VARIANT c, Outs& out) { return o.get_accValue(c, out.text()); }},
        {"get_accDescription", true, true,
         [](IAccessible& o, VARIANT c, Outs& out) { return o.get_accDescription(c, out.text()); }},
        {"get_accRole", true, true,
         [](IAccessible& o, VARIANT c, Outs& out) { return o.get_accRole(c, out.variant()); }},
        {"get_accState", true, true,
         [](IAccessible& o, VARIANT c, Outs& out) { return o.get_accState(c, out.variant()); }},
        {"get_accHelp", true, true,
         [](IAccessible& o, VARIANT c, Outs& out) { return o.get_accHelp(c, out.text()); }},
        {"get_accHelpTopic", true, true,
         [](IAccessible& o, VARIANT c, Outs& out) {
             // This method takes its out text before the child and its number after it.
             return o.get_accHelpTopic(out.text(), c, out.number());
         }},
        {"get_accKeyboardShortcut", true, true,
         [](IAccessible& o, VARIANT c, Outs& out) { return o.get_accKeyboardShortcut(c, out.text()); }},
        {"get_accFocus", false, true,
         [](IAccessible& o, VARIANT, Outs& out) { return o.get_accFocus(out.variant()); }},
        {"get_accSelection", false, true,
         [](IAccessible& o, VARIANT, Outs& out) { return o.get_accSelection(out.variant()); }},
        {"get_accDefaultAction", true, true,
         [](IAccessible& o, VARIANT c, Outs& out) { return o.get_accDefaultAction(c, out.text()); }},
        {"accSelect", true, false,
         [](IAccessible& o, VARIANT c, Outs&) { return o.accSelect(SELFLAG_TAKEFOCUS, c); }},
        {"accLocation", true, true,
         [](IAccessible& o, VARIANT c, Outs& out) {
             // Each number() call gets its own slot, so empty() checks all four coordinates.
             return o.accLocation(out.number(), out.number(), out.number(), out.number(), c);
         }},
        {"accNavigate", true, true,
         [](IAccessible& o, VARIANT c, Outs& out) { return o.accNavigate(NAVDIR_NEXT, c, out.variant()); }},
        {"accHitTest", false, true,
         [inside](IAccessible& o, VARIANT, Outs& out) {
             // The point is in screen coordinates, as hit tests are.
             return o.accHitTest(inside.x, inside.y, out.variant());
         }},
        {"accDoDefaultAction", true, false,
         [](IAccessible& o, VARIANT c, Outs&) { return o.accDoDefaultAction(c); }},
        {"put_accName", true, false,
         [said](IAccessible& o, VARIANT c, Outs&) { return o.put_accName(c, said); }},
        {"put_accValue", true, false,
         [said](IAccessible& o, VARIANT c, Outs&) { return o.put_accValue(c, said); }},
    };
}

// A careless client: null out pointers, children the object cannot know (none, a string, past the last,
// below the first), and every question again once the window was unloaded while the client still holds
// the object. Each answer is the one COM expects, the out values emptied; nothing crashes.
TEST_F(Accessibility, ACarelessClient) {
    Frmmain& window = program->main();
    showAndWait(window);
    Reader reader(window);
    ASSERT_NE(reader.object, nullptr);
    IAccessible& object = *reader.object;
    const RECT whole = placeOf(window);
    // Owned here and freed at the end, after every question that borrows it has run.
    BSTR said = SysAllocString(L"5");
    const auto questions =
        everyQuestion({(whole.left + whole.right) / 2, (whole.top + whole.bottom) / 2}, said);
    const VARIANT seven = Reader::child(reader.find("7"));
    // A known child, so the null-pointer questions fail only because of their pointers.
    ASSERT_NE(seven.lVal, 0);

    VARIANT none, text;
    VariantInit(&none);
    VariantInit(&text);
    text.vt = VT_BSTR;
    text.bstrVal = SysAllocString(L"7");
    // No child at all, a child given as a string, one past the last (27 when there are 26) and a
    // negative id. The array holds shallow copies, so the string is owned by text alone and freed
    // once by VariantClear at the end.
    const VARIANT unknown[] = {none, text, Reader::child(reader.count() + 1), Reader::child(-3)};
    // Each question with null out pointers, and about each child the object cannot know.
    const auto askCarelessly = [&](const char* when, HRESULT aboutUnknown) {
        for (const Question& question : questions) {
            SCOPED_TRACE(std::string(question.method) + " " + when);
            if (question.givesOut) {
                Outs null(true);
                // null out pointers
                EXPECT_EQ(question.ask(object, seven, null), E_POINTER) << "null out pointers";
            }
            for (const VARIANT& child :
                 question.aboutChild ? std::span(unknown) : std::span<const VARIANT>()) {
                Outs out(false);
                // The expected answer depends on the phase: E_INVALIDARG while the window is
                // there, CO_E_OBJNOTCONNECTED after it went.
                EXPECT_EQ(question.ask(object, child, out), aboutUnknown) << "child of type " << child.vt;
                EXPECT_TRUE(out.empty()) << "child of type " << child.vt;
            }
        }
    };
    askCarelessly("while the window is there", E_INVALIDARG);
    Outs out(false);
    // NAVDIR_MAX is one past the last valid direction.
    EXPECT_EQ(object.accNavigate(NAVDIR_MAX, Reader::child(CHILDID_SELF), out.variant()), E_INVALIDARG)
        << "no such direction";
    EXPECT_TRUE(out.empty());

    // The window is unloaded while reader still holds its object, so every later call reaches a
    // server whose window is gone.
    window.unload();
    settle();
    askCarelessly("after the window went", CO_E_OBJNOTCONNECTED);
    for (const Question& question : questions) {
        Outs after(false);
        // After unloading, even the known child and the questions without a child must answer
        // CO_E_OBJNOTCONNECTED and empty their outs.
        EXPECT_EQ(question.ask(object, seven, after), CO_E_OBJNOTCONNECTED) << question.method;
        EXPECT_TRUE(after.empty()) << question.method;
    }
    // Frees the string the unknown copies shared.
    VariantClear(&text);
    SysFreeString(said);
}

struct Heard {
    DWORD event;
    // The window is kept so that count can tell events of the main window from those of the strip
    // window.
    HWND window;
    LONG object, child;
};
// The hook callback carries no user data, so events reach the test through this pointer. It is
// null outside the Events test, and events arriving then are dropped.
std::vector<Heard>* heard = nullptr;

void CALLBACK hear(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD) {
    // Out-of-context events run this on the hooking thread when it takes messages, so they are
    // only recorded once the test lets messages run.
    if (heard != nullptr && object == OBJID_CLIENT) heard->push_back({event, window, object, child});
}

// Each change of the display is announced as a new value of the display on the window's own object; the
// focus is announced when a window opens and when the switch brings the other one up.
TEST_F(Accessibility, Events) {
    std::vector<Heard> events;
    heard = &events;
    // Process and thread 0 hear every process. The range from focus to value change takes in state
    // changes and the other events in between.
    HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_VALUECHANGE, nullptr, hear, 0, 0,
                                         WINEVENT_OUTOFCONTEXT);
    ASSERT_NE(hook, nullptr);
    Frmmain& window = program->main();
    showAndWait(window);
    // The events about a window's display.
    const auto count = [&](DWORD event, const CalculatorForm& form) {
        // Settles first so events still queued are heard before counting.
        settle();
        // accessibleChildOf gives the display's child id, the id a value-change or focus event
        // about the display carries.
        const long display = accessibleChildOf(form.textBox(sr));
        long n = 0;
        for (const Heard& h : events)
            n += h.event == event && h.window == handleOf(form) && h.child == display;
        return n;
    };
    EXPECT_GE(count(EVENT_OBJECT_FOCUS, window), 1) << "no focus on the display when the window came";
    // Cleared so that only the typing's events are counted next.
    events.clear();
    type(L"12+3\r");
    EXPECT_EQ(count(EVENT_OBJECT_VALUECHANGE, window), 5) << "1, 12, empty, 3, 15";

    click(window.pictureBox(controls::frmmain::Picjj));
    jjjm& simple = program->simple();
    // Waits until the strip window is loaded and its text box passed sr has the focus, so the
    // focus event has been sent.
    ASSERT_TRUE(runUntil([&] { return simple.isLoaded() && GetFocus() == handleOf(simple.textBox(sr)); }));
    EXPECT_GE(count(EVENT_OBJECT_FOCUS, simple), 1) << "no focus on the strip window's display";
    UnhookWinEvent(hook);
    // Reset before events goes out of scope, so the callback can no longer write to it.
    heard = nullptr;
}

}  // namespace
}  // namespace zolt::testing
