#include "trade/views/ViewTradeM.h"

#include "base/TradeLayoutKeys.h"
#include "app/muApp.h"
#include "base/FileUtil.h"
#include "frame/FrameMgr.h"
#include "frame/MainFrame.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/muStock/StockKey.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/FutOptOIImport.h"
#include "outside/muTrade/MutPricePicker2.h"
#include "outside/muTrade/MutVolPicker.h"
#include "outside/muTrade/OrderUtil.h"
#include "outside/muTrade/StockMgr2.h"
#include "outside/muTrade/TradeColor.h"
#include "outside/muUtil/MuLogMgr.h"
#include "outside/muUtil/StrUtil.h"
#include "platform/kernel/AppPaths.h"
#include "platform/kit.h"
#include "trade/workspace/MutView.h"
#include "trade/RUVServiceInfo.h"
#include "trade/workspace/TradeLayout.h"
#include "trade/TradeMessages.h"
#include "trade/records/StockTradeRec.h"
#include "trade/viewbase/MutRecItemBS.h"
#include "trade/viewbase/MutRecItemButtons.h"
#include "trade/viewbase/MutRecItemCombo.h"
#include "trade/viewbase/MutRecItemComboSpin.h"
#include "trade/viewbase/MutReportCol.h"

#include <algorithm>
#include <cmath>
#include <memory>

IMPLEMENT_DYNCREATE(CViewTradeM, CViewTrade)

BEGIN_MESSAGE_MAP(CViewTradeM, CViewTrade)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
END_MESSAGE_MAP()

namespace {

const int kSharesPerLot = 1000;
const int kMostLotsFromShares = 499;
const int kShareTradeType = 1;
const int kFixedPriceTradeType = 2;
const int kNotWholeError = -12;
const int kAnyTradeType = 999;
const int kStockAccountKind = 1;
const int kHongKongAccountKind = 3;
const int kHKMarket = 4;
const int kHKMarketPriceType = 4;
const int kCheckedPriceType = 5;
const int kCheckFlags = 16;
const int kStrategyTradeType = 8;
const int kSpreadTradeType = 10;
// The check result of a symbol the quote service does not know.
const int kUnknownSymbolCheck = -2;
const DWORD kReportStyle = 0x50810115;
const UINT kRowBitmap = 74;
const int kGradientTop = 6;
const int kGradientBottom = 4;
const int kClearBits = 0x400 | 0x1;
const char kOrdersSection[] = "Orders";
const char kOrderSection[] = "Order";
const char kUserUISection[] = "UserUI";
const char kKeepOrder[] = "KeepOrder";
const char kUserFolder[] = "User";
const char kBucketFolder[] = "OrderBucket";
const char kLogModule[] = "CViewTradeM";
const char kBasketFilter[] = "Orders Data(*.xml)|*.xml||";

const COLUMNDESC kColumns[] = {
    {RUNTIME_CLASS(CMutRepColCheck), BASKET_COL_CHECK, 37500, 36, 0, true, 1, true, true, false},
    {RUNTIME_CLASS(CMutReportCol), BASKET_COL_DELETE, 37508, 38, -1, false, 1, false, true, false},
    {RUNTIME_CLASS(CMutReportCol), BASKET_COL_ACCOUNT, 37502, 170, -1, true, 1, true, true, true},
    {RUNTIME_CLASS(CMutRepColOT), BASKET_COL_TRADETYPE, 37517, 80, -1, true, 1, true, true, false},
    {RUNTIME_CLASS(CMutRepColOT), BASKET_COL_ORDERTYPE, 37503, 80, -1, true, 1, true, true, false},
    {RUNTIME_CLASS(CMutRepColBS), BASKET_COL_SIDE, 37504, 100, -1, true, 1, true, true, false},
    {RUNTIME_CLASS(CMutReportCol), BASKET_COL_TEXT1, 37510, 96, -1, true, 1, false, true, true},
    {RUNTIME_CLASS(CMutReportCol), BASKET_COL_SYMBOL, 37505, 180, -1, true, 1, false, true, true},
    {RUNTIME_CLASS(CMutReportCol), BASKET_COL_QUOTE, 37519, 64, -1, true, 2, false, true, true},
    {RUNTIME_CLASS(CMutRepColVol), BASKET_COL_QUANTITY, 37506, 96, 10, true, 2, true, true, false},
    {RUNTIME_CLASS(CMutRepColPrice), BASKET_COL_PRICE, 37520, 204, 10, true, 2, true, true, false},
    {RUNTIME_CLASS(CMutReportCol), BASKET_COL_TEXT2, 37511, 64, -1, true, 1, false, true, true},
    {RUNTIME_CLASS(CMutRepColCheck), BASKET_COL_CHECK2, 37516, 80, -1, true, 1, true, true, true},
    {RUNTIME_CLASS(CMutReportCol), BASKET_COL_SEND, 37518, 38, -1, false, 1, false, true, false},
};

// The controls that move down under the trade bar.
const UINT kMovedControls[] = {BASKET_SELECTALL_ID, BASKET_UNSELECTALL_ID, BASKET_LIMITPRICE_ID, BASKET_SEND_ID,
    BASKET_DELETE_ID, BASKET_KEEPORDER_ID, BASKET_PLACEHOLDER_ID};

CRowCmdLinkArray* OneButton(UINT nCommand, int nImage)
{
    auto* pLinks = new CRowCmdLinkArray;
    pLinks->Add(new CRowCmdLink(nCommand, nImage, TRUE));
    return pLinks;
}

// The price a limit order of the side starts at: the pooled key's fitting
// price, 0 without a key.
double FitPrice(const COrder& order)
{
    CStockKey* pKey = StockMgr()->GetPoolStockKey(order.m_strSymbol);
    return pKey != nullptr ? COrderUtil::GetFitPrice(pKey, order.m_nBS) : 0;
}

// A price of 0 is wanted only where the price type names the price.
BOOL LacksPrice(const COrder& order)
{
    if (order.m_dPrice != 0)
        return FALSE;
    switch (order.m_nDeal) {
    case 5:
        return TRUE;
    case 0:
        return order.m_nPriceType == 0 && order.m_nTradeType != kFixedPriceTradeType;
    case 1:
    case 2:
        return order.m_nPriceType == 0;
    case 3:
        return order.m_nBS == order.m_anExt[5] && order.m_nPriceType == 0;
    default:
        return FALSE;
    }
}

BOOL IsKnownSymbol(const CString& strSymbol)
{
    return !strSymbol.IsEmpty() && ZNGetTradeSymbolInfo2(strSymbol, nullptr, 0);
}


// Picker kinds: the Hong Kong baskets' own, one for a market the pickers
// have no kind for, and -1 for a column left without a picker.
const int kHKPickerKind = 6;
const int kNoPickerKind = 255;
const int kDropPicker = -1;

// The service lets Hong Kong orders take the market price; a service
// without a configuration object does.
BOOL HKMarketPriceOffered()
{
    CTSPtr<ITSConfig> pConfig = DealMgr()->GetConfigObject();
    ZKP_PRICE_SETTING setting {};
    return !pConfig || (pConfig->GetPriceSetting(&setting) && setting.nHKMarketPrice != 0);
}

// An order of the basket's own market: the account kind that carries it,
// 0 for another market.
int AccountKindFor(int nDealType, int nDeal)
{
    if (nDealType == 0 && nDeal == 0)
        return kStockAccountKind;
    if (nDealType == 1 && (nDeal == 1 || nDeal == 2 || nDeal == 3 || nDeal == 6))
        return 2;
    if (nDealType == 4 && nDeal == 4)
        return kHongKongAccountKind;
    if (nDealType == 5 && nDeal == 5)
        return kStockAccountKind;
    return 0;
}

}

int CViewTradeM::VolumePickerKind(const COrder& order)
{
    switch (order.m_nDeal) {
    case 0:
        return order.m_nTradeType == 1 ? 1 : 0;
    case 1:
        return 2;
    case 2:
    case 3:
        return 4;
    case 4:
        return kHKPickerKind;
    case 5:
        return 9;
    default:
        return kNoPickerKind;
    }
}

int CViewTradeM::PricePickerKind(const COrder& order)
{
    switch (order.m_nDeal) {
    case 0:
        return order.m_nTradeType == 1 ? 1 : 0;
    case 1:
        return 2;
    case 2:
        return 4;
    case 3:
        return kDropPicker;
    case 4:
        return kHKPickerKind;
    case 5:
        return 7;
    default:
        return kNoPickerKind;
    }
}

CViewTradeM::CViewTradeM() : CViewTradeM(BASKET_TEMPLATE_ID) { }

CViewTradeM::CViewTradeM(UINT nIDTemplate) : CViewTrade(nIDTemplate)
{
    // The bar hands its orders to the basket instead of sending them.
    m_wndTradeBar.SetTrade(0);
    m_wndTradeBar.SetBarMode(1);
}

BOOL CViewTradeM::HasHKPriceCheck()
{
    // The flag after the default side.
    TradeDefaultSetting setting;
    return DealMgr()->GetTradeDefault(setting) && setting.m_nValues[1] != 0;
}

BOOL CViewTradeM::IsHKPriceSet()
{
    CTSPtr<ITSConfig> pConfig = DealMgr()->GetConfigObject();
    ZKP_PRICE_SETTING setting {};
    return pConfig && pConfig->GetPriceSetting(&setting) && setting.nHKMarketPrice != 0;
}

BOOL CViewTradeM::IsHKMode() const
{
    return m_wndTradeBar.GetTrade() == MUT_TRADE_TYPE_HK;
}

CViewTradeM::~CViewTradeM()
{
    RemoveAllRows();
}

int CViewTradeM::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CViewTrade::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!m_wndReport.CreateReport(this, BASKET_GRID_ID, CRect(0, 0, 0, 0), kRowBitmap, kReportStyle) || !BuildColumns())
        return -1;
    m_wndReport.SetFocus();
    StockMgr()->AddNotifyWnd(m_hWnd);
    return 0;
}

void CViewTradeM::OnDestroy()
{
    StockMgr()->RemoveNotifyWnd(m_hWnd);
    RemoveAllRows();
    if (m_wndReport.GetSafeHwnd() != nullptr)
        m_wndReport.DestroyWindow();
    CViewTrade::OnDestroy();
}

BOOL CViewTradeM::BuildColumns()
{
    for (const COLUMNDESC& desc : kColumns) {
        CMutReportCol* pColumn = MakeColumn(desc);
        if (pColumn == nullptr)
            return FALSE;
        const int nPickerKind = IsHKMode() ? kHKPickerKind : 0;
        if (desc.nItemIndex == BASKET_COL_QUANTITY) {
            SetColumnPicker(pColumn, new CMutVolPicker(nPickerKind));
        } else if (desc.nItemIndex == BASKET_COL_PRICE) {
            SetColumnPicker(pColumn, new CMutPricePicker2(nPickerKind));
            if (auto* pPriceColumn = dynamic_cast<CMutRepColPrice*>(pColumn); pPriceColumn != nullptr && IsHKMode()) {
                if (HKMarketPriceOffered())
                    pPriceColumn->SetPriceTypes(0);
                else
                    pPriceColumn->EnableConstraints(FALSE);
            }
        } else if (desc.nItemIndex == BASKET_COL_ORDERTYPE) {
            FillOrderTypeList(pColumn, 1);
        } else if (desc.nItemIndex == BASKET_COL_TRADETYPE) {
            FillTradeTypeList(pColumn);
        }
        m_wndReport.GetColumns()->Add(pColumn);
    }
    return TRUE;
}

COrder* CViewTradeM::RowOrder(CXTPReportRecord* pRecord)
{
    auto* pRow = dynamic_cast<CStockTradeRec*>(pRecord);
    return pRow != nullptr ? pRow->GetOrder() : nullptr;
}

CMutReportCol* CViewTradeM::MakeColumn(const COLUMNDESC& desc)
{
    std::unique_ptr<CObject> pObject(desc.pColumnClass->CreateObject());
    auto* pColumn = dynamic_cast<CMutReportCol*>(pObject.get());
    if (pColumn == nullptr)
        return nullptr;
    pObject.release();
    pColumn->InitColumn(desc.nItemIndex, CStrUtil::LoadResourceString(desc.nCaptionID), desc.nWidth, FALSE,
        desc.nIconID, desc.bSortable, desc.nAlignment, desc.bEditable, desc.bVisible, desc.bResizable);
    return pColumn;
}

void CViewTradeM::FillTradeTypeList(CXTPReportColumn* pColumn)
{
    if (pColumn == nullptr)
        return;
    CXTPReportRecordItemEditOptions* pOptions = pColumn->GetEditOptions();
    pOptions->GetConstraints()->RemoveAll();
    pOptions->AddConstraint(CStrUtil::LoadResourceString(37145), 0);
    pOptions->AddConstraint(CStrUtil::LoadResourceString(37147), 2);
    pOptions->AddConstraint(CStrUtil::LoadResourceString(37146), 1);
}

void CViewTradeM::FillOrderTypeList(CXTPReportColumn* pColumn, int nCredit)
{
    if (pColumn == nullptr)
        return;
    CXTPReportRecordItemEditOptions* pOptions = pColumn->GetEditOptions();
    pOptions->GetConstraints()->RemoveAll();
    if (nCredit == 0) {
        pOptions->AddConstraint(CStrUtil::LoadResourceString(48000), 0);
        return;
    }
    CTSPtr<ITSConfig> pConfig = DealMgr()->GetConfigObject();
    if (!pConfig)
        return;
    ZKP_CREDIT_SETTING setting {};
    pConfig->GetCreditSetting(&setting);
    const std::vector<int> types = setting.nOrderTypes == ZKP_CREDIT_FULL ? std::vector<int>{0, 1, 2, 3, 4}
                                                                          : std::vector<int>{0, 5, 6};
    for (int nType : types)
        pOptions->AddConstraint(CStrUtil::LoadResourceString(static_cast<UINT>(48000 + nType)), static_cast<DWORD_PTR>(nType));
}

void CViewTradeM::RefillOrderTypeColumn(int nCredit)
{
    FillOrderTypeList(m_wndReport.GetColumns()->Find(BASKET_COL_ORDERTYPE), nCredit);
}

void CViewTradeM::OnInitialUpdate()
{
    CRect rc;
    GetClientRect(&rc);
    ExcludeFooter(&rc);
    if (rc.IsRectEmpty())
        return;
    CViewTrade::OnInitialUpdate();
    if (CWnd* pPlace = GetDlgItem(BASKET_PLACEHOLDER_ID)) {
        LayoutButtons(0, HasBar() ? m_wndTradeBar.GetBarHeight() : 0);
        CRect rcPlace;
        pPlace->GetWindowRect(&rcPlace);
        ScreenToClient(&rcPlace);
        pPlace->DestroyWindow();
        GetClientRect(&rc);
        ExcludeFooter(&rc);
        m_wndReport.MoveWindow(0, rcPlace.top, rc.Width(), std::max(rc.bottom - static_cast<int>(rcPlace.top), 0));
    }
    FitColumns(-1, 10);
    ArrangeButtons();
}

void CViewTradeM::LayoutButtons(int dx, int dy)
{
    CWnd* pLimit = GetDlgItem(BASKET_LIMITPRICE_ID);
    CRect rcLimit;
    const BOOL bShift = pLimit != nullptr && !pLimit->IsWindowEnabled();
    if (pLimit != nullptr) {
        pLimit->GetWindowRect(&rcLimit);
        ScreenToClient(&rcLimit);
    }
    for (UINT nID : kMovedControls) {
        CWnd* pControl = GetDlgItem(nID);
        if (pControl == nullptr)
            continue;
        CRect rcControl;
        pControl->GetWindowRect(&rcControl);
        ScreenToClient(&rcControl);
        int nLeft = rcControl.left + dx;
        if (bShift && rcControl.left > rcLimit.left)
            nLeft -= rcLimit.Width();
        pControl->SetWindowPos(nullptr, nLeft, rcControl.top + dy, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void CViewTradeM::OnSize(UINT nType, int cx, int cy)
{
    CViewBase::OnSize(nType, cx, cy);
    if (m_wndReport.GetSafeHwnd() == nullptr)
        return;
    CRect rcGrid;
    m_wndReport.GetWindowRect(&rcGrid);
    ScreenToClient(&rcGrid);
    CRect rc;
    GetClientRect(&rc);
    ExcludeFooter(&rc);
    m_wndReport.MoveWindow(rcGrid.left, rcGrid.top, rc.Width(), std::max(rc.bottom - static_cast<int>(rcGrid.top), 0));
}

LRESULT CViewTradeM::PaintBuffered()
{
    CPaintDC dc(this);
    CRect rc;
    GetClientRect(&rc);
    ExcludeFooter(&rc);
    CXTPBufferDC buffer(dc.GetSafeHdc(), rc);
    CXTPDrawHelpers::GradientFill(&buffer, &rc, GetColor(kGradientTop), GetColor(kGradientBottom), FALSE);
    return DefWindowProc(WM_PAINT, reinterpret_cast<WPARAM>(buffer.GetSafeHdc()), 0);
}

void CViewTradeM::SetTradeType(int nTradeType)
{
    CViewTrade::SetTradeType(nTradeType);
    if (m_wndReport.GetSafeHwnd() == nullptr)
        return;
    const BOOL bHK = IsHKMode();
    // Rows marked for price type 5 keep column 12 and need no limit prices.
    const BOOL bPriceCheck = bHK && HasHKPriceCheck();
    std::vector<std::pair<int, BOOL>> columns;
    if (nTradeType == kFixedPriceTradeType)
        columns.emplace_back(BASKET_COL_PRICE, FALSE);
    if (nTradeType == kFixedPriceTradeType || bPriceCheck)
        if (CWnd* pLimit = GetDlgItem(BASKET_LIMITPRICE_ID)) {
            pLimit->ShowWindow(SW_HIDE);
            pLimit->EnableWindow(FALSE);
        }
    if (bHK) {
        columns.emplace_back(BASKET_COL_TRADETYPE, FALSE);
        columns.emplace_back(BASKET_COL_ORDERTYPE, FALSE);
    } else {
        columns.emplace_back(BASKET_COL_TEXT1, FALSE);
        columns.emplace_back(BASKET_COL_TEXT2, FALSE);
    }
    if (!bPriceCheck)
        columns.emplace_back(BASKET_COL_CHECK2, FALSE);
    ApplyColumnVisibility(columns);
    m_wndReport.RedrawControl();
}

BOOL CViewTradeM::ApplyColumnVisibility(const std::vector<std::pair<int, BOOL>>& columns)
{
    for (const auto& [nItem, bVisible] : columns) {
        CXTPReportColumn* pColumn = m_wndReport.GetColumns()->Find(nItem);
        if (pColumn == nullptr)
            return FALSE;
        pColumn->SetVisible(bVisible);
    }
    return TRUE;
}

BOOL CViewTradeM::AcceptAccount(const TSAccountRecord* pAccount)
{
    return pAccount != nullptr && (pAccount->m_nType == 0 || pAccount->m_nType == 1 || pAccount->m_nType == 4);
}

void CViewTradeM::ShowAccountColumn(LPCTSTR pszTSID)
{
    CXTPReportColumn* pColumn = m_wndReport.GetColumns()->Find(BASKET_COL_ACCOUNT);
    if (pColumn == nullptr)
        return;
    int nAccepted = 0;
    if (CTradeServiceMut* pService = DealMgr()->GetTradeService(pszTSID))
        for (const TSAccountRecord& account : pService->GetAccounts())
            nAccepted += AcceptAccount(&account) ? 1 : 0;
    pColumn->SetVisible(nAccepted > 1);
}

void CViewTradeM::OnTradeConnChanged(LPCTSTR pszTSID, BOOL bConnected)
{
    TakeTradeConn(pszTSID, bConnected, FALSE);
}

void CViewTradeM::TakeTradeConn(LPCTSTR pszTSID, BOOL bConnected, BOOL bSpread)
{
    for (UINT nID : {BASKET_LOAD_ID, BASKET_SAVE_ID})
        if (CWnd* pButton = GetDlgItem(nID))
            pButton->EnableWindow(bConnected);
    if (!bConnected && m_hWnd != nullptr) {
        RemoveAllRows();
        FitColumns(-1, 10, bSpread);
        m_wndReport.Populate();
    }
    ShowAccountColumn(pszTSID);
    CViewTrade::OnTradeConnChanged(pszTSID, bConnected);
}

int CViewTradeM::GetQuantityUnit(const COrder& order)
{
    // As the row shows it: lots only for board-lot securities.
    return order.m_nDeal == 0 && order.m_nTradeType != kShareTradeType && order.m_nTradeType != 11 ? kSharesPerLot : 1;
}

std::vector<CString> CViewTradeM::PooledSymbols(const COrder& order)
{
    if (order.m_nTradeType == 8)
        return {order.m_strSymbol, order.m_strSymbol2};
    if (order.m_nTradeType == 10) {
        CString strProdID;
        COrderUtil::MakeFutureMProdID(order.m_strSymbol, order.m_strSymbol2, strProdID);
        return {strProdID};
    }
    return {order.m_strSymbol};
}

BOOL CViewTradeM::AddOrderRow(COrder* pOrder)
{
    std::unique_ptr<COrder> pOwned(pOrder);
    if (pOrder == nullptr || m_wndReport.GetRecords() == nullptr)
        return FALSE;
    if (pOrder->m_nCondition == ' ')
        pOrder->m_nCondition = 'R';
    CStockTradeRec* pRow = CreateOrderRow(pOrder->m_bSelected, OneButton(BASKET_CMD_DELETEROW, 5), pOrder,
        OneButton(BASKET_CMD_SENDROW, 7));
    pOwned.release();
    m_wndReport.SetRecordAt(pRow, TRUE, 0);
    for (const CString& strSymbol : PooledSymbols(*pOrder))
        if (!strSymbol.IsEmpty() && StockMgr()->AddPoolStockKey(strSymbol, 0))
            UpdateQuoteFor(strSymbol);
    m_wndReport.Populate();
    FitColumns(BASKET_COL_SYMBOL, 60);
    return TRUE;
}

CStockTradeRec* CViewTradeM::CreateOrderRow(BOOL bSelected, CRowCmdLinkArray* pButtons, COrder* pOrder,
    CRowCmdLinkArray* pButtons2)
{
    return new CStockTradeRec(bSelected, pButtons, pOrder, pButtons2);
}

BOOL CViewTradeM::AddOrders(const CPtrArray* pOrders)
{
    return AddOrderCopies(pOrders, TRUE);
}

BOOL CViewTradeM::FillDefaultAccount(COrder* pOrder)
{
    return AssignOrderAccount(kStockAccountKind, pOrder);
}

BOOL CViewTradeM::RemoveRow(CXTPReportRecord* pRecord)
{
    auto* pRow = dynamic_cast<CStockTradeRec*>(pRecord);
    if (pRow == nullptr)
        return FALSE;
    if (COrder* pOrder = pRow->GetOrder()) {
        for (const CString& strSymbol : PooledSymbols(*pOrder))
            if (!strSymbol.IsEmpty())
                StockMgr()->DelPoolStockKey(strSymbol);
        delete pOrder;
        pRow->SetOrder(nullptr);
    }
    return m_wndReport.GetRecords()->RemoveRecord(pRecord);
}

BOOL CViewTradeM::RemoveAllRows()
{
    CXTPReportRecords* pRecords = m_wndReport.GetRecords();
    if (pRecords == nullptr)
        return FALSE;
    while (pRecords->GetCount() > 0)
        if (!RemoveRow(pRecords->GetAt(pRecords->GetCount() - 1)))
            pRecords->RemoveAt(pRecords->GetCount() - 1);
    if (m_wndReport.GetSafeHwnd() != nullptr)
        m_wndReport.Populate();
    return m_wndReport.GetSafeHwnd() != nullptr;
}

int CViewTradeM::GetOrderCount() const
{
    return m_wndReport.GetRecords() != nullptr ? m_wndReport.GetRecords()->GetCount() : 0;
}

CXTPReportRecord* CViewTradeM::GetRecordAt(int nRow) const
{
    return nRow >= 0 && nRow < GetOrderCount() ? m_wndReport.GetRecords()->GetAt(nRow) : nullptr;
}

COrder* CViewTradeM::GetOrderAt(int nRow) const
{
    return RowOrder(GetRecordAt(nRow));
}

BOOL CViewTradeM::IsKeepOrders() const
{
    return m_hWnd != nullptr && IsDlgButtonChecked(BASKET_KEEPORDER_ID) == BST_CHECKED;
}

void CViewTradeM::SetKeepOrders(BOOL bKeep)
{
    if (m_hWnd != nullptr)
        CheckDlgButton(BASKET_KEEPORDER_ID, bKeep ? BST_CHECKED : BST_UNCHECKED);
}

void CViewTradeM::FitColumns(int nPreferred, int nMinimum, BOOL bSpread)
{
    if (m_wndReport.GetSafeHwnd() != nullptr)
        m_wndReport.AdjustColumnWidths(bSpread, std::make_pair(nPreferred, nMinimum));
}

BOOL CViewTradeM::UpdateQuoteFor(LPCTSTR pszSymbol)
{
    BOOL bUpdated = FALSE;
    return RefreshQuotePrice(pszSymbol, m_nQuoteColumn, &m_wndReport, &bUpdated);
}

BOOL CViewTradeM::RefreshQuotePrice(LPCTSTR pszSymbol, int nItem, CMutReportCtrl* pReport, BOOL* pUpdated)
{
    if (pReport == nullptr || pszSymbol == nullptr || *pszSymbol == '\0' || nItem < 0)
        return FALSE;
    CStockKey* pKey = StockMgr()->GetPoolStockKey(pszSymbol);
    if (pKey == nullptr)
        return FALSE;
    pKey->UpdateQuote();
    CString strText;
    const double dPrice = CStockMgr2::GetPriceNow(pKey, &strText, "");
    CXTPReportRecords* pRecords = pReport->GetRecords();
    for (int i = 0; i < pRecords->GetCount(); ++i) {
        CXTPReportRecord* pRecord = pRecords->GetAt(i);
        COrder* pOrder = RowOrder(pRecord);
        auto* pCell = dynamic_cast<CXTPReportRecordItemNumber*>(pRecord->GetItem(nItem));
        if (pOrder == nullptr || pCell == nullptr)
            continue;
        if (pOrder->m_nTradeType == 8 || pOrder->m_nTradeType == 10) {
            if (!UpdateLegQuote(pKey, pRecord))
                continue;
        } else {
            if (!pKey->IsMyID(pOrder->m_strSymbol))
                continue;
            pCell->SetCaption(strText);
            pCell->SetValue(dPrice);
        }
        pOrder->m_dPrice2 = pCell->GetValue();
        if (pUpdated != nullptr)
            *pUpdated = TRUE;
    }
    pReport->RedrawControl();
    return TRUE;
}

void CViewTradeM::SetPriceType(CXTPReportRecord* pRecord, int nItem, BOOL bBuy)
{
    SetPriceTypeEx(pRecord, nItem, bBuy ? 1 : 2);
}

void CViewTradeM::SetPriceTypeEx(CXTPReportRecord* pRecord, int nItem, int nKind)
{
    COrder* pOrder = RowOrder(pRecord);
    auto* pCell = dynamic_cast<CMutRecItemComboSpinButton*>(pRecord != nullptr ? pRecord->GetItem(nItem) : nullptr);
    if (pOrder == nullptr || pCell == nullptr)
        return;
    if (nKind < 0 || nKind > kHKMarketPriceType)
        nKind = 0;
    pCell->SetOption(nKind);
    pOrder->m_nPriceType = nKind;
    if (StockMgr()->GetPoolStockKey(pOrder->m_strSymbol) != nullptr) {
        pOrder->m_dPrice = 0;
        pCell->SetCaption("");
        pCell->SetNumber(0);
    }
}

void CViewTradeM::OnCellValueChanged(CXTPReportRecord* pRecord, int nItem)
{
    COrder* pOrder = RowOrder(pRecord);
    if (pOrder == nullptr)
        return;
    switch (nItem) {
    case BASKET_COL_ORDERTYPE:
        if (auto* pCell = dynamic_cast<CMutRecItemCombo*>(pRecord->GetItem(nItem)))
            pOrder->m_nOrderType = static_cast<int>(pCell->GetValue());
        break;
    case BASKET_COL_TRADETYPE:
        OnTradeTypeChanged(pRecord, *pOrder);
        break;
    case BASKET_COL_ACCOUNT:
        ChooseRowAccount(pRecord, nItem, kStockAccountKind, *pOrder);
        break;
    case BASKET_COL_QUANTITY:
        OnQuantityEdited(pRecord, *pOrder);
        break;
    case BASKET_COL_PRICE:
        if (auto* pCell = dynamic_cast<CMutRecItemComboSpinButton*>(pRecord->GetItem(nItem))) {
            if (!IsHKMode() || !HasHKPriceCheck()) {
                pCell->SetOption(0);
                pOrder->m_nPriceType = 0;
            }
            pOrder->m_dPrice = pCell->GetNumber();
        }
        break;
    default:
        break;
    }
}

void CViewTradeM::ChooseRowAccount(CXTPReportRecord* pRecord, int nItem, int nKind, COrder& order)
{
    auto* pCell = dynamic_cast<CMutRecItemCombo*>(pRecord->GetItem(nItem));
    CTradeServiceMut* pService = DealMgr()->GetTradeService(DealMgr()->GetActServiceTSID());
    if (pCell == nullptr || pService == nullptr)
        return;
    // The service's list may have changed since the row was made.
    const std::vector<TSAccountRecord>& accounts = pService->GetAccounts();
    const size_t nChosen = pCell->GetValue();
    if (nChosen >= accounts.size() || accounts[nChosen].m_nType != nKind)
        return;
    const TSAccountRecord& account = accounts[nChosen];
    order.SetAccount(account.m_strID);
    order.m_strAccountName = account.GetDisplayName();
    order.m_strAccountText3 = account.m_strKey;
    pCell->SetCaption(order.m_strAccountName);
}

void CViewTradeM::OnTradeTypeChanged(CXTPReportRecord* pRecord, COrder& order)
{
    auto* pTypeCell = dynamic_cast<CMutRecItemCombo*>(pRecord->GetItem(BASKET_COL_TRADETYPE));
    if (pTypeCell == nullptr)
        return;
    const int nNew = static_cast<int>(pTypeCell->GetValue());
    ConvertTradeTypeQuantity(order, nNew, kSharesPerLot);
    if (auto* pQuantity = dynamic_cast<CMutRecItemComboSpin*>(pRecord->GetItem(BASKET_COL_QUANTITY)))
        pQuantity->SetNumber(order.m_nQty / GetQuantityUnit(order));
    if (auto* pOrderType = dynamic_cast<CMutRecItemCombo*>(pRecord->GetItem(BASKET_COL_ORDERTYPE))) {
        pOrderType->SetEditable(nNew != kShareTradeType);
        if (nNew == kShareTradeType) {
            pOrderType->SetValue(0);
            order.m_nOrderType = 0;
        }
    }
    auto* pPrice = dynamic_cast<CMutRecItemComboSpinButton*>(pRecord->GetItem(BASKET_COL_PRICE));
    if (pPrice == nullptr)
        return;
    pPrice->SetEditable(nNew != kFixedPriceTradeType);
    if (nNew == kFixedPriceTradeType) {
        pPrice->SetOption(0);
        order.m_nPriceType = 0;
    }
    order.m_dPrice = order.m_nPriceType != 0 || !pPrice->IsComboEditable() ? 0 : FitPrice(order);
    pPrice->SetNumber(order.m_dPrice);
}

BOOL CViewTradeM::IsLotTradeType(int nTradeType)
{
    return nTradeType == 0 || nTradeType == kFixedPriceTradeType;
}

void CViewTradeM::ConvertTradeTypeQuantity(COrder& order, int nNew, int nUnit)
{
    if (IsLotTradeType(nNew) && !IsLotTradeType(order.m_nTradeType))
        order.m_nQty = std::min(order.m_nQty, kMostLotsFromShares) * nUnit;
    else if (!IsLotTradeType(nNew) && IsLotTradeType(order.m_nTradeType))
        order.m_nQty /= nUnit;
    order.m_nTradeType = nNew;
}

void CViewTradeM::OnQuantityEdited(CXTPReportRecord* pRecord, COrder& order)
{
    TakeWholeQuantity(pRecord, BASKET_COL_QUANTITY, order, GetQuantityUnit(order));
}

LRESULT CViewTradeM::OnCellChoice(CXTPReportRecord* pRecord, int nItem)
{
    COrder* pOrder = RowOrder(pRecord);
    if (pOrder == nullptr)
        return 0;
    if (nItem == BASKET_COL_SIDE) {
        auto* pSide = dynamic_cast<CMutRecItemBS*>(pRecord->GetItem(nItem));
        pOrder->m_nBS = pSide != nullptr && pSide->GetSelected() == 1 ? 'S' : 'B';
        return 1;
    }
    if (nItem == BASKET_COL_CHECK2) {
        if (!HasHKPriceCheck())
            return 0;
        CXTPReportRecordItem* pCheck = pRecord->GetItem(nItem);
        pOrder->m_nPriceType = pCheck != nullptr && pCheck->IsChecked() ? kCheckedPriceType : 0;
        return 1;
    }
    if (nItem != BASKET_COL_PRICE)
        return 0;
    auto* pPrice = dynamic_cast<CMutRecItemComboSpinButton*>(pRecord->GetItem(nItem));
    if (pPrice == nullptr)
        return 0;
    if (pOrder->m_nDeal == kHKMarket) {
        const BOOL bMarket = pPrice->GetOption() == kHKMarketPriceType;
        ToggleHKMarketPrice(pRecord, bMarket);
        return bMarket ? 1 : 0;
    }
    if (pPrice->GetOption() == 0) {
        pOrder->m_nPriceType = 0;
        pOrder->m_dPrice = FitPrice(*pOrder);
        pPrice->SetNumber(pOrder->m_dPrice);
        return 0;
    }
    SetPriceType(pRecord, nItem, pPrice->GetOption() == 1);
    return 1;
}

void CViewTradeM::ToggleHKMarketPrice(CXTPReportRecord* pRecord, BOOL bMarket)
{
    COrder* pOrder = RowOrder(pRecord);
    auto* pCell = dynamic_cast<CMutRecItemComboSpinButton*>(
        pRecord != nullptr ? pRecord->GetItem(BASKET_COL_PRICE) : nullptr);
    if (pOrder == nullptr || pCell == nullptr)
        return;
    pOrder->m_nPriceType = pCell->GetOption();
    pCell->SetOption(bMarket ? kHKMarketPriceType : 0);
    if (!bMarket)
        if (CStockKey* pKey = StockMgr()->GetPoolStockKey(pOrder->m_strSymbol))
            pOrder->CalcPricePT4HK(pKey, pOrder->m_dPrice, pOrder->m_nBS == 'B');
    CString strCaption;
    strCaption.Format("%g", bMarket ? 0.0 : pOrder->m_dPrice);
    pCell->SetCaption(strCaption);
    pCell->SetNumber(pOrder->m_dPrice);
}

void CViewTradeM::OnGridClick(CXTPReportRecord* pRecord, int nItem)
{
    COrder* pOrder = RowOrder(pRecord);
    if (pOrder == nullptr)
        return;
    if (nItem == BASKET_COL_CHECK) {
        pOrder->m_bSelected = pRecord->GetItem(BASKET_COL_CHECK)->IsChecked();
    } else if (nItem == BASKET_COL_ORDERTYPE) {
        CTradeServiceMut* pService = DealMgr()->GetTradeService(DealMgr()->GetActServiceTSID());
        RefillOrderTypeColumn(pService != nullptr ? pService->AccCreditType(pOrder->GetAccount()) : 0);
    } else if (nItem == BASKET_COL_QUANTITY) {
        SetVolumePickerKind(nItem, VolumePickerKind(*pOrder));
    } else if (nItem == BASKET_COL_PRICE) {
        SetPricePickerKind(nItem, PricePickerKind(*pOrder));
    }
}

void CViewTradeM::SetVolumePickerKind(int nItem, int nKind)
{
    if (CMutReportCol* pColumn = FindColumn(nItem); pColumn != nullptr && PickerKindOf(pColumn) != nKind)
        SetColumnPicker(pColumn, new CMutVolPicker(nKind));
}

void CViewTradeM::SetPricePickerKind(int nItem, int nKind)
{
    CMutReportCol* pColumn = FindColumn(nItem);
    if (pColumn == nullptr || PickerKindOf(pColumn) == nKind)
        return;
    if (nKind == kDropPicker)
        pColumn->SetPicker(nullptr, TRUE);
    else
        SetColumnPicker(pColumn, new CMutPricePicker2(nKind));
}

CMutReportCol* CViewTradeM::FindColumn(int nItem)
{
    return dynamic_cast<CMutReportCol*>(m_wndReport.GetColumns()->Find(nItem));
}

int CViewTradeM::PickerKindOf(const CMutReportCol* pColumn)
{
    return pColumn->GetPicker() != nullptr ? pColumn->GetPicker()->GetPickerType() : kDropPicker;
}

void CViewTradeM::SetColumnPicker(CMutReportCol* pColumn, CMutPicker* pPicker)
{
    pPicker->SetNotifyWnd(&m_wndReport);
    pColumn->SetPicker(pPicker, FALSE);
}

void CViewTradeM::OnGridKey(UINT nKey)
{
    CXTPReportRow* pRow = m_wndReport.GetFocusedRow();
    CXTPReportRecord* pRecord = pRow != nullptr ? pRow->GetRecord() : nullptr;
    if (pRecord == nullptr)
        return;
    if (nKey == VK_SPACE) {
        m_wndReport.ToggleItemCheck(pRecord, BASKET_COL_CHECK);
        OnGridClick(pRecord, BASKET_COL_CHECK);
        m_wndReport.Populate();
    } else if (nKey == VK_DELETE) {
        RemoveRow(pRecord);
        FitColumns(-1, 10);
        m_wndReport.Populate();
    }
}

void CViewTradeM::OnRowButton(CXTPReportRecord* pRecord, UINT nCommand)
{
    if (nCommand == BASKET_CMD_DELETEROW) {
        if (ShowMessageStr(this, CStrUtil::LoadResourceString(37463), MB_YESNO | MB_ICONQUESTION) == IDYES) {
            RemoveRow(pRecord);
            m_wndReport.Populate();
        }
    } else if (nCommand == BASKET_CMD_SENDROW) {
        SendRowOrder(pRecord);
    }
}

UINT CViewTradeM::CheckOrder(COrder& order, CString& strTag)
{
    DealMgr()->GetOrderTDate(&order);
    struct Check {
        bool bFails;
        UINT nMessage;
        const char* pszTag;
    };
    const Check checks[] = {
        {(order.m_dwFlags & MUT_ORDER_NOTDATE) != 0, 37021, "CHECK_STOP"},
        {order.m_nBS != 'B' && order.m_nBS != 'S', 37453, "CHECK_BS"},
        {LacksPrice(order) != FALSE, 37452, "CHECK_PRICE"},
        {order.m_nQty == 0, 37460, "CHECK_VOL"},
        {order.CheckVolValid(nullptr) != ORDER_CHECK_OK, 59590, "CHECK_VOL"},
        {order.m_nDeal == 5 && order.m_nQty >= kSharesPerLot && order.m_nQty % kSharesPerLot != 0, 59590, "CHECK_ZERO"},
    };
    for (const Check& check : checks) {
        if (check.bFails) {
            strTag = check.pszTag;
            return check.nMessage;
        }
    }
    return 0;
}

void CViewTradeM::ReportCheck(UINT nMessage, LPCTSTR pszTag, CXTPReportRecord* pRecord)
{
    const CString strText = CStrUtil::LoadResourceString(nMessage);
    CMuLogMgr::WriteLog(kLogModule, pszTag, strText);
    if (pRecord != nullptr && CString(pszTag) != "CHECK_STOP") {
        m_wndReport.FocusRecordRow(pRecord);
        m_wndReport.SetFocus();
    }
    ShowTopMessageStr(strText, this, MB_OK | MB_ICONEXCLAMATION);
}

BOOL CViewTradeM::SendCheckedOrders()
{
    CXTPReportRecords* pRecords = m_wndReport.GetRecords();
    if (pRecords == nullptr || pRecords->GetCount() == 0) {
        const CString strText = CStrUtil::LoadResourceString(37462);
        CMuLogMgr::WriteLog(kLogModule, "CHECK_SEL", strText);
        ShowMessageStr(this, strText, MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    std::vector<CStockTradeRec*> rows;
    for (int i = 0; i < pRecords->GetCount(); ++i) {
        auto* pRow = dynamic_cast<CStockTradeRec*>(pRecords->GetAt(i));
        CXTPReportRecordItem* pCheck = pRow != nullptr ? pRow->GetItem(BASKET_COL_CHECK) : nullptr;
        if (pCheck != nullptr && pCheck->IsChecked() && pRow->GetOrder() != nullptr)
            rows.push_back(pRow);
    }
    if (rows.empty()) {
        ReportCheck(37462, "CHECK_SEL", nullptr);
        return FALSE;
    }
    for (CStockTradeRec* pRow : rows) {
        pRow->GetOrder()->m_dwFlags = kCheckFlags;
        CString strTag;
        if (UINT nMessage = CheckOrder(*pRow->GetOrder(), strTag)) {
            ReportCheck(nMessage, strTag, pRow);
            return FALSE;
        }
    }
    BOOL bSent = FALSE;
    if (!SendRows(rows, bSent))
        return FALSE;
    for (CStockTradeRec* pRow : rows)
        SettleRow(pRow);
    FitColumns(-1, 10);
    m_wndReport.Populate();
    return TRUE;
}

BOOL CViewTradeM::SendRowOrder(CXTPReportRecord* pRecord)
{
    auto* pRow = dynamic_cast<CStockTradeRec*>(pRecord);
    COrder* pOrder = pRow != nullptr ? pRow->GetOrder() : nullptr;
    if (pOrder == nullptr)
        return FALSE;
    const COrder& order = *pOrder;
    const BOOL bNoMarketPrice = order.m_nDeal == 4 && order.m_nOrderType == 12 && order.m_nPriceType != 4
        && order.m_dPrice == 0;
    UINT nMessage = 0;
    if (order.m_nBS != 'B' && order.m_nBS != 'S')
        nMessage = 37453;
    else if (order.m_nQty == 0)
        nMessage = 37460;
    else if (order.CheckVolValid(nullptr) != ORDER_CHECK_OK)
        nMessage = 59590;
    else if (LacksPrice(order) || bNoMarketPrice)
        nMessage = 37452;
    if (nMessage != 0) {
        ShowTopMessageStr(CStrUtil::LoadResourceString(nMessage), this, MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    pOrder->m_dwFlags = kCheckFlags;
    DealMgr()->GetOrderTDate(pOrder);
    if ((pOrder->m_dwFlags & MUT_ORDER_NOTDATE) != 0) {
        ShowMessageStr(this, CStrUtil::LoadResourceString(37021), MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    BOOL bSent = FALSE;
    if (!SendRows({pRow}, bSent))
        return FALSE;
    SettleRow(pRow);
    FitColumns(-1, 10);
    m_wndReport.Populate();
    return bSent;
}

BOOL CViewTradeM::SendRows(const std::vector<CStockTradeRec*>& rows, BOOL& bSent)
{
    CPtrArray copies;
    BOOL bClear = FALSE;
    const CTradePriceSetting* pSetting = DealMgr()->GetTradeSetting();
    for (CStockTradeRec* pRow : rows) {
        const COrder& order = *pRow->GetOrder();
        copies.Add(new COrder(order));
        const BOOL bStock = order.m_nDeal == 0 || order.m_nDeal == 5;
        const int nClear = bStock ? pSetting->GetSTOCKClearType() : pSetting->GetFUTOPTClearType();
        bClear = bClear || (nClear & kClearBits) != 0;
    }
    int nFollowUp = 0;
    bSent = DealMgr()->SendOrder(copies, MUT_AUTH_NEW, &nFollowUp, GetMainFrameOf(this), GetFrameMgr(), bClear);
    if (bSent && nFollowUp != 0)
        PostFollowUp(*static_cast<COrder*>(copies[0]));
    // Rows may have gone while the send's boxes were up.
    BOOL bAnyRow = FALSE;
    for (size_t i = 0; i < rows.size(); ++i) {
        std::unique_ptr<COrder> pCopy(static_cast<COrder*>(copies[static_cast<INT_PTR>(i)]));
        if (!HasRecord(rows[i]) || rows[i]->GetOrder() == nullptr)
            continue;
        *rows[i]->GetOrder() = *pCopy;
        bAnyRow = TRUE;
    }
    return bAnyRow;
}

BOOL CViewTradeM::HasRecord(const CXTPReportRecord* pRecord) const
{
    return pRecord != nullptr && m_wndReport.GetRecords()->IndexOf(pRecord) >= 0;
}

void CViewTradeM::SettleRow(CXTPReportRecord* pRecord)
{
    COrder* pOrder = HasRecord(pRecord) ? RowOrder(pRecord) : nullptr;
    if (pOrder == nullptr)
        return;
    if (!IsKeepOrders() && (pOrder->m_dwFlags & MUT_ORDER_ACCEPTED) != 0)
        RemoveRow(pRecord);
    else
        pOrder->ResetNewOrderResData();
}

void CViewTradeM::SetAllChecks(BOOL bCheck)
{
    for (int i = 0; i < GetOrderCount(); ++i)
        if (COrder* pOrder = GetOrderAt(i))
            pOrder->m_bSelected = bCheck;
    m_wndReport.CheckAllItems(bCheck, BASKET_COL_CHECK);
    m_wndReport.RedrawControl();
}

void CViewTradeM::DeleteCheckedRows()
{
    if (m_wndReport.FindFirstChecked(BASKET_COL_CHECK) == nullptr) {
        ShowTopMessageStr(CStrUtil::LoadResourceString(37462), this, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (ShowMessageStr(this, CStrUtil::LoadResourceString(37463), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    while (CXTPReportRecord* pRecord = m_wndReport.FindFirstChecked(BASKET_COL_CHECK))
        if (!RemoveRow(pRecord))
            break;
    FitColumns(-1, 10);
    m_wndReport.Populate();
}

BOOL CViewTradeM::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) != BN_CLICKED)
        return CViewTrade::OnCommand(wParam, lParam);
    switch (LOWORD(wParam)) {
    case BASKET_SELECTALL_ID:
    case BASKET_UNSELECTALL_ID:
        SetAllChecks(LOWORD(wParam) == BASKET_SELECTALL_ID);
        return TRUE;
    case BASKET_LIMITPRICE_ID:
        for (int i = 0; i < GetOrderCount(); ++i)
            if (COrder* pOrder = GetOrderAt(i); pOrder != nullptr && pOrder->m_nTradeType != kFixedPriceTradeType)
                SetPriceType(GetRecordAt(i), BASKET_COL_PRICE, pOrder->m_nBS == 'B');
        m_wndReport.Populate();
        return TRUE;
    case BASKET_SEND_ID:
        SendCheckedOrders();
        return TRUE;
    case BASKET_DELETE_ID:
        DeleteCheckedRows();
        return TRUE;
    case BASKET_LOAD_ID:
        LoadFromDialog();
        return TRUE;
    case BASKET_SAVE_ID:
        SaveFromDialog();
        return TRUE;
    default:
        return CViewTrade::OnCommand(wParam, lParam);
    }
}

BOOL CViewTradeM::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    auto* pHeader = reinterpret_cast<NMHDR*>(lParam);
    if (pHeader == nullptr || pHeader->idFrom != BASKET_GRID_ID)
        return CViewTrade::OnNotify(wParam, lParam, pResult);
    const int nCode = static_cast<int>(pHeader->code);
    if (nCode == static_cast<int>(NM_KEYDOWN)) {
        OnGridKey(reinterpret_cast<NMKEY*>(lParam)->nVKey);
        return CViewTrade::OnNotify(wParam, lParam, pResult);
    }
    const bool bItemNotice = nCode == static_cast<int>(NM_CLICK) || nCode == NM_ITEMBUTTONCLICK
        || nCode == NM_ITEMCHOICECLICK || nCode == XTP_NM_REPORT_VALUECHANGED || nCode == XTP_NM_REPORT_SORTORDERCHANGED;
    if (!bItemNotice)
        return CViewTrade::OnNotify(wParam, lParam, pResult);
    auto* pItem = reinterpret_cast<XTP_NM_REPORTRECORDITEM*>(lParam);
    CXTPReportRecord* pRecord = pItem->pRow != nullptr ? pItem->pRow->GetRecord() : nullptr;
    const int nItem = pItem->pColumn != nullptr ? pItem->pColumn->GetItemIndex() : -1;
    if (nCode == static_cast<int>(NM_CLICK)) {
        OnReportHeaderClick(pHeader, pResult);
        if (pRecord != nullptr && nItem >= 0)
            OnGridClick(pRecord, nItem);
    } else if (nCode == NM_ITEMBUTTONCLICK) {
        if (pRecord != nullptr)
            OnRowButton(pRecord, static_cast<UINT>(pItem->pt.x));
        *pResult = 1;
    } else if (nCode == NM_ITEMCHOICECLICK) {
        *pResult = pRecord != nullptr ? OnCellChoice(pRecord, nItem) : 0;
    } else if (nCode == XTP_NM_REPORT_VALUECHANGED) {
        if (pRecord != nullptr && nItem >= 0)
            OnCellValueChanged(pRecord, nItem);
    } else {
        FitColumns(-1, 10);
    }
    return TRUE;
}

LRESULT CViewTradeM::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_ZUL_TRADECOMMAND)
        return OnTradeCommand(wParam, lParam);
    if (message == BASKET_WM_QUOTE) {
        const auto* pszSymbol = reinterpret_cast<LPCTSTR>(lParam);
        if (GetOrderCount() > 0 && wParam >= 3 && wParam <= 5 && pszSymbol != nullptr && *pszSymbol != '\0')
            UpdateQuoteFor(pszSymbol);
        return 1;
    }
    return CViewTrade::WindowProc(message, wParam, lParam);
}

BOOL CViewTradeM::AcceptIncomingOrder(COrder* pOrder)
{
    if (pOrder == nullptr)
        return FALSE;
    if (!AssignOrderAccount(pOrder->m_nDeal == 4 ? kHongKongAccountKind : kStockAccountKind, pOrder))
        return FALSE;
    pOrder->m_dwFlags = kCheckFlags;
    DealMgr()->GetOrderTDate(pOrder);
    const int nCheck = IsKnownSymbol(pOrder->m_strSymbol) ? pOrder->IsValid() : kUnknownSymbolCheck;
    if (nCheck != ORDER_CHECK_OK) {
        CString strAsk;
        strAsk.Format("%s\n\n%s", (LPCTSTR)COrderUtil::OrderCheckErrorString(nCheck, pOrder->m_strSymbol, kAnyTradeType),
            (LPCTSTR)CStrUtil::LoadResourceString(37464));
        if (ShowMessageStr(this, strAsk, MB_YESNO | MB_ICONQUESTION) != IDYES)
            return FALSE;
    }
    return TRUE;
}

LRESULT CViewTradeM::OnTradeCommand(WPARAM wParam, LPARAM lParam)
{
    const int nCommand = static_cast<int>(wParam);
    // 1 added, 0 refused by the checks, -1 the row could not be made.
    auto add = [this](const COrder* pOrder) {
        auto pCopy = std::make_unique<COrder>(*pOrder);
        if (!AcceptIncomingOrder(pCopy.get()))
            return 0;
        pCopy->m_bSelected = TRUE;
        return AddOrderRow(pCopy.release()) ? 1 : -1;
    };
    if (nCommand == BASKET_TRADECMD_ADD) {
        const auto* pOrder = reinterpret_cast<const COrder*>(lParam);
        if (pOrder == nullptr || add(pOrder) != 1)
            return 0;
    } else if (nCommand == BASKET_TRADECMD_ADDLIST) {
        const auto* pOrders = reinterpret_cast<const CPtrArray*>(lParam);
        if (pOrders == nullptr)
            return 0;
        for (INT_PTR i = 0; i < pOrders->GetSize(); ++i) {
            const auto* pOrder = static_cast<const COrder*>(pOrders->GetAt(i));
            if (pOrder != nullptr && add(pOrder) < 0)
                return 0;
        }
    } else {
        return 0;
    }
    m_wndReport.GetColumns()->ResetSortOrder();
    m_wndReport.Populate();
    FitColumns(-1, 10);
    return 1;
}

BOOL CViewTradeM::ExchangeOrders(CXTPPropExchange* pPX)
{
    if (pPX == nullptr)
        return FALSE;
    CXTPPropExchangeSection orders(pPX, kOrdersSection);
    if (pPX->IsStoring()) {
        orders->EmptySection();
        CXTPPropExchangeEnumeratorPtr pEnum(orders->GetEnumerator(kOrderSection));
        POSITION pos = pEnum->GetPosition(static_cast<DWORD>(GetOrderCount()));
        for (int i = 0; i < GetOrderCount() && pos != NULL; ++i) {
            COrder* pOrder = GetOrderAt(i);
            CXTPReportRecordItem* pCheck = GetRecordAt(i)->GetItem(BASKET_COL_CHECK);
            if (pOrder == nullptr)
                continue;
            if (pCheck != nullptr)
                pOrder->m_bSelected = pCheck->IsChecked();
            CXTPPropExchangeSection item(pEnum->GetNext(pos));
            pOrder->DoPropExchange(item);
        }
        return TRUE;
    }
    const CString strTSID = DealMgr()->GetActServiceTSID();
    CTradeServiceMut* pService = DealMgr()->GetTradeService(strTSID);
    if (pService == nullptr || pService->GetAccounts().empty())
        return TRUE;
    const int nDealType = m_wndTradeBar.GetDealType();
    RUVServiceInfo* pInfo = GetTSServiceInfo(strTSID);
    CXTPPropExchangeEnumeratorPtr pEnum(orders->GetEnumerator(kOrderSection));
    POSITION pos = pEnum->GetPosition();
    while (pos != NULL) {
        CXTPPropExchangeSection item(pEnum->GetNext(pos));
        auto pOrder = std::make_unique<COrder>();
        pOrder->DoPropExchange(item);
        const int nKind = AccountKindFor(nDealType, pOrder->m_nDeal);
        const BOOL bTwoLeg = pOrder->m_nDeal == 3 || pOrder->m_nDeal == 6;
        if (nKind == 0 || !IsKnownSymbol(pOrder->m_strSymbol) || (bTwoLeg && !IsKnownSymbol(pOrder->m_strSymbol2)))
            continue;
        const auto& accounts = pService->GetAccounts();
        auto it = std::find_if(accounts.begin(), accounts.end(), [&](const TSAccountRecord& account) {
            return account.m_nType == nKind && account.GetDisplayName() == pOrder->m_strAccountName;
        });
        if (it == accounts.end())
            continue;
        pOrder->SetTSID(strTSID);
        pOrder->SetAccount(it->m_strID);
        pOrder->m_strAccountName = it->GetDisplayName();
        pOrder->m_strAccountText3 = it->m_strName;
        if (pOrder->m_nDeal == kHKMarket && pInfo != nullptr)
            pInfo->ApplyMarketInfo(pOrder.get(), TRUE);
        if (bTwoLeg)
            pOrder->m_nBS = pOrder->m_anExt[5];
        AddOrderRow(pOrder.release());
    }
    FitColumns(-1, 10);
    m_wndReport.Populate();
    return TRUE;
}

void CViewTradeM::ExchangeLayout(CXTPPropExchange* pPX)
{
    CViewTrade::ExchangeLayout(pPX);
    if (pPX == nullptr)
        return;
    if (GetDlgItem(BASKET_KEEPORDER_ID) != nullptr) {
        CXTPPropExchangeSection ui(pPX, kUserUISection);
        if (pPX->IsStoring())
            ui->EmptySection();
        DWORD dwKeep = IsKeepOrders() ? 1 : 0;
        PX_DWord(ui, kKeepOrder, dwKeep, 0);
        if (!pPX->IsStoring())
            SetKeepOrders(dwKeep != 0);
    }
    if (!pPX->IsStoring())
        RemoveAllRows();
    ExchangeOrders(pPX);
}

CString CViewTradeM::GetBasketFolder()
{
    CString strUser;
    strUser.Format("%s\\%s", (LPCTSTR)ZulWritableRootWindows(), kUserFolder);
    CString strFolder;
    strFolder.Format("%s\\%s", (LPCTSTR)strUser, kBucketFolder);
    for (const CString& strPath : {strUser, strFolder})
        if (!IsDirectory(strPath) && !CreateDirectory(strPath, nullptr))
            return CString();
    return strFolder + "\\";
}

BOOL CViewTradeM::ChooseBasketFile(CString& strPath, BOOL bOpen)
{
    strPath.Empty();
    const CString strFolder = GetBasketFolder();
    if (strFolder.IsEmpty())
        return FALSE;
    CFileDialog dlg(bOpen, "*.xml", nullptr,
        OFN_EXPLORER | OFN_NOREADONLYRETURN | OFN_FILEMUSTEXIST | OFN_OVERWRITEPROMPT, kBasketFilter, this);
    dlg.m_ofn.lpstrInitialDir = strFolder;
    if (dlg.DoModal() != IDOK)
        return FALSE;
    strPath = dlg.GetPathName();
    return !strPath.IsEmpty();
}

void CViewTradeM::LoadFromDialog()
{
    CString strPath;
    if (ChooseBasketFile(strPath, TRUE)) {
        CWaitCursor wait;
        LoadBasketFile(strPath);
    }
}

void CViewTradeM::SaveFromDialog()
{
    CString strPath;
    if (ChooseBasketFile(strPath, FALSE)) {
        CWaitCursor wait;
        SaveBasketFile(strPath);
    }
}

BOOL CViewTradeM::LoadBasketFile(LPCTSTR lpszPath)
{
    CXTPPropExchangeXMLNode px(TRUE, pugi::xml_node(), BASKET_FILE_ROOT);
    if (!px.LoadFromFile(lpszPath) || !px.OnBeforeExchange())
        return FALSE;
    RemoveAllRows();
    return ExchangeOrders(&px);
}

BOOL CViewTradeM::SaveBasketFile(LPCTSTR lpszPath)
{
    CXTPPropExchangeXMLNode px(FALSE, pugi::xml_node(), BASKET_FILE_ROOT);
    px.OnBeforeExchange();
    ExchangeOrders(&px);
    px.SetCompactMode(FALSE);
    return px.SaveToFile(lpszPath, TRUE);
}

double CViewTradeM::TwoLegFitPrice(int nDeal, CStockKey* pKeyA, CStockKey* pKeyB, int nSideA, int nSideB)
{
    if (pKeyA == nullptr || pKeyB == nullptr || (nDeal != 3 && nDeal != 6))
        return 0;
    const double dPriceA = COrderUtil::GetFitPrice(pKeyA, nSideA);
    const double dPriceB = COrderUtil::GetFitPrice(pKeyB, nSideB);
    return nDeal != 6 && nSideA == nSideB ? dPriceB + dPriceA : dPriceB - dPriceA;
}

double CViewTradeM::GetSpreadValue(const COrder& order)
{
    if (order.m_nTradeType == kStrategyTradeType)
        return order.m_nBS == order.m_anExt[MUT_OI_LEG_SIDE] ? order.m_dPrice1 + order.m_adExt[MUT_OI_LEG_PRICE]
                                                             : order.m_adExt[MUT_OI_LEG_PRICE] - order.m_dPrice1;
    if (order.m_nTradeType == kSpreadTradeType)
        return order.m_dPrice2;
    return 0;
}

double CViewTradeM::GetFutFitPrice(const COrder& order)
{
    CStockMgr2* pStocks = StockMgr();
    if (order.m_nTradeType == kStrategyTradeType)
        return TwoLegFitPrice(order.m_nDeal, pStocks->GetPoolStockKey(order.m_strSymbol),
            pStocks->GetPoolStockKey(order.m_strSymbol2), order.m_nBS, order.m_anExt[MUT_OI_LEG_SIDE]);
    if (order.m_nTradeType == kSpreadTradeType) {
        CString strProdID;
        COrderUtil::MakeFutureMProdID(order.m_strSymbol, order.m_strSymbol2, strProdID);
        return COrderUtil::GetFitPriceFutureM2(pStocks->GetPoolStockKey(strProdID), order.m_nBS, order.m_nDeal);
    }
    CStockKey* pKey = pStocks->GetPoolStockKey(order.m_strSymbol);
    return pKey != nullptr ? COrderUtil::GetFitPrice(pKey, order.m_nBS) : 0;
}

void CViewTradeM::FillConditionList(CXTPReportRecord* pRecord, int nItem)
{
    COrder* pOrder = RowOrder(pRecord);
    auto* pCell = dynamic_cast<CMutRecItemCombo*>(pRecord != nullptr ? pRecord->GetItem(nItem) : nullptr);
    if (pOrder == nullptr || pCell == nullptr || pOrder->m_nTradeType == kStrategyTradeType)
        return;
    const BOOL bMarket = pOrder->m_nPriceType == kHKMarketPriceType;
    if (bMarket && pOrder->m_nCondition == 'R')
        pOrder->m_nCondition = 'I';
    else if (!bMarket && pOrder->m_nCondition == 'I')
        pOrder->m_nCondition = 'R';
    CXTPReportRecordItemEditOptions* pOptions = pCell->GetEditOptions(nullptr);
    pOptions->GetConstraints()->RemoveAll();
    if (!bMarket)
        pOptions->AddConstraint(CStrUtil::LoadResourceString(37279), 'R');
    pOptions->AddConstraint(CStrUtil::LoadResourceString(37283), 'I');
    pOptions->AddConstraint(CStrUtil::LoadResourceString(37282), 'F');
    pCell->SetValue(static_cast<DWORD>(pOrder->m_nCondition));
}

void CViewTradeM::SetFutPriceType(CXTPReportRecord* pRecord, BOOL bMarket, int nPriceItem, int nConditionItem)
{
    COrder* pOrder = RowOrder(pRecord);
    auto* pCell = dynamic_cast<CMutRecItemComboSpinButton*>(pRecord != nullptr ? pRecord->GetItem(nPriceItem) : nullptr);
    if (pOrder == nullptr || pCell == nullptr)
        return;
    pOrder->m_nPriceType = bMarket ? kHKMarketPriceType : 0;
    pCell->SetOption(pOrder->m_nPriceType);
    pOrder->m_dPrice = bMarket ? 0 : GetFutFitPrice(*pOrder);
    FillConditionList(pRecord, nConditionItem);
    CString strCaption;
    if (!bMarket)
        strCaption.Format("%g", pOrder->m_dPrice);
    pCell->SetCaption(strCaption);
    pCell->SetNumber(pOrder->m_dPrice);
}

BOOL CViewTradeM::UpdateTwoLegQuote(CStockKey* pKey, CXTPReportRecord* pRecord, int nItem)
{
    COrder* pOrder = RowOrder(pRecord);
    auto* pCell = dynamic_cast<CXTPReportRecordItemNumber*>(pRecord != nullptr ? pRecord->GetItem(nItem) : nullptr);
    if (pOrder == nullptr || pCell == nullptr || pKey == nullptr)
        return FALSE;
    BOOL bMatched = FALSE;
    double* apPrice[2] = {&pOrder->m_dPrice1, &pOrder->m_adExt[MUT_OI_LEG_PRICE]};
    const CString* apSymbol[2] = {&pOrder->m_strSymbol, &pOrder->m_strSymbol2};
    for (int i = 0; i < 2; ++i) {
        CString strQuote;
        CString strShown;
        COrderUtil::ConvertSymbol(*apSymbol[i], pOrder->m_nDeal, strQuote, strShown);
        if (apSymbol[i]->IsEmpty() || !(pKey->IsMyID(strQuote) || pKey->IsMyID(*apSymbol[i])))
            continue;
        *apPrice[i] = CStockMgr2::GetPriceNow(pKey, nullptr, "");
        bMatched = TRUE;
    }
    if (!bMatched)
        return FALSE;
    ShowLegPrice(pCell, GetSpreadValue(*pOrder));
    return TRUE;
}

void CViewTradeM::ShowLegPrice(CXTPReportRecordItemNumber* pCell, double dPrice)
{
    CString strText;
    strText.Format("%g", dPrice);
    pCell->SetCaption(strText);
    pCell->SetValue(dPrice);
}

BOOL CViewTradeM::TakeWholeQuantity(CXTPReportRecord* pRecord, int nItem, COrder& order, int nUnit)
{
    auto* pCell = dynamic_cast<CMutRecItemComboSpin*>(pRecord != nullptr ? pRecord->GetItem(nItem) : nullptr);
    if (pCell == nullptr || nUnit <= 0)
        return FALSE;
    const double dValue = pCell->GetNumber();
    // Checked before multiplying: v × 1000 overflows above 2,147,483.
    if (dValue != std::floor(dValue) || dValue < 0 || dValue > order.GetMaxVol(nullptr)) {
        ShowTopMessageStr(COrderUtil::OrderCheckErrorString(kNotWholeError, "", kAnyTradeType), this, MB_OK);
        pCell->SetNumber(order.m_nQty / nUnit);
        return FALSE;
    }
    order.m_nQty = static_cast<int>(dValue) * nUnit;
    return TRUE;
}

void CViewTradeM::SetLimitMarketChoices(CXTPReportColumn* pColumn)
{
    SetColumnChoices(pColumn, {{59340, 0}, {59344, kHKMarketPriceType}});
}

void CViewTradeM::SetColumnChoices(CXTPReportColumn* pColumn, const std::vector<std::pair<UINT, DWORD_PTR>>& choices)
{
    if (pColumn == nullptr)
        return;
    CXTPReportRecordItemEditOptions* pOptions = pColumn->GetEditOptions();
    pOptions->GetConstraints()->RemoveAll();
    for (const auto& [nCaption, data] : choices)
        pOptions->AddConstraint(CStrUtil::LoadResourceString(nCaption), data);
}

void CViewTradeM::CloseUpButtons(const std::vector<UINT>& controls, BOOL bGap)
{
    int nShift = 0;
    for (size_t i = 0; i < controls.size(); ++i) {
        CWnd* pControl = GetDlgItem(controls[i]);
        if (pControl == nullptr)
            continue;
        CRect rc;
        pControl->GetWindowRect(&rc);
        ScreenToClient(&rc);
        pControl->SetWindowPos(nullptr, rc.left - nShift, rc.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        if (controls[i] != BASKET_LIMITPRICE_ID)
            continue;
        pControl->ShowWindow(SW_HIDE);
        pControl->EnableWindow(FALSE);
        nShift += rc.Width();
        CWnd* pNext = bGap && i + 1 < controls.size() ? GetDlgItem(controls[i + 1]) : nullptr;
        if (pNext != nullptr) {
            CRect rcNext;
            pNext->GetWindowRect(&rcNext);
            ScreenToClient(&rcNext);
            nShift += rcNext.left - rc.right;
        }
    }
}

BOOL CViewTradeM::AddColumns(
    const COLUMNDESC* pColumns, size_t nCount, const std::function<void(CMutReportCol*, int)>& setup)
{
    for (size_t i = 0; i < nCount; ++i) {
        CMutReportCol* pColumn = MakeColumn(pColumns[i]);
        if (pColumn == nullptr)
            return FALSE;
        setup(pColumn, pColumns[i].nItemIndex);
        m_wndReport.GetColumns()->Add(pColumn);
    }
    return TRUE;
}

void CViewTradeM::SetDigitsVolumePicker(CMutReportCol* pColumn, int nKind)
{
    SetColumnPicker(pColumn, new CMutVolPicker(nKind));
    pColumn->GetEditOptions()->m_dwEditStyle |= ES_NUMBER;
}

int CViewTradeM::FutOptPricePickerKind(const COrder& order)
{
    switch (order.m_nDeal) {
    case 1:
    case 6:
        return 2;
    case 2:
        return 4;
    case 3:
        return kDropPicker;
    default:
        return kNoPickerKind;
    }
}

void CViewTradeM::TakeFutLimitPrice(CXTPReportRecord* pRecord, int nPriceItem, int nConditionItem)
{
    COrder* pOrder = RowOrder(pRecord);
    auto* pCell = dynamic_cast<CMutRecItemComboSpinButton*>(pRecord != nullptr ? pRecord->GetItem(nPriceItem) : nullptr);
    if (pOrder == nullptr || pCell == nullptr)
        return;
    const BOOL bWasLimit = pOrder->m_nPriceType == 0;
    pCell->SetOption(0);
    pOrder->m_nPriceType = 0;
    pOrder->m_dPrice = pCell->GetNumber();
    if (!bWasLimit)
        FillConditionList(pRecord, nConditionItem);
}

CRowCmdLinkArray* CViewTradeM::BothRowButtons()
{
    auto* pLinks = new CRowCmdLinkArray;
    pLinks->Add(new CRowCmdLink(BASKET_CMD_DELETEROW, 5, TRUE));
    pLinks->Add(new CRowCmdLink(BASKET_CMD_SENDROW, 7, TRUE));
    return pLinks;
}

void CViewTradeM::AppendOrderRow(CXTPReportRecord* pRow, const COrder& order)
{
    m_wndReport.AddRecord(pRow);
    for (const CString& strSymbol : PooledSymbols(order))
        if (!strSymbol.IsEmpty() && StockMgr()->AddPoolStockKey(strSymbol, 0))
            UpdateQuoteFor(strSymbol);
}

BOOL CViewTradeM::AddOrderCopies(const CPtrArray* pOrders, BOOL bAssignAccount)
{
    if (pOrders == nullptr)
        return FALSE;
    for (INT_PTR i = 0; i < pOrders->GetSize(); ++i) {
        const auto* pOrder = static_cast<const COrder*>(pOrders->GetAt(i));
        if (pOrder == nullptr)
            continue;
        auto pCopy = std::make_unique<COrder>(*pOrder);
        if (bAssignAccount && !FillDefaultAccount(pCopy.get()))
            return FALSE;
        pCopy->m_bSelected = TRUE;
        if (!AddOrderRow(pCopy.release()))
            return FALSE;
    }
    m_wndReport.Populate();
    return TRUE;
}
