#include "platform/test/desktop/MessageSpy.h"

#include "platform/user/Window.h"

#include <algorithm>

namespace {

constexpr const char* kSpyProperty = "ZulMessageSpy";

} // namespace

CMessageSpy::CMessageSpy(HWND hwnd) : m_hwnd(hwnd)
{
    SetProp(hwnd, kSpyProperty, this);
    m_previous = reinterpret_cast<WNDPROC>(SetWindowLongPtr(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(SpyProc)));
}

CMessageSpy::~CMessageSpy()
{
    if (IsWindow(m_hwnd)) {
        SetWindowLongPtr(m_hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_previous));
        RemoveProp(m_hwnd, kSpyProperty);
    }
}

std::vector<UINT> CMessageSpy::Only(std::initializer_list<UINT> kinds) const
{
    std::vector<UINT> out;
    for (const CSpiedMessage& m : m_messages) {
        if (std::find(kinds.begin(), kinds.end(), m.message) != kinds.end())
            out.push_back(m.message);
    }
    return out;
}

int CMessageSpy::Count(UINT message) const
{
    return static_cast<int>(std::count_if(
        m_messages.begin(), m_messages.end(), [&](const CSpiedMessage& m) { return m.message == message; }));
}

LRESULT CALLBACK CMessageSpy::SpyProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    CMessageSpy* spy = static_cast<CMessageSpy*>(GetProp(hwnd, kSpyProperty));
    if (spy == nullptr)
        return DefWindowProc(hwnd, message, wParam, lParam);
    spy->m_messages.push_back(CSpiedMessage{message, wParam, lParam});
    WNDPROC previous = spy->m_previous;
    if (message == WM_NCDESTROY)
        RemoveProp(hwnd, kSpyProperty);
    return CallWindowProc(previous, hwnd, message, wParam, lParam);
}
