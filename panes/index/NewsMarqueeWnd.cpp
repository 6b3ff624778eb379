/*
 * Turns the news queue into a scrolling row and opens the article when a headline is clicked.
 * SetNews and AddNews move a list's headlines into m_news; InitItems and AppendItems later draw
 * them out one by one through FillItem. The list pointer is kept and handed to the queue each
 * time, so the list must outlive its use here, until ResetData or another list replaces it.
 */
#include "panes/index/NewsMarqueeWnd.h"

#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "frame/MainFrame.h"
#include "html/NewsMessageBar.h"
#include "panes/index/NewsMarqueeItem.h"
#include "panes/news/NewsHtml.h"
#include "panes/news/NewsModeData.h"
#include "panes/news/NewsPaneWnd.h"


BEGIN_MESSAGE_MAP(CNewsMarqueeWnd, CMarqueeWnd)
    ON_WM_SIZE()
    ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

BOOL CNewsMarqueeWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    if (cs.lpszClass == NULL)
        cs.lpszClass = AfxRegisterWndClass(0, NULL);
    return CMarqueeWnd::PreCreateWindow(cs);
}

CModeData* CNewsMarqueeWnd::GetPaneSettings()
{
    auto* pPane = dynamic_cast<CNewsPaneWnd*>(GetParent());
    return pPane != NULL ? pPane->GetNewsModeData() : NULL;
}

CFontRef* CNewsMarqueeWnd::GetFontRef(int nType)
{
    CModeData* pData = GetPaneSettings();
    // Without settings there is no font to measure with, so Measure returns early and a new item
    // keeps its fallback width.
    return pData != NULL ? pData->GetFontSetting().GetFont(nType, FALSE) : NULL;
}

CFont* CNewsMarqueeWnd::GetFont(int nType)
{
    CModeData* pData = GetPaneSettings();
    return pData != NULL ? pData->GetFont(nType) : CMarqueeWnd::GetFont(nType);
}

HCURSOR CNewsMarqueeWnd::LoadCursor(UINT nID)
{
    // Looks in the application's resources; the leading :: is needed because the member of the
    // same name hides the Windows function.
    return ::LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(nID));
}

BOOL CNewsMarqueeWnd::CreateItems(CMarqueeItemArray& arr, int nCount)
{
    return MakeItems<CNewsMarqueeItem>(arr, nCount);
}

// Returns FALSE with the item untouched when the queue has nothing to give. The item must be a
// CNewsMarqueeItem, as the cast is not checked, and the window must exist for its DC.
BOOL CNewsMarqueeWnd::FillItem(CMarqueeItem* pItem)
{
    NewsMarqueeEntry entry;
    if (!m_news.GetNext(&entry, m_pList))
        return FALSE;
    CClientDC dc(this);
    CFont* pFont = GetFont(0);
    CFont* pOld = pFont != NULL ? dc.SelectObject(pFont) : NULL;
    static_cast<CNewsMarqueeItem*>(pItem)->SetNews(entry, &dc, GetFontRef(0));
    // The old font goes back before dc is destroyed, so the shared font is not left selected in
    // it.
    if (pOld != NULL)
        dc.SelectObject(pOld);
    return TRUE;
}

// The new item is made and filled aside, and the old row is deleted only once that has worked. On
// failure arr keeps what it had.
BOOL CNewsMarqueeWnd::InitItems(CMarqueeItemArray& arr)
{
    CMarqueeItemArray made;
    if (!CreateItems(made, 1))
        return FALSE;
    if (!FillItem(made[0])) {
        DeleteItems(made);
        return FALSE;
    }
    DeleteItems(arr);
    arr.RemoveAll();
    arr.Append(made);
    return TRUE;
}

void CNewsMarqueeWnd::AppendItems(CMarqueeItemArray& arr)
{
    // With no history, queued headlines count only while there is a list to go with them;
    // otherwise the row stays as it is.
    if (m_news.GetHistoryCount() == 0 && (m_pList == NULL || m_news.GetQueueCount() == 0))
        return;
    CMarqueeItemArray made;
    if (!CreateItems(made, 1))
        return;
    FillItem(made[0]);
    arr.Append(made);
}

void CNewsMarqueeWnd::SetNews(CNewsList* pList)
{
    m_pList = pList;
    // Reset comes first so that headlines the queue has already seen are taken again. AddNews
    // leaves it out to gain just the new ones.
    m_news.Reset();
    m_news.TakeNewHeadlines(pList);
}

void CNewsMarqueeWnd::AddNews(CNewsList* pList)
{
    m_pList = pList;
    m_news.TakeNewHeadlines(pList);
}

void CNewsMarqueeWnd::ResetData()
{
    m_news.Reset();
    // Dropping the pointer keeps later fills from reaching into a list that may be gone.
    m_pList = NULL;
    ClearAll();
}

void CNewsMarqueeWnd::RemeasureAll()
{
    if (GetPaneSettings() == NULL)
        return;
    for (int i = 0; i < MARQUEE_ROWS; ++i)
        if (m_arRows[i].GetSize() > 0)
            MeasureRow(i);
    if (GetSafeHwnd() != NULL)
        Invalidate();
}

void CNewsMarqueeWnd::ApplySpeed(CNewsModeData* pData)
{
    if (pData == NULL)
        return;
    switch (pData->GetSpeed()) {
    case 1: SetSpeed(0); break;
    case 2: SetSpeed(3); break;
    case 3: SetSpeed(6); break;
    // Other values keep the present speed.
    default: break;
    }
}

void CNewsMarqueeWnd::OnBarContextMenu(CWnd* pWnd, int x, int y)
{
    if (auto* pPane = dynamic_cast<CNewsPaneWnd*>(GetParent()))
        pPane->ShowContextMenu(pWnd, x, y);
}

void CNewsMarqueeWnd::DrawBackground(CDC* pDC)
{
    CRect rc;
    GetClientRect(&rc);
    CColorSet* pColors = GetColorSetOf(this);
    pDC->FillSolidRect(&rc, pColors != NULL ? pColors->GetColor(20) : RGB(0, 0, 0));
}

void CNewsMarqueeWnd::OnSize(UINT nType, int cx, int cy)
{
    CMarqueeWnd::OnSize(nType, cx, cy);
    for (int i = 0; i < MARQUEE_ROWS; ++i)
        if (m_arRows[i].GetSize() > 0)
            MeasureRow(i);
}

// Takes the hit code apart: 10032 is row 1, item 3, part 2. Part 0 means no text was hit. The
// click is judged before the base's handler runs, while m_bDragging still tells a drag from a
// click.
void CNewsMarqueeWnd::OnLButtonUp(UINT nFlags, CPoint point)
{
    const int nCode = HitTest(point);
    const int nRow = nCode / 10000;
    const int nIndex = (nCode % 10000) / 10;
    if (nCode % 10 > 0 && !m_bDragging && nRow < MARQUEE_ROWS && nIndex < m_arRows[nRow].GetSize()) {
        auto* pItem = static_cast<CNewsMarqueeItem*>(m_arRows[nRow][nIndex]);
        CMainFrame* pMain = GetMainFrameOf(this);
        CNewsMessageBar* pBar = pMain != NULL ? pMain->GetNewsPopup() : NULL;
        // The bar is shown only if it accepts the article. pMain needs no test of its own, since
        // pBar is null without it.
        if (pItem != NULL && pBar != NULL && pBar->ShowNewsItem(pItem->GetNewsRecord(), BuildNewsSymbolLinks(pItem->GetSymbols())))
            pMain->ShowBar(pBar, TRUE);
    }
    CMarqueeWnd::OnLButtonUp(nFlags, point);
}
