/*
 * Shows the current colour in a sunken frame and opens the palette popup on a click. The pick
 * comes back as MYXTCP_PICKED, is stored here first and then posted to the parent, which can
 * therefore already read it through GetColor.
 */
#include "charts/tools/CommentColorBtn.h"

#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "outside/muUI/MyXTColorPopup.h"

namespace {
const int kPaletteColors = 64;
const COLORREF kDefaultColor = RGB(255, 0, 0);
} // namespace

BEGIN_MESSAGE_MAP(CCommentColorBtn, CWnd)
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_MESSAGE(MYXTCP_PICKED, OnColorSelected)
END_MESSAGE_MAP()

void CCommentColorBtn::SetColor(COLORREF crColor)
{
    // Before the window exists the colour is only stored, and the first paint shows it.
    m_crColor = crColor;
    if (GetSafeHwnd() != NULL)
        Invalidate(FALSE);
}

void CCommentColorBtn::OnPaint()
{
    CPaintDC dc(this);
    CRect rc;
    GetClientRect(&rc);
    dc.Draw3dRect(&rc, RGB(0, 0, 0), RGB(255, 255, 255));
    rc.DeflateRect(1, 1);
    dc.FillSolidRect(&rc, m_crColor);
}

void CCommentColorBtn::OnLButtonDown(UINT nFlags, CPoint point)
{
    ShowColorPopup();
    CWnd::OnLButtonDown(nFlags, point);
}

CWnd* CCommentColorBtn::ShowColorPopup()
{
    // The entries stay black when there is no colour set to load them from.
    COLORREF colors[kPaletteColors] = {};
    if (CColorSet* pColors = GetColorSetOf(this))
        pColors->LoadSelectSymbolColors(kPaletteColors, colors, 0);
    CRect rc;
    GetClientRect(&rc);
    rc.DeflateRect(1, 1);
    ClientToScreen(&rc);
    // Once its window is made, the popup deletes itself when it closes.
    auto* pPopup = new CMyXTColorPopup(TRUE, 0);
    if (!pPopup->Create(rc, this, kPaletteColors, colors, m_crColor, kDefaultColor)) {
        delete pPopup;
        return NULL;
    }
    CRect rcPopup;
    CRect rcDialog;
    pPopup->GetWindowRect(&rcPopup);
    if (CWnd* pParent = GetParent()) {
        pParent->GetWindowRect(&rcDialog);
        // Shifts the popup left by its overhang: with its right edge at 520 and the dialog's at
        // 500, it moves 20 pixels. Its size and top stay as they are.
        if (rcPopup.right > rcDialog.right)
            pPopup->SetWindowPos(NULL, rcPopup.left - (rcPopup.right - rcDialog.right), rcPopup.top, 0, 0,
                SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    pPopup->SetFocus();
    return pPopup;
}

LRESULT CCommentColorBtn::OnColorSelected(WPARAM wParam, LPARAM)
{
    m_crColor = static_cast<COLORREF>(wParam);
    if (CWnd* pParent = GetParent())
        pParent->PostMessage(WM_COMMENT_COLOR, wParam);
    Invalidate(FALSE);
    return 0;
}
