#include "panes/index/IndexPaneWnd.h"

#include "panes/PaneActivateGuard.h"
#include "frame/MainFrame.h"
#include "pages/views/muView.h"
#include "pages/windows/PageViewWnd.h"
#include "panes/ModeFontCommand.h"
#include "platform/kit.h"
#include "quotedata/DrawPrimitives.h"
#include "panes/PaneFrame.h"

IMPLEMENT_DYNAMIC(CIndexPaneWnd, CPaneWnd)

BEGIN_MESSAGE_MAP(CIndexPaneWnd, CPaneWnd)
    ON_WM_ERASEBKGND()
    ON_COMMAND_RANGE(6105, 6107, OnFontSize)
    ON_MESSAGE(WM_COLORSET_CHANGED, OnColorSetChange)
    ON_COMMAND(6121, OnShowModeMenu)
END_MESSAGE_MAP()

BOOL CIndexPaneWnd::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CIndexPaneWnd::OnFontSize(UINT nID)
{
    CModeData* pData = GetIndexModeData();
    if (!IsReady() || pData == NULL)
        return;
    if (ApplyFontCommand(pData, nID)) {
        OnFontSizeChanged();
        Invalidate();
        SetPageModified(2);
    }
}

LRESULT CIndexPaneWnd::OnColorSetChange(WPARAM, LPARAM)
{
    if (IsReady())
        Invalidate();
    return 0;
}

void CIndexPaneWnd::OnShowModeMenu()
{
    if (CMainFrame* pMain = GetMainFrameOf(this))
        pMain->PostMessage(WM_COMMAND, 6122, 0);
}

void CIndexPaneWnd::ShowPaneMenu(UINT nMenuID, UINT nTrackFlags, CPoint point, const std::function<void(CMenu*)>& pAddItems)
{
    CPaneActivateGuard guard(this);
    CMenu menu;
    if (!menu.LoadMenu(nMenuID))
        return;
    CMenu* pPopup = menu.GetSubMenu(0);
    if (pPopup == NULL)
        return;
    if (pAddItems)
        pAddItems(pPopup);
    if (CPageViewWnd* pView = GetPageViewOf(this))
        pView->FilterPaneMenu(pPopup);
    AppendOptionsMenuItem(pPopup);
    CustomizeContextMenu(pPopup);
    if (CMainFrame* pMain = GetMainFrameOf(this))
        CXTPCommandBars::TrackPopupMenu(pPopup, nTrackFlags, point.x, point.y, pMain);
}

void CIndexPaneWnd::PrintAt(CDC* pDC, int nScale, int, CRect, int, int)
{
    Print(pDC, nScale);
}

int CIndexPaneWnd::Print(CDC* pDC, int)
{
    if (pDC == NULL)
        return 0;
    BOOL bPreview = FALSE;
    if (CMainFrame* pMain = GetMainFrameOf(this))
        if (CmuView* pView = pMain->GetActivePageView())
            bPreview = pView->IsPrintPreview();
    CRect rcClient;
    GetClientRect(&rcClient);
    CDC* pMem = GetPrintMemDC(rcClient.Width(), rcClient.Height(), !bPreview);
    if (pMem == NULL) {
        DrawPane(pDC);
        return 0;
    }
    DrawPane(pMem);
    PaintFromMemDC(pDC, pMem, rcClient, bPreview);
    return 0;
}
