// What the kit's flat controls share: the control draws itself as always,
// then the flat parts go over it whenever it paints, the mouse comes or
// goes, the focus moves or it is enabled or disabled. The look can be
// turned off, which gives the control its own back.
#pragma once

#include "platform/kit/XTHotTracking.h"
#include "platform/mfc/Brush.h"
#include "platform/mfc/DC.h"
#include "platform/mfc/Wnd.h"

template <class TBase>
class CXTFlatLook : public TBase {
public:
    // TRUE gives the control its own look back; FALSE keeps the flat one.
    void DisableFlatLook(BOOL bDisable)
    {
        m_bFlatLook = !bDisable;
        if (this->m_hWnd == nullptr)
            return;
        this->SetWindowPos(nullptr, 0, 0, 0, 0,
            SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
        this->Invalidate(FALSE);
    }
    BOOL IsFlatLook() const { return m_bFlatLook; }

protected:
    // Draws the flat parts over what the control drew.
    virtual void DrawFlat() = 0;

    // Lit: enabled, and under the mouse or holding the focus.
    bool IsLit() const
    {
        HWND focus = ::GetFocus();
        bool focused = focus != nullptr && (focus == this->m_hWnd || ::IsChild(this->m_hWnd, focus));
        return this->IsWindowEnabled() && (m_bHot || focused);
    }

    // A thin line round RECT, and inside it what is left of a border nThickness wide in the field's colour.
    static void DrawFlatFrame(CDC* pDC, CRect rect, int nThickness, COLORREF crLine, COLORREF crInside)
    {
        CBrush line(crLine);
        pDC->FrameRect(&rect, line);
        CBrush inside(crInside);
        for (int ring = 1; ring < nThickness; ++ring) {
            rect.DeflateRect(1, 1);
            pDC->FrameRect(&rect, inside);
        }
    }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        const bool changed = XTTrackHot(this->m_hWnd, message, m_bHot);
        LRESULT result = TBase::WindowProc(message, wParam, lParam);
        const bool repaint = changed || message == WM_PAINT || message == WM_NCPAINT || message == WM_SETFOCUS ||
            message == WM_KILLFOCUS || message == WM_ENABLE;
        if (repaint && m_bFlatLook && this->m_hWnd != nullptr)
            DrawFlat();
        return result;
    }

private:
    BOOL m_bFlatLook = TRUE;
    BOOL m_bHot = FALSE;
};
