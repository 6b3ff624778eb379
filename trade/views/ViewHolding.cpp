#include "trade/views/ViewHolding.h"

#include "base/AppContext.h"
#include "base/MainWindow.h"
#include "outside/muStock/StockKey.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/OrderUtil.h"
#include "outside/muTrade/StockHoldingImport.h"
#include "outside/muTrade/StockMgr2.h"
#include "outside/muTrade/muTradeConstants.h"
#include "outside/muUtil/StrUtil.h"
#include "platform/kit.h"
#include "trade/editions/HoldingQuery.h"
#include "trade/records/StockHoldingDealRec.h"
#include "trade/records/StockHoldingRec.h"
#include "trade/viewbase/MutRecItemButtons.h"
#include "trade/viewbase/ColumnFit.h"
#include "trade/viewbase/MutRecItemComboSpin.h"
#include "trade/viewbase/MutReportCol.h"
#include "trade/viewbase/ViewOrderUtil.h"
#include "trade/views/ViewTrade.h"
#include "trade/workspace/MutView.h"

#include <cmath>
#include <cstdlib>
#include <memory>

IMPLEMENT_DYNCREATE(CViewHolding, CViewTitleReport)

BEGIN_MESSAGE_MAP(CViewHolding, CViewTitleReport)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

const UINT kTitle = 37301;
const UINT kTotalLabel = 37539;
const UINT kNoPrice = 37452;
const UINT kNothingChecked = 37462;
const UINT kNoResult = 37490;
const int kGroupDocBase = 500;
const int kHongKongMarket = 4;
const int kOddLotTradeType = 1;
// The order's status flags the trade manager sets.
const DWORD kQueryAgainFlag = 0x1;
const DWORD kPreOrderFlag = 0x2;
const DWORD kSendingFlag = 0x80;

#define HCOL(n, caption, width, sortable, align) \
    { RUNTIME_CLASS(CMutReportCol), n, caption, width, -1, sortable, align, false, true, true }

const COLUMNDESC kColumns[] = {
    HCOL(0, 37530, 180, true, DT_LEFT),
    HCOL(1, 37536, 38, false, DT_CENTER),
    HCOL(2, 37537, 64, true, DT_RIGHT),
    HCOL(3, 37531, 46, false, DT_RIGHT),
    HCOL(4, 37532, 46, false, DT_RIGHT),
    HCOL(5, 37533, 46, false, DT_RIGHT),
    HCOL(6, 37534, 46, false, DT_RIGHT),
    HCOL(7, 37535, 46, false, DT_RIGHT),
    HCOL(8, 37531, 46, false, DT_RIGHT),
    HCOL(9, 37532, 46, false, DT_RIGHT),
    HCOL(10, 37533, 46, false, DT_RIGHT),
    HCOL(11, 37534, 46, false, DT_RIGHT),
    HCOL(12, 37535, 46, false, DT_RIGHT),
    HCOL(13, 37531, 46, false, DT_RIGHT),
    HCOL(14, 37532, 46, false, DT_RIGHT),
    HCOL(15, 37533, 46, false, DT_RIGHT),
    HCOL(16, 37534, 46, false, DT_RIGHT),
    HCOL(17, 37535, 46, false, DT_RIGHT),
    HCOL(18, 37538, 92, false, DT_RIGHT),
};

#undef HCOL

const int kSendImage = 4;
// A price cell's options of the day's limits, and the stock key's fields holding them.
const int kLimitUpOption = 1;
const int kLimitDownOption = 2;
const int kLimitUpField = 10;
const int kLimitDownField = 11;
const int kPriceColumn = 7;

COrder* RowOrder(CXTPReportRecord* pRecord)
{
    auto* pRow = dynamic_cast<CStockTradeRec*>(pRecord);
    return pRow != nullptr ? pRow->GetOrder() : nullptr;
}

void SwapOrderType(COrder& order)
{
    if (order.GetOrderType() == 5)
        order.SetOrderType(6);
    else if (order.GetOrderType() == 6)
        order.SetOrderType(5);
}

void SetAccountFields(COrder& order, const TSAccountRecord* pAccount)
{
    if (pAccount == nullptr)
        return;
    order.SetAccount(pAccount->m_strID);
    order.m_strAccountName = pAccount->GetDisplayName();
    order.m_strAccountText3 = pAccount->m_strKey;
}

}

CViewHolding::CViewHolding() : CViewHolding(VIEWHOLDING_TEMPLATE_ID) {}

CViewHolding::CViewHolding(UINT nIDTemplate) : CViewTitleReport(nIDTemplate)
{
    m_bAutoQuery = true;
    m_bPooledKeys = TRUE;
}

CViewHolding::~CViewHolding() = default;

int CViewHolding::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CViewTitleReport::OnCreate(lpCreateStruct) == -1 || !CreateHoldingColumns())
        return -1;
    m_pReport->SetFocus();
    if (m_nQuoteColumn >= 0)
        StockMgr()->AddNotifyWnd(m_hWnd);
    m_strTitle = CStrUtil::LoadResourceString(kTitle);
    return 0;
}

BOOL CViewHolding::CreateHoldingColumns()
{
    return InitReportColumns(m_pReport, kColumns, static_cast<int>(std::size(kColumns)));
}

void CViewHolding::OnInitialUpdate()
{
    if (IsInitialUpdateDone())
        return;
    CViewTitleReport::OnInitialUpdate();
    SetUpTotalList();
    CRect rc;
    GetClientRect(&rc);
    OnSize(SIZE_RESTORED, rc.Width(), rc.Height());
}

void CViewHolding::SetUpTotalList()
{
    if (m_listTotal.m_hWnd == NULL && ::GetDlgItem(m_hWnd, VIEWHOLDING_TOTAL_ID) != NULL)
        m_listTotal.SubclassDlgItem(VIEWHOLDING_TOTAL_ID, this);
    if (m_listTotal.m_hWnd == NULL)
        return;
    m_listTotal.SetExtendedStyle(0x421);
    MakeOwnerDrawn(m_listTotal);
    while (m_listTotal.DeleteColumn(0)) {
    }
    m_listTotal.DeleteAllItems();
    m_listTotal.InsertColumn(0, "", LVCFMT_LEFT, 80);
    m_listTotal.InsertColumn(1, "", LVCFMT_RIGHT, 138);
    m_listTotal.InsertItem(0, CStrUtil::LoadResourceString(kTotalLabel));
    CRect rc;
    m_listTotal.GetWindowRect(&rc);
    ScreenToClient(&rc);
    m_listTotal.MoveWindow(rc.left, rc.top, 65535, rc.Height());
    m_dTotal = 0;
    ShowTotal();
    m_listTotal.ShowWindow(SW_HIDE);
}

void CViewHolding::OnSize(UINT nType, int cx, int cy)
{
    if (m_listTotal.m_hWnd == NULL) {
        CViewTitleReport::OnSize(nType, cx, cy);
        return;
    }
    CView::OnSize(nType, cx, cy);
    if (m_pReport == nullptr || m_pReport->GetSafeHwnd() == NULL || cx <= 0 || cy <= 0)
        return;
    CRect rc;
    m_pReport->GetWindowRect(&rc);
    ScreenToClient(&rc);
    m_pReport->MoveWindow(rc.left, rc.top, cx, cy - rc.top);
}

void CViewHolding::OnDestroy()
{
    if (m_nQuoteColumn >= 0)
        StockMgr()->RemoveNotifyWnd(m_hWnd);
    ClearContent();
    CViewTitleReport::OnDestroy();
}

void CViewHolding::ClearContent()
{
    ClearPendingRows();
    CViewTitleReport::ClearContent();
    m_dTotal = 0;
    ShowTotal();
}

BOOL CViewHolding::OnPageActivate(BOOL)
{
    if (m_pReport != nullptr && m_pReport->GetSafeHwnd() != NULL)
        AutoSizeReportColumns(m_pReport);
    return TRUE;
}

BOOL CViewHolding::RunQuery()
{
    CWnd* pQuery = GetDlgItem(VIEWTITLE_QUERY_ID);
    if (pQuery != nullptr && !pQuery->IsWindowEnabled())
        return FALSE;
    if (pQuery != nullptr)
        pQuery->EnableWindow(FALSE);
    BOOL bDone = FALSE;
    CComboBox* pAccounts = GetAccountCombo();
    CTSPtr<ITSObject> object = DealMgr()->GetTSObject();
    const TSAccountRecord* pAccount = nullptr;
    if (SetAccountIndex(pAccounts != nullptr ? pAccounts->GetCurSel() : -1, TRUE) && object
        && (pAccount = GetCurAccountData()) != nullptr) {
        ZKP_QUERY_INFO2 info { GetActiveTradeDate(0), 1 };
        CTSPtr<ITSRequest> request;
        ZKP_ACCOUNT_INFO account {};
        if (ZKPRequest_QueryHolding(object.Get(), &request, &info) != 0 && request
            && DealMgr()->BuildRequestAccInfo(object.Get(), &account, pAccount->m_strID, pAccount->m_strKey, '\0')
            && request->SetAccountInfo(&account) >= 0) {
            CTSPtr<ITSResult> result;
            CTSPtr<ITSResultHolding> holdings;
            if (DealMgr()->HandleRequest(request.Get(), &result, 1, 1) && result
                && ZKPResult_QueryHolding(result.Get(), &holdings) != 0 && holdings) {
                SetTitleWithTime(result->GetTime());
                ImportHoldings(holdings.Get());
                bDone = TRUE;
            } else {
                ShowFailure(result.Get());
            }
        }
    }
    if (pQuery != nullptr)
        pQuery->EnableWindow(TRUE);
    return bDone;
}

void CViewHolding::ShowFailure(ITSResult* pResult)
{
    CString strText;
    if (pResult == nullptr || pResult->GetResultCode() == 0 || !DealMgr()->XferErrorCode(pResult->GetErrorCode(), strText))
        strText = CStrUtil::LoadResourceString(kNoResult);
    CWnd* pFrame = GetTopLevelParent();
    if (pFrame != nullptr && pFrame->IsWindowEnabled())
        ShowMessageStr(this, strText, MB_ICONHAND);
}

void CViewHolding::ImportHoldings(ITSResultHolding* pHoldings)
{
    const TSAccountRecord* pAccount = GetCurAccountData();
    if (pAccount == nullptr || pHoldings == nullptr)
        return;
    ClearContent();
    for (int i = 0; i < pHoldings->GetCount(); ++i) {
        auto pOrder = std::make_unique<COrder>();
        if (!ImportStockHoldingRec(pOrder.get(), pHoldings->GetRecord(i)))
            continue;
        pOrder->SetAccount(pAccount->m_strID);
        pOrder->m_strAccountText3 = pAccount->m_strKey;
        // What the holding is worth counts the shares held long: whole lots,
        // margin and odd lots.
        pOrder->SetQuantity(pOrder->m_anExt[MUT_HOLD_CASH + MUT_HOLD_CUR] + pOrder->m_anExt[MUT_HOLD_MARGIN + MUT_HOLD_CUR]
            + pOrder->m_anExt[MUT_HOLD_ODD + MUT_HOLD_CUR]);
        if (AddOrderRow(pOrder.get()))
            pOrder.release();
    }
    FlushPendingRows();
    AutoSizeReportColumns(m_pReport);
    m_pReport->Populate();
}

BOOL CViewHolding::AddOrderRow(COrder* pOrder)
{
    if (pOrder == nullptr)
        return FALSE;
    const CString strSymbol = pOrder->GetSymbol();
    AddPoolStockKey(strSymbol, 0);
    if (CStockKey* pKey = StockMgr()->GetPoolStockKey(strSymbol))
        pOrder->SetPrice(CStockMgr2::GetPriceNow(pKey, nullptr, ""));
    m_pReport->AddRecord(new CStockHoldingRec(std::make_unique<COrder>(*pOrder)));
    if (m_nQuoteColumn >= 0)
        OnQuoteSymbol(strSymbol, m_nQuoteColumn);
    if (m_nValueColumn >= 0)
        UpdateHoldingValues();
    delete pOrder;
    return TRUE;
}

void CViewHolding::ClearPendingRows()
{
    m_listPending.clear();
}

void CViewHolding::FlushPendingRows()
{
    for (CXTPReportRecord* pRecord : m_listPending) {
        m_pReport->AddRecord(pRecord);
        if (COrder* pOrder = RowOrder(pRecord); pOrder != nullptr && m_nQuoteColumn >= 0)
            OnQuoteSymbol(pOrder->GetSymbol(), m_nQuoteColumn);
    }
    m_listPending.clear();
}

void CViewHolding::InsertPendingRow(CXTPReportRecord* pRecord)
{
    const COrder* pOrder = RowOrder(pRecord);
    if (pOrder == nullptr)
        return;
    const int nType = pOrder->GetOrderType();
    if (nType == 0 || m_listPending.empty()) {
        m_listPending.push_back(pRecord);
        return;
    }
    for (auto it = m_listPending.begin(); it != m_listPending.end(); ++it) {
        const COrder* pKept = RowOrder(*it);
        if (pKept != nullptr && (pKept->GetOrderType() == 0 || pKept->GetOrderType() > nType)) {
            m_listPending.insert(it, pRecord);
            return;
        }
    }
    m_listPending.push_back(pRecord);
}

BOOL CViewHolding::CreateOrderLineColumns(UINT nHeldCaption, int nButtonWidth, int nVolumeWidth)
{
    const COLUMNDESC columns[] = {
        { RUNTIME_CLASS(CMutRepColCheck), 0, 37570, 36, 0, true, DT_LEFT, true, true, true },
        { RUNTIME_CLASS(CMutReportCol), 1, 37576, nButtonWidth, -1, false, DT_CENTER, false, true, true },
        { RUNTIME_CLASS(CMutReportCol), 2, 37571, 60, -1, true, DT_LEFT, false, true, true },
        { RUNTIME_CLASS(CMutReportCol), 3, 37572, 180, -1, true, DT_LEFT, false, true, true },
        { RUNTIME_CLASS(CMutReportCol), 4, 37577, 64, -1, true, DT_RIGHT, false, true, true },
        { RUNTIME_CLASS(CMutReportCol), 5, nHeldCaption, 110, -1, true, DT_RIGHT, false, true, true },
        { RUNTIME_CLASS(CMutRepColVol), 6, 37574, nVolumeWidth, 10, true, DT_LEFT, true, true, true },
        { RUNTIME_CLASS(CMutRepColPrice), kPriceColumn, 37575, 240, 10, true, DT_LEFT, true, true, true },
    };
    if (!InitReportColumns(m_pReport, columns, static_cast<int>(std::size(columns))))
        return FALSE;
    m_pReport->SetFocus();
    return TRUE;
}

CStockHoldingDealRec* CViewHolding::MakeOrderLine(
    const COrder& holding, int nShares, int nOrderType, char cSide, BOOL bKeepPriceType)
{
    if (nShares <= 0)
        return nullptr;
    auto pOrder = std::make_unique<COrder>(holding);
    pOrder->SetTradeType(GetTradeType());
    pOrder->SetQuantity(nShares);
    pOrder->SetOrderType(nOrderType);
    pOrder->SetSide(cSide);
    if (!bKeepPriceType)
        pOrder->SetPriceType(0);
    AddPoolStockKey(pOrder->GetSymbol(), 0);
    if (CStockKey* pKey = StockMgr()->GetPoolStockKey(pOrder->GetSymbol()))
        pOrder->SetPrice(CStockMgr2::GetPriceNow(pKey, nullptr, ""));
    auto* pButtons = new CRowCmdLinkArray;
    pButtons->Add(new CRowCmdLink(VIEWHOLDING_CMD_SEND, kSendImage, TRUE));
    return new CStockHoldingDealRec(FALSE, pButtons, pOrder.release());
}

void CViewHolding::MoveButtonsLeft(std::initializer_list<UINT> ids, int nDistance)
{
    for (UINT nID : ids) {
        CWnd* pButton = GetDlgItem(nID);
        if (pButton == nullptr)
            continue;
        CRect rc;
        pButton->GetWindowRect(&rc);
        ScreenToClient(&rc);
        pButton->MoveWindow(rc.left - nDistance, rc.top, rc.Width(), rc.Height());
    }
}

void CViewHolding::HidePriceChoice()
{
    CWnd* pPriceAll = GetSafeHwnd() != NULL ? GetDlgItem(VIEWHOLDING_PRICEALL_ID) : nullptr;
    CWnd* pSend = pPriceAll != nullptr ? GetDlgItem(VIEWHOLDING_SEND_ID) : nullptr;
    if (pSend == nullptr || !pPriceAll->IsWindowEnabled())
        return;
    CRect rcPriceAll;
    CRect rcSend;
    pPriceAll->GetWindowRect(&rcPriceAll);
    pSend->GetWindowRect(&rcSend);
    pPriceAll->EnableWindow(FALSE);
    pPriceAll->ShowWindow(SW_HIDE);
    MoveButtonsLeft({ VIEWHOLDING_SEND_ID }, rcSend.left - rcPriceAll.left);
    if (CXTPReportColumn* pPrice = m_pReport->GetColumns()->Find(m_nPriceColumn)) {
        pPrice->SetVisible(FALSE);
        m_pReport->RedrawControl();
    }
}

BOOL CViewHolding::RunCheckButton(UINT nID)
{
    if (nID != VIEWHOLDING_CHECKALL_ID && nID != VIEWHOLDING_UNCHECKALL_ID)
        return FALSE;
    m_pReport->CheckAllItems(nID == VIEWHOLDING_CHECKALL_ID, m_nCheckColumn);
    return TRUE;
}

double CViewHolding::ShownValue(double dValue)
{
    return std::trunc(dValue + 0.001);
}

void CViewHolding::UpdateHoldingValues()
{
    if (m_nValueColumn < 0)
        return;
    m_dTotal = 0;
    CXTPReportRecords* pRecords = m_pReport->GetRecords();
    for (int i = 0; pRecords != nullptr && i < pRecords->GetCount(); ++i) {
        CXTPReportRecord* pRecord = pRecords->GetAt(i);
        COrder* pOrder = RowOrder(pRecord);
        CStockKey* pKey = pOrder != nullptr ? StockMgr()->GetPoolStockKey(pOrder->GetSymbol()) : nullptr;
        auto* pValue = pKey != nullptr ? dynamic_cast<CXTPReportRecordItemNumber*>(pRecord->GetItem(m_nValueColumn)) : nullptr;
        if (pValue == nullptr)
            continue;
        double dValue = 0;
        pOrder->CalcHoldPrice(CStockMgr2::GetPriceNow(pKey, nullptr, ""), dValue);
        const double dShown = ShownValue(dValue);
        pValue->SetValue(dShown);
        m_dTotal += dShown;
    }
    ShowTotal();
    if (m_pReport->GetSafeHwnd() != NULL)
        m_pReport->RedrawControl();
}

void CViewHolding::ShowTotal()
{
    if (m_listTotal.m_hWnd == NULL || m_listTotal.GetItemCount() == 0)
        return;
    CString strTotal;
    strTotal.Format("%.0f", m_dTotal);
    m_listTotal.SetItemText(0, 1, COrderUtil::ConvertNumber(strTotal, -1));
    AutoSizeListColumns(&m_listTotal, 0);
}

void CViewHolding::CheckRowsByOrderType(int nOrderType, int nColumn)
{
    CXTPReportRecords* pRecords = m_pReport->GetRecords();
    for (int i = 0; pRecords != nullptr && i < pRecords->GetCount(); ++i) {
        const COrder* pOrder = RowOrder(pRecords->GetAt(i));
        m_pReport->SetItemCheck(pRecords->GetAt(i), nColumn, pOrder != nullptr && pOrder->GetOrderType() == nOrderType);
    }
    m_pReport->Populate();
}

int CViewHolding::EditedVolume(const COrder& order, double dValue)
{
    const bool bShares = order.m_nDeal == kHongKongMarket || order.GetTradeType() == kOddLotTradeType;
    return static_cast<int>(dValue * (bShares ? 1 : 1000));
}

void CViewHolding::OnValueChanged(CXTPReportRecord* pRecord, int nColumn)
{
    COrder* pOrder = RowOrder(pRecord);
    auto* pCell = pOrder != nullptr && nColumn >= 0 ? dynamic_cast<CMutRecItemComboSpin*>(pRecord->GetItem(nColumn)) : nullptr;
    if (pCell == nullptr)
        return;
    if (nColumn == m_nVolumeColumn) {
        pOrder->SetQuantity(EditedVolume(*pOrder, pCell->GetNumber()));
    } else if (nColumn == m_nPriceColumn) {
        pOrder->SetPriceType(0);
        pOrder->SetPrice(pCell->GetNumber());
    }
}

BOOL CViewHolding::OnPriceChoice(CXTPReportRecord* pRecord)
{
    COrder* pOrder = RowOrder(pRecord);
    auto* pCell = pOrder != nullptr ? dynamic_cast<CMutRecItemComboSpinRadio*>(pRecord->GetItem(m_nPriceColumn)) : nullptr;
    if (pCell == nullptr)
        return FALSE;
    const int nOption = pCell->GetOption();
    if (nOption == kLimitUpOption || nOption == kLimitDownOption)
        return SetRowPriceType(pRecord, nOption == kLimitUpOption, m_nPriceColumn);
    if (nOption != 0)
        return FALSE;
    pOrder->SetPriceType(0);
    pOrder->SetPrice(CStockMgr2::GetPriceNow(StockMgr()->GetPoolStockKey(pOrder->GetSymbol()), nullptr, pOrder->GetSymbol()));
    pCell->SetNumber(pOrder->GetPrice());
    return TRUE;
}

BOOL CViewHolding::SetRowPriceType(CXTPReportRecord* pRecord, BOOL bBuy, int nColumn)
{
    COrder* pOrder = RowOrder(pRecord);
    auto* pCell = pOrder != nullptr && nColumn >= 0
        ? dynamic_cast<CMutRecItemComboSpinRadio*>(pRecord->GetItem(nColumn)) : nullptr;
    if (pCell == nullptr)
        return FALSE;
    const int nOption = bBuy ? kLimitUpOption : kLimitDownOption;
    pCell->SetOption(nOption);
    pOrder->SetPriceType(nOption);
    // The day's limit price of the side: up for a buy, down for a sell.
    if (CStockKey* pKey = StockMgr()->GetPoolStockKey(pOrder->GetSymbol())) {
        CString strText;
        pKey->GetFieldString(bBuy ? kLimitUpField : kLimitDownField, strText);
        const int nBase = CStockMgr2::GetDecimalBase(pKey, 0);
        if (nBase > 0)
            pOrder->SetPrice(std::atoi(strText) / static_cast<double>(nBase));
    }
    pCell->SetNumber(pOrder->GetPrice());
    return TRUE;
}

void CViewHolding::PriceEveryRow()
{
    CXTPReportRecords* pRecords = m_pReport != nullptr ? m_pReport->GetRecords() : nullptr;
    for (int i = 0; pRecords != nullptr && i < pRecords->GetCount(); ++i)
        if (const COrder* pOrder = RowOrder(pRecords->GetAt(i)))
            SetRowPriceType(pRecords->GetAt(i), pOrder->GetSide() == 'B', m_nPriceColumn);
    if (m_pReport != nullptr && m_pReport->GetSafeHwnd() != NULL)
        m_pReport->Populate();
}

void CViewHolding::PostToTarget(CWnd* pView, const COrder& order, LPCTSTR lpszTarget)
{
    auto* pOwner = dynamic_cast<CMutView*>(pView->GetOwner());
    IMainWindow* pFrame = GetMainWindowOf(pView);
    if (pOwner == nullptr || pFrame == nullptr)
        return;
    const std::pair<int, int> target = pOwner->GetViewTarget(lpszTarget);
    if (target.first < kGroupDocBase)
        return;
    // The receiver owns the copy; one that cannot be posted goes here.
    auto* pCopy = new COrder(order);
    if (!pFrame->GetFrameWnd()->PostMessage(VIEWTRADE_WM_FOLLOWUP, MAKELONG(target.first - kGroupDocBase, target.second),
            reinterpret_cast<LPARAM>(pCopy)))
        delete pCopy;
}

void CViewHolding::RunRowCommand(CXTPReportRecord* pRecord, UINT nCommand)
{
    COrder* pOrder = RowOrder(pRecord);
    if (pOrder == nullptr)
        return;
    pOrder->m_pGridRecord = pRecord;
    if (nCommand == VIEWHOLDING_CMD_SELL) {
        pOrder->SetSide('S');
        PostToTarget(this, *pOrder, "OrderView");
        return;
    }
    if (nCommand != VIEWHOLDING_CMD_SEND)
        return;
    if (const UINT nRefusal = OrderSessionRefusal(*pOrder)) {
        ShowMessageStr(this, CStrUtil::LoadResourceString(nRefusal), MB_OK);
        return;
    }
    if (pOrder->m_nDeal == kHongKongMarket) {
        double dPrice = pOrder->GetPrice();
        if (pOrder->GetPriceType() == 4) {
            CStockKey* pKey = StockMgr()->GetPoolStockKey(pOrder->GetSymbol());
            dPrice = 0;
            if (pKey != nullptr)
                pOrder->CalcPricePT4HK(pKey, dPrice, pOrder->GetSide() == 'B');
        }
        if (dPrice == 0) {
            ShowMessageStr(this, CStrUtil::LoadResourceString(kNoPrice), MB_OK);
            return;
        }
    }
    if (!ConfirmOrderPrice(this, *pOrder))
        return;
    // The exchange is made in the copy sent: the row keeps its own type.
    const int nRowType = pOrder->GetOrderType();
    auto* pCopy = new COrder(*pOrder);
    if (m_bSwapOrderType)
        SwapOrderType(*pCopy);
    SetAccountFields(*pCopy, GetCurAccountData());
    int nFollowUp = 0;
    const BOOL bSent = DealMgr()->SendOrder(pCopy, MUT_AUTH_NEW, &nFollowUp, GetMainFrameWndOf(this));
    if (!ApplyOrderToRecord(m_pReport, pCopy))
        return;
    pOrder->SetOrderType(nRowType);
    AfterSend(bSent, nFollowUp, *pOrder, { pOrder });
}

void CViewHolding::SendCheckedRows()
{
    CXTPReportRecords* pRecords = m_pReport->GetRecords();
    if (pRecords == nullptr || pRecords->GetCount() == 0)
        return;
    CPtrArray checked;
    ::CollectCheckedOrders(m_pReport, checked, m_nCheckColumn);
    if (checked.GetSize() == 0) {
        ShowMessageStr(this, CStrUtil::LoadResourceString(kNothingChecked), MB_OK);
        return;
    }
    std::vector<COrder*> orders;
    std::vector<int> types;
    for (int i = 0; i < checked.GetSize(); ++i) {
        auto* pOrder = static_cast<COrder*>(checked[i]);
        if (const UINT nRefusal = OrderSessionRefusal(*pOrder)) {
            ShowMessageStr(this, CStrUtil::LoadResourceString(nRefusal), MB_OK);
            return;
        }
        if (!ConfirmOrderPrice(this, *pOrder))
            return;
        orders.push_back(pOrder);
        types.push_back(pOrder->GetOrderType());
    }
    CPtrArray copies;
    if (!CopyOrderArray(checked, copies))
        return;
    const TSAccountRecord* pAccount = GetCurAccountData();
    for (int i = 0; i < copies.GetSize(); ++i) {
        auto* pCopy = static_cast<COrder*>(copies[i]);
        if (m_bSwapOrderType)
            SwapOrderType(*pCopy);
        SetAccountFields(*pCopy, pAccount);
    }
    int nFollowUp = 0;
    const BOOL bSent = DealMgr()->SendOrder(copies, MUT_AUTH_NEW, &nFollowUp, GetMainFrameWndOf(this));
    if (!ApplyOrdersToRecords(m_pReport, copies, TRUE))
        return;
    for (size_t i = 0; i < orders.size(); ++i)
        orders[i]->SetOrderType(types[i]);
    AfterSend(bSent, nFollowUp, *orders.front(), orders);
}

void CViewHolding::AfterSend(BOOL bSent, int nFollowUp, const COrder& first, const std::vector<COrder*>& orders)
{
    if (bSent && nFollowUp != 0) {
        PostToTarget(this, first, (first.m_dwFlags & kPreOrderFlag) ? "PreOrderView" : "QueryView");
        return;
    }
    BOOL bQueryAgain = FALSE;
    for (COrder* pOrder : orders) {
        pOrder->m_dwFlags &= ~kSendingFlag;
        bQueryAgain = bQueryAgain || (pOrder->m_dwFlags & kQueryAgainFlag) != 0;
    }
    if (!bQueryAgain)
        return;
    SelectAccountByID(first.GetAccount(), FALSE);
    PostMessage(WM_COMMAND, MAKEWPARAM(VIEWTITLE_QUERY_ID, BN_CLICKED), 0);
}

BOOL CViewHolding::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED) {
        switch (LOWORD(wParam)) {
        case VIEWTITLE_QUERY_ID:
            RunQuery();
            return TRUE;
        case VIEWHOLDING_SEND_ID:
            SendCheckedRows();
            return TRUE;
        case VIEWHOLDING_PRICEALL_ID:
            PriceEveryRow();
            return TRUE;
        default:
            break;
        }
    }
    return CViewTitleReport::OnCommand(wParam, lParam);
}

BOOL CViewHolding::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    auto* pHeader = reinterpret_cast<NMHDR*>(lParam);
    if (pHeader != nullptr && pHeader->idFrom == VIEWHOLDING_TOTAL_ID && pHeader->code == LVN_ITEMCHANGING) {
        *pResult = 1;
        return TRUE;
    }
    if (pHeader == nullptr || pHeader->idFrom != VIEWREPORT_GRID_ID)
        return CViewTitleReport::OnNotify(wParam, lParam, pResult);
    const int nCode = static_cast<int>(pHeader->code);
    const bool bOurs = nCode == static_cast<int>(NM_DBLCLK) || nCode == NM_ITEMBUTTONCLICK
        || nCode == NM_ITEMCHOICECLICK || nCode == XTP_NM_REPORT_VALUECHANGED;
    if (!bOurs)
        return CViewTitleReport::OnNotify(wParam, lParam, pResult);
    auto* pItem = reinterpret_cast<XTP_NM_REPORTRECORDITEM*>(lParam);
    CXTPReportRecord* pRecord = pItem->pRow != nullptr ? pItem->pRow->GetRecord() : nullptr;
    if (pRecord == nullptr || pItem->pColumn == nullptr || RowOrder(pRecord) == nullptr)
        return TRUE;
    const int nColumn = pItem->pColumn->GetItemIndex();
    if (nCode == static_cast<int>(NM_DBLCLK)) {
        RunRowCommand(pRecord, VIEWHOLDING_CMD_SELL);
    } else if (nCode == NM_ITEMBUTTONCLICK) {
        RunRowCommand(pRecord, static_cast<UINT>(pItem->pt.x));
        *pResult = 1;
    } else if (nCode == NM_ITEMCHOICECLICK) {
        if (nColumn == m_nPriceColumn && OnPriceChoice(pRecord))
            *pResult = 1;
    } else {
        OnValueChanged(pRecord, nColumn);
    }
    return TRUE;
}

LRESULT CViewHolding::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (HandleOwnerDrawnList(message, wParam, lParam, VIEWHOLDING_TOTAL_ID, &m_listTotal))
        return 1;
    if (message == MUT_WM_QUOTE_NOTIFY) {
        const auto* pszSymbol = reinterpret_cast<LPCTSTR>(lParam);
        if ((wParam == 3 || wParam == 4 || wParam == 5) && pszSymbol != nullptr && *pszSymbol != '\0') {
            if (m_nQuoteColumn >= 0)
                OnQuoteSymbol(pszSymbol, m_nQuoteColumn);
            if (m_nValueColumn >= 0)
                UpdateHoldingValues();
        }
        return 1;
    }
    return CViewTitleReport::WindowProc(message, wParam, lParam);
}
