/*
 * Holds one answer for a securities account and shows it again under changing filters. The query
 * button leads through the date check to Query, and SendListRequest notes the account once the
 * request is out. A later change of account or trade type only calls RebuildRows, where the
 * derived list can test the held answer with IsRequestedAccountShown and PassesTradeType. Saving
 * and restoring add the dates, the trade type and the requested account to what the base class
 * keeps.
 */
#include "trade/queryviews/StockHistoryListView.h"

#include "outside/muStock/StockKey.h"
#include "outside/muSymbol/MUSymbolListMgr.h"
#include "outside/muSymbol/SymbolTableMgr.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/StockMgr2.h"
#include "outside/muUtil/StrUtil.h"
#include "base/AppContext.h"
#include "outside/muTrade/DealMgr.h"
#include "trade/ViewStateStore.h"
#include "trade/editions/ViewNotices.h"
#include "trade/queryviews/StockTradeTypes.h"
#include "trade/viewbase/MutReportCtrl.h"
#include "trade/viewbase/MarketClock.h"

#include <utility>

IMPLEMENT_DYNAMIC(CStockHistoryListView, CQueryListView)

namespace {
const UINT kNoData = 35087;
}

BEGIN_MESSAGE_MAP(CStockHistoryListView, CQueryListView)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CStockHistoryListView::CStockHistoryListView(
    UINT nIDTemplate, UINT nTitle, const COLUMNDESC* pColumns, int nColumns, int nSymbolColumn)
    : CQueryListView(nIDTemplate), m_nTitle(nTitle), m_pColumns(pColumns), m_nColumns(nColumns),
      m_nSymbolColumn(nSymbolColumn)
{
    // A span of past days is asked for by the user only.
    m_bAutoQuery = false;
}

int CStockHistoryListView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // The base comes first because the grid is used right after it. A derived list has to set
    // m_bExport before this point, normally in its constructor, for the export button to follow
    // it.
    if (CQueryListView::OnCreate(lpCreateStruct) == -1)
        return -1;
    ClearContent();
    InitReportColumns(m_pReport, m_pColumns, m_nColumns);
    InitAllColumns(m_pReport);
    m_pReport->Populate();
    if (m_bExport)
        CreateExportButton();
    return 0;
}

void CStockHistoryListView::OnDestroy()
{
    // Dropped while the window still exists and the derived part is intact; from this class's
    // destructor the virtual call could no longer reach the derived DropAnswer.
    DropAnswer();
    CQueryListView::OnDestroy();
}

void CStockHistoryListView::OnInitialUpdate()
{
    CViewTitleReport::OnInitialUpdate();
    // The handle test keeps a second initial update from subclassing the control twice, and the
    // GetDlgItem test lets a form go without it. The date pickers and the trade type combo are
    // bound the same way.
    if (m_wndSummary.m_hWnd == NULL && ::GetDlgItem(m_hWnd, STOCKHISTORY_SUMMARY_ID) != NULL) {
        m_wndSummary.SubclassDlgItem(STOCKHISTORY_SUMMARY_ID, this);
        InitSummaryList();
    }
    DropAnswer();
    for (auto [pPicker, nID] : { std::pair(&m_start, VIEWTITLE_START_DATE_ID), std::pair(&m_end, VIEWTITLE_END_DATE_ID) })
        if (pPicker->m_hWnd == NULL && ::GetDlgItem(m_hWnd, nID) != NULL)
            pPicker->SubclassDlgItem(nID, this);
    if (CWnd* pSymbol = GetDlgItem(STOCKHISTORY_SYMBOL_ID))
        pSymbol->SetWindowText("");
    if (m_bTradeTypes && m_cbTradeType.m_hWnd == NULL && ::GetDlgItem(m_hWnd, STOCK_TRADETYPE_COMBO_ID) != NULL)
        m_cbTradeType.SubclassDlgItem(STOCK_TRADETYPE_COMBO_ID, this);
    // The combo needs its entries before RestoreResultCache can select a kept trade type by its
    // item data.
    FillStockTradeTypeCombo(m_cbTradeType, GetOwner());
    PlaceExportButton();
    ApplyDefaultColumnStates();
    RestoreQueryState();
    RefitView();
    // The grid fills the page, which may have its size already; an empty
    // summary list takes no room until an answer fills it.
    UpdateLayout();
}

void CStockHistoryListView::SetTradeType(int nTradeType)
{
    CViewTitleReport::SetTradeType(nTradeType);
    // Loaded after the base call, so whatever title the base sets for the trade type is replaced.
    m_strTitle = CStrUtil::LoadResourceString(m_nTitle);
}

BOOL CStockHistoryListView::RefitView()
{
    FitColumnsToReport(m_nSymbolColumn);
    return TRUE;
}

BOOL CStockHistoryListView::AcceptAccount(const TSAccountRecord* pAccount)
{
    return IsSecuritiesAccount(pAccount);
}

void CStockHistoryListView::SetDatesToday()
{
    SYSTEMTIME today {};
    // The market's day is read once and used for both ends, so the span is exactly one day.
    MarketToday().GetAsSystemTime(today);
    SetQueryDate(TRUE, &today);
    SetQueryDate(FALSE, &today);
}

void CStockHistoryListView::OnTradeConnChanged(LPCTSTR pszTSID, BOOL bConnected)
{
    CQueryListView::OnTradeConnChanged(pszTSID, bConnected);
    // Only a lost connection drops the answer and resets the dates; the column states are applied
    // on either change.
    if (!bConnected) {
        DropAnswer();
        SetDatesToday();
    }
    ApplyDefaultColumnStates();
}

void CStockHistoryListView::KeepRequestedAccount()
{
    const TSAccountRecord* pAccount = GetCurAccountData();
    // Without a selected account record the id becomes empty, and IsRequestedAccountShown then
    // stays FALSE.
    m_strRequestedAccount = pAccount != nullptr ? pAccount->m_strID : CString();
}

BOOL CStockHistoryListView::IsRequestedAccountShown() const
{
    const TSAccountRecord* pAccount = GetCurAccountData();
    // If the answer was asked for account A, choosing B makes this FALSE and going back to A makes
    // it TRUE again, with no new request.
    return pAccount != nullptr && !m_strRequestedAccount.IsEmpty() && pAccount->m_strID == m_strRequestedAccount;
}

BOOL CStockHistoryListView::PassesTradeType(int nTradeType) const
{
    return PassesStockTradeType(m_cbTradeType, nTradeType);
}

void CStockHistoryListView::ShowVirtualRows(CXTPReportRecord* pTemplate, int nRows)
{
    if (m_pReport == nullptr || m_pReport->GetSafeHwnd() == NULL) {
        // This function takes over pTemplate in both cases: without a grid window it is deleted
        // here, otherwise it goes to the grid. The caller must pass a row made with new and not
        // free it.
        delete pTemplate;
        return;
    }
    m_pReport->SetVirtualMode(pTemplate, nRows);
    m_pReport->Populate();
    RefitView();
}

CString CStockHistoryListView::GetSymbolText() const
{
    CString strSymbol;
    if (CWnd* pSymbol = GetDlgItem(STOCKHISTORY_SYMBOL_ID))
        pSymbol->GetWindowText(strSymbol);
    strSymbol.Trim();
    return strSymbol;
}

BOOL CStockHistoryListView::SaveResultCache(ITSResult* pResult)
{
    if (!CQueryListView::SaveResultCache(pResult))
        return FALSE;
    CViewState* pState = FindViewState(GetRuntimeClass()->m_lpszClassName, FALSE);
    if (pState == nullptr)
        return FALSE;
    pState->m_tmStart = GetQuerySystemTime(TRUE);
    pState->m_tmEnd = GetQuerySystemTime(FALSE);
    // A combo that is not bound or has no selection is kept as kNoFilter, which makes the restore
    // leave the combo alone.
    const int nType = m_cbTradeType.m_hWnd != NULL ? m_cbTradeType.GetCurSel() : CB_ERR;
    pState->m_nFilter = nType != CB_ERR ? static_cast<int>(m_cbTradeType.GetItemData(nType)) : CViewState::kNoFilter;
    return TRUE;
}

BOOL CStockHistoryListView::RestoreResultCache()
{
    const CViewState* pState = FindViewState(GetRuntimeClass()->m_lpszClassName, TRUE);
    if (pState == nullptr || pState->m_strData.IsEmpty())
        return TRUE;
    // The dates, trade type and requested account are put back before the base dispatches the
    // answer, because the rows are filtered against them as they are built.
    SetQueryDate(TRUE, &pState->m_tmStart);
    SetQueryDate(FALSE, &pState->m_tmEnd);
    if (pState->m_nFilter != CViewState::kNoFilter)
        SelectComboData(m_cbTradeType, pState->m_nFilter);
    m_strRequestedAccount = pState->m_strAccount;
    return CQueryListView::RestoreResultCache();
}

CString CStockHistoryListView::GetCellText(int nRow, int nColumn)
{
    COrder order;
    // A row that cannot be read gives a single space, not an empty text.
    if (!GetRowOrder(nRow, order))
        return " ";
    const CString strText = FormatCell(order, nColumn, nRow, 0);
    return IsQuantityColumn(nColumn) && strText == "--" ? CString("0") : strText;
}

BOOL CStockHistoryListView::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT nID = LOWORD(wParam);
    if (HIWORD(wParam) == BN_CLICKED && nID == VIEWTITLE_QUERY_ID) {
        // A list without a span of days has none to check.
        const BOOL bSpan = GetDlgItem(VIEWTITLE_START_DATE_ID) != nullptr && GetDlgItem(VIEWTITLE_END_DATE_ID) != nullptr;
        // The user flag is set only once the span passes. A refused span still counts as handled,
        // so the click does not reach the base class, which would query without the check.
        if (!bSpan || ValidateQueryDateRange(TRUE, TRUE)) {
            SetUserQuery(TRUE);
            Query();
        }
        return TRUE;
    }
    if (HIWORD(wParam) == CBN_SELCHANGE && nID == VIEWTITLE_COMBO_ID) {
        // Handled here and not passed on, so the base's OnAccountSelected, which posts a new
        // query, does not run for this combo.
        OnAccountChange();
        RebuildRows();
        return TRUE;
    }
    if (HIWORD(wParam) == CBN_SELCHANGE && nID == STOCK_TRADETYPE_COMBO_ID) {
        RebuildRows();
        return TRUE;
    }
    return CQueryListView::OnCommand(wParam, lParam);
}

BOOL CStockHistoryListView::SendListRequest(const std::function<int(ITSObject*, ITSRequest**)>& make)
{
    CTSPtr<ITSObject> object = DealMgr()->GetTSObject();
    CTSPtr<ITSRequest> request;
    // The tests run in order: no service object, a make that returns 0 or a failed send each end
    // it. The requested account is then left unchanged and still belongs to the held answer.
    if (!object || make(object.Get(), &request) == 0 || !SendForAccounts(object.Get(), request))
        return FALSE;
    KeepRequestedAccount();
    return TRUE;
}

void CStockHistoryListView::ShowNoDataMessage(int nCount)
{
    // An answer restored from the cache comes with the user flag cleared, so an empty one brings
    // up no message.
    if (nCount == 0 && IsUserQuery())
        ShowMessageID(this, kNoData, MB_ICONINFORMATION);
}

BOOL CStockHistoryListView::UpdateLayout()
{
    const BOOL bList = m_wndSummary.m_hWnd != NULL;
    // Filled before the layout, since the item count decides below whether the summary gets any
    // room.
    if (bList)
        FillSummaryList();
    CRect rc;
    GetClientRect(&rc);
    ExcludeFooter(&rc);
    // Without a grid window or any client area left above the footer there is nothing to place
    // yet; a later call does the layout.
    if (m_pReport->GetSafeHwnd() == NULL || rc.IsRectEmpty())
        return TRUE;
    const BOOL bSummary = bList && m_wndSummary.GetItemCount() > 0;
    if (bList && !bSummary)
        m_wndSummary.ShowWindow(SW_HIDE);
    RecalcLayout(&rc, m_pReport, bSummary ? &m_wndSummary : nullptr, GetListWidth(0), nullptr);
    return TRUE;
}

void CStockHistoryListView::OnSize(UINT nType, int cx, int cy)
{
    CQueryListView::OnSize(nType, cx, cy);
    // Only a list with a bound summary is laid out again here; minimizing or a zero size is
    // ignored.
    if (m_wndSummary.m_hWnd != NULL && nType != SIZE_MINIMIZED && cx > 0 && cy > 0)
        UpdateLayout();
}

LRESULT CStockHistoryListView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Windows sends the owner-draw messages to the list's parent, so they arrive here. One that
    // HandleOwnerDrawnList does not take goes on to the handling below.
    if ((message == WM_DRAWITEM || message == WM_MEASUREITEM) && m_wndSummary.m_hWnd != NULL
        && HandleOwnerDrawnList(message, wParam, lParam, STOCKHISTORY_SUMMARY_ID, &m_wndSummary))
        return TRUE;
    // The constructor turns m_bAutoQuery off, so unless a derived list turns it on, this notice
    // goes to the base class. Where it is on, the first callback queries again and the second does
    // nothing.
    if (message == VIEWTITLE_WM_ACCOUNT_CHANGED && m_bAutoQuery) {
        const AccountViewNotices notices {m_nDataKind, [this] { Query(); }, [](LPCTSTR) {}};
        LRESULT lResult = 0;
        HandleAccountViewNotice(this, notices, message, wParam, lParam, lResult);
        return lResult;
    }
    return CQueryListView::WindowProc(message, wParam, lParam);
}

int CStockHistoryListView::SymbolDecimals(const CString& strSymbol, CStockKey* pKey)
{
    // A key settles the answer without a table lookup. Otherwise a missing symbol list, a missing
    // table and an unknown symbol all give -1, so callers must test for it before formatting a
    // price.
    if (pKey != nullptr)
        return pKey->GetDecimals();
    CMUSymbolListMgr* pLists = StockMgr()->GetSymbolListMgr();
    CSymbolTableMgr* pTable = pLists != nullptr ? pLists->GetSymbolTableMgr() : nullptr;
    int nDecimals = -1;
    if (pTable == nullptr || !pTable->LookUpSymbolGetInt(MU_LOOKUP_PRICESCALE, strSymbol, "", nDecimals))
        return -1;
    return nDecimals;
}
