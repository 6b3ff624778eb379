// A dialog-like parent for control tests: it records the notifications,
// owner-draw requests and colour questions its controls send it.
#pragma once

#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/SysColors.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/user/Messages.h"
#include "platform/user/OwnerDraw.h"
#include "platform/user/Window.h"

#include <functional>
#include <vector>

// One recorded message. CODE depends on MESSAGE: the notification code for WM_COMMAND, the scroll
// request for WM_VSCROLL and WM_HSCROLL, and 0 for WM_DELETEITEM.
struct CNotice {
    UINT message;
    int id;
    UINT code;
    bool operator==(const CNotice& other) const = default;
};

class CControlParentTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        // ParentProc is static and finds the fixture through this pointer. Setting it before the
        // window is created lets creation messages reach the fixture too.
        s_current = this;
        WNDCLASS wc = {};
        wc.lpfnWndProc = ParentProc;
        wc.lpszClassName = "ZulControlParent";
        wc.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
        RegisterClass(&wc);
        m_parent = CreateWindowEx(
            0, "ZulControlParent", "", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr, nullptr, nullptr);
        PumpUntilIdle();
    }
    void TearDown() override
    {
        // The window goes first, while s_current is set and the brushes live, since controls can
        // still send messages as they are destroyed. Only then can the class be unregistered and
        // the brushes be deleted.
        DestroyWindow(m_parent);
        UnregisterClass("ZulControlParent", nullptr);
        for (HBRUSH brush : m_brushes)
            DeleteObject(brush);
        s_current = nullptr;
        CHeadlessDesktop::TearDown();
    }

    // RC holds edges, not a size: {10, 10, 160, 200} makes a control 150 by 190. The id travels in
    // the menu argument, as Win32 has it for child windows.
    HWND Control(LPCTSTR cls, LPCTSTR text, DWORD style, RECT rc, int id)
    {
        return CreateWindowEx(0, cls, text, WS_CHILD | WS_VISIBLE | style, rc.left, rc.top, rc.right - rc.left,
            rc.bottom - rc.top, m_parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
    }

    // WM_COMMAND notification codes for ID, in order.
    std::vector<UINT> Codes(int id) const
    {
        // Scroll and delete notices are left out, even if their id matches.
        std::vector<UINT> codes;
        for (const CNotice& notice : m_notices)
            if (notice.message == WM_COMMAND && notice.id == id)
                codes.push_back(notice.code);
        return codes;
    }

    // Answers WM_CTLCOLOR* of this kind with a brush of COLOUR.
    void ColourControls(UINT message, COLORREF colour)
    {
        // Only one kind is answered at a time, the latest one set. Earlier brushes stay alive
        // until TearDown, since a control may still hold one.
        m_ctlColorMessage = message;
        m_brushes.push_back(CreateSolidBrush(colour));
    }

    HWND m_parent = nullptr;
    std::vector<CNotice> m_notices;
    std::vector<DRAWITEMSTRUCT> m_drawn;
    std::vector<MEASUREITEMSTRUCT> m_measured;
    // The message and the asking control, recorded whether or not a brush is set for that kind.
    std::vector<std::pair<UINT, HWND>> m_colourAsked;
    UINT m_measureHeight = 20;
    UINT m_ctlColorMessage = 0;
    std::vector<HBRUSH> m_brushes;
    // Sees each message before the switch does, but cannot stop or answer it.
    std::function<void(HWND, UINT, WPARAM, LPARAM)> m_onMessage;

private:
    static LRESULT CALLBACK ParentProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        CControlParentTest* self = s_current;
        if (self == nullptr)
            return DefWindowProc(hwnd, message, wParam, lParam);
        if (self->m_onMessage)
            self->m_onMessage(hwnd, message, wParam, lParam);
        switch (message) {
        case WM_COMMAND:
            self->m_notices.push_back({message, LOWORD(wParam), HIWORD(wParam)});
            return 0;
        case WM_VSCROLL:
        case WM_HSCROLL:
            // Scroll messages carry the control's handle instead of its id, so the id is looked
            // up.
            self->m_notices.push_back({message, GetDlgCtrlID(reinterpret_cast<HWND>(lParam)), LOWORD(wParam)});
            return 0;
        case WM_DRAWITEM:
            // Copied, because the sender's structure is good only during the message. The same
            // goes for the hDC inside the copy.
            self->m_drawn.push_back(*reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
            return TRUE;
        case WM_MEASUREITEM: {
            auto* mis = reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam);
            // Item data adds to the base height, so a test can give items different heights: base
            // 16 and data 4 make 20. The copy is taken afterwards and so includes the answer.
            mis->itemHeight = self->m_measureHeight + (mis->itemData != 0 ? static_cast<UINT>(mis->itemData) : 0);
            self->m_measured.push_back(*mis);
            return TRUE;
        }
        case WM_DELETEITEM:
            self->m_notices.push_back({message, static_cast<int>(wParam), 0});
            return TRUE;
        case WM_CTLCOLORBTN:
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
        case WM_CTLCOLORSCROLLBAR:
            self->m_colourAsked.emplace_back(message, reinterpret_cast<HWND>(lParam));
            if (message == self->m_ctlColorMessage && !self->m_brushes.empty())
                return reinterpret_cast<LRESULT>(self->m_brushes.back());
            // Without a matching brush, DefWindowProc supplies the default colours.
            break;
        default:
            break;
        }
        return DefWindowProc(hwnd, message, wParam, lParam);
    }

    static inline CControlParentTest* s_current = nullptr;
};
