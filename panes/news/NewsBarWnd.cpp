#include "panes/news/NewsBarWnd.h"

#include "app/muApp.h"
#include "frame/MainFrame.h"
#include "html/NewsMessageBar.h"
#include "panes/PaneFrame.h"
#include "panes/PaneWnd.h"
#include "panes/news/NewsFilter.h"
#include "panes/news/NewsList.h"
#include "panes/news/NewsProviderList.h"
#include "quotedata/StockMgr.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CNewsBarWnd, CWnd)

BEGIN_MESSAGE_MAP(CNewsBarWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSEWHEEL()
    ON_MESSAGE(WM_ZUL_QUOTEDATA, OnZNDataNotify)
    ON_MESSAGE(WM_MU_REFRESH, OnRefresh)
    ON_MESSAGE(WM_COLORSET_CHANGED, OnColorSetChange)
    ON_MESSAGE(0x60B, OnColorSetChange)
END_MESSAGE_MAP()

CNewsBarWnd::CNewsBarWnd() = default;

CNewsBarWnd::~CNewsBarWnd()
{
    if (m_pList != NULL)
        m_pList->Release();
}

int CNewsBarWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (g_pStockMgr != NULL)
        g_pStockMgr->AddNotifyWnd(m_hWnd);
    return 0;
}

void CNewsBarWnd::OnDestroy()
{
    if (g_pStockMgr != NULL)
        g_pStockMgr->RemoveNotifyWnd(m_hWnd);
    CWnd::OnDestroy();
}

BOOL CNewsBarWnd::BuildFilter(CNewsProviderList& filter, CStringArray& categories)
{
    return BuildNewsFilter(filter, m_settings.GetFilterProvider(), m_settings.GetFilterCat(), m_settings.GetProviders(),
        m_settings.GetCategories(), categories);
}

CNewsList* CNewsBarWnd::BuildList()
{
    CNewsList* pNew = NULL;
    if (g_pStockMgr == NULL || !g_pStockMgr->CreateNewsTitleListObj(&pNew))
        return NULL;
    CNewsProviderList filter;
    CStringArray categories;
    const CStringArray none;
    if (!BuildFilter(filter, categories) || !pNew->Load(&filter, none, categories, "", "", MAX_HEADLINES)) {
        pNew->Release();
        return NULL;
    }
    return pNew;
}

void CNewsBarWnd::Reload()
{
    ReloadList();
}

void CNewsBarWnd::ReloadList()
{
    CNewsList* pNew = BuildList();
    if (pNew == NULL)
        return;
    if (m_pList != NULL)
        m_pList->Release();
    m_pList = pNew;
    m_nTop = 0;
    m_nHover = -1;
    if (GetSafeHwnd() != NULL)
        Invalidate();
}

void CNewsBarWnd::SetSettings(const CNewsBarModeData* pSettings)
{
    if (pSettings != NULL)
        m_settings.CopyFrom(pSettings);
}

int CNewsBarWnd::GetRowHeight()
{
    return CNewsRowPainter::RowHeightOf(this, m_settings.GetFont(0));
}

int CNewsBarWnd::GetHeightForRows(int nRows)
{
    return (nRows > 0 ? nRows : m_settings.GetRows()) * GetRowHeight();
}

int CNewsBarWnd::GetVisibleRowCount()
{
    CRect rcClient;
    GetClientRect(rcClient);
    return std::max(0, rcClient.Height() / GetRowHeight());
}

void CNewsBarWnd::ScrollTo(int nTop)
{
    const int nCount = m_pList != NULL ? m_pList->GetCount() : 0;
    nTop = std::max(0, std::min(nTop, nCount - GetVisibleRowCount()));
    if (nTop == m_nTop)
        return;
    m_nTop = nTop;
    Invalidate();
}

CNewsRowPainter CNewsBarWnd::MakePainter()
{
    CNewsRowPainter painter;
    painter.pList = m_pList;
    painter.nTop = m_nTop;
    painter.nHover = m_nHover;
    painter.nRowHeight = GetRowHeight();
    return painter;
}

void CNewsBarWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect rcClient;
    GetClientRect(rcClient);
    CFont* pOld = dc.SelectObject(m_settings.GetFont(0));
    MakePainter().Draw(&dc, rcClient);
    dc.SelectObject(pOld);
}

LRESULT CNewsBarWnd::OnZNDataNotify(WPARAM wParam, LPARAM lParam)
{
    switch (wParam) {
    case 12:
    case 16:
    case 17:
    case 19:
        if (m_pList != NULL || wParam != 19)
            ReloadList();
        break;
    case 18: {
        if (m_pList == NULL || lParam == 0)
            break;
        CNewsProviderList filter;
        CStringArray categories;
        const CStringArray none;
        const NewsNotifyRecord* pNotify = reinterpret_cast<const NewsNotifyRecord*>(lParam);
        if (BuildFilter(filter, categories)
            && m_pList->InsertNew(pNotify, &filter, none, categories, "", "", MAX_HEADLINES) != 0) {
            // A scrolled bar keeps showing the same headlines.
            if (m_nTop > 0 && !m_pList->IsHeadlineAt(m_pList->GetCount() - 1, pNotify))
                m_nTop = std::min(m_nTop + 1, std::max(0, m_pList->GetCount() - GetVisibleRowCount()));
            Invalidate();
        }
        break;
    }
    default:
        break;
    }
    return 0;
}

LRESULT CNewsBarWnd::OnRefresh(WPARAM, LPARAM)
{
    ReloadList();
    return 0;
}

LRESULT CNewsBarWnd::OnColorSetChange(WPARAM, LPARAM)
{
    Invalidate();
    return 0;
}

void CNewsBarWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    CWnd::OnLButtonDown(nFlags, point);
    const int nIndex = MakePainter().HitTest(point.y);
    CMainFrame* pFrame = GetMainFrameOf(this);
    CNewsMessageBar* pBar = pFrame != NULL ? pFrame->GetNewsPopup() : NULL;
    if (nIndex >= 0 && pBar != NULL && pBar->ShowNews(m_pList, nIndex))
        pFrame->ShowBar(pBar, TRUE);
}

void CNewsBarWnd::OnMouseMove(UINT nFlags, CPoint point)
{
    CWnd::OnMouseMove(nFlags, point);
    const int nIndex = MakePainter().HitTest(point.y);
    if (nIndex == m_nHover)
        return;
    m_nHover = nIndex;
    Invalidate();
}

BOOL CNewsBarWnd::OnMouseWheel(UINT, short zDelta, CPoint)
{
    ScrollTo(m_nTop - zDelta / 120);
    return TRUE;
}
