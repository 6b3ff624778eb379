// Registered window classes. Internal. Names compare without case, as Win32's do.
#pragma once

#include "platform/user/Window.h"

#include <memory>
#include <string>
#include <vector>

class CWindowClass {
public:
    std::string m_name;
    ATOM m_atom = 0;
    UINT m_style = 0;
    WNDPROC m_wndProc = nullptr;
    int m_cbClsExtra = 0;
    int m_cbWndExtra = 0;
    HINSTANCE m_hInstance = nullptr;
    HICON m_hIcon = nullptr;
    HICON m_hIconSm = nullptr;
    HCURSOR m_hCursor = nullptr;
    HBRUSH m_hbrBackground = nullptr;
    // Kept as given: an integer resource id or a copy of the text.
    LPCSTR m_menuName = nullptr;
    std::string m_menuNameText;
    std::vector<BYTE> m_extra;
    int m_windows = 0;
};

// By name or by atom (MAKEINTATOM); NULL when not registered.
std::shared_ptr<CWindowClass> ZulFindWindowClass(LPCTSTR nameOrAtom);
