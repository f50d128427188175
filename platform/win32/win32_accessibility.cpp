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

// Every question asked after endAccessibility disconnected the object gets this answer.
constexpr HRESULT kNotThere = CO_E_OBJNOTCONNECTED;  // asked after the window went

LONG roleOf(AccessibleRole role) {
    switch (role) {
        case AccessibleRole::Button: return ROLE_SYSTEM_PUSHBUTTON;
        case AccessibleRole::Link: return ROLE_SYSTEM_LINK;
        case AccessibleRole::Text: return ROLE_SYSTEM_STATICTEXT;
        case AccessibleRole::Graphic: return ROLE_SYSTEM_GRAPHIC;
        case AccessibleRole::Display: return ROLE_SYSTEM_TEXT;
    }
    // A role outside the cases above is reported as a client area.
    return ROLE_SYSTEM_CLIENT;
}

// The text as a new string for the caller; out of memory when none could be made.
HRESULT giveText(std::string_view text, BSTR* out) {
    *out = SysAllocString(wide(text).c_str());
    // The new string belongs to the caller, who frees it.
    return *out != nullptr ? S_OK : E_OUTOFMEMORY;
}

HRESULT giveNumber(long number, VARIANT* out) {
    out->vt = VT_I4;
    out->lVal = number;
    return S_OK;
}

bool isSelf(const VARIANT& child) {
    // Only a VT_I4 of CHILDID_SELF stands for the window; every other variant is checked as an
    // element number.
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

// A COM object is released, never deleted through its interface, which has no virtual destructor.
// Every method answers a careless caller as COM expects: a null out pointer is refused before anything is
// written, every out value is empty when the answer is a failure, a child that is neither the window
// (CHILDID_SELF) nor one of its elements is an invalid argument, and once the window has gone every
// question is answered "not connected".
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
class WindowAccessible final : public IAccessible {
public:
    // The object keeps a plain pointer to the window and owns nothing of it.
    explicit WindowAccessible(Win32Window& window) : window_(&window) {}
    void disconnect() { window_ = nullptr; }

    // IUnknown: answered for as long as a client holds the object.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
        if (object == nullptr) return E_POINTER;
        // IAccessible derives from IDispatch and IUnknown, so one pointer answers all three
        // identifiers.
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
        // The last Release deletes the object; the private destructor leaves Release as the only
        // way it goes.
        if (left == 0) delete this;
        return ULONG(left);
    }

    // IDispatch: readers use the interface directly.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        if (count == nullptr) return E_POINTER;
        *count = 0;
        // No type information is offered, so clients can only use the interface directly.
        return window_ == nullptr ? kNotThere : S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo** info) override {
        if (info == nullptr) return E_POINTER;
        *info = nullptr;
        return window_ == nullptr ? kNotThere : E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
        return window_ == nullptr ? kNotThere : E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                     UINT*) override {
        return window_ == nullptr ? kNotThere : E_NOTIMPL;
    }

    // IAccessible
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
        if (parent == nullptr) return E_POINTER;
        *parent = nullptr;
        if (window_ == nullptr) return kNotThere;
        // The parent is the standard object the system keeps for the window frame.
        const HRESULT result = AccessibleObjectFromWindow(window_->handle(), DWORD(OBJID_WINDOW),
                                                          IID_IDispatch, reinterpret_cast<void**>(parent));
        if (FAILED(result)) *parent = nullptr;
        return result;
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
        if (count == nullptr) return E_POINTER;
        *count = 0;
        if (window_ == nullptr) return kNotThere;
        *count = long(elements().size());
        return S_OK;
    }
    // The elements are simple: none is an object of its own.
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
        if (object == nullptr) return E_POINTER;
        *object = nullptr;
        if (window_ == nullptr) return kNotThere;
        // S_FALSE with a null object is how IAccessible says the child is a simple element of this
        // object.
        return elementOf(child) != nullptr ? S_FALSE : E_INVALIDARG;
    }
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        if (name == nullptr) return E_POINTER;
        *name = nullptr;
        if (window_ == nullptr) return kNotThere;
        // The window is named by its layout's caption.
        if (isSelf(child)) return giveText(window_->form().layout().caption, name);
        const Control* control = elementOf(child);
        if (control == nullptr) return E_INVALIDARG;
        return giveText(accessibleOf(*control).name, name);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
        if (value == nullptr) return E_POINTER;
        *value = nullptr;
        if (window_ == nullptr) return kNotThere;
        if (isSelf(child)) return DISP_E_MEMBERNOTFOUND;
        const Control* control = elementOf(child);
        if (control == nullptr) return E_INVALIDARG;
        // Only the display has a value; buttons, links, labels and pictures have none.
        if (accessibleOf(*control).role != AccessibleRole::Display) return DISP_E_MEMBERNOTFOUND;
        return giveText(accessibleState(*control).value, value);
    }
    // What the element's tip says.
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
        if (description == nullptr) return E_POINTER;
        *description = nullptr;
        if (window_ == nullptr) return kNotThere;
        if (isSelf(child)) return S_FALSE;
        const Control* control = elementOf(child);
        if (control == nullptr) return E_INVALIDARG;
        // A control without a tip has no description.
        if (control->layout().toolTip == nullptr) return S_FALSE;
        return giveText(control->layout().toolTip, description);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        if (role == nullptr) return E_POINTER;
        VariantInit(role);
        if (window_ == nullptr) return kNotThere;
        if (isSelf(child)) return giveNumber(ROLE_SYSTEM_CLIENT, role);
        const Control* control = elementOf(child);
        if (control == nullptr) return E_INVALIDARG;
        return giveNumber(roleOf(accessibleOf(*control).role), role);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        if (state == nullptr) return E_POINTER;
        VariantInit(state);
        if (window_ == nullptr) return kNotThere;
        if (isSelf(child)) {
            // The window counts as focused while it is the foreground window.
            const bool active = GetForegroundWindow() == window_->handle();
            return giveNumber(STATE_SYSTEM_FOCUSABLE | (active ? STATE_SYSTEM_FOCUSED : 0), state);
        }
        const Control* control = elementOf(child);
        if (control == nullptr) return E_INVALIDARG;
        const AccessibleState is = accessibleState(*control);
        long flags = 0;
        if (is.focusable) flags |= STATE_SYSTEM_FOCUSABLE;
        if (is.focused) flags |= STATE_SYSTEM_FOCUSED;
        if (is.readOnly) flags |= STATE_SYSTEM_READONLY;
        if (is.pressed) flags |= STATE_SYSTEM_PRESSED;
        // Links are also marked as linked, whatever their other states.
        if (accessibleOf(*control).role == AccessibleRole::Link) flags |= STATE_SYSTEM_LINKED;
        return giveNumber(flags, state);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
        if (help == nullptr) return E_POINTER;
        *help = nullptr;
        return none(child);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override {
        if (file == nullptr || topic == nullptr) return E_POINTER;
        *file = nullptr;
        *topic = 0;
        return none(child);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
        if (shortcut == nullptr) return E_POINTER;
        *shortcut = nullptr;
        return none(child);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override {
        if (focus == nullptr) return E_POINTER;
        VariantInit(focus);
        if (window_ == nullptr) return kNotThere;
        // The first focused element in order is reported as its number from 1; when none is
        // focused, S_FALSE with an empty variant.
        const auto list = elements();
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (accessibleState(*list[i]).focused) return giveNumber(long(i + 1), focus);
        }
        return S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
        if (selection == nullptr) return E_POINTER;
        VariantInit(selection);
        // Nothing can be selected in the window.
        return window_ == nullptr ? kNotThere : S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
        if (action == nullptr) return E_POINTER;
        *action = nullptr;
        if (window_ == nullptr) return kNotThere;
        if (isSelf(child)) return DISP_E_MEMBERNOTFOUND;
        const Control* control = elementOf(child);
        if (control == nullptr) return E_INVALIDARG;
        const char* name = defaultActionName(accessibleOf(*control).role);
        if (name == nullptr) return DISP_E_MEMBERNOTFOUND;
        return giveText(name, action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(long, VARIANT child) override {
        if (window_ == nullptr) return kNotThere;
        if (!isSelf(child) && elementOf(child) == nullptr) return E_INVALIDARG;
        // A valid child still cannot be selected; only an invalid one is told so.
        return DISP_E_MEMBERNOTFOUND;
    }
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                          VARIANT child) override {
        if (left == nullptr || top == nullptr || width == nullptr || height == nullptr) return E_POINTER;
        *left = *top = *width = *height = 0;
        if (window_ == nullptr) return kNotThere;
        HWND handle = window_->handle();
        if (!isSelf(child)) {
            const Control* control = elementOf(child);
            if (control == nullptr) return E_INVALIDARG;
            const auto* native = nativeOf<Win32Control>(*control);
            // An element whose native window is gone is answered as disconnected.
            if (native == nullptr) return kNotThere;
            handle = native->handle();
        }
        RECT place;
        // Screen coordinates, as accLocation expects, from the element's own window.
        if (!GetWindowRect(handle, &place)) return kNotThere;
        *left = place.left;
        *top = place.top;
        *width = place.right - place.left;
        *height = place.bottom - place.top;
        return S_OK;
    }
    // Among the elements in their order; the window's own neighbours are its parent's to tell.
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
        if (end == nullptr) return E_POINTER;
        VariantInit(end);
        if (window_ == nullptr) return kNotThere;
        // Only the documented directions are accepted, up to the last-child one.
        if (direction < NAVDIR_UP || direction > NAVDIR_LASTCHILD) return E_INVALIDARG;
        if (!isSelf(start) && elementOf(start) == nullptr) return E_INVALIDARG;
        const long count = long(elements().size());
        switch (direction) {
            case NAVDIR_FIRSTCHILD:
            case NAVDIR_LASTCHILD:
                // First and last child are asked only of the window, e.g. with five elements they
                // are 1 and 5.
                if (!isSelf(start) || count == 0) return S_FALSE;
                return giveNumber(direction == NAVDIR_FIRSTCHILD ? 1 : count, end);
            case NAVDIR_NEXT:
            case NAVDIR_PREVIOUS: {
                if (isSelf(start)) return S_FALSE;
                // Steps through the numbers: with five elements, next from 5 is 6, past the end,
                // and answers S_FALSE.
                const long at = start.lVal + (direction == NAVDIR_NEXT ? 1 : -1);
                if (at < 1 || at > count) return S_FALSE;
                return giveNumber(at, end);
            }
            default: return S_FALSE;  // no spatial navigation
        }
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* found) override {
        if (found == nullptr) return E_POINTER;
        VariantInit(found);
        if (window_ == nullptr) return kNotThere;
        const POINT point{x, y};
        RECT whole;
        // A point outside the window answers nothing found.
        if (!GetWindowRect(window_->handle(), &whole) || !PtInRect(&whole, point)) return S_FALSE;
        const auto list = elements();
        for (std::size_t i = 0; i < list.size(); ++i) {
            const auto* native = nativeOf<Win32Control>(*list[i]);
            RECT place;
            // The first element in order whose window holds the point wins; a point inside the
            // window on no element answers the window itself.
            if (native != nullptr && GetWindowRect(native->handle(), &place) && PtInRect(&place, point))
                return giveNumber(long(i + 1), found);
        }
        return giveNumber(CHILDID_SELF, found);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        if (window_ == nullptr) return kNotThere;
        if (isSelf(child)) return DISP_E_MEMBERNOTFOUND;
        const Control* control = elementOf(child);
        if (control == nullptr) return E_INVALIDARG;
        // The core decides whether the control has a default action; false is reported as no such
        // member.
        return doDefaultAction(const_cast<Control&>(*control)) ? S_OK : DISP_E_MEMBERNOTFOUND;
    }
    // Nothing a reader says is written: the display shows what the calculator gives it.
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR) override { return unwritable(child); }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR) override { return unwritable(child); }

private:
    // Private so the object cannot be deleted except through Release.
    ~WindowAccessible() = default;

    // Made fresh on each call, so element numbers always follow the form's current list.
    std::vector<const Control*> elements() const { return accessibleControls(window_->form()); }
    const Control* elementOf(const VARIANT& child) const {
        if (child.vt != VT_I4) return nullptr;
        const auto list = elements();
        // Element numbers run from 1 to the list's size; 0 here is CHILDID_SELF and not an
        // element.
        return child.lVal >= 1 && std::size_t(child.lVal) <= list.size() ? list[std::size_t(child.lVal - 1)]
                                                                         : nullptr;
    }
    // What no element has (help, a shortcut).
    HRESULT none(const VARIANT& child) const {
        if (window_ == nullptr) return kNotThere;
        // A valid child simply has none; only an invalid one is an error.
        return isSelf(child) || elementOf(child) != nullptr ? S_FALSE : E_INVALIDARG;
    }
    HRESULT unwritable(const VARIANT& child) const {
        if (window_ == nullptr) return kNotThere;
        // A valid child refuses writing; an invalid one is reported as such.
        return isSelf(child) || elementOf(child) != nullptr ? E_NOTIMPL : E_INVALIDARG;
    }

    // Starts at one: the reference answerAccessibility keeps in served, given back by
    // endAccessibility.
    LONG references_ = 1;
    Win32Window* window_;
};
#pragma GCC diagnostic pop

}  // namespace

LRESULT answerAccessibility(Win32Window& window, WPARAM flags, LPARAM object, IAccessible*& served) {
    // Only the client area is served; frame and other object ids answer 0 and get nothing from
    // here.
    if (static_cast<LONG>(object) != OBJID_CLIENT) return 0;
    // Made once per window and reused; if no memory is left, nothing is served.
    if (served == nullptr) served = new (std::nothrow) WindowAccessible(window);
    if (served == nullptr) return 0;
    // LresultFromObject takes its own reference for the client, so served keeps the first.
    return LresultFromObject(kIAccessible, flags, served);
}

void endAccessibility(IAccessible*& served) {
    if (served == nullptr) return;
    // Disconnected before its reference is given back, so clients that still hold the object get
    // "not connected" rather than reaching a gone window.
    static_cast<WindowAccessible*>(served)->disconnect();
    served->Release();
    served = nullptr;
}

long accessibleChildOf(const Control& control) {
    const auto list = accessibleControls(control.form());
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The same numbering elementOf uses, counted from 1 in the form's accessible order.
        if (list[i] == &control) return long(i + 1);
    }
    // A control not among the accessible ones stands for the window itself.
    return CHILDID_SELF;
}

}  // namespace zolt
