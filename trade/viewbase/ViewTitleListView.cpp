#include "trade/viewbase/ViewTitleListView.h"

#include "outside/muTrade/Order.h"
#include "outside/muTrade/StockMgr2.h"
#include "trade/viewbase/ListHeaderTheme.h"

#include <list>

IMPLEMENT_DYNCREATE(CViewTitleListView, CViewTitleBase)

BEGIN_MESSAGE_MAP(CViewTitleListView, CViewTitleBase)
    ON_WM_SIZE()
    ON_WM_DESTROY()
    ON_NOTIFY(LVN_ITEMCHANGING, VIEWLIST_LIST_ID, OnItemChanging)
END_MESSAGE_MAP()

namespace {
const DWORD kExtendedStyle = 0x421;
const int kHeaderMinWidth = 10;
const char kReferenceChar[] = "國";
}

CViewTitleListView::CViewTitleListView() = default;

CViewTitleListView::CViewTitleListView(UINT nIDTemplate) : CViewTitleBase(nIDTemplate) {}

CViewTitleListView::~CViewTitleListView() = default;

BOOL CViewTitleListView::InitListColumns(const LISTCOLDESC* pDesc, int nCount)
{
    if (m_wndList.m_hWnd == NULL && m_hWnd != NULL && ::GetDlgItem(m_hWnd, VIEWLIST_LIST_ID) != NULL)
        m_wndList.SubclassDlgItem(VIEWLIST_LIST_ID, this);
    if (m_wndList.m_hWnd == NULL)
        return FALSE;
    m_wndList.ModifyStyle(LVS_OWNERDRAWFIXED, LVS_SINGLESEL | LVS_SHOWSELALWAYS);
    m_wndList.SetExtendedStyle(kExtendedStyle);
    CHeaderCtrl* pHeader = m_wndList.GetHeaderCtrl();
    if (m_wndHeader.m_hWnd == NULL && pHeader != nullptr)
        m_wndHeader.SubclassWindow(pHeader->GetSafeHwnd());
    m_wndHeader.SetTheme(new CQuoteHeaderTheme(MUT_HEADER_STYLE_BOLD));
    m_wndHeader.SetMinSize(kHeaderMinWidth);
    for (int i = 0; pDesc != nullptr && i < nCount; ++i) {
        CString strCaption;
        strCaption.LoadString(pDesc[i].nCaptionID);
        m_wndList.InsertColumn(i, strCaption, pDesc[i].nFormat == 1 ? LVCFMT_RIGHT : LVCFMT_LEFT, pDesc[i].nWidth);
    }
    return TRUE;
}

int CViewTitleListView::AddListItem(COrder*)
{
    return 0;
}

BOOL CViewTitleListView::RestoreArrivalOrder()
{
    std::list<COrder*> orders;
    for (int i = 0; m_wndList.m_hWnd != NULL && i < m_wndList.GetItemCount(); ++i) {
        auto* pOrder = reinterpret_cast<COrder*>(m_wndList.GetItemData(i));
        if (pOrder == nullptr)
            continue;
        auto it = orders.begin();
        while (it != orders.end() && (*it)->m_nSequence <= pOrder->m_nSequence)
            ++it;
        orders.insert(it, pOrder);
    }
    if (m_wndList.m_hWnd != NULL)
        m_wndList.DeleteAllItems();
    for (COrder* pOrder : orders)
        AddListItem(pOrder);
    return TRUE;
}

void CViewTitleListView::LayoutList(int cx, int cy)
{
    if (m_wndList.m_hWnd == NULL)
        return;
    if (m_wndHeader.m_hWnd != NULL) {
        CRect rcHeader;
        m_wndHeader.GetWindowRect(&rcHeader);
        m_wndHeader.SetWindowPos(nullptr, 0, 0, cx, rcHeader.Height(), SWP_NOMOVE | SWP_NOZORDER);
    }
    CRect rc;
    m_wndList.GetWindowRect(&rc);
    ScreenToClient(&rc);
    CRect rcClient(0, 0, cx, cy);
    ExcludeFooter(&rcClient);
    m_wndList.MoveWindow(rc.left, rc.top, cx, std::max(0L, static_cast<long>(rcClient.bottom - rc.top)));
}

void CViewTitleListView::SortList(int nColumn, BOOL bAscending)
{
    if (m_wndList.m_hWnd == NULL)
        return;
    m_nSortColumn = nColumn;
    m_bSortAscending = bAscending;
    m_wndList.SetSortImage(nColumn, bAscending);
    if (nColumn == -1)
        RestoreArrivalOrder();
    else
        CXTSortClass(&m_wndList, nColumn).Sort(bAscending, xtSortDecimal);
}

void CViewTitleListView::OnHeaderClick(int nColumn)
{
    if (nColumn != m_nSortColumn)
        SortList(nColumn, m_wndHeader.m_hWnd != NULL ? m_wndHeader.GetAscending() : TRUE);
    else if (m_bSortAscending)
        SortList(nColumn, FALSE);
    else
        SortList(-1, TRUE);
}

BOOL CViewTitleListView::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* pHdr = reinterpret_cast<const NMHDR*>(lParam);
    if (pHdr != nullptr && pHdr->code == HDN_ITEMCLICK && m_wndHeader.m_hWnd != NULL
        && pHdr->hwndFrom == m_wndHeader.m_hWnd)
        OnHeaderClick(reinterpret_cast<const NMHEADER*>(lParam)->iItem);
    return CViewTitleBase::OnNotify(wParam, lParam, pResult);
}

void CViewTitleListView::ClearContent()
{
    for (int i = 0; m_wndList.m_hWnd != NULL && i < m_wndList.GetItemCount(); ++i) {
        auto* pOrder = reinterpret_cast<COrder*>(m_wndList.GetItemData(i));
        if (pOrder == nullptr)
            continue;
        if (m_bPooledKeys)
            StockMgr()->DelPoolStockKey(pOrder->GetSymbol());
        delete pOrder;
    }
    if (m_wndList.m_hWnd == NULL)
        return;
    m_wndList.DeleteAllItems();
    SortList(-1, TRUE);
}

LRESULT CViewTitleListView::PaintBuffered()
{
    return PaintGradient();
}

LRESULT CViewTitleListView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_MEASUREITEM && lParam != 0) {
        CClientDC dc(this);
        CRect rc(0, 0, 0, 0);
        dc.DrawText(kReferenceChar, &rc, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
        reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam)->itemHeight = static_cast<UINT>(rc.Height() * 1.2);
        return TRUE;
    }
    return CViewTitleBase::WindowProc(message, wParam, lParam);
}

void CViewTitleListView::OnSize(UINT nType, int cx, int cy)
{
    CViewTitleBase::OnSize(nType, cx, cy);
    LayoutList(cx, cy);
}

void CViewTitleListView::OnDestroy()
{
    ClearContent();
    CViewTitleBase::OnDestroy();
}

void CViewTitleListView::OnItemChanging(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
}
