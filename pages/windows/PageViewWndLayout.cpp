#include "pages/windows/PageViewWnd.h"

#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "base/ModalGuard.h"
#include "base/SysParam.h"
#include "charts/settings/ShortcutCodeMap.h"
#include "base/MainWindow.h"
#include "outside/muStock/StaticKey.h"
#include "outside/muCommon/muCommon.h"
#include "outside/muRcFile/muRcFile.h"
#include "outside/muSymbol/ListID.h"
#include "outside/muUI/Area.h"
#include "outside/muUtil/XmlAttrSet.h"
#include "outside/muUtil/XmlDoc.h"
#include "pages/ZULXML.h"
#include "pages/dialogs/OpenPageDlg.h"
#include "pages/document/muDoc.h"
#include "pages/layout/PageLayout.h"
#include "pages/layout/PageSet.h"
#include "pages/windows/ChildFrame.h"
#include "pages/windows/PageRuleMgr.h"
#include "pages/windows/PageRuleTarget.h"
#include "pages/windows/PageSplitWnd.h"
#include "pages/windows/PageViewCommands.h"
#include "pages/windows/TabNameDlg.h"
#include "pages/windows/TabBarWnd.h"
#include "panes/ModeData.h"
#include "panes/PaneFrame.h"
#include "panes/PaneItem.h"
#include "panes/PaneLayout.h"
#include "panes/PaneWnd.h"
#include "quotedata/StockList.h"
#include "quotedata/StockMgr.h"

namespace {

const int kSeparatorColor = 12;

} // namespace

CRect CPageViewWnd::GetSplitRect() const
{
    CRect rc;
    GetClientRect(&rc);
    const int nBar = m_rcTabBar.Width();
    return CRect(nBar > 0 ? nBar + PAGEVIEW_SEPARATOR : 0, rc.top, rc.right, rc.Height());
}

void CPageViewWnd::RecalcLayout(int, int cy)
{
    CPageSplitWnd* pSplit = GetCurrentSplit();
    IMainWindow* pMain = GetMainWindowOf(this);
    if (pSplit == NULL || m_pPageSet == NULL)
        return;
    const BOOL bFullScreen = pMain != NULL && pMain->IsBorderlessFullScreen();
    m_rcTabBar = m_pPageSet->IsShowTab() && !bFullScreen ? CRect(0, 0, PAGEVIEW_TABBAR_WIDTH, cy) : CRect();
    m_pTabBar->MoveWindow(&m_rcTabBar);
    m_pTabBar->Invalidate();
    const CRect rcSplit = GetSplitRect();
    ShowAndMove(pSplit, rcSplit.left, rcSplit.top, rcSplit.Width(), rcSplit.Height());
}

void CPageViewWnd::OnSize(UINT nType, int cx, int cy)
{
    CChildViewWnd::OnSize(nType, cx, cy);
    if (nType != SIZE_MINIMIZED && cx > 0 && cy > 0)
        RecalcLayout(cx, cy);
}

void CPageViewWnd::OnSetFocus(CWnd*)
{
    if (m_pActiveFrame != NULL)
        m_pActiveFrame->SetFocus();
}

void CPageViewWnd::OnPaint()
{
    CPaintDC dc(this);
    DrawSeparator(&dc);
}

void CPageViewWnd::DrawSeparator(CDC* pDC)
{
    CPageSplitWnd* pSplit = GetCurrentSplit();
    if (pSplit == NULL || pSplit->GetSafeHwnd() == NULL)
        return;
    CRect rc;
    GetClientRect(&rc);
    const int nLeft = m_rcTabBar.Width();
    const int nGap = nLeft > 0 ? PAGEVIEW_SEPARATOR : 0;
    CColorSet* pColors = GetColorSetOf(this);
    const CRect rcGap(nLeft, 0, nLeft + nGap, rc.Height());
    pDC->FillSolidRect(&rcGap, pColors != NULL ? pColors->GetColor(kSeparatorColor) : RGB(0, 0, 0));
}

void CPageViewWnd::RememberActiveFrameRect()
{
    if (m_pActiveFrame != NULL)
        m_pActiveFrame->GetWindowRect(&m_rcActiveFrame);
}

void CPageViewWnd::OnSplitLayoutChanged(int nKind)
{
    CPageLayout* pPage = GetActivePageLayout();
    // A zoomed pane covers the page: what the split window did to it is no
    // layout of the page's panes.
    if (GetCurrentSplit() == NULL || pPage == NULL || IsZoomed())
        return;
    if (nKind == MUUI_LAYOUT_EDGE_MOVED || nKind == MUUI_LAYOUT_MERGED) {
        RemoveStalePanes();
        for (int i = 0; m_pActiveFrame == NULL && i < GetPaneFrameCount(); ++i) {
            CPaneFrame* pFrame = GetPaneFrame(i);
            CRect rc;
            pFrame->GetWindowRect(&rc);
            ScreenToClient(&rc);
            CRect rcMeet;
            if (rcMeet.IntersectRect(&rc, &m_rcActiveFrame)) {
                m_pActiveFrame = pFrame;
                m_rcActiveFrame.SetRectEmpty();
                pFrame->SetFrameActive(TRUE);
            }
        }
        ResetOrphanedSyncGroups();
    }
    SaveLayout();
    if (nKind == MUUI_LAYOUT_SPLIT) {
        for (int i = 0; i < GetPaneFrameCount(); ++i) {
            CRect rc;
            GetPaneFrame(i)->GetWindowRect(&rc);
            CRect rcInside;
            rcInside.IntersectRect(&rc, &m_rcActiveFrame);
            if (i != pPage->GetActive() && rcInside == rc) {
                SetActivePane(i, FALSE);
                break;
            }
        }
    }
    if (nKind != MUUI_LAYOUT_RESIZED)
        RaiseModifiedLevel(2);
}

void CPageViewWnd::RemoveStalePanes()
{
    CPageLayout* pPage = GetActivePageLayout();
    if (pPage == NULL || GetPaneFrameCount() == pPage->GetPaneNo())
        return;
    for (int i = pPage->GetPaneNo() - 1; i >= 0; --i) {
        CPaneItem* pItem = pPage->GetActiveItem(i);
        BOOL bShown = FALSE;
        for (int j = 0; !bShown && j < GetPaneFrameCount(); ++j)
            bShown = GetPaneFrame(j)->GetActiveItem() == pItem;
        if (!bShown)
            pPage->RemovePane(i);
    }
}

void CPageViewWnd::ResetOrphanedSyncGroups()
{
    for (int i = 0; i < GetPaneFrameCount(); ++i) {
        CPaneItem* pItem = GetPaneFrame(i)->GetActiveItem();
        if (pItem == NULL || pItem->GetSyncID() == -1)
            continue;
        BOOL bShared = FALSE;
        for (int j = 0; !bShared && j < GetPaneFrameCount(); ++j) {
            CPaneItem* pOther = GetPaneFrame(j)->GetActiveItem();
            bShared = j != i && pOther != NULL && pOther->GetSyncID() == pItem->GetSyncID();
        }
        if (!bShared) {
            pItem->SetSyncID(-1);
            GetPaneFrame(i)->Invalidate();
        }
    }
}

CPageSplitWnd* CPageViewWnd::CreateSplitAt(int nPage)
{
    auto* pSplit = static_cast<CPageSplitWnd*>(RUNTIME_CLASS(CPageSplitWnd)->CreateObject());
    if (!pSplit->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(), this, static_cast<UINT>(nPage))) {
        delete pSplit;
        return NULL;
    }
    m_SplitWnds.insert(m_SplitWnds.begin() + nPage, pSplit);
    return pSplit;
}
