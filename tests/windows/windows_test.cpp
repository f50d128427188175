// The windows under Windows, through real input: the behaviour rows, and what only Windows shows: the
// pressed faces pixel for pixel, a press whose capture another window takes, a double click on the
// display, the display field's text and frame, the links' command lines, the system's message box, tips,
// the windows on screens of other scales and on a screen that changes, the program's own wake-up (a timer
// that unloads its window) also inside a message box.

#include "driver.h"

#include "assets/layouts.h"
#include "platform/controls.h"
#include "platform/twips.h"
#include "ui/drag_flag.h"
#include "ui/frmabout.h"
#include "ui/frmhead.h"
#include "ui/frmmain.h"
#include "ui/jjjm.h"

#include <commctrl.h>

#include "platform/picture_data.h"

namespace zolt::testing {
namespace {

using namespace controls::frmmain;
using Strings = std::vector<std::string>;

bool same(const RECT& a, const RECT& b) {
    return EqualRect(&a, &b) != FALSE;
}
RECT rect(int x, int y, int width, int height) {
    return {x, y, x + width, y + height};
}
std::string describe(const RECT& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.right - r.left) +
           "x" + std::to_string(r.bottom - r.top);
}

// The program's own wake-up, on the system's clock: two timers of a window fall due together while a
// message box is open; the wake-up comes inside the box's loop, the first tick unloads the window, the
// other never ticks, and the end of the program is noticed before the box is closed.
TEST_F(WindowsTest, ATimerThatUnloadsItsWindow) {
    clock.reset();
    static constexpr ControlLayout kTimers[] = {
        {.name = "first", .kind = ControlKind::Timer, .interval = 1},
        {.name = "second", .kind = ControlKind::Timer, .interval = 1}};
    static constexpr FormLayout kLayout{"Timers", "计时",       1500,    1500,    1500,
                                        1500,     std::nullopt, nullptr, nullptr, kTimers};
    Form form(kLayout);
    int ticks = 0;
    for (const char* name : {"first", "second"})
        form.timer(TimerName{name}).onTimer += [&] {
            ++ticks;
            form.unload();
        };
    const auto ended = [&] {
        return std::find(outside.log.begin(), outside.log.end(), "program ends") != outside.log.end();
    };
    form.load();
    Sleep(30);  // both fall due before the program is woken
    MessageBoxWatch watch(ended);
    MessageBoxW(nullptr, L"ZOLT提示您：除数不能为0！", L"Zolt计算器", MB_OK);
    EXPECT_TRUE(watch.seen.shown);
    EXPECT_TRUE(ended()) << "the end was not noticed while the box was open";
    settle();
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(form.isLoaded());
}

// The last window unloaded while a message box is open, by something that runs inside the box's loop (here
// the test's own watch of the box): the end of the program is noticed there too, by the program's own
// wake-up, as everything the layer does after a handler is.
TEST_F(WindowsTest, TheEndIsNoticedWhileAMessageBoxIsOpen) {
    static constexpr FormLayout kLayout{"Plain", "窗口",       1500,    1500,    1500,
                                        1500,    std::nullopt, nullptr, nullptr, {}};
    Form form(kLayout);
    form.show();
    const auto ended = [&] {
        return std::find(outside.log.begin(), outside.log.end(), "program ends") != outside.log.end();
    };
    MessageBoxWatch watch([&] {
        form.unload();
        return ended();
    });
    // A box of no window's: the window goes while the box stays.
    MessageBoxW(nullptr, L"ZOLT提示您：除数不能为0！", L"Zolt计算器", MB_OK);
    EXPECT_TRUE(watch.seen.shown);
    EXPECT_FALSE(form.isLoaded());
    EXPECT_TRUE(ended()) << "the end was not noticed while the box was open";
}

// The behaviour rows that every toolkit's windows follow, from the program's start, through the system's
// input queue.
class Behaviour : public WindowsTest, public ::testing::WithParamInterface<CompiledRow> {};

TEST_P(Behaviour, Rows) {
    Win32Driver driver(outside, *clock);
    const std::string failure = runBehaviour(GetParam(), *program, driver, true);
    EXPECT_EQ(failure, "");
}

INSTANTIATE_TEST_SUITE_P(Windows, Behaviour, ::testing::ValuesIn(compiledRows()),
                         [](const ::testing::TestParamInfo<CompiledRow>& row) {
                             return rowName(row.param.name);
                         });

class StandardWindow : public WindowsTest {
protected:
    void SetUp() override {
        WindowsTest::SetUp();
        showAndWait(window());
    }
    Frmmain& window() { return program->main(); }
};

// While a key is held its pressed face is on the screen, and the key's own once it is released; the
// operation waits for the release.
TEST_F(StandardWindow, PressedFaces) {
    const struct {
        PictureName key, face;
        const char* after;
    } keys[] = {{Pic7, fsPic7, "7"}, {Picxsd, fsPicxsd, "7."}, {Piczf, fsPiczf, "-7"}};
    for (const auto& [key, face, after] : keys) {
        PictureBox& box = window().pictureBox(key);
        const Picture own = Picture::fromResource(box.layout().picture);
        const Picture pressed = Picture::fromResource(window().pictureBox(face).layout().picture);
        const int half = (placeOf(box).bottom - placeOf(box).top) / 2 - 2;  // above the pointer and its tip
        press(box);
        EXPECT_TRUE(box.picture() == pressed) << key.text;
        EXPECT_EQ(differingPixels(box, plainOf(pressed), 0, half), 0) << key.text;
        release(box);
        EXPECT_TRUE(box.picture() == own) << key.text;
        EXPECT_EQ(differingPixels(box, plainOf(own), 0, half), 0) << key.text;
        EXPECT_EQ(display(window()), after);
    }
}

// Another window takes the capture while 7 is held (as a box opening mid-press or the task switcher
// would): the key comes up at once with its own face and types nothing, the release then goes to the other
// window, and the next click on 7 is an ordinary click that types it once.
TEST_F(StandardWindow, ACaptureTakenMidPress) {
    PictureBox& seven = window().pictureBox(Pic7);
    const Picture own = Picture::fromResource(seven.layout().picture);
    const int half = (placeOf(seven).bottom - placeOf(seven).top) / 2 - 2;  // above the pointer and its tip
    HWND other = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(other, nullptr);
    press(seven);
    ASSERT_FALSE(seven.picture() == own) << "no pressed face";
    SetCapture(other);
    settle();
    EXPECT_EQ(seven.buttonsHeld(), 0);
    EXPECT_TRUE(seven.picture() == own);
    EXPECT_EQ(differingPixels(seven, plainOf(own), 0, half), 0);
    release(seven);
    EXPECT_EQ(GetCapture(), other) << "the release was not the other window's";
    ReleaseCapture();
    DestroyWindow(other);
    EXPECT_EQ(display(window()), "");

    click(seven);
    EXPECT_TRUE(seven.picture() == own);
    EXPECT_EQ(differingPixels(seven, plainOf(own), 0, half), 0);
    EXPECT_EQ(display(window()), "7");
}

// The screen changes under a window that the system had moved partly off the work area (the display's
// size, or the work area alone): the window is moved just enough to be wholly on it again, and Left and
// Top follow.
TEST_F(StandardWindow, TheScreenChangingUnderTheWindow) {
    HWND main = handleOf(window());
    const struct {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    } changes[] = {
        {WM_DISPLAYCHANGE, 32, MAKELPARAM(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN))},
        {WM_SETTINGCHANGE, SPI_SETWORKAREA, 0}};
    for (const auto& change : changes) {
        MONITORINFO monitor{};
        monitor.cbSize = sizeof monitor;
        ASSERT_TRUE(GetMonitorInfoW(MonitorFromWindow(main, MONITOR_DEFAULTTONEAREST), &monitor));
        const RECT area = monitor.rcWork, start = placeOf(window());
        const int width = start.right - start.left, height = start.bottom - start.top;
        const int dpi = formDpi(main);
        SetWindowPos(main, nullptr, area.right - width / 2, area.bottom - height / 3, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        settle();
        ASSERT_EQ(window().left(), twipsFromPixels(unscaled(area.right - width / 2, dpi)))
            << "the move was not read back";
        SendMessageW(main, change.message, change.wParam, change.lParam);
        settle();
        const RECT place = placeOf(window());
        EXPECT_PRED2(same, place, rect(area.right - width, area.bottom - height, width, height))
            << change.message << ": " << describe(place);
        EXPECT_EQ(window().left(), twipsFromPixels(unscaled(place.left, dpi))) << change.message;
        EXPECT_EQ(window().top(), twipsFromPixels(unscaled(place.top, dpi))) << change.message;
    }
}

class SimpleWindow : public WindowsTest {
protected:
    void SetUp() override {
        WindowsTest::SetUp();
        showAndWait(window());
    }
    jjjm& window() { return program->simple(); }
};

// The simple display's longest number fits inside its line, and the text's line sits in the field's middle.
TEST_F(SimpleWindow, TheLongestTextFitsTheDisplay) {
    type(L"2");
    click(window().label(controls::jjjm::Labelkf));
    const std::string shown = display(window());
    ASSERT_EQ(shown, " 1.4142135623731");
    HWND field = handleOf(window().textBox(sr));
    HDC dc = GetDC(field);
    HGDIOBJ old = SelectObject(dc, HFONT(SendMessageW(field, WM_GETFONT, 0, 0)));
    // Of the leading blank a pixel or two may go under the left edge: every digit shows.
    const std::wstring text = wide(shown.substr(1));
    SIZE extent{};
    GetTextExtentPoint32W(dc, text.c_str(), int(text.size()), &extent);
    SelectObject(dc, old);
    ReleaseDC(field, dc);
    RECT inside;
    GetClientRect(field, &inside);
    const LRESULT margins = SendMessageW(field, EM_GETMARGINS, 0, 0);
    EXPECT_LE(extent.cx + LOWORD(margins) + HIWORD(margins), inside.right) << "the text is cut";
    RECT whole, client = inside;
    GetWindowRect(field, &whole);
    MapWindowPoints(field, nullptr, reinterpret_cast<POINT*>(&client), 2);
    EXPECT_LE(std::abs((client.top + client.bottom) - (whole.top + whole.bottom)), 2)
        << "the text is not centred";
}

// The display of the strip window drags it. The second press of a double click, which the edit control
// hears as a double click, is a press like the first: it drags the window too.
TEST_F(SimpleWindow, TheSecondPressOfADoubleClickDrags) {
    const POINT grab = centreOf(window().textBox(sr));
    const RECT start = placeOf(window());
    click(grab);
    press(grab);
    dragTo({grab.x + 30, grab.y + 20});
    release({grab.x + 30, grab.y + 20});
    EXPECT_PRED2(same, placeOf(window()),
                 rect(start.left + 30, start.top + 20, start.right - start.left, start.bottom - start.top))
        << describe(placeOf(window()));
}

// The links start these command lines; an address whose browser is missing opens with the system's
// handler, and what cannot be opened at all is named in a message.
TEST_F(StandardWindow, Links) {
    click(window().label(Labelhelp));
    click(window().label(Labelpage));
    EXPECT_EQ(outside.take(), (Strings{"start hh.exe help.chm (style 2)",
                                       "start C:\\Program Files\\Internet Explorer\\iexplore.exe "
                                       "http://www.zolt.example/soft (style 1)"}));
    outside.starts = false;
    click(window().label(Labelpage));
    wchar_t folder[MAX_PATH];
    GetCurrentDirectoryW(MAX_PATH, folder);
    std::string help = narrow(folder);
    if (help.back() != '\\') help += '\\';
    help += "help.chm";
    click(window().label(Labelhelp));
    EXPECT_EQ(outside.take(), (Strings{"start C:\\Program Files\\Internet Explorer\\iexplore.exe "
                                       "http://www.zolt.example/soft (style 1)",
                                       "open http://www.zolt.example/soft", "start hh.exe help.chm (style 2)",
                                       "Zolt计算器: 无法打开帮助文件：" + help}));
}

// The system's own message box: owned by the calculator window, the program's caption, the text, one
// button, no icon; closed, the display holds what it should and has the focus again.
TEST_F(StandardWindow, TheSystemsMessageBox) {
    outside.boxes = nativePorts().messageBox;
    MessageBoxWatch watch;
    type(L"7/0\r");
    ASSERT_TRUE(runUntil([&] { return watch.seen.shown && GetFocus() == handleOf(window().textBox(sr)); }));
    EXPECT_EQ(watch.seen.owner, handleOf(window()));
    EXPECT_EQ(watch.seen.caption, "Zolt计算器");
    EXPECT_EQ(watch.seen.text, "ZOLT提示您：除数不能为0！");
    EXPECT_EQ(watch.seen.buttons.size(), 1u);
    EXPECT_FALSE(watch.seen.icon);
    EXPECT_EQ(display(window()), " 0");
}

std::wstring clipboardText() {
    std::wstring text;
    if (!OpenClipboard(nullptr)) return text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        text = static_cast<const wchar_t*>(GlobalLock(data));
        GlobalUnlock(data);
    }
    CloseClipboard();
    return text;
}

void setClipboardText(std::wstring_view text) {
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    auto* chars = static_cast<wchar_t*>(GlobalLock(data));
    std::copy(text.begin(), text.end(), chars);
    chars[text.size()] = 0;
    GlobalUnlock(data);
    SetClipboardData(CF_UNICODETEXT, data);
    CloseClipboard();
}

// The display is a right-aligned, read-only edit control: its text can be selected and copied, but nothing
// is pasted into it or written to it from outside.
TEST_F(StandardWindow, TheDisplayField) {
    HWND field = handleOf(window().textBox(sr));
    EXPECT_TRUE(GetWindowLongW(field, GWL_STYLE) & ES_RIGHT);
    EXPECT_TRUE(GetWindowLongW(field, GWL_STYLE) & ES_READONLY);
    type(L"12+7\r");
    withControl(L'A');
    withControl(L'C');
    EXPECT_EQ(clipboardText(), L" 19");

    setClipboardText(L"555");
    withControl(L'V');
    SendMessageW(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"999"));
    SendMessageW(field, WM_PASTE, 0, 0);
    EXPECT_EQ(display(window()), " 19");
    type(L"+1\r");
    EXPECT_EQ(display(window()), " 20");
}

// Every control with a tip has it, and resting the pointer on one shows it.
TEST_F(StandardWindow, Tips) {
    int tips = 0;
    for (const Form* form : {static_cast<const Form*>(&window())}) {
        for (const auto& control : form->controls()) {
            const char* tip = control->layout().toolTip;
            EXPECT_EQ(toolTipOf(win32Of(*form), handleOf(*control)), tip != nullptr ? tip : "")
                << control->layout().name;
            tips += tip != nullptr;
        }
    }
    EXPECT_GT(tips, 0);
    const Label& help = window().label(Labelhelp);
    moveTo(centreOf(help));
    HWND shown = win32Of(window()).tips;
    ASSERT_TRUE(runUntil([&] { return IsWindowVisible(shown); })) << "no tip shown";
    TOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    ASSERT_TRUE(SendMessageW(shown, TTM_GETCURRENTTOOLW, 0, reinterpret_cast<LPARAM>(&tool)));
    EXPECT_EQ(reinterpret_cast<HWND>(tool.uId), handleOf(help));
}

// Moved to a screen of twice the scale, the window keeps its size in twips, draws the pictures made for
// that scale, and the pointer still works in twips; back on the first screen all is as before.
TEST_F(StandardWindow, OnAScreenOfTwiceTheScale) {
    HWND main = handleOf(window());
    const auto moveToScale = [&](int dpi, RECT suggested) {
        SendMessageW(main, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
        settle();
    };
    PictureBox& seven = window().pictureBox(Pic7);
    const RECT before = placeOf(seven), start = placeOf(window());
    moveToScale(192, rect(100, 100, 364, 670));
    EXPECT_PRED2(same, placeOf(window()), rect(100, 100, 364, 670)) << describe(placeOf(window()));
    const RECT key = placeOf(seven);
    EXPECT_PRED2(same, key,
                 rect(100 + 2 * (before.left - start.left), 100 + 2 * (before.top - start.top),
                      2 * (before.right - before.left), 2 * (before.bottom - before.top)))
        << describe(key);
    const Picture face = seven.picture();
    ASSERT_EQ(sharpOf(face).width, 2 * plainOf(face).width) << "no picture at twice the size";
    const int half = (key.bottom - key.top) / 2 - 2;
    EXPECT_EQ(differingPixels(seven, sharpOf(face), 0, half), 0);
    HDC screen = GetDC(nullptr);
    EXPECT_EQ(GetPixel(screen, key.right - 2, key.top + 8), RGB(0, 0, 0))
        << "the border is not two pixels wide";
    ReleaseDC(nullptr, screen);

    click(seven);
    EXPECT_EQ(display(window()), "7");
    const POINT grab = backgroundOf(window());
    press(grab);
    dragTo({grab.x + 60, grab.y + 40});
    release({grab.x + 60, grab.y + 40});
    EXPECT_PRED2(same, placeOf(window()), rect(160, 140, 364, 670)) << describe(placeOf(window()));
    EXPECT_EQ(window().left(), float(160 / 2 * 15));
    EXPECT_EQ(window().top(), float(140 / 2 * 15));

    moveToScale(96, rect(400, 300, 182, 335));
    EXPECT_PRED2(same, placeOf(window()), rect(400, 300, 182, 335)) << describe(placeOf(window()));
    EXPECT_EQ(differingPixels(seven, plainOf(face), 0, (placeOf(seven).bottom - placeOf(seven).top) / 2 - 2),
              0);
    click(seven);
    EXPECT_EQ(display(window()), "77");
}

}  // namespace
}  // namespace zolt::testing
