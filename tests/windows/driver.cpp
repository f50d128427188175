/*
 * Drives the program's Win32 windows for tests by putting pointer and key events into the system
 * input queue with SendInput, then pumping this thread's messages until the windows have handled
 * them. runUntil pumps messages until a condition holds or a time limit passes. settle builds on
 * it by waiting for a quiet stretch, and the input helpers call it after sending so a test reads
 * state only once the windows have reacted. WindowsTest sets up the drag flag, a manual clock and
 * the Program in that order, and tears them down in reverse. MessageBoxWatch uses a thread timer
 * to inspect and click a modal message box, and Win32Driver maps logical window coordinates to
 * screen pixels for the behaviour rows.
 */
#include "driver.h"

#include "assets/layouts.h"
#include "assets/resources.h"
#include "platform/application.h"
#include "platform/controls.h"
#include "platform/picture_data.h"
#include "ui/drag_flag.h"

namespace zolt::testing {

// Returns null rather than failing when the form has no native window, so pollers such as
// waitShown can call it before the window exists.
HWND handleOf(const Form& form) {
    const auto* window = nativeOf<Win32Window>(form);
    return window != nullptr ? window->handle() : nullptr;
}

HWND handleOf(const Control& control) {
    const auto* native = nativeOf<Win32Control>(control);
    return native != nullptr ? native->handle() : nullptr;
}

// The form must have a native window, because unlike handleOf this dereferences the result
// unchecked.
Win32Window& win32Of(const Form& form) {
    return *nativeOf<Win32Window>(form);
}

const Bitmap& plainOf(const Picture& picture) {
    return static_cast<const Win32Picture&>(picture.data()->plain()).bitmap;
}

const Bitmap& sharpOf(const Picture& picture) {
    return static_cast<const Win32Picture&>(picture.data()->forScale(2.0)).bitmap;
}

// done is checked after every dispatched message, so the call returns as soon as a handler makes
// it true. The limit is checked only between drains of the queue, so a long burst of messages can
// run past it.
bool runUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
            if (done()) return true;
        }
        // With no handles this waits up to 10 ms for new input, so the loop neither spins nor
        // sleeps past a new message.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
    return true;
}

void settle() {
    // Input reaches the queue a moment after SendInput returns; a quiet stretch means it has all come.
    auto quietSince = std::chrono::steady_clock::now();
    // A nonzero status means something is queued or has arrived since the last call, which
    // restarts the 60 ms quiet period. Timer messages are not in the mask, so timers alone do not
    // keep it busy. If the queue never goes quiet, settle gives up after runUntil's default five
    // seconds.
    runUntil([&] {
        if (GetQueueStatus(QS_INPUT | QS_POSTMESSAGE | QS_SENDMESSAGE | QS_PAINT) != 0)
            quietSince = std::chrono::steady_clock::now();
        return std::chrono::steady_clock::now() - quietSince > std::chrono::milliseconds(60);
    });
}

void WindowsTest::SetUp() {
    // Clears drag state that an earlier test could have left set. The clock is in place before the
    // Program is made, and TearDown resets it only after the Program is gone.
    Module1::DragFlag = 0;
    clock.emplace();
    program = std::make_unique<Program>();
}

void WindowsTest::TearDown() {
    program.reset();
    settle();  // the end-of-program check of the last window's unloading lands in this test's record
    clock.reset();
}

RECT WindowsTest::placeOf(const Form& form) {
    RECT place{};
    GetWindowRect(handleOf(form), &place);
    return place;
}

RECT WindowsTest::placeOf(const Control& control) {
    RECT place{};
    GetWindowRect(handleOf(control), &place);
    return place;
}

POINT WindowsTest::centreOf(const Control& control) {
    const RECT place = placeOf(control);
    return {(place.left + place.right) / 2, (place.top + place.bottom) / 2};
}

// Scans from a quarter of the way into the client area in 2-pixel steps and returns the first
// point where no visible child lies. For a 400x600 client area the scan starts at (100,150).
POINT WindowsTest::backgroundOf(const Form& form) {
    HWND window = handleOf(form);
    RECT box;
    GetClientRect(window, &box);
    for (int y = box.bottom / 4; y < box.bottom; y += 2) {
        for (int x = box.right / 4; x < box.right; x += 2) {
            if (ChildWindowFromPointEx(window, {x, y}, CWP_SKIPINVISIBLE) != window) continue;
            POINT point{x, y};
            ClientToScreen(window, &point);
            return point;
        }
    }
    // ADD_FAILURE marks the test failed but lets it continue, and the returned point is then
    // (0,0).
    ADD_FAILURE() << "the window has no background of its own";
    return {};
}

namespace {

void send(INPUT input) {
    // An ASSERT in a void helper returns only from send, not from the test.
    ASSERT_EQ(SendInput(1, &input, sizeof input), 1u);
}

void sendMouse(DWORD flags, POINT point) {
    // Absolute positions are in 65536ths of the primary screen.
    const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
    INPUT input{};
    input.type = INPUT_MOUSE;
    // Rounds up, because the system maps dx back to a pixel as dx*width/65536 rounded down. For
    // width 1920 and x 1, this gives 35, which maps back to 1, whereas 34 would map back to 0. The
    // 64-bit product keeps x*65536 from overflowing an int.
    input.mi.dx = LONG((point.x * 65536LL + width - 1) / width);
    input.mi.dy = LONG((point.y * 65536LL + height - 1) / height);
    // MOVE is always set, so presses and releases also put the pointer on the point.
    input.mi.dwFlags = flags | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    send(input);
}

void mouse(DWORD flags, POINT point) {
    sendMouse(flags, point);
    settle();
}

void key(WORD virtualKey, wchar_t character, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    input.ki.wScan = character;
    // For a character, the virtual key stays 0 and the character travels as a Unicode packet.
    // Without one, wVk is the key itself.
    input.ki.dwFlags = (character != 0 ? KEYEVENTF_UNICODE : 0) | (up ? KEYEVENTF_KEYUP : 0);
    send(input);
}

}  // namespace

void WindowsTest::moveTo(POINT point) {
    // Reads the cursor back to confirm that the rounding in sendMouse reached the exact pixel.
    mouse(0, point);
    POINT at{};
    GetCursorPos(&at);
    EXPECT_TRUE(at.x == point.x && at.y == point.y)
        << "the pointer went to " << at.x << "," << at.y << ", not " << point.x << "," << point.y;
}

void WindowsTest::press(POINT point) {
    // The move is settled before the button goes down, so the window sees the pointer arrive
    // before the press.
    moveTo(point);
    mouse(MOUSEEVENTF_LEFTDOWN, point);
}

void WindowsTest::release(POINT point) {
    mouse(MOUSEEVENTF_LEFTUP, point);
}

void WindowsTest::dragTo(POINT point) {
    // No button flag is sent, so the button held since press stays down and the move is a drag.
    mouse(0, point);
}

void WindowsTest::click(POINT point) {
    press(point);
    release(point);
}

void WindowsTest::click(const Control& control) {
    click(centreOf(control));
}

static void typeKeys(std::wstring_view keys) {
    for (const wchar_t character : keys) {
        // Enter goes as the virtual key, while every other character goes as a Unicode packet.
        // Each key is settled before the next.
        if (character == L'\r') {
            key(VK_RETURN, 0, false);
            key(VK_RETURN, 0, true);
        } else {
            key(0, character, false);
            key(0, character, true);
        }
        settle();
    }
}

namespace {

// The pixels of a rectangle, 32 bits each, top row first.
std::vector<std::uint32_t> pixelsOf(HDC dc, HBITMAP bitmap, int width, int height) {
    BITMAPINFO info{};
    // A negative height asks for a top-down DIB, so row 0 is the top row.
    info.bmiHeader = {sizeof info.bmiHeader, width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    std::vector<std::uint32_t> pixels(std::size_t(width) * std::size_t(height));
    GetDIBits(dc, bitmap, 0, UINT(height), pixels.data(), &info, DIB_RGB_COLORS);
    // Only the colour bytes are compared, so the high byte is dropped.
    for (auto& pixel : pixels) pixel &= 0xFFFFFFu;
    return pixels;
}

}  // namespace

// Compares a screen grab of the control inside its single border with the bitmap, both clipped to
// the smaller size. Rows are clamped to [0, height), so fromRow -3 and toRow 100 on a 40-row
// picture compare rows 0 to 39.
int WindowsTest::differingPixels(const Control& box, const Bitmap& bitmap, int fromRow, int toRow) {
    const RECT place = placeOf(box);
    const int inset = box.layout().border == Border::Single ? scaled(1, formDpi(handleOf(box))) : 0;
    const int width = std::min<int>(bitmap.width, place.right - place.left - 2 * inset);
    const int height = std::min<int>(bitmap.height, place.bottom - place.top - 2 * inset);
    HDC screen = GetDC(nullptr);
    HDC copy = CreateCompatibleDC(screen);
    HBITMAP shot = CreateCompatibleBitmap(screen, width, height);
    HGDIOBJ old = SelectObject(copy, shot);
    BitBlt(copy, 0, 0, width, height, screen, place.left + inset, place.top + inset, SRCCOPY);
    SelectObject(copy, old);
    const auto shown = pixelsOf(copy, shot, width, height);
    // The bitmap's own rows, cut to what the control shows of it.
    HBITMAP cut = CreateCompatibleBitmap(screen, width, height);
    old = SelectObject(copy, cut);
    HDC source = CreateCompatibleDC(screen);
    HGDIOBJ oldSource = SelectObject(source, bitmap.handle);
    BitBlt(copy, 0, 0, width, height, source, 0, 0, SRCCOPY);
    SelectObject(source, oldSource);
    DeleteDC(source);
    SelectObject(copy, old);
    const auto expected = pixelsOf(copy, cut, width, height);
    DeleteObject(cut);
    DeleteObject(shot);
    DeleteDC(copy);
    ReleaseDC(nullptr, screen);
    int differing = 0;
    for (int row = std::max(fromRow, 0); row < std::min(toRow, height); ++row)
        for (int column = 0; column < width; ++column)
            differing +=
                shown[std::size_t(row * width + column)] != expected[std::size_t(row * width + column)];
    return differing;
}

// The timer callback has no context of its own, so it reaches the live watch through this pointer.
// Only one watch is meant to exist at a time.
MessageBoxWatch* MessageBoxWatch::current = nullptr;

// A thread timer with no window still fires inside MessageBoxW's modal loop, which dispatches this
// thread's messages.
MessageBoxWatch::MessageBoxWatch(std::function<bool()> until)
    : timer_(SetTimer(nullptr, 0, 50, &look)),
      until_(std::move(until)),
      limit_(std::chrono::steady_clock::now() + std::chrono::seconds(5)) {
    current = this;
}

MessageBoxWatch::~MessageBoxWatch() {
    KillTimer(nullptr, timer_);
    current = nullptr;
}

void CALLBACK MessageBoxWatch::look(HWND, UINT, UINT_PTR, DWORD) {
    MessageBoxWatch* watch = current;
    // closing_ stops later ticks from sending a second click while the first is still being
    // delivered.
    if (watch == nullptr || watch->closing_) return;
    HWND box = nullptr;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM found) {
            wchar_t kind[16] = {};
            GetClassNameW(window, kind, int(std::size(kind)));
            // Keeps the first visible top-level window of the dialog class, and returning FALSE
            // stops the enumeration.
            if (std::wstring_view(kind) != L"#32770" || !IsWindowVisible(window)) return TRUE;
            *reinterpret_cast<HWND*>(found) = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&box));
    if (box == nullptr) return;
    BoxSeen& seen = watch->seen;
    seen.shown = true;
    seen.owner = GetWindow(box, GW_OWNER);
    wchar_t text[512] = {};
    GetWindowTextW(box, text, int(std::size(text)));
    seen.caption = narrow(text);
    HWND button = nullptr;
    for (HWND child = GetWindow(box, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        if (!IsWindowVisible(child)) continue;
        wchar_t kind[16] = {};
        GetClassNameW(child, kind, int(std::size(kind)));
        GetWindowTextW(child, text, int(std::size(text)));
        const LONG style = GetWindowLongW(child, GWL_STYLE);
        if (std::wstring_view(kind) == L"Button") {
            seen.buttons.push_back(narrow(text));
            button = child;
        } else if (std::wstring_view(kind) == L"Static") {
            if ((style & SS_TYPEMASK) == SS_ICON)
                seen.icon = seen.icon || SendMessageW(child, STM_GETICON, 0, 0) != 0;
            else if (text[0] != 0)
                seen.text = narrow(text);
        }
    }
    // With no visible button yet, the box is not fully built, so the next tick tries again.
    if (button == nullptr) return;
    // The box is clicked at once when there is no condition. Otherwise it waits until the
    // condition holds or five seconds have passed.
    if (watch->until_ && !watch->until_() && std::chrono::steady_clock::now() < watch->limit_) return;
    // Closed as a person closes it: a click on its button.
    watch->closing_ = true;
    RECT place;
    GetWindowRect(button, &place);
    const POINT centre{(place.left + place.right) / 2, (place.top + place.bottom) / 2};
    // The move, press and release are not settled here, because the box's own loop delivers them
    // once this callback returns.
    for (const DWORD flags : {DWORD(0), DWORD(MOUSEEVENTF_LEFTDOWN), DWORD(MOUSEEVENTF_LEFTUP)})
        sendMouse(flags, centre);
}

void WindowsTest::type(std::wstring_view keys) {
    typeKeys(keys);
}

void WindowsTest::withControl(wchar_t letter) {
    key(VK_CONTROL, 0, false);
    // Letters A to Z are their own virtual-key codes. Ctrl is held around the pair, and one settle
    // follows the whole chord.
    key(WORD(letter), 0, false);
    key(WORD(letter), 0, true);
    key(VK_CONTROL, 0, true);
    settle();
}

std::string WindowsTest::display(Form& form) {
    const TextBox& field = form.textBox(controls::calculator::sr);
    wchar_t shown[64] = {};
    GetWindowTextW(handleOf(field), shown, int(std::size(shown)));
    // Checks that the edit control and the calculator's own text agree. Text longer than 63
    // characters is cut off by the buffer.
    EXPECT_EQ(narrow(shown), field.text()) << "the display shows one text and holds another";
    return narrow(shown);
}

namespace {

// A point of the window, in its logical pixels from its top left corner, on the screen.
POINT onScreen(Form& window, int x, int y) {
    RECT place;
    GetWindowRect(handleOf(window), &place);
    const int dpi = formDpi(handleOf(window));
    return {place.left + scaled(x, dpi), place.top + scaled(y, dpi)};
}

// Any value other than the right or middle button is treated as the left button.
DWORD flagsFor(int button, bool down) {
    if (button == kRightButton) return down ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_RIGHTUP;
    if (button == kMiddleButton) return down ? MOUSEEVENTF_MIDDLEDOWN : MOUSEEVENTF_MIDDLEUP;
    return down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP;
}

}  // namespace

void Win32Driver::advance(int milliseconds) {
    clock_.advance(milliseconds);
    settle();
}

// On the screen, and active with the focus in its display where it has one, as a person would type into it.
bool Win32Driver::waitShown(Form& window) {
    const auto visible = [&] { return handleOf(window) != nullptr && IsWindowVisible(handleOf(window)); };
    const TextBox* field = window.firstTabStop();
    // A window with no tab stop needs only to be visible. The final check reports false if the
    // wait timed out.
    runUntil([&] { return visible() && (field == nullptr || GetFocus() == handleOf(*field)); });
    settle();
    return visible();
}

void Win32Driver::press(Form& window, int x, int y, int button) {
    const POINT point = onScreen(window, x, y);
    // Unlike WindowsTest::press, this does not check where the cursor landed.
    mouse(0, point);
    mouse(flagsFor(button, true), point);
}

void Win32Driver::moveTo(Form& window, int x, int y, int) {
    mouse(0, onScreen(window, x, y));
}

void Win32Driver::release(Form& window, int x, int y, int button) {
    mouse(flagsFor(button, false), onScreen(window, x, y));
}

void Win32Driver::type(Form&, std::string_view keys) {
    typeKeys(wide(keys));
}

std::string Win32Driver::display(Form& window) {
    wchar_t shown[64] = {};
    GetWindowTextW(handleOf(window.textBox(controls::calculator::sr)), shown, int(std::size(shown)));
    return narrow(shown);
}

ScreenPlace Win32Driver::place(Form& window) {
    RECT place;
    GetWindowRect(handleOf(window), &place);
    const int dpi = formDpi(handleOf(window));
    // Turns device pixels back into the logical units the rows use, at the window's current DPI.
    return {unscaled(place.left, dpi), unscaled(place.top, dpi), unscaled(place.right - place.left, dpi),
            unscaled(place.bottom - place.top, dpi)};
}

std::vector<std::string> Win32Driver::takeOutside() {
    settle();  // the end-of-program check of a handler's unload
    return outside_.take();
}

void WindowsTest::showAndWait(Form& form) {
    form.show();
    HWND field = handleOf(form.textBox(controls::calculator::sr));
    // Fails the test if the window never shows with focus in the display field within the default
    // five seconds.
    ASSERT_TRUE(runUntil([&] { return IsWindowVisible(handleOf(form)) && GetFocus() == field; }))
        << "the window did not come with the focus in its display";
    settle();
}

}  // namespace zolt::testing

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // The application object is built before the tests run and lives through all of them.
    zolt::Application application(argc, argv, "zolt-windows-tests", zolt::kResources);
    return RUN_ALL_TESTS();
}
