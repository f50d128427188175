// What screen readers read on Windows: each window serves an accessible object of its own (MSAA's
// IAccessible, which Windows' UI Automation reads too) from its top-level window, with its keys, links,
// labels and display as simple children numbered from 1. Names, roles, states, values and the default
// actions are the layer's core's (platform/accessibility.h); this only answers the system's questions.

#include "platform/win32/win32_backend.h"  // windows.h before the other system headers

#include <oleacc.h>

#include <new>
#include <vector>

#include "platform/accessibility.h"

namespace zolt {

// Defined here: mingw-w64's import library turns the identifier oleacc exports into a jump thunk, whose
// address is code, and every query for the interface would fail.
const IID kIAccessible = {0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};

namespace {

constexpr HRESULT kNotThere = CO_E_OBJNOTCONNECTED;  // asked after the window went

LONG roleOf(AccessibleRole role) {
    switch (role) {
        case AccessibleRole::Button: return ROLE_SYSTEM_PUSHBUTTON;
        case AccessibleRole::Link: return ROLE_SYSTEM_LINK;
        case AccessibleRole::Text: return ROLE_SYSTEM_STATICTEXT;
        case AccessibleRole::Graphic: return ROLE_SYSTEM_GRAPHIC;
        case AccessibleRole::Display: return ROLE_SYSTEM_TEXT;
    }
    return ROLE_SYSTEM_CLIENT;
}

BSTR textOf(std::string_view text) {
    return SysAllocString(wide(text).c_str());
}

// A COM object is released, never deleted through its interface, which has no virtual destructor.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
class WindowAccessible final : public IAccessible {
public:
    explicit WindowAccessible(Win32Window& window) : window_(&window) {}
    void disconnect() { window_ = nullptr; }

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
        if (object == nullptr) return E_POINTER;
        if (IsEqualIID(id, IID_IUnknown) || IsEqualIID(id, IID_IDispatch) || IsEqualIID(id, kIAccessible)) {
            *object = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ULONG(InterlockedIncrement(&references_)); }
    ULONG STDMETHODCALLTYPE Release() override {
        const LONG left = InterlockedDecrement(&references_);
        if (left == 0) delete this;
        return ULONG(left);
    }

    // IDispatch: readers use the interface directly.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                     UINT*) override {
        return E_NOTIMPL;
    }

    // IAccessible
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
        if (window_ == nullptr) return kNotThere;
        return AccessibleObjectFromWindow(window_->handle(), DWORD(OBJID_WINDOW), IID_IDispatch,
                                          reinterpret_cast<void**>(parent));
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
        if (window_ == nullptr) return kNotThere;
        *count = long(elements().size());
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
        *object = nullptr;
        if (window_ == nullptr) return kNotThere;
        return elementOf(child) != nullptr ? S_FALSE
                                           : E_INVALIDARG;  // simple elements, no objects of their own
    }
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        *name = nullptr;
        if (window_ == nullptr) return kNotThere;
        if (isSelf(child)) {
            *name = textOf(window_->form().layout().caption);
            return S_OK;
        }
        const Control* control = elementOf(child);
        if (control == nullptr) return E_INVALIDARG;
        *name = textOf(accessibleOf(*control).name);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
        *value = nullptr;
        if (window_ == nullptr) return kNotThere;
        if (isSelf(child)) return DISP_E_MEMBERNOTFOUND;
        const Control* control = elementOf(child);
        if (control == nullptr) return E_INVALIDARG;
        if (accessibleOf(*control).role != AccessibleRole::Display) return DISP_E_MEMBERNOTFOUND;
        *value = textOf(accessibleState(*control).value);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
        *description = nullptr;
        if (window_ == nullptr) return kNotThere;
        const Control* control = elementOf(child);
        if (control == nullptr || control->layout().toolTip == nullptr) return S_FALSE;
        *description = textOf(control->layout().toolTip);  // what the tip says
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        VariantInit(role);
        if (window_ == nullptr) return kNotThere;
        role->vt = VT_I4;
        if (isSelf(child)) {
            role->lVal = ROLE_SYSTEM_CLIENT;
            return S_OK;
        }
        const Control* control = elementOf(child);
        if (control == nullptr) return E_INVALIDARG;
        role->lVal = roleOf(accessibleOf(*control).role);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        VariantInit(state);
        if (window_ == nullptr) return kNotThere;
        state->vt = VT_I4;
        if (isSelf(child)) {
            state->lVal = STATE_SYSTEM_FOCUSABLE |
                          (GetForegroundWindow() == window_->handle() ? STATE_SYSTEM_FOCUSED : 0);
            return S_OK;
        }
        const Control* control = elementOf(child);
        if (control == nullptr) return E_INVALIDARG;
        const AccessibleState is = accessibleState(*control);
        long flags = 0;
        if (is.focusable) flags |= STATE_SYSTEM_FOCUSABLE;
        if (is.focused) flags |= STATE_SYSTEM_FOCUSED;
        if (is.readOnly) flags |= STATE_SYSTEM_READONLY;
        if (is.pressed) flags |= STATE_SYSTEM_PRESSED;
        if (accessibleOf(*control).role == AccessibleRole::Link) flags |= STATE_SYSTEM_LINKED;
        state->lVal = flags;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT, BSTR* help) override {
        *help = nullptr;
        return window_ == nullptr ? kNotThere : S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT, long* topic) override {
        *file = nullptr;
        *topic = 0;
        return window_ == nullptr ? kNotThere : S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT, BSTR* shortcut) override {
        *shortcut = nullptr;
        return window_ == nullptr ? kNotThere : S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override {
        VariantInit(focus);
        if (window_ == nullptr) return kNotThere;
        const auto list = elements();
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (accessibleState(*list[i]).focused) {
                focus->vt = VT_I4;
                focus->lVal = long(i + 1);
                return S_OK;
            }
        }
        return S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
        VariantInit(selection);
        return window_ == nullptr ? kNotThere : S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
        *action = nullptr;
        if (window_ == nullptr) return kNotThere;
        const Control* control = elementOf(child);
        const char* name = control != nullptr ? defaultActionName(accessibleOf(*control).role) : nullptr;
        if (name == nullptr) return DISP_E_MEMBERNOTFOUND;
        *action = textOf(name);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accSelect(long, VARIANT) override {
        return window_ == nullptr ? kNotThere : DISP_E_MEMBERNOTFOUND;
    }
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                          VARIANT child) override {
        if (window_ == nullptr) return kNotThere;
        HWND handle = window_->handle();
        if (!isSelf(child)) {
            const Control* control = elementOf(child);
            if (control == nullptr) return E_INVALIDARG;
            const auto* native = static_cast<const Win32Control*>(control->native());
            if (native == nullptr) return kNotThere;
            handle = native->handle();
        }
        RECT place;
        GetWindowRect(handle, &place);
        *left = place.left;
        *top = place.top;
        *width = place.right - place.left;
        *height = place.bottom - place.top;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
        VariantInit(end);
        if (window_ == nullptr) return kNotThere;
        const long count = long(elements().size());
        long at = 0;
        if (direction == NAVDIR_FIRSTCHILD || direction == NAVDIR_LASTCHILD) {
            if (!isSelf(start) || count == 0) return S_FALSE;
            at = direction == NAVDIR_FIRSTCHILD ? 1 : count;
        } else if (direction == NAVDIR_NEXT || direction == NAVDIR_PREVIOUS) {
            if (elementOf(start) == nullptr) return isSelf(start) ? S_FALSE : E_INVALIDARG;
            at = start.lVal + (direction == NAVDIR_NEXT ? 1 : -1);
            if (at < 1 || at > count) return S_FALSE;
        } else {
            return S_FALSE;
        }
        end->vt = VT_I4;
        end->lVal = at;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* found) override {
        VariantInit(found);
        if (window_ == nullptr) return kNotThere;
        const POINT point{x, y};
        RECT whole;
        GetWindowRect(window_->handle(), &whole);
        if (!PtInRect(&whole, point)) return S_FALSE;
        const auto list = elements();
        found->vt = VT_I4;
        found->lVal = CHILDID_SELF;
        for (std::size_t i = 0; i < list.size(); ++i) {
            const auto* native = static_cast<const Win32Control*>(list[i]->native());
            RECT place;
            if (native != nullptr && GetWindowRect(native->handle(), &place) && PtInRect(&place, point)) {
                found->lVal = long(i + 1);
                break;
            }
        }
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        if (window_ == nullptr) return kNotThere;
        const Control* control = elementOf(child);
        if (control == nullptr) return isSelf(child) ? DISP_E_MEMBERNOTFOUND : E_INVALIDARG;
        return doDefaultAction(const_cast<Control&>(*control)) ? S_OK : DISP_E_MEMBERNOTFOUND;
    }
    // Nothing a reader says is written: the display shows what the calculator gives it.
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

private:
    ~WindowAccessible() = default;

    static bool isSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }
    std::vector<const Control*> elements() const { return accessibleControls(window_->form()); }
    const Control* elementOf(const VARIANT& child) const {
        if (child.vt != VT_I4) return nullptr;
        const auto list = elements();
        return child.lVal >= 1 && std::size_t(child.lVal) <= list.size() ? list[std::size_t(child.lVal - 1)]
                                                                         : nullptr;
    }

    LONG references_ = 1;
    Win32Window* window_;
};
#pragma GCC diagnostic pop

}  // namespace

LRESULT answerAccessibility(Win32Window& window, WPARAM flags, LPARAM object, IAccessible*& served) {
    if (static_cast<LONG>(object) != OBJID_CLIENT) return 0;
    if (served == nullptr) served = new (std::nothrow) WindowAccessible(window);
    if (served == nullptr) return 0;
    return LresultFromObject(kIAccessible, flags, served);
}

void endAccessibility(IAccessible*& served) {
    if (served == nullptr) return;
    static_cast<WindowAccessible*>(served)->disconnect();
    served->Release();
    served = nullptr;
}

long accessibleChildOf(const Control& control) {
    const auto list = accessibleControls(control.form());
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i] == &control) return long(i + 1);
    }
    return CHILDID_SELF;
}

void announce(const Control& control, DWORD event) {
    const auto* window = static_cast<const Win32Window*>(control.form().native());
    const long child = accessibleChildOf(control);
    if (window != nullptr && child != CHILDID_SELF)
        NotifyWinEvent(event, window->handle(), OBJID_CLIENT, child);
}

}  // namespace zolt
