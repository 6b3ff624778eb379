/*
 * Fills the area under the pane's title band with one colour from the colour set, or black when
 * there is no set. Create and Layout both derive the window's rectangle from the client and title
 * rectangles, so the view starts where the title ends. SetData and the change notifications only
 * mark the window for repainting; the drawing itself happens in OnPaint.
 */
#include "panes/quote/TSPaneBackgroundView.h"

#include "app/muApp.h"
#include "app/util/ColorSet.h"
#include "quotedata/StockListHolder.h"

#include <algorithm>

BEGIN_MESSAGE_MAP(CTSPaneBackgroundView, CWnd)
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
END_MESSAGE_MAP()

namespace {

const int kBackColor = 20;

} // namespace

BOOL CTSPaneBackgroundView::Create(CWnd* pParent, const CRect& rcClient, const CRect& rcTitle, int nColumns)
{
    m_nColumns = nColumns;
    // The height can't go negative: with a client bottom of 10 and a title bottom of 20 the window
    // gets height 0.
    const CRect rc(rcClient.left, rcTitle.bottom, rcClient.right, std::max(rcClient.bottom, rcTitle.bottom));
    return CWnd::Create(NULL, NULL, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, rc, pParent, m_nID);
}

BOOL CTSPaneBackgroundView::Destroy()
{
    return GetSafeHwnd() != NULL ? DestroyWindow() : TRUE;
}

BOOL CTSPaneBackgroundView::SetData(CListID*, RUVModeData* pData)
{
    m_pData = pData;
    if (GetSafeHwnd() != NULL)
        Invalidate();
    return TRUE;
}

void CTSPaneBackgroundView::Layout(const CRect& rcClient, const CRect& rcTitle, int)
{
    if (GetSafeHwnd() != NULL)
        MoveWindow(rcClient.left, rcTitle.bottom, rcClient.Width(), std::max(rcClient.bottom - rcTitle.bottom, 0));
}

BOOL CTSPaneBackgroundView::Freeze(BOOL bFreeze)
{
    const BOOL bOld = m_bFrozen;
    m_bFrozen = bFreeze;
    return bOld;
}

int CTSPaneBackgroundView::GetSymbolText(CString* pText)
{
    pText->Empty();
    if (m_pHolder == nullptr)
        return 0;
    m_pHolder->JoinSymbols(pText, NULL);
    return m_pHolder->GetCount();
}

BOOL CTSPaneBackgroundView::OnEraseBkgnd(CDC*)
{
    // TRUE tells Windows the background is done; OnPaint covers the whole client area, so erasing
    // first would only flicker.
    return TRUE;
}

void CTSPaneBackgroundView::OnPaint()
{
    CPaintDC dc(this);
    CRect rc;
    GetClientRect(&rc);
    CColorSet* pColors = GetColorSetOf(this);
    dc.FillSolidRect(&rc, pColors != NULL ? pColors->GetColor(kBackColor) : RGB(0, 0, 0));
}
