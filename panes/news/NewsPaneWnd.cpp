#include "panes/news/NewsPaneWnd.h"

#include "app/muApp.h"
#include "app/util/ModalGuard.h"
#include "frame/MainFrame.h"
#include "html/NewsMessageBar.h"
#include "modesettings/NewsModeSheet.h"
#include "panes/news/NewsFilter.h"
#include "panes/news/NewsList.h"
#include "panes/news/NewsModeData.h"
#include "panes/news/NewsProviderList.h"
#include "panes/news/NewsRowPainter.h"
#include "quotedata/StockMgr.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CNewsPaneWnd, CPaneWnd)

namespace {

const COLORREF kDefaultBack = RGB(0, 0, 0);
const COLORREF kDefaultText = RGB(192, 192, 192);
const UINT kCmdSettings = 6115;

} // namespace

BEGIN_MESSAGE_MAP(CNewsPaneWnd, CPaneWnd)
    ON_MESSAGE(WM_ZUL_QUOTEDATA, OnZNDataNotify)
    ON_MESSAGE(WM_MU_REFRESH, OnRefresh)
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSEWHEEL()
    ON_WM_KEYDOWN()
    ON_COMMAND(kCmdSettings, OnSettings)
END_MESSAGE_MAP()

CNewsPaneWnd::CNewsPaneWnd() = default;

CNewsPaneWnd::~CNewsPaneWnd()
{
    if (m_pList != NULL)
        m_pList->Release();
}

CNewsModeData* CNewsPaneWnd::GetNewsModeData()
{
    return dynamic_cast<CNewsModeData*>(GetModeData(CNewsModeData::MODE));
}

void CNewsPaneWnd::InitialUpdate()
{
    ReloadList();
    CPaneWnd::InitialUpdate();
}

void CNewsPaneWnd::ApplyModeData(CModeData* pData)
{
    CNewsModeData* pOwn = GetNewsModeData();
    if (pOwn != NULL && pData != NULL && pData != pOwn)
        pOwn->CopyFrom(pData);
    ReloadList();
    Invalidate();
}

BOOL CNewsPaneWnd::BuildFilter(CNewsProviderList& filter, CStringArray& categories)
{
    CNewsModeData* pData = GetNewsModeData();
    return pData != NULL
        && BuildNewsFilter(filter, pData->m_nFilterProvider, pData->m_nFilterCat, pData->GetProviders(),
            pData->GetCategories(), categories);
}

BOOL CNewsPaneWnd::ReloadList()
{
    CNewsList* pNew = NULL;
    if (g_pStockMgr == NULL || !g_pStockMgr->CreateNewsTitleListObj(&pNew))
        return FALSE;
    CNewsProviderList filter;
    CStringArray categories;
    const CStringArray none;
    if (!BuildFilter(filter, categories) || !pNew->Load(&filter, none, categories, "", "", -1)) {
        pNew->Release();
        return FALSE;
    }
    if (m_pList != NULL)
        m_pList->Release();
    m_pList = pNew;
    m_nTop = 0;
    m_nHover = -1;
    m_nSelected = -1;
    return TRUE;
}

int CNewsPaneWnd::InsertNotified(const void* pNotify)
{
    if (m_pList == NULL || pNotify == NULL)
        return 0;
    CNewsProviderList filter;
    CStringArray categories;
    const CStringArray none;
    if (!BuildFilter(filter, categories))
        return 0;
    const NewsNotifyRecord* pRecord = static_cast<const NewsNotifyRecord*>(pNotify);
    const int nInserted = m_pList->InsertNew(pRecord, &filter, none, categories, "", "", -1);
    if (nInserted == 0)
        return 0;
    int nAt = 0;
    while (nAt < m_pList->GetCount() && !m_pList->IsHeadlineAt(nAt, pRecord))
        ++nAt;
    // A scrolled list keeps the rows it shows.
    if (m_nTop > 0 && nAt < m_nTop)
        ++m_nTop;
    if (m_nSelected >= nAt)
        ++m_nSelected;
    return nInserted;
}

LRESULT CNewsPaneWnd::OnZNDataNotify(WPARAM wParam, LPARAM lParam)
{
    switch (wParam) {
    case 12:
    case 16:
    case 17:
    case 19:
        ReloadList();
        Invalidate();
        break;
    case 18:
        if (InsertNotified(reinterpret_cast<const void*>(lParam)) != 0)
            Invalidate();
        break;
    default:
        break;
    }
    return 0;
}

LRESULT CNewsPaneWnd::OnRefresh(WPARAM, LPARAM)
{
    ReloadList();
    Invalidate();
    return 0;
}

int CNewsPaneWnd::GetRowHeight()
{
    CNewsModeData* pData = GetNewsModeData();
    return CNewsRowPainter::RowHeightOf(this, pData != NULL ? pData->GetFont(0) : NULL);
}

int CNewsPaneWnd::GetVisibleRowCount()
{
    CRect rcClient;
    GetClientRect(rcClient);
    return std::max(0, rcClient.Height() / GetRowHeight());
}

int CNewsPaneWnd::HitTest(CPoint point)
{
    return MakePainter().HitTest(point.y);
}

void CNewsPaneWnd::ScrollTo(int nTop)
{
    const int nCount = m_pList != NULL ? m_pList->GetCount() : 0;
    nTop = std::min(nTop, std::max(0, nCount - GetVisibleRowCount()));
    nTop = std::max(nTop, 0);
    if (nTop == m_nTop)
        return;
    m_nTop = nTop;
    Invalidate();
}

void CNewsPaneWnd::InvalidateRow(int nIndex)
{
    if (nIndex < m_nTop)
        return;
    const int nHeight = GetRowHeight();
    CRect rcClient;
    GetClientRect(rcClient);
    InvalidateRect(CRect(0, (nIndex - m_nTop) * nHeight, rcClient.right, (nIndex - m_nTop + 1) * nHeight));
}

CNewsRowPainter CNewsPaneWnd::MakePainter()
{
    CNewsRowPainter painter;
    painter.pList = m_pList;
    painter.nTop = m_nTop;
    painter.nHover = m_nHover;
    painter.nSelected = m_nSelected;
    painter.nRowHeight = GetRowHeight();
    painter.crBack = GetPaneColor(20, kDefaultBack);
    painter.crText = GetPaneColor(21, kDefaultText);
    return painter;
}

void CNewsPaneWnd::DrawPane(CDC* pDC)
{
    CRect rcClient;
    GetClientRect(rcClient);
    CNewsModeData* pData = GetNewsModeData();
    CFont* pOld = pDC->SelectObject(pData != NULL ? pData->GetFont(0) : NULL);
    MakePainter().Draw(pDC, rcClient);
    pDC->SelectObject(pOld);
}

void CNewsPaneWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    CWnd::OnLButtonDown(nFlags, point);
    const int nIndex = HitTest(point);
    if (nIndex < 0)
        return;
    const int nOld = m_nSelected;
    m_nSelected = nIndex;
    InvalidateRow(nOld);
    InvalidateRow(nIndex);
    OpenHeadline(nIndex);
}

void CNewsPaneWnd::OnMouseMove(UINT nFlags, CPoint point)
{
    CWnd::OnMouseMove(nFlags, point);
    const int nIndex = HitTest(point);
    if (nIndex == m_nHover)
        return;
    InvalidateRow(m_nHover);
    m_nHover = nIndex;
    InvalidateRow(m_nHover);
}

BOOL CNewsPaneWnd::OnMouseWheel(UINT, short zDelta, CPoint)
{
    ScrollTo(m_nTop - zDelta / 120 * 3);
    return TRUE;
}

void CNewsPaneWnd::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    const int nPage = std::max(1, GetVisibleRowCount());
    switch (nChar) {
    case VK_UP: ScrollTo(m_nTop - 1); break;
    case VK_DOWN: ScrollTo(m_nTop + 1); break;
    case VK_PRIOR: ScrollTo(m_nTop - nPage); break;
    case VK_NEXT: ScrollTo(m_nTop + nPage); break;
    case VK_HOME: ScrollTo(0); break;
    case VK_RETURN:
        if (m_nSelected >= 0)
            OpenHeadline(m_nSelected);
        break;
    default: CWnd::OnKeyDown(nChar, nRepCnt, nFlags); break;
    }
}

void CNewsPaneWnd::OpenHeadline(int nIndex)
{
    CMainFrame* pFrame = GetMainFrameOf(this);
    CNewsMessageBar* pBar = pFrame != NULL ? pFrame->GetNewsPopup() : NULL;
    if (pBar == NULL || m_pList == NULL || m_pList->GetItem(nIndex) == NULL)
        return;
    if (pBar->ShowNews(m_pList, nIndex))
        pFrame->ShowBar(pBar, TRUE);
}

void CNewsPaneWnd::OnSettings()
{
    CNewsModeData* pData = GetNewsModeData();
    if (pData == NULL || IsPageLocked())
        return;
    CModalGuard guard;
    if (!CModalGuard::CanShowModal(this))
        return;
    CNewsModeData copy;
    copy.CopyFrom(pData);
    if (CNewsModeSheet::EditSettings(this, copy))
        ApplyModeData(&copy);
}
