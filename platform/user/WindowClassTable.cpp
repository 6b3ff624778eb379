/*
 * Keeps the table of registered window classes and answers queries and changes against it.
 * Registration checks and copies the caller's structure into a CWindowClass and hands back an
 * atom; later lookups take either that atom or the name. The per-window calls don't search the
 * table but follow the class pointer in the window's record, so they read and change the class
 * itself. The recursive window mutex guards the table, the atom counter and the class fields, and
 * FindClass and FillClassInfo expect their caller to hold it.
 */
#include "platform/user/WindowClassTable.h"

#include "platform/kernel/Error.h"
#include "platform/user/WindowRecord.h"
#include "platform/user/WindowSystem.h"
#include "platform/user/WindowTable.h"

#include <strings.h>

#include <cstring>

namespace {

std::vector<std::shared_ptr<CWindowClass>>& Classes()
{
    // Built on the first call, so a class registered while other globals are still being
    // constructed finds a usable vector.
    static std::vector<std::shared_ptr<CWindowClass>> classes;
    return classes;
}

// The first class registered gets 0xC000, the next 0xC001. UnregisterClass gives no number back,
// so a stale atom doesn't soon name another class.
ATOM g_nextAtom = 0xC000;

// Linear search; end() means not found. The iterator holds only until the vector next changes, so
// callers use it under the same lock.
std::vector<std::shared_ptr<CWindowClass>>::iterator FindClass(LPCTSTR nameOrAtom)
{
    auto& classes = Classes();
    for (auto it = classes.begin(); it != classes.end(); ++it) {
        // A value that fits in 16 bits is an atom and must not be read as text:
        // MAKEINTATOM(0xC001) is compared by number, while a real string pointer goes to the name
        // comparison.
        if (IS_INTRESOURCE(nameOrAtom)) {
            if ((*it)->m_atom == static_cast<ATOM>(reinterpret_cast<ULONG_PTR>(nameOrAtom)))
                return it;
        } else if (strcasecmp((*it)->m_name.c_str(), nameOrAtom) == 0) {
            return it;
        }
    }
    return classes.end();
}

// The name and any menu text are lent, not copied: the pointers lead into the class and last no
// longer than it does. cbSize stays as the caller set it.
void FillClassInfo(const CWindowClass& cls, LPWNDCLASSEX info)
{
    info->style = cls.m_style;
    info->lpfnWndProc = cls.m_wndProc;
    info->cbClsExtra = cls.m_cbClsExtra;
    info->cbWndExtra = cls.m_cbWndExtra;
    info->hInstance = cls.m_hInstance;
    info->hIcon = cls.m_hIcon;
    info->hCursor = cls.m_hCursor;
    info->hbrBackground = cls.m_hbrBackground;
    info->lpszMenuName = cls.m_menuName;
    info->lpszClassName = cls.m_name.c_str();
    info->hIconSm = cls.m_hIconSm;
}

} // namespace

// The caller shares ownership, so the class outlives an UnregisterClass that follows on another
// thread.
std::shared_ptr<CWindowClass> ZulFindWindowClass(LPCTSTR nameOrAtom)
{
    if (nameOrAtom == nullptr)
        return nullptr;
    std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
    auto it = FindClass(nameOrAtom);
    return it == Classes().end() ? nullptr : *it;
}

ATOM RegisterClassEx(const WNDCLASSEX* wc)
{
    // A class is registered by text name only, so an atom in lpszClassName is refused. The integer
    // test stands before the read of the first character because an atom is no address to read
    // from.
    if (wc == nullptr || wc->lpszClassName == nullptr || wc->lpfnWndProc == nullptr || wc->cbClsExtra < 0
        || wc->cbWndExtra < 0 || (!IS_INTRESOURCE(wc->lpszClassName) && *wc->lpszClassName == '\0')
        || IS_INTRESOURCE(wc->lpszClassName)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    ZulEnsureWindowSystem();
    std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
    // The check and the push_back below share one lock, so two threads can't both add the same
    // name. With "Button" present, "BUTTON" counts as a duplicate.
    if (FindClass(wc->lpszClassName) != Classes().end()) {
        SetLastError(ERROR_CLASS_ALREADY_EXISTS);
        return 0;
    }
    auto cls = std::make_shared<CWindowClass>();
    cls->m_name = wc->lpszClassName;
    cls->m_atom = g_nextAtom++;
    cls->m_style = wc->style;
    cls->m_wndProc = wc->lpfnWndProc;
    cls->m_cbClsExtra = wc->cbClsExtra;
    cls->m_cbWndExtra = wc->cbWndExtra;
    cls->m_hInstance = wc->hInstance;
    cls->m_hIcon = wc->hIcon;
    cls->m_hIconSm = wc->hIconSm;
    cls->m_hCursor = wc->hCursor;
    cls->m_hbrBackground = wc->hbrBackground;
    // Menu text is copied, since the caller's buffer may go away after the call. The pointer into
    // the copy stays good when the table grows, because the vector moves shared pointers, not
    // classes. Null and integer ids are stored as they are.
    if (wc->lpszMenuName != nullptr && !IS_INTRESOURCE(wc->lpszMenuName)) {
        cls->m_menuNameText = wc->lpszMenuName;
        cls->m_menuName = cls->m_menuNameText.c_str();
    } else {
        cls->m_menuName = wc->lpszMenuName;
    }
    // The class's extra bytes start at zero. The cast can't wrap, as negative sizes were refused
    // above.
    cls->m_extra.assign(static_cast<size_t>(wc->cbClsExtra), 0);
    Classes().push_back(cls);
    return cls->m_atom;
}

ATOM RegisterClass(const WNDCLASS* wc)
{
    if (wc == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    // The trailing null is the small icon, which WNDCLASS has no field for.
    WNDCLASSEX ex = {sizeof(WNDCLASSEX), wc->style, wc->lpfnWndProc, wc->cbClsExtra, wc->cbWndExtra,
        wc->hInstance, wc->hIcon, wc->hCursor, wc->hbrBackground, wc->lpszMenuName, wc->lpszClassName,
        nullptr};
    return RegisterClassEx(&ex);
}

BOOL UnregisterClass(LPCTSTR lpClassName, HINSTANCE)
{
    std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
    // A null name is turned into "not found" here because FindClass would take it for atom 0.
    auto it = lpClassName == nullptr ? Classes().end() : FindClass(lpClassName);
    if (it == Classes().end()) {
        SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
        return FALSE;
    }
    // A class still in use stays registered.
    if ((*it)->m_windows > 0) {
        SetLastError(ERROR_CLASS_HAS_WINDOWS);
        return FALSE;
    }
    Classes().erase(it);
    return TRUE;
}

// Success returns the atom, which is non-zero, rather than TRUE. A null class name fails as an
// unknown class.
BOOL GetClassInfoEx(HINSTANCE, LPCTSTR lpszClass, LPWNDCLASSEX lpwcx)
{
    auto cls = ZulFindWindowClass(lpszClass);
    if (cls == nullptr || lpwcx == nullptr) {
        SetLastError(cls == nullptr ? ERROR_CLASS_DOES_NOT_EXIST : ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // The lookup has already released the lock; the shared pointer keeps the class alive in
    // between, and the lock is taken again so that the fields are read consistently.
    std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
    FillClassInfo(*cls, lpwcx);
    return cls->m_atom;
}

BOOL GetClassInfo(HINSTANCE hInstance, LPCTSTR lpClassName, LPWNDCLASS lpWndClass)
{
    // Checked here because GetClassInfoEx is given the local structure and can't notice a null
    // result pointer.
    if (lpWndClass == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    WNDCLASSEX ex = {};
    BOOL found = GetClassInfoEx(hInstance, lpClassName, &ex);
    if (!found)
        return FALSE;
    *lpWndClass = {ex.style, ex.lpfnWndProc, ex.cbClsExtra, ex.cbWndExtra, ex.hInstance, ex.hIcon, ex.hCursor,
        ex.hbrBackground, ex.lpszMenuName, ex.lpszClassName};
    return found;
}

int GetClassName(HWND hWnd, LPTSTR lpClassName, int nMaxCount)
{
    auto record = ZulCheckWindow(hWnd);
    if (record == nullptr || lpClassName == nullptr || nMaxCount <= 0)
        return 0;
    std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
    // Only the desktop window has no registered class; Windows names its class "#32769".
    static const std::string kDesktopClass = "#32769";
    const std::string& name = record->m_class != nullptr ? record->m_class->m_name : kDesktopClass;
    // One place is kept for the terminator: "Button" with nMaxCount 5 gives "Butt" and returns 4.
    size_t length = std::min(name.size(), static_cast<size_t>(nMaxCount - 1));
    std::memcpy(lpClassName, name.data(), length);
    lpClassName[length] = '\0';
    return static_cast<int>(length);
}

// Named fields have negative indexes; zero and above are byte offsets into the class's extra
// bytes.
ULONG_PTR GetClassLongPtr(HWND hWnd, int nIndex)
{
    auto record = ZulCheckWindow(hWnd);
    if (record == nullptr)
        return 0;
    std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
    if (record->m_class == nullptr)
        return 0;
    const CWindowClass& cls = *record->m_class;
    switch (nIndex) {
    case GCLP_MENUNAME:
        return reinterpret_cast<ULONG_PTR>(cls.m_menuName);
    case GCLP_HBRBACKGROUND:
        return reinterpret_cast<ULONG_PTR>(cls.m_hbrBackground);
    case GCLP_HCURSOR:
        return reinterpret_cast<ULONG_PTR>(cls.m_hCursor);
    case GCLP_HICON:
        return reinterpret_cast<ULONG_PTR>(cls.m_hIcon);
    case GCLP_HICONSM:
        return reinterpret_cast<ULONG_PTR>(cls.m_hIconSm);
    case GCLP_HMODULE:
        return reinterpret_cast<ULONG_PTR>(cls.m_hInstance);
    case GCLP_WNDPROC:
        return reinterpret_cast<ULONG_PTR>(cls.m_wndProc);
    case GCL_CBWNDEXTRA:
        return static_cast<ULONG_PTR>(cls.m_cbWndExtra);
    case GCL_CBCLSEXTRA:
        return static_cast<ULONG_PTR>(cls.m_cbClsExtra);
    case GCL_STYLE:
        return cls.m_style;
    case GCW_ATOM:
        return cls.m_atom;
    default:
        break;
    }
    // The sign is tested before the cast, which would turn a negative index into a huge offset.
    // With 16 extra bytes and 8-byte values, offsets 0 to 8 pass and 9 fails.
    if (nIndex < 0 || static_cast<size_t>(nIndex) + sizeof(ULONG_PTR) > cls.m_extra.size()) {
        SetLastError(ERROR_INVALID_INDEX);
        return 0;
    }
    ULONG_PTR value;
    // memcpy, because the offset need not be aligned for a ULONG_PTR.
    std::memcpy(&value, cls.m_extra.data() + nIndex, sizeof(value));
    return value;
}

ULONG_PTR SetClassLongPtr(HWND hWnd, int nIndex, LONG_PTR dwNewLong)
{
    auto record = ZulCheckWindow(hWnd);
    if (record == nullptr)
        return 0;
    std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
    if (record->m_class == nullptr)
        return 0;
    CWindowClass& cls = *record->m_class;
    // Read before the switch overwrites it. The nested call locks the mutex again, which works
    // because it is recursive.
    ULONG_PTR old = GetClassLongPtr(hWnd, nIndex);
    switch (nIndex) {
    case GCLP_MENUNAME:
        cls.m_menuName = reinterpret_cast<LPCSTR>(dwNewLong);
        if (cls.m_menuName != nullptr && !IS_INTRESOURCE(cls.m_menuName)) {
            cls.m_menuNameText = cls.m_menuName;
            cls.m_menuName = cls.m_menuNameText.c_str();
        }
        return old;
    case GCLP_HBRBACKGROUND:
        cls.m_hbrBackground = reinterpret_cast<HBRUSH>(dwNewLong);
        return old;
    case GCLP_HCURSOR:
        cls.m_hCursor = reinterpret_cast<HCURSOR>(dwNewLong);
        return old;
    case GCLP_HICON:
        cls.m_hIcon = reinterpret_cast<HICON>(dwNewLong);
        return old;
    case GCLP_HICONSM:
        cls.m_hIconSm = reinterpret_cast<HICON>(dwNewLong);
        return old;
    case GCLP_HMODULE:
        cls.m_hInstance = reinterpret_cast<HINSTANCE>(dwNewLong);
        return old;
    case GCLP_WNDPROC:
        cls.m_wndProc = reinterpret_cast<WNDPROC>(dwNewLong);
        return old;
    case GCL_STYLE:
        cls.m_style = static_cast<UINT>(dwNewLong);
        return old;
    // These stay fixed after registration; m_extra, for one, was sized from m_cbClsExtra.
    case GCL_CBWNDEXTRA:
    case GCL_CBCLSEXTRA:
    case GCW_ATOM:
        SetLastError(ERROR_INVALID_INDEX);
        return 0;
    default:
        break;
    }
    if (nIndex < 0 || static_cast<size_t>(nIndex) + sizeof(LONG_PTR) > cls.m_extra.size()) {
        SetLastError(ERROR_INVALID_INDEX);
        return 0;
    }
    std::memcpy(cls.m_extra.data() + nIndex, &dwNewLong, sizeof(dwNewLong));
    return old;
}

DWORD GetClassLong(HWND hWnd, int nIndex)
{
    // Keeps the low 32 bits, enough for the style, the sizes and the atom; 64-bit pointers need
    // GetClassLongPtr.
    return static_cast<DWORD>(GetClassLongPtr(hWnd, nIndex));
}

DWORD SetClassLong(HWND hWnd, int nIndex, LONG dwNewLong)
{
    return static_cast<DWORD>(SetClassLongPtr(hWnd, nIndex, dwNewLong));
}
