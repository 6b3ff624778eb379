#include "trade/viewbase/ViewTitleReport.h"

#include "trade/TradeRequest.h"
#include "base/MainWindow.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/muStock/StockKey.h"
#include "outside/muTrade/StockMgr2.h"
#include "outside/muTrade/TradeColor.h"
#include "outside/muUtil/MuLogMgr.h"
#include "platform/kit.h"
#include "trade/records/StockTradeRec.h"
#include "trade/viewbase/MutReportCol.h"
#include "trade/viewbase/MutRecItemButtonsEx.h"

IMPLEMENT_DYNCREATE(CViewTitleReport, CViewTitleBase)

BEGIN_MESSAGE_MAP(CViewTitleReport, CViewTitleBase)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_DESTROY()
    ON_MESSAGE(MUT_WM_LINKQUERY, OnLinkQuery)
END_MESSAGE_MAP()

namespace {
const UINT kGridBitmap = 74;
const DWORD kGridStyle = 0x50810115;
const int kTwoLegKind = 3;

CStockTradeRec* RecordOf(XTP_NM_REPORTRECORDITEM* pNotify)
{
    if (pNotify == nullptr)
        return nullptr;
    CXTPReportRecord* pRecord = pNotify->pRow != nullptr ? pNotify->pRow->GetRecord() : nullptr;
    if (pRecord == nullptr && pNotify->pItem != nullptr)
        pRecord = pNotify->pItem->GetRecord();
    return dynamic_cast<CStockTradeRec*>(pRecord);
}

CString SymbolOf(CStockKey* pKey)
{
    CString strID;
    pKey->GetID(strID, 0);
    return strID;
}
}

CViewTitleReport::CViewTitleReport() : m_pReport(new CMutReportCtrl) {}

CViewTitleReport::CViewTitleReport(UINT nIDTemplate) : CViewTitleBase(nIDTemplate), m_pReport(new CMutReportCtrl) {}

CViewTitleReport::~CViewTitleReport()
{
    ClearRecords(m_pReport);
    delete m_pReport;
}

int CViewTitleReport::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CViewTitleBase::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!m_pReport->CreateReport(this, VIEWREPORT_GRID_ID, CRect(0, 0, 0, 0), kGridBitmap, kGridStyle))
        return -1;
    return 0;
}

void CViewTitleReport::OnInitialUpdate()
{
    CRect rcClient;
    GetClientRect(&rcClient);
    ExcludeFooter(&rcClient);
    CViewTitleBase::OnInitialUpdate();
    CWnd* pPlaceholder = GetDlgItem(VIEWREPORT_PLACEHOLDER_ID);
    if (pPlaceholder == nullptr || m_pReport->GetSafeHwnd() == nullptr)
        return;
    CRect rc;
    pPlaceholder->GetWindowRect(&rc);
    ScreenToClient(&rc);
    pPlaceholder->DestroyWindow();
    // Down to the footer, not the placeholder's own bottom: a view opened at
    // its size may get no later size to stretch the grid.
    m_pReport->MoveWindow(rc.left, rc.top, rcClient.Width(), std::max(0L, static_cast<long>(rcClient.bottom - rc.top)));
}

void CViewTitleReport::OnSize(UINT nType, int cx, int cy)
{
    CViewTitleBase::OnSize(nType, cx, cy);
    // A minimised or empty view keeps its layout for when it shows again.
    if (m_pReport->GetSafeHwnd() == nullptr || nType == SIZE_MINIMIZED || cx == 0 || cy == 0)
        return;
    CRect rc;
    m_pReport->GetWindowRect(&rc);
    ScreenToClient(&rc);
    CRect rcClient(0, 0, cx, cy);
    ExcludeFooter(&rcClient);
    m_pReport->MoveWindow(rc.left, rc.top, cx, std::max(0L, static_cast<long>(rcClient.bottom - rc.top)));
}

void CViewTitleReport::OnDestroy()
{
    DestroyExportButton();
    if (m_pReport->GetSafeHwnd() != nullptr)
        m_pReport->DestroyWindow();
    CViewTitleBase::OnDestroy();
}

LRESULT CViewTitleReport::PaintBuffered()
{
    return PaintGradient();
}

LRESULT CViewTitleReport::OnLinkQuery(WPARAM wParam, LPARAM lParam)
{
    const auto* pPoint = reinterpret_cast<const POINT*>(lParam);
    CXTPReportRow* pRow = pPoint != nullptr && m_pReport->GetSafeHwnd() != nullptr ? m_pReport->HitTest(*pPoint) : nullptr;
    if (pRow == nullptr)
        return 0;
    return IsLinkCell(static_cast<int>(wParam), pRow->GetIndex()) != 0 ? 1 : 0;
}

int CViewTitleReport::QueryButtonState(int, int, CRowCmdLink*, int)
{
    return -1;
}

int CViewTitleReport::QueryButtonState2(int, int, CRowCmdLink*, int)
{
    return -1;
}

int CViewTitleReport::IsLinkCell(int, int)
{
    return 0;
}

CViewRowData CViewTitleReport::GetRowData(int)
{
    return CViewRowData();
}

void CViewTitleReport::GetRowValue(int, int* pValue)
{
    if (pValue != nullptr)
        *pValue = 0;
}

CViewRowData CViewTitleReport::BuildRowData(COrder*)
{
    return CViewRowData();
}

int CViewTitleReport::GetRowDataIndex(CXTPReportRow*)
{
    return -1;
}

BOOL CViewTitleReport::IsRowChecked(int)
{
    return FALSE;
}

CString CViewTitleReport::GetCellText(int, int)
{
    return " ";
}

int CViewTitleReport::GetExportOption(int)
{
    return 0;
}

BOOL CViewTitleReport::UpdateQuoteColumns(CStockKey*, int)
{
    return TRUE;
}

void CViewTitleReport::OnInitColumn(CMutReportCol*, int) {}

BOOL CViewTitleReport::UpdateDerivativeRow(CStockKey*, CXTPReportRecord*)
{
    return FALSE;
}

void CViewTitleReport::GetColumnStates(std::vector<std::pair<int, BOOL>>&) {}

BOOL CViewTitleReport::RefitView()
{
    return TRUE;
}

CString CViewTitleReport::FormatCell(const COrder&, int, int, int)
{
    return CString();
}

int CViewTitleReport::GetRowNumber(int nRow)
{
    return nRow;
}

void CViewTitleReport::OnTitleResized(int)
{
    LayoutExportButton();
}

BOOL CViewTitleReport::FillOrderAccount(COrder* pOrder)
{
    const TSAccountRecord* pAccount = pOrder != nullptr ? FindAccountByID(pOrder->GetAccount()) : nullptr;
    if (pAccount == nullptr)
        return FALSE;
    pOrder->m_strAccountName = pAccount->GetDisplayName();
    pOrder->m_strAccountText3 = pAccount->m_strKey;
    return TRUE;
}

BOOL CViewTitleReport::ApplyColumnVisibility(const std::vector<std::pair<int, BOOL>>& states)
{
    CXTPReportColumns* pColumns = m_pReport->GetColumns();
    for (const auto& [nItem, bVisible] : states) {
        CXTPReportColumn* pColumn = pColumns != nullptr ? pColumns->Find(nItem) : nullptr;
        if (pColumn == nullptr)
            return FALSE;
        pColumn->SetVisible(bVisible);
    }
    return TRUE;
}

void CViewTitleReport::ApplyDefaultColumnStates()
{
    std::vector<std::pair<int, BOOL>> states;
    GetDefaultColumnStates(states);
    ApplyColumnVisibility(states);
}

void CViewTitleReport::InitAllColumns(CXTPReportControl* pReport)
{
    CXTPReportColumns* pColumns = pReport != nullptr ? pReport->GetColumns() : nullptr;
    for (int i = 0; pColumns != nullptr && i < pColumns->GetCount(); ++i)
        if (auto* pColumn = dynamic_cast<CMutReportCol*>(pColumns->GetAt(i)))
            OnInitColumn(pColumn, i);
}

void CViewTitleReport::FitColumnsToReport(int nShrinkColumn)
{
    if (m_pReport->GetSafeHwnd() != nullptr)
        m_pReport->AdjustColumnWidths(TRUE, std::make_pair(nShrinkColumn, 60));
}

int CViewTitleReport::GetRowDataCount()
{
    return 0;
}

BOOL CViewTitleReport::UpdateRowValues(COrder*, CXTPReportRecord*, CStockKey*)
{
    return TRUE;
}

void CViewTitleReport::ClearContent()
{
    ClearRecords(m_pReport);
}

void CViewTitleReport::ClearRecords(CXTPReportControl* pReport)
{
    if (pReport == nullptr || pReport->GetRecords() == nullptr)
        return;
    m_setSymbols.clear();
    CXTPReportRecords* pRecords = pReport->GetRecords();
    for (int i = 0; i < pRecords->GetCount(); ++i) {
        auto* pRecord = dynamic_cast<CStockTradeRec*>(pRecords->GetAt(i));
        COrder* pOrder = pRecord != nullptr ? pRecord->GetOrder() : nullptr;
        if (pOrder == nullptr)
            continue;
        if (m_bPooledKeys) {
            StockMgr()->DelPoolStockKey(pOrder->GetSymbol());
            if ((pOrder->m_nDeal == kTwoLegKind || pOrder->m_nDeal == 6) && !pOrder->GetSymbol2().IsEmpty())
                StockMgr()->DelPoolStockKey(pOrder->GetSymbol2());
        }
        pRecord->SetOrder(nullptr);
        delete pOrder;
    }
    pRecords->RemoveAll();
    if (pReport->GetColumns() != nullptr)
        pReport->GetColumns()->GetSortOrder()->Clear();
    if (pReport->GetSafeHwnd() != nullptr)
        pReport->Populate();
}

BOOL CViewTitleReport::OnQuoteSymbol(LPCTSTR lpszSymbol, int nPriceColumn)
{
    if (m_pReport->GetSafeHwnd() == nullptr || lpszSymbol == nullptr || *lpszSymbol == '\0' || nPriceColumn < 0)
        return FALSE;
    CStockKey* pKey = StockMgr()->GetPoolStockKey(lpszSymbol);
    if (pKey == nullptr)
        return FALSE;
    pKey->UpdateQuote();
    const CString strKeyID = SymbolOf(pKey);
    BOOL bRedrawAll = FALSE;
    std::vector<CXTPReportRecord*> changed;
    CXTPReportRecords* pRecords = m_pReport->GetRecords();
    const BOOL bVirtual = m_pReport->IsVirtualMode();
    for (int i = 0; i < pRecords->GetCount(); ++i) {
        auto* pRecord = dynamic_cast<CStockTradeRec*>(pRecords->GetAt(i));
        if (pRecord == nullptr)
            continue;
        if (bVirtual) {
            bRedrawAll |= UpdateQuoteColumns(pKey, i);
            continue;
        }
        COrder* pOrder = pRecord->GetOrder();
        if (pOrder == nullptr)
            continue;
        BOOL bRowChanged = FALSE;
        if (pOrder->m_nDeal == kTwoLegKind || pOrder->m_nDeal == 6) {
            bRowChanged = UpdateDerivativeRow(pKey, pRecord);
        } else if (pOrder->GetSymbol() == strKeyID) {
            CString strPrice;
            const double dPrice = CStockMgr2::GetPriceNow(pKey, &strPrice, "");
            pOrder->m_dPrice2 = dPrice;
            if (auto* pNumber = dynamic_cast<CXTPReportRecordItemNumber*>(pRecord->GetItem(nPriceColumn))) {
                pNumber->SetValue(dPrice);
                pNumber->SetCaption(strPrice);
            }
            bRowChanged = TRUE;
        }
        if (UpdateRowValues(pOrder, pRecord, pKey) || bRowChanged)
            changed.push_back(pRecord);
    }
    if (bRedrawAll || (!changed.empty() && changed.size() == static_cast<size_t>(pRecords->GetCount())))
        m_pReport->RedrawControl();
    else
        RepaintRecords(changed);
    return bRedrawAll || !changed.empty();
}

// A quote touches few rows of a long grid: repainting only theirs keeps the
// quote stream from repainting the whole page each time.
void CViewTitleReport::RepaintRecords(const std::vector<CXTPReportRecord*>& records)
{
    if (records.empty() || m_pReport->IsUpdateLocked())
        return;
    CXTPReportRows* pRows = m_pReport->GetRows();
    for (CXTPReportRecord* pRecord : records) {
        CXTPReportRow* pRow = pRows != nullptr ? pRows->Find(pRecord) : nullptr;
        if (pRow == nullptr)
            continue;
        CRect rc = pRow->GetRect();
        if (!rc.IsRectEmpty())
            m_pReport->InvalidateRect(&rc, FALSE);
    }
}

BOOL CViewTitleReport::AddPoolStockKey(const CString& strSymbol, int nKind)
{
    return StockMgr()->AddPoolStockKey(strSymbol, nKind);
}

void CViewTitleReport::SubscribeSymbols(CString strList, int nKind, int nPriceColumn)
{
    if (strList.IsEmpty())
        return;
    ZNHANDLE hQuote = ZNAddQuote(strList, 1, 1);
    int nStart = 0;
    for (CString strSymbol = strList.Tokenize(",", nStart); nStart >= 0; strSymbol = strList.Tokenize(",", nStart)) {
        AddPoolStockKey(strSymbol, nKind);
        OnQuoteSymbol(strSymbol, nPriceColumn);
    }
    ZNRemoveQuote(hQuote, 1, 1);
}

BOOL CViewTitleReport::RememberSymbol(LPCTSTR lpszSymbol)
{
    return lpszSymbol != nullptr && m_setSymbols.insert(lpszSymbol).second;
}

BOOL CViewTitleReport::HasSymbol(LPCTSTR lpszSymbol) const
{
    return lpszSymbol != nullptr && m_setSymbols.count(lpszSymbol) != 0;
}

void CViewTitleReport::RenumberRows(int nColumn)
{
    CXTPReportRows* pRows = m_pReport->GetRows();
    int nNumber = 0;
    for (int i = 0; pRows != nullptr && i < pRows->GetCount(); ++i) {
        CXTPReportRow* pRow = pRows->GetAt(i);
        if (pRow->GetTreeDepth() != 0 || pRow->GetRecord() == nullptr)
            continue;
        auto* pNumber = dynamic_cast<CXTPReportRecordItemNumber*>(pRow->GetRecord()->GetItem(nColumn));
        if (pNumber == nullptr)
            continue;
        ++nNumber;
        CString strNumber;
        strNumber.Format("%d", nNumber);
        pNumber->SetValue(nNumber);
        pNumber->SetCaption(strNumber);
    }
}

CRowCmdLink* CViewTitleReport::HitTestEntries(
    XTP_NM_REPORTRECORDITEM* pNotify, CRowCmdLinkArray* pLinks, int nArg, BOOL bPressed, BOOL bHover, BOOL bSecond)
{
    if (pNotify == nullptr || pLinks == nullptr || pNotify->pColumn == nullptr)
        return nullptr;
    CRowCmdLink* pHit = nullptr;
    const int nItemIndex = pNotify->pColumn->GetItemIndex();
    for (int i = 0; i < pLinks->GetSize(); ++i) {
        CRowCmdLink* pEntry = pLinks->GetLink(i);
        const int nState = bSecond ? QueryButtonState2(nItemIndex, i, pEntry, nArg)
                                   : QueryButtonState(nItemIndex, i, pEntry, nArg);
        pEntry->m_bFramed = bHover && !bPressed && nState == 1;
        if (pEntry->m_rcHit.left <= pNotify->pt.x && pNotify->pt.x <= pEntry->m_rcHit.right)
            pHit = pEntry;
    }
    if (pHit != nullptr)
        pNotify->pt = {static_cast<LONG>(pHit->m_nCmdID), 0};
    return pHit;
}

CRowCmdLink* CViewTitleReport::HitTestButtonEntry(XTP_NM_REPORTRECORDITEM* pNotify, int nArg, BOOL bPressed, BOOL bHover)
{
    auto* pCell = pNotify != nullptr ? dynamic_cast<CMutRecItemButtons*>(pNotify->pItem) : nullptr;
    if (pCell == nullptr || dynamic_cast<CMutRecItemButtonsEx*>(pCell) != nullptr)
        return nullptr;
    return HitTestEntries(pNotify, pCell->GetLinks(), nArg, bPressed, bHover, FALSE);
}

CRowCmdLink* CViewTitleReport::HitTestButtonEntry2(XTP_NM_REPORTRECORDITEM* pNotify, int nArg, BOOL bPressed, BOOL bHover)
{
    auto* pCell = pNotify != nullptr ? dynamic_cast<CMutRecItemButtonsEx*>(pNotify->pItem) : nullptr;
    return pCell != nullptr ? HitTestEntries(pNotify, pCell->GetLinks(), nArg, bPressed, bHover, TRUE) : nullptr;
}

CRowCmdLink* CViewTitleReport::HitRowButton(XTP_NM_REPORTRECORDITEM* pNotify, CRowCmdLinkArray* pLinks, int nArg)
{
    CRowCmdLink* pHit = HitTestEntries(pNotify, pLinks, nArg, FALSE, TRUE, FALSE);
    return pHit != nullptr && pHit->m_bFramed ? pHit : nullptr;
}

void CViewTitleReport::CollectCheckedOrders(CXTPReportControl* pReport, CViewOrderSet& set, int nCheckColumn)
{
    CXTPReportRecords* pRecords = pReport != nullptr ? pReport->GetRecords() : nullptr;
    for (int i = 0; pRecords != nullptr && i < pRecords->GetCount(); ++i) {
        auto* pRecord = dynamic_cast<CStockTradeRec*>(pRecords->GetAt(i));
        CXTPReportRecordItem* pItem = pRecord != nullptr ? pRecord->GetItem(nCheckColumn) : nullptr;
        if (pItem == nullptr || pRecord->GetOrder() == nullptr || !pItem->IsChecked())
            continue;
        set.orders.push_back(*pRecord->GetOrder());
        set.orders.back().m_pGridRecord = pRecord;
    }
}

void CViewTitleReport::CollectCheckedRowData(CXTPReportControl* pReport, CViewOrderSet& set, int)
{
    CXTPReportRows* pRows = pReport != nullptr ? pReport->GetRows() : nullptr;
    for (int i = 0; pRows != nullptr && i < pRows->GetCount(); ++i) {
        if (!IsRowChecked(i))
            continue;
        CViewRowData data = GetRowData(i);
        if (COrder* pOrder = std::get_if<COrder>(&data)) {
            set.orders.push_back(*pOrder);
            set.orders.back().m_nGridRow = i;
        }
    }
}

AUTH_OPTION CViewTitleReport::GetAuthOption(UINT nActionID)
{
    switch (nActionID) {
    case 6901:
        return 1;
    case 6902:
        return 2;
    case 6903:
        return 13;
    case 6906:
        return 5;
    case 6909:
        return 3;
    default:
        return 0;
    }
}

CViewActionKey CViewTitleReport::GetCommandActionKey()
{
    return {0, FALSE};
}

CViewActionKey CViewTitleReport::GetNotifyActionKey(XTP_NM_REPORTRECORDITEM* pNotify)
{
    const int nID = pNotify != nullptr ? pNotify->pt.x : 0;
    return {nID, (nID >= 6901 && nID <= 6909) || nID == 6914 || nID == 6952};
}

int CViewTitleReport::ConfirmAction(int, CViewOrderSet&)
{
    return 0;
}

CViewBuildResult CViewTitleReport::BuildOrders(int, CViewOrderSet&)
{
    CViewBuildResult result;
    result.nCode = VIEWACTION_NOT_BUILT;
    return result;
}

std::pair<int, int> CViewTitleReport::SendOrder(int nActionID, const CViewBuildResult& built)
{
    CPtrArray orders;
    if (!CopyOrdersFromVector(built.orders, orders))
        return {0, 0};
    int nOut = 0;
    const BOOL bSent = DealMgr()->SendOrder(orders, GetAuthOption(static_cast<UINT>(nActionID)), &nOut, GetMainFrameWndOf(this));
    for (INT_PTR i = 0; i < orders.GetSize(); ++i)
        delete static_cast<COrder*>(orders[i]);
    return {bSent, nOut};
}

int CViewTitleReport::AfterSend(int, const CViewBuildResult&, std::pair<int, int>)
{
    return 2;
}

int CViewTitleReport::RunPipeline(CViewActionKey key, CViewOrderSet& set)
{
    if (!set.bValid)
        return VIEWACTION_NOTHING_SELECTED;
    if (!key.bOrderAction)
        return VIEWACTION_NOT_AN_ORDER;
    const int nConfirm = ConfirmAction(key.nActionID, set);
    if (nConfirm != VIEWACTION_CONFIRMED)
        return nConfirm;
    const CViewBuildResult built = BuildOrders(key.nActionID, set);
    if (built.nCode != VIEWACTION_BUILT)
        return built.nCode;
    return AfterSend(key.nActionID, built, SendOrder(key.nActionID, built));
}

int CViewTitleReport::RunNotifyAction(XTP_NM_REPORTRECORDITEM* pNotify)
{
    const CViewActionKey key = GetNotifyActionKey(pNotify);
    CViewOrderSet set;
    if (m_pReport->IsVirtualMode()) {
        const int nRow = pNotify != nullptr && pNotify->pRow != nullptr ? pNotify->pRow->GetIndex() : -1;
        CViewRowData data = GetRowData(nRow);
        if (COrder* pOrder = std::get_if<COrder>(&data)) {
            set.orders.push_back(*pOrder);
            set.orders.back().m_nGridRow = nRow;
        }
    } else if (CStockTradeRec* pRecord = RecordOf(pNotify)) {
        if (pRecord->GetOrder() != nullptr) {
            set.orders.push_back(*pRecord->GetOrder());
            set.orders.back().m_pGridRecord = pRecord;
        }
    }
    set.bValid = !set.orders.empty();
    const CString strName = GetTradeKindName(key.nActionID);
    CMuLogMgr::WriteProcStart(strName);
    const int nResult = RunPipeline(key, set);
    CMuLogMgr::WriteProcEnd(strName);
    return nResult;
}

int CViewTitleReport::RunCommandAction(int nCheckColumn)
{
    const CViewActionKey key = GetCommandActionKey();
    CViewOrderSet set;
    if (m_pReport->IsVirtualMode())
        CollectCheckedRowData(m_pReport, set, nCheckColumn);
    else
        CollectCheckedOrders(m_pReport, set, nCheckColumn);
    set.bValid = true;
    const CString strName = GetTradeKindName(key.nActionID);
    CMuLogMgr::WriteProcStart(strName);
    const int nResult = RunPipeline(key, set);
    CMuLogMgr::WriteProcEnd(strName);
    return nResult;
}
