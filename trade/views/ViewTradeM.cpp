/*
 * Keeps a grid of orders under the trade bar, where each row holds one order until it is removed.
 * The window's creation builds the grid and its columns, the first update fits it below the bar,
 * and the trade type then decides which columns and buttons remain. AddOrderRow takes ownership of
 * an order, and adding and removing a row pool and release the same quote symbols through
 * PooledSymbols. A lost trade connection, the window's end and the destructor all empty the grid
 * through RemoveAllRows. The rows are the only list of orders, so counts and lookups read the
 * grid's records.
 */
#include "trade/views/ViewTradeM.h"

#include "base/FileUtil.h"
#include "base/FrameServices.h"
#include "base/MainWindow.h"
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
#include "trade/views/ViewTradeMPrivate.h"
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
#include <memory>

IMPLEMENT_DYNCREATE(CViewTradeM, CViewTrade)

BEGIN_MESSAGE_MAP(CViewTradeM, CViewTrade)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
END_MESSAGE_MAP()

namespace {

const DWORD kReportStyle = 0x50810115;
const UINT kRowBitmap = 74;
const int kGradientTop = 6;
const int kGradientBottom = 4;

// BuildColumns adds the columns in this order, but the rest of the code finds them by item index.
// An entry can therefore move without touching that code, while its index must stay the one the
// row's items use.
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

// The array and its link come from the heap. AddOrderRow makes a new pair for each row, so no two
// rows share an array.
CRowCmdLinkArray* OneButton(UINT nCommand, int nImage)
{
    auto* pLinks = new CRowCmdLinkArray;
    pLinks->Add(new CRowCmdLink(nCommand, nImage, TRUE));
    return pLinks;
}

// The service lets Hong Kong orders take the market price; a service
// without a configuration object does.
BOOL HKMarketPriceOffered()
{
    CTSPtr<ITSConfig> pConfig = DealMgr()->GetConfigObject();
    ZKP_PRICE_SETTING setting {};
    return !pConfig || (pConfig->GetPriceSetting(&setting) && setting.nHKMarketPrice != 0);
}

}

// Kept apart from PricePickerKind because the two differ for some deals: deal 5 gives 9 here and 7
// there. Trade type matters only in deal 0, where type 1 gives 1 and the others 0. An unknown deal
// gives kNoPickerKind.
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

// Deals 2 and 3 part here, though they share kind 4 for the volume: deal 2 gives 4 and deal 3
// kDropPicker.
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
    // Without a configuration object this is FALSE, whereas HKMarketPriceOffered answers TRUE in
    // that case. The two can't stand in for each other.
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
    // Frees the orders of a view whose window never went through OnDestroy. After OnDestroy there
    // are no rows left and this does nothing.
    RemoveAllRows();
}

int CViewTradeM::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CViewTrade::OnCreate(lpCreateStruct) == -1)
        return -1;
    // A result of -1 makes the window's creation fail. The view registers for notices only after
    // the grid and its columns exist, so a notice can't find it half built.
    if (!m_wndReport.CreateReport(this, BASKET_GRID_ID, CRect(0, 0, 0, 0), kRowBitmap, kReportStyle) || !BuildColumns())
        return -1;
    m_wndReport.SetFocus();
    StockMgr()->AddNotifyWnd(m_hWnd);
    return 0;
}

void CViewTradeM::OnDestroy()
{
    // Signing off comes first, while m_hWnd is still valid and before the rows go. The rows must
    // go before the grid window, and the grid before the base class ends.
    StockMgr()->RemoveNotifyWnd(m_hWnd);
    RemoveAllRows();
    // The grid has no window when OnCreate failed before making it.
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
        // The picker kind follows the trade type the bar has when the grid is created. A class
        // that wants the Hong Kong pickers must have set that type by then.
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
        // The grid's column list owns the column from here on. A failure further down the table
        // leaves the earlier columns to it.
        m_wndReport.GetColumns()->Add(pColumn);
    }
    return TRUE;
}

// NULL covers three cases: no record, a record of another class, and a row whose order was already
// released. Callers can pass the result of GetRecordAt on unchecked.
COrder* CViewTradeM::RowOrder(CXTPReportRecord* pRecord)
{
    auto* pRow = dynamic_cast<CStockTradeRec*>(pRecord);
    return pRow != nullptr ? pRow->GetOrder() : nullptr;
}

CMutReportCol* CViewTradeM::MakeColumn(const COLUMNDESC& desc)
{
    // The pointer owns the new object until the cast has shown it to be a CMutReportCol. An object
    // of another class is deleted on return, and a good one passes to the caller.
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
    // The number is the value an entry stands for, not its place. The list shows 0, 2, 1 in that
    // order, so sorting by value would change what the user sees.
    pOptions->AddConstraint(CStrUtil::LoadResourceString(37145), 0);
    pOptions->AddConstraint(CStrUtil::LoadResourceString(37147), 2);
    pOptions->AddConstraint(CStrUtil::LoadResourceString(37146), 1);
}

void CViewTradeM::FillOrderTypeList(CXTPReportColumn* pColumn, int nCredit)
{
    if (pColumn == nullptr)
        return;
    CXTPReportRecordItemEditOptions* pOptions = pColumn->GetEditOptions();
    // The old entries go first, so a refill never doubles them. Without a configuration object a
    // non-zero credit leaves the list empty, while credit 0 still offers type 0.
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
    // The caption is derived from the type: type 5 loads string 48005. A new type needs its string
    // at the matching number.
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
    // When ExcludeFooter leaves no area, the method ends before the base class update, and the
    // placeholder stays for a later call.
    ExcludeFooter(&rc);
    if (rc.IsRectEmpty())
        return;
    CViewTrade::OnInitialUpdate();
    // The placeholder marks the grid's place in the template. It moves down with the buttons,
    // gives its top to the grid and is destroyed. With a placeholder top of 40, a bar of 120 and
    // an area ending at 500, the grid starts at 160 and is 340 high. Since the placeholder is then
    // gone, another update doesn't shift the buttons a second time.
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
    // The enabled state tells that SetTradeType took the button away. IsWindowVisible would also
    // be FALSE while only the parent is hidden.
    const BOOL bShift = pLimit != nullptr && !pLimit->IsWindowEnabled();
    if (pLimit != nullptr) {
        // Measured before the loop, because the loop moves this button too and the others are
        // compared with its old place.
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
        // Moves are relative to the current place, so each call adds to the last. With dx 0 and a
        // disabled limit button at 200, 80 wide, a control at 290 goes to 210 and closes the gap,
        // while one at 100 stays.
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
    // The grid keeps the corner OnInitialUpdate gave it, and only its size follows the window. A
    // window shorter than the grid's top gives height 0, not a negative one.
    m_wndReport.MoveWindow(rcGrid.left, rcGrid.top, rc.Width(), std::max(rc.bottom - static_cast<int>(rcGrid.top), 0));
}

LRESULT CViewTradeM::PaintBuffered()
{
    CPaintDC dc(this);
    CRect rc;
    GetClientRect(&rc);
    ExcludeFooter(&rc);
    // Declared after the paint DC so that it is destroyed first and can still copy its picture to
    // the screen. The gradient goes in before the default painting, which would otherwise be
    // covered by it.
    CXTPBufferDC buffer(dc.GetSafeHdc(), rc);
    CXTPDrawHelpers::GradientFill(&buffer, &rc, GetColor(kGradientTop), GetColor(kGradientBottom), FALSE);
    return DefWindowProc(WM_PAINT, reinterpret_cast<WPARAM>(buffer.GetSafeHdc()), 0);
}

void CViewTradeM::SetTradeType(int nTradeType)
{
    // The base class comes first because IsHKMode reads the type back from the bar. Before the
    // grid exists there are no columns to set, so the rest is skipped.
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
            // Disabling matters as well as hiding: LayoutButtons closes the gap only for a
            // disabled button.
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
    // Every pair carries FALSE, so this only hides columns. Outside Hong Kong mode both text
    // columns and the second check column go; in it the trade and order type columns go, and the
    // second check column stays if the price check is on.
    ApplyColumnVisibility(columns);
    m_wndReport.RedrawControl();
}

BOOL CViewTradeM::ApplyColumnVisibility(const std::vector<std::pair<int, BOOL>>& columns)
{
    // Stops at the first column the grid doesn't have; the columns before it keep their new state.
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
    // The account is worth a column only when there is a choice: one accepted account hides it,
    // two show it. An unknown service counts as none.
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
    // The orders don't outlive the connection: losing it deletes every row. Connecting leaves the
    // rows as they are.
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

// Adding and removing a row both ask here, so what was pooled is what is released. That holds only
// while the trade type and symbols of an order in the grid stay unchanged. Type 8 pools both
// symbols, type 10 the one product ID made from the two, and other types the first symbol. Callers
// skip empty ones.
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
    // The order belongs to this method from the start, even when it returns FALSE, so the caller
    // must not delete it. It is freed if there is no record list or the row can't be made; once
    // the row exists, the row holds it.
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
        // The symbols are read from the order, so they must be released before it is deleted. The
        // row's pointer is then cleared so that it doesn't dangle while the grid drops the record.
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
    // Goes from the end, and takes out by index any record RemoveRow refuses. The count therefore
    // falls on each turn and the loop ends.
    while (pRecords->GetCount() > 0)
        if (!RemoveRow(pRecords->GetAt(pRecords->GetCount() - 1)))
            pRecords->RemoveAt(pRecords->GetCount() - 1);
    if (m_wndReport.GetSafeHwnd() != nullptr)
        m_wndReport.Populate();
    // Tells whether the grid still has a window, not whether rows were removed.
    return m_wndReport.GetSafeHwnd() != nullptr;
}

int CViewTradeM::GetOrderCount() const
{
    return m_wndReport.GetRecords() != nullptr ? m_wndReport.GetRecords()->GetCount() : 0;
}

CXTPReportRecord* CViewTradeM::GetRecordAt(int nRow) const
{
    // With three rows, 0 to 2 are valid; -1 and 3 give NULL.
    return nRow >= 0 && nRow < GetOrderCount() ? m_wndReport.GetRecords()->GetAt(nRow) : nullptr;
}

COrder* CViewTradeM::GetOrderAt(int nRow) const
{
    return RowOrder(GetRecordAt(nRow));
}

BOOL CViewTradeM::IsKeepOrders() const
{
    // The check box itself holds the setting. Without a window it reads as FALSE, and
    // SetKeepOrders changes nothing.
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
