// Reads a program's window from another process, as a screen reader does (MSAA): the window's accessible
// object from its top-level window, each child's role, name, value, states, default action and place, and
// the events the program sends while a key is pressed through its default action.
//
// Usage: accessibility_reader.exe tree CAPTION        prints the window's tree
//        accessibility_reader.exe press CAPTION NAME  does NAME's default action, prints the events heard
//                                                    (for up to two seconds, or until the value changed)
// Waits up to ten seconds for a window of that caption. Exit code 0, or 1 with the reason on stderr.

#include <windows.h>

#include <oleacc.h>
#include <shellapi.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// mingw-w64's import library gives a thunk for oleacc's own identifier.
const IID kIAccessible = {0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};

std::string narrow(const wchar_t* text) {
    if (text == nullptr) return {};
    const int length = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string result(std::size_t(length > 0 ? length - 1 : 0), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, result.data(), length, nullptr, nullptr);
    return result;
}

std::wstring wide(const char* text) {
    const int length = MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0);
    std::wstring result(std::size_t(length > 0 ? length - 1 : 0), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text, -1, result.data(), length);
    return result;
}

int fail(const std::string& why) {
    std::fprintf(stderr, "reader: %s\n", why.c_str());
    return 1;
}

VARIANT child(long id) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = id;
    return v;
}

std::string taken(BSTR text) {
    std::string out = narrow(text);
    SysFreeString(text);
    return out;
}

const char* roleName(long role) {
    switch (role) {
        case ROLE_SYSTEM_PUSHBUTTON: return "button";
        case ROLE_SYSTEM_LINK: return "link";
        case ROLE_SYSTEM_TEXT: return "text";
        case ROLE_SYSTEM_STATICTEXT: return "static";
        case ROLE_SYSTEM_GRAPHIC: return "graphic";
        case ROLE_SYSTEM_CLIENT: return "client";
        default: return "other";
    }
}

std::string describe(IAccessible* object, long id, HWND window) {
    VARIANT v;
    object->get_accRole(child(id), &v);
    std::string line = roleName(v.lVal);
    BSTR text = nullptr;
    object->get_accName(child(id), &text);
    line.append(" \"").append(taken(text)).append("\"");
    text = nullptr;
    if (object->get_accValue(child(id), &text) == S_OK) line += " value \"" + taken(text) + "\"";
    object->get_accState(child(id), &v);
    const struct {
        long flag;
        const char* name;
    } states[] = {{STATE_SYSTEM_FOCUSABLE, "focusable"},
                  {STATE_SYSTEM_FOCUSED, "focused"},
                  {STATE_SYSTEM_READONLY, "readonly"},
                  {STATE_SYSTEM_PRESSED, "pressed"},
                  {STATE_SYSTEM_LINKED, "linked"}};
    for (const auto& state : states) {
        if (v.lVal & state.flag) line += std::string(" ") + state.name;
    }
    text = nullptr;
    if (object->get_accDefaultAction(child(id), &text) == S_OK) line += " action \"" + taken(text) + "\"";
    long x = 0, y = 0, w = 0, h = 0;
    object->accLocation(&x, &y, &w, &h, child(id));
    RECT whole;
    GetWindowRect(window, &whole);
    line += " at " + std::to_string(x - whole.left) + "," + std::to_string(y - whole.top) + " " +
            std::to_string(w) + "x" + std::to_string(h);
    return line;
}

HWND windowNamed(const char* caption) {
    const std::wstring title = wide(caption);
    for (int i = 0; i < 200; ++i) {
        if (HWND window = FindWindowW(nullptr, title.c_str()); window != nullptr && IsWindowVisible(window))
            return window;
        Sleep(50);
    }
    return nullptr;
}

struct Heard {
    DWORD event;
    LONG child;
};
std::vector<Heard> heard;
HWND listened = nullptr;

void CALLBACK hear(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG id, DWORD, DWORD) {
    if (window == listened && object == OBJID_CLIENT) heard.push_back({event, id});
}

bool serverWentAway(HRESULT result) {
    return result == RPC_E_DISCONNECTED || result == CO_E_OBJNOTCONNECTED ||
           result == HRESULT_FROM_WIN32(RPC_S_CALL_FAILED) ||
           result == HRESULT_FROM_WIN32(RPC_S_SERVER_UNAVAILABLE);
}

// Whether the window is gone within two seconds.
bool windowGoes(HWND window) {
    for (const DWORD start = GetTickCount(); GetTickCount() - start < 2000; Sleep(50))
        if (!IsWindow(window)) return true;
    return !IsWindow(window);
}

}  // namespace

int main() {
    // The arguments as typed, Chinese included: the narrow ones are in the system's code page.
    int argc = 0;
    wchar_t** wideArguments = CommandLineToArgvW(GetCommandLineW(), &argc);
    std::vector<std::string> arguments;
    for (int i = 0; i < argc; ++i) arguments.push_back(narrow(wideArguments[i]));
    LocalFree(wideArguments);
    std::vector<const char*> pointers;
    for (const std::string& argument : arguments) pointers.push_back(argument.c_str());
    const char* const* argv = pointers.data();
    if (argc < 3) return fail("usage: accessibility_reader.exe tree CAPTION | press CAPTION NAME");
    const std::string command = argv[1];
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) return fail("COM did not start");
    HWND window = windowNamed(argv[2]);
    if (window == nullptr) return fail(std::string("no window ") + argv[2]);
    IAccessible* object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(window, DWORD(OBJID_CLIENT), kIAccessible,
                                          reinterpret_cast<void**>(&object))) ||
        object == nullptr)
        return fail("the window serves no accessible object");
    long count = 0;
    object->get_accChildCount(&count);

    if (command == "tree") {
        std::printf("window %s\n", describe(object, CHILDID_SELF, window).c_str());
        for (long id = 1; id <= count; ++id)
            std::printf("child %ld: %s\n", id, describe(object, id, window).c_str());
    } else if (command == "press" && argc == 4) {
        long found = 0;
        for (long id = 1; id <= count && found == 0; ++id) {
            BSTR text = nullptr;
            object->get_accName(child(id), &text);
            if (taken(text) == argv[3]) found = id;
        }
        if (found == 0) return fail(std::string("no child named ") + argv[3]);
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        listened = window;
        HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_VALUECHANGE, nullptr, hear,
                                             process, 0, WINEVENT_OUTOFCONTEXT);
        if (hook == nullptr) return fail("no event hook");
        if (const HRESULT result = object->accDoDefaultAction(child(found)); FAILED(result)) {
            // A key that ends the program may end it before its answer is back: the call then fails as
            // one to a server that went away, and the window is gone.
            if (serverWentAway(result) && windowGoes(window)) {
                std::printf("the program ended while answering\n");
                return 0;
            }
            char code[16];
            std::snprintf(code, sizeof code, "0x%08lX", static_cast<unsigned long>(result));
            return fail(std::string("the default action failed: ") + code);
        }
        const DWORD start = GetTickCount();
        bool changed = false;
        while (!changed && GetTickCount() - start < 2000) {
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
            MSG message;
            while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
            for (const Heard& h : heard) changed = changed || h.event == EVENT_OBJECT_VALUECHANGE;
        }
        UnhookWinEvent(hook);
        for (const Heard& h : heard) {
            const char* name = h.event == EVENT_OBJECT_VALUECHANGE   ? "value-change"
                               : h.event == EVENT_OBJECT_FOCUS       ? "focus"
                               : h.event == EVENT_OBJECT_STATECHANGE ? "state-change"
                                                                     : "other";
            if (IsWindow(window)) {
                std::printf("event %s: %s\n", name, describe(object, h.child, window).c_str());
            } else {
                std::printf("event %s: child %ld\n", name, h.child);
            }
        }
    } else {
        return fail("usage: accessibility_reader.exe tree CAPTION | press CAPTION NAME");
    }
    object->Release();
    CoUninitialize();
    return 0;
}
