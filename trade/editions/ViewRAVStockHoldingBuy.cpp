/*
 * Turns an account's stock holdings into grids of ready-made orders: buying back shorts, selling
 * what is held, and offsetting trades of the day. FillRows makes an order of each imported
 * holding, lets the view's AddHoldingRows cut it into rows, filters them and puts back the user's
 * ticks and edits. A row's order is the single store behind its cells, so edits arriving through
 * OnNotify are written into it at once. ConfirmAction checks the orders to send, BuildOrders lets
 * PrepareOrder set the final side on copies, and AfterSend asks for a fresh query. The sell and
 * offset views replace the steps that differ.
 */
#include "trade/editions/ViewRAVStockHoldingBuy.h"

#include "base/AppContext.h"
#include "base/MainWindow.h"
#include "outside/muStock/StockKey.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/OrderUtil.h"
#include "outside/muTrade/TradeBar.h"
#include "outside/muTrade/StockHoldingImport.h"
#include "outside/muUtil/MuLogMgr.h"
#include "outside/muUtil/StrUtil.h"
#include "outside/muTrade/StockMgr2.h"
#include "trade/TradeMessages.h"
#include "trade/editions/RAVStockHoldingBuyRec.h"
#include "trade/editions/RAVStockHoldingEqualRec.h"
#include "trade/editions/RAVStockHoldingSellRec.h"
#include "trade/editions/RAVStockHoldingRec.h"
#include "trade/editions/ViewRAVStockHolding.h"
#include "trade/queryviews/StockTradeTypes.h"
#include "trade/viewbase/ViewOrderUtil.h"
#include "trade/viewbase/MutRecItemButtons.h"
#include "outside/muTrade/MutPricePicker2.h"
#include "outside/muTrade/MutVolPicker.h"
#include "trade/viewbase/MutRecItemCombo.h"
#include "trade/viewbase/MutRecItemComboSpin.h"
#include "trade/viewbase/MutReportCol.h"
#include "trade/views/ViewTradeM.h"
#include "trade/workspace/MutView.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>

IMPLEMENT_DYNCREATE(CViewRAVStockHoldingBuy, CViewRAVHoldingBase)
IMPLEMENT_DYNCREATE(CViewRAVStockHoldingSell, CViewRAVStockHoldingBuy)
IMPLEMENT_DYNCREATE(CViewRAVStockHoldingEqual, CViewRAVStockHoldingBuy)

BEGIN_MESSAGE_MAP(CViewRAVStockHoldingBuy, CViewRAVHoldingBase)
    ON_WM_CREATE()
    ON_WM_SIZE()
END_MESSAGE_MAP()

namespace {

const UINT kBuyTemplate = 454;
const UINT kSellTemplate = 453;
const UINT kEqualTemplate = 455;
const UINT kEqualTitle = 37307;
const UINT kEqualFixedTitle = 37308;
const UINT kBuyTitle = 37305;
const UINT kBuyFixedTitle = 37306;
const UINT kSellTitle = 37302;
const UINT kSellOddTitle = 37303;
const UINT kSellFixedTitle = 37304;
const UINT kVolumeLotsCaption = 37574;
const UINT kVolumeSharesCaption = 37588;
// The form's controls the mode layouts move or hide.
const int kModeControlA = 751;
const int kModeControlB = 752;
const int kModeControlC = 753;
const int kModeControlD = 755;
const UINT kNoOrder = 37462;
const UINT kNoVolume = 37460;
const UINT kNoPrice = 37452;
const UINT kNoWholeLots = 59590;
const char kLogModule[] = "CViewRAVStockHoldingBuy";
const int kFixedPriceType = 2;
const int kOddLotTradeType = 11;
const int kEmergingTradeType = 9;
const int kEmergingDeal = 5;
const int kCoverImage = 18;
const int kSellImage = 11;
const int kMarginSellImage = 17;
const int kBuyBackImage = 22;
const int kDayTradeSellImage = 11;
const int kMarginOffsetImage = 19;
const int kShortOffsetImage = 16;
// Orders count shares while most cells count lots, so VolumeFactor and WholeLots convert by this.
const int kLot = 1000;
const int kMarketPriceType = 4;
// A price cell holding exactly this number asks for the market price: OnValueChanged switches the
// order's price type instead of storing it as a price.
const double kMarketPriceValue = 999999999;
// The pipeline's refusals.
const int kRefusedNotAnOrder = 0;
const int kRefusedNoTradeManager = 4;
const int kRefusedEmpty = 10;
const int kRefusedVolume = 11;
const int kRefusedPrice = 13;
const int kRefusedTradeDay = 15;
const UINT kMenuFlags = TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON;
// The trade bar's support of emerging stocks.
const int kEmergingSupport = 0x20;
// AfterSend's results.
const int kAfterSendNothing = 2;
const int kAfterSendDone = 1;
const int kAfterSendNoFollowUp = 4;
// AfterSend takes a target below this as no view, and subtracts it from the others before packing
// them into the message.
const int kGroupDocBase = 500;
const DWORD kPreOrderBit = 0x2;

// The arguments fill COLUMNDESC by position, so their order has to match its fields.
#define COL(cls, n, caption, width, icon, sortable, align, editable, visible, resizable) \
    { RUNTIME_CLASS(cls), n, caption, width, icon, sortable, align, editable, visible, resizable }

// An entry's position has to equal its column number, since ApplyModeColumns indexes the sell
// view's copy with the RAVORDER_COL constants. Adding a column means extending that copy,
// s_columns, as well.
const COLUMNDESC kColumns[RAVORDER_COL_COUNT] = {
    COL(CMutRepColCheck, 0, 37570, 36, 0, true, 4, true, true, false),
    COL(CMutReportCol, 1, 61025, 38, -1, false, 5, false, true, false),
    COL(CMutRepColOT, 2, 37579, 60, -1, true, 5, true, false, false),
    COL(CMutReportCol, 3, 37571, 60, -1, true, 5, false, true, true),
    COL(CMutReportCol, 4, 37572, 180, -1, true, 5, false, true, true),
    COL(CMutReportCol, 5, 37577, 64, -1, true, 6, false, true, true),
    COL(CMutReportCol, 6, 37573, 96, -1, true, 6, false, true, true),
    COL(CMutRepColVol, 7, 37574, 110, 10, true, 6, true, true, false),
    COL(CMutRepColPrice, 8, 37575, 240, 10, true, 6, true, true, false),
    COL(CMutRepColOT, 9, 61040, 80, -1, true, 5, true, false, false),
};

int Qty(const COrder& order, int nIndex)
{
    return CRAVStockHoldingRec::Quantity(order, nIndex);
}

int WholeLots(int nShares)
{
    // Integer division drops the odd part: 2500 gives 2000 and 999 gives 0. A negative count is
    // cut towards zero, so callers test the result for being above 0.
    return nShares / kLot * kLot;
}

// A view-owned copy of the holding as one row's order, at price dPrice.
COrder* RowOrder(const COrder& holding, int nTradeType, int nQuantity, int nCondition, char cSide, double dPrice)
{
    // Copying the holding first carries its symbol, account and time in force over; the setters
    // then replace what differs between the rows of one holding.
    auto* pOrder = new COrder(holding);
    pOrder->SetTradeType(nTradeType);
    pOrder->SetQuantity(nQuantity);
    pOrder->SetOrderType(nCondition);
    pOrder->SetSide(cSide);
    // Type 0 makes the price itself count; ConfirmAction lets types 1 to 4 go without one.
    pOrder->SetPriceType(0);
    pOrder->SetPrice(dPrice);
    return pOrder;
}

// The symbol's pooled key: NULL until its quote is subscribed.
CStockKey* PooledKey(const COrder& holding)
{
    return StockMgr()->GetPoolStockKey(holding.GetSymbol());
}

double PriceNow(const COrder& holding)
{
    CStockKey* pKey = PooledKey(holding);
    // 0 stands for no quote yet. OnRowQuoteUpdated fills such a price in when a quote comes, and
    // ConfirmAction refuses a plain order still at 0.
    return pKey != nullptr ? CStockMgr2::GetPriceNow(pKey, nullptr, "") : 0;
}

// The filter's data for the trade group's kind: cash (group 0), fixed
// price (4), odd lots (5), emerging stocks (11); -1 for another group.
int GroupFilterData(int nGroup)
{
    switch (nGroup) {
    case 0:
        return 0;
    case 4:
        return kFixedPriceType;
    case 5:
        return kOddLotTradeType;
    case 11:
        return kEmergingTradeType;
    default:
        return -1;
    }
}

// Gives NULL for a null record, a record of another class and a row without an order, so the loops
// and notification handlers can pass in whatever the grid hands them.
CStockTradeRec* OrderRow(CXTPReportRecord* pRecord)
{
    auto* pRow = dynamic_cast<CStockTradeRec*>(pRecord);
    return pRow != nullptr && pRow->GetOrder() != nullptr ? pRow : nullptr;
}

// A row's order as a re-query makes it again.
std::string RowKey(const COrder& order)
{
    // A margin row reads like SYM|0|5|S. The trade type is part of the key, so a row that the
    // filter has since given another type no longer matches what was kept for it.
    return std::string(order.GetSymbol()) + '|' + std::to_string(order.GetTradeType()) + '|'
        + std::to_string(order.GetOrderType()) + '|' + order.GetSide();
}

double CellNumber(CXTPReportRecord* pRecord, int nColumn)
{
    auto* pCell = dynamic_cast<CMutRecItemComboSpin*>(pRecord->GetItem(nColumn));
    // A cell that is not a number cell counts as 0.
    return pCell != nullptr ? pCell->GetNumber() : 0;
}

// The filter's choices, trade types named as the trade bar names them; the
// choice made stays where it was.
void FillFilter(CComboBox& combo, std::initializer_list<int> types)
{
    if (combo.m_hWnd == NULL)
        return;
    // The choice is kept by position, not by type, and CB_ERR becomes the first entry. If entry 4
    // was chosen and only four entries come back, the last one, 3, is selected.
    const int nChosen = std::max(combo.GetCurSel(), 0);
    combo.ResetContent();
    // The type travels as item data, which GetFilterData reads back, so the texts can change
    // freely.
    for (int nType : types)
        combo.SetItemData(combo.AddString(COrderUtil::FormatTTString(nType)), static_cast<DWORD_PTR>(nType));
    combo.SetCurSel(std::min(nChosen, combo.GetCount() - 1));
}

CRowCmdLinkArray* SendButton(int nImage)
{
    // The button carries the command that GetCommandActionKey names and ConfirmAction accepts; the
    // image merely shows the kind of order.
    auto* pLinks = new CRowCmdLinkArray;
    pLinks->Add(new CRowCmdLink(RAVORDER_CMD_SEND, nImage, TRUE));
    return pLinks;
}

}

// MFC's dynamic creation needs a constructor without arguments, so this one passes the buy view's
// template and title on to the one the derived views use.
CViewRAVStockHoldingBuy::CViewRAVStockHoldingBuy() : CViewRAVStockHoldingBuy(kBuyTemplate, kBuyTitle) {}

CViewRAVStockHoldingBuy::CViewRAVStockHoldingBuy(UINT nIDTemplate, UINT nTitleID)
    : CViewRAVHoldingBase(nIDTemplate), m_nTitleID(nTitleID)
{
}

CViewRAVStockHoldingBuy::~CViewRAVStockHoldingBuy() = default;

int CViewRAVStockHoldingBuy::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CViewRAVHoldingBase::OnCreate(lpCreateStruct) == -1)
        return -1;
    ClearContent();
    // The columns have to exist before the pickers are attached: SetColumnPickerKind looks its
    // column up in the grid and does nothing when it finds none.
    InitReportColumns(m_pReport, GetColumnTable(), RAVORDER_COL_COUNT);
    AttachQuantityPicker();
    AttachPricePicker();
    m_pReport->Populate();
    return 0;
}

const COLUMNDESC* CViewRAVStockHoldingBuy::GetColumnTable() const
{
    return kColumns;
}

void CViewRAVStockHoldingBuy::AttachQuantityPicker()
{
    SetColumnPickerKind(RAVORDER_COL_VOLUME, 0);
}

void CViewRAVStockHoldingBuy::AttachPricePicker()
{
    SetColumnPickerKind(RAVORDER_COL_PRICE, 0);
}

// Gives the column the picker of kind nKind, or takes its picker away when nKind is negative. The
// volume column gets a volume picker and any other column a price picker, so callers should pass
// just these two.
void CViewRAVStockHoldingBuy::SetColumnPickerKind(int nColumn, int nKind)
{
    auto* pColumn = m_pReport != nullptr ? dynamic_cast<CMutReportCol*>(m_pReport->GetColumns()->Find(nColumn)) : nullptr;
    if (pColumn == nullptr)
        return;
    // No picker reads as -1, so asking for none where there is none ends here too. A picker of the
    // right kind stays in place instead of being rebuilt at each click.
    const int nNow = pColumn->GetPicker() != nullptr ? pColumn->GetPicker()->GetPickerType() : -1;
    if (nNow == nKind)
        return;
    if (nKind < 0) {
        pColumn->SetPicker(nullptr, TRUE);
        return;
    }
    CMutPicker* pPicker = nColumn == RAVORDER_COL_VOLUME ? static_cast<CMutPicker*>(new CMutVolPicker(nKind))
                                                         : static_cast<CMutPicker*>(new CMutPricePicker2(nKind));
    // The grid, not this view, is told what the user picks.
    pPicker->SetNotifyWnd(m_pReport);
    pColumn->SetPicker(pPicker, FALSE);
}

void CViewRAVStockHoldingBuy::ApplyTimeInForceColumn()
{
    ApplyColumnVisibility({ { RAVORDER_COL_TIF, !DealMgr()->IsTradeSimType(0) } });
}

void CViewRAVStockHoldingBuy::OnSize(UINT nType, int cx, int cy)
{
    CViewRAVHoldingBase::OnSize(nType, cx, cy);
    // A minimized window reports an empty client area, and laying out into that would collapse the
    // grid.
    if (nType == SIZE_MINIMIZED || cx == 0 || cy == 0)
        return;
    CRect rc(0, 0, cx, cy);
    RecalcLayout(&rc, m_pReport, nullptr, GetListWidth(0), GetFooterWnd());
}

void CViewRAVStockHoldingBuy::OnInitialUpdate()
{
    CViewRAVHoldingBase::OnInitialUpdate();
    // OnInitialUpdate can run again on the same window. A control that is already subclassed must
    // not be subclassed a second time, hence the handle test; a template without the control is
    // passed over.
    if (m_cbFilter.m_hWnd == NULL && ::GetDlgItem(m_hWnd, RAVORDER_FILTER_ID) != NULL)
        m_cbFilter.SubclassDlgItem(RAVORDER_FILTER_ID, this);
    if (m_btnMenu.m_hWnd == NULL && ::GetDlgItem(m_hWnd, RAVORDER_MENU_ID) != NULL)
        m_btnMenu.SubclassDlgItem(RAVORDER_MENU_ID, this);
    // The filter is filled before the time-in-force column is set, because the sell view decides
    // on that column by the filter's choice.
    FillTypeFilter();
    BuildCheckMenu();
    ApplyTimeInForceColumn();
}

void CViewRAVStockHoldingBuy::FillTypeFilter()
{
    FillFilter(m_cbFilter, { 0, kFixedPriceType });
}

int CViewRAVStockHoldingBuy::GetFilterData() const
{
    const int nChosen = m_cbFilter.m_hWnd != NULL ? m_cbFilter.GetCurSel() : CB_ERR;
    // With no filter control or no choice in it, the view behaves as for type 0.
    return nChosen == CB_ERR ? 0 : static_cast<int>(m_cbFilter.GetItemData(nChosen));
}

int CViewRAVStockHoldingBuy::FilterShowsType(int nData) const
{
    // There are no separate rows for the fixed-price session. Its filter shows the rows of type 0,
    // and ApplyFilterType then stamps them with type 2.
    return nData == kFixedPriceType ? 0 : nData;
}

void CViewRAVStockHoldingBuy::ApplyTypeFilter()
{
    // This has to run before ApplyFilterType. Under the fixed-price filter a row of type 0 matches
    // here and becomes type 2 afterwards; tested in the other order, it would be hidden.
    const int nShown = FilterShowsType(GetFilterData());
    CXTPReportRecords* pRecords = m_pReport->GetRecords();
    for (int i = 0; pRecords != nullptr && i < pRecords->GetCount(); ++i)
        if (CStockTradeRec* pRow = OrderRow(pRecords->GetAt(i)))
            pRow->SetVisible(pRow->GetOrder()->GetTradeType() == nShown);
}

void CViewRAVStockHoldingBuy::ApplyFilterType()
{
    const int nData = GetFilterData();
    CXTPReportRecords* pRecords = m_pReport->GetRecords();
    for (int i = 0; pRecords != nullptr && i < pRecords->GetCount(); ++i) {
        CStockTradeRec* pRow = OrderRow(pRecords->GetAt(i));
        // Hidden rows keep the type they were made with, so a later filter can still tell them
        // apart.
        if (pRow == nullptr || !pRow->IsVisible())
            continue;
        pRow->GetOrder()->SetTradeType(nData);
        // A fixed-price session takes no price of the user's.
        if (CXTPReportRecordItem* pPrice = pRow->GetItem(RAVORDER_COL_PRICE))
            pPrice->SetEditable(nData != kFixedPriceType);
        // A price type chosen earlier must not go along into a session where the user sets no
        // price.
        if (nData == kFixedPriceType)
            pRow->GetOrder()->SetPriceType(0);
    }
}

void CViewRAVStockHoldingBuy::BuildCheckMenu()
{
    m_btnMenu.Reset();
    // Each command ID is also the ID of its text in the string table, so a new item needs a string
    // under the same number.
    for (UINT nID : { RAVORDER_CHECK_ALL, RAVORDER_UNCHECK_ALL, RAVORDER_PRICE_BY_SIDE })
        m_btnMenu.AppendItem(MF_STRING, nID, CStrUtil::LoadResourceString(nID));
}

// Ticks the rows whose order type is nCode and unticks the others it visits: with 5, margin rows
// end up ticked and cash rows cleared. Under m_bCheckShownOnly the rows hidden by the filter are
// not visited and keep their ticks.
void CViewRAVStockHoldingBuy::CheckRowsByOrderType(int nCode, int nColumn)
{
    if (m_pReport == nullptr || m_pReport->GetSafeHwnd() == NULL)
        return;
    CXTPReportRecords* pRecords = m_pReport->GetRecords();
    for (int i = 0; pRecords != nullptr && i < pRecords->GetCount(); ++i)
        if (CStockTradeRec* pRow = OrderRow(pRecords->GetAt(i)); pRow != nullptr && (!m_bCheckShownOnly || pRow->IsVisible()))
            m_pReport->SetItemCheck(pRow, nColumn, pRow->GetOrder()->GetOrderType() == nCode);
    m_pReport->Populate();
}

void CViewRAVStockHoldingBuy::OnMenuCommand(UINT nID)
{
    switch (nID) {
    case RAVORDER_CHECK_ALL:
    case RAVORDER_UNCHECK_ALL:
        m_pReport->CheckAllItems(nID == RAVORDER_CHECK_ALL, RAVORDER_COL_CHECK);
        break;
    case RAVORDER_CHECK_CASH:
        CheckRowsByOrderType(0, RAVORDER_COL_CHECK);
        break;
    case RAVORDER_CHECK_MARGIN:
        CheckRowsByOrderType(5, RAVORDER_COL_CHECK);
        break;
    case RAVORDER_CHECK_SHORT:
        CheckRowsByOrderType(6, RAVORDER_COL_CHECK);
        break;
    case RAVORDER_PRICE_BY_SIDE:
        // The item may be greyed for the filter's current type, so its state is asked again before
        // prices are changed.
        if (!m_btnMenu.IsItemEnabled(nID))
            return;
        SetPricesBySide();
        m_pReport->Populate();
        break;
    default:
        // An unknown ID, such as the 0 of a popup menu closed without a choice, leaves the grid
        // alone and skips the redraw.
        return;
    }
    m_pReport->RedrawControl();
}

BOOL CViewRAVStockHoldingBuy::AllowsPriceBySide(int nData) const
{
    // Fixed-price orders take no price of the user's, so there is nothing to set by side.
    return nData != kFixedPriceType;
}

void CViewRAVStockHoldingBuy::SetPricesBySide()
{
    CXTPReportRecords* pRecords = m_pReport->GetRecords();
    for (int i = 0; pRecords != nullptr && i < pRecords->GetCount(); ++i)
        if (CStockTradeRec* pRow = OrderRow(pRecords->GetAt(i)); pRow != nullptr && pRow->GetOrder()->GetTradeType() != kFixedPriceType)
            CViewTradeM::SetPriceType(pRow, RAVORDER_COL_PRICE, pRow->GetOrder()->GetSide() == m_cPriceBySide);
}

void CViewRAVStockHoldingBuy::SetTradeType(int nTradeType)
{
    CViewRAVHoldingBase::SetTradeType(nTradeType);
    UINT nTitle = m_nTitleID;
    // The sell view is left out because its mode layouts choose their own titles.
    if (nTradeType == kFixedPriceType && m_nTitleID != kSellTitle)
        nTitle = m_nTitleID == kBuyTitle ? kBuyFixedTitle : kEqualFixedTitle;
    m_strTitle = CStrUtil::LoadResourceString(nTitle);
}

int CViewRAVStockHoldingBuy::AddHoldingRows(const COrder& holding)
{
    return AddBuyRow(holding);
}

int CViewRAVStockHoldingBuy::AddBuyRow(const COrder& holding)
{
    // Shorts carried over, less the MUT_HOLD_BO quantity, in whole lots: 3500 less 1000 leaves
    // 2500, which is offered as 2000.
    const int nShares = WholeLots(Qty(holding, MUT_HOLD_SHORT + MUT_HOLD_PREV) - Qty(holding, MUT_HOLD_SHORT + MUT_HOLD_BO));
    if (nShares <= 0)
        return 0;
    // The row describes the short position itself, side 'S' with order type 6; PrepareOrder makes
    // it a buy when it is sent. A negative trade type of the view counts as 0.
    AppendRow(new CRAVStockHoldingBuyRec(FALSE, SendButton(kCoverImage),
        RowOrder(holding, std::max(GetTradeType(), 0), nShares, 6, 'S', PriceNow(holding))));
    return 1;
}

void CViewRAVStockHoldingBuy::AppendRow(CStockTradeRec* pRow)
{
    // Position -1 puts the row at the end.
    AddRowAt(pRow, -1);
}

void CViewRAVStockHoldingBuy::AddRowAt(CStockTradeRec* pRow, int nAt)
{
    m_pReport->SetRecordAt(pRow, TRUE, nAt);
    // Symbols pile up with a trailing comma, which FillRows trims before subscribing. A holding
    // with several rows adds its symbol once per row.
    m_strRowSymbols += pRow->GetOrder()->GetSymbol() + ",";
}

// Copies what the user can change out of the rows, by RowKey, so that it outlives ClearContent.
// Numbers are taken from the cells, in the cell's unit, and not from the orders. Of two rows with
// the same key the later one wins.
std::map<std::string, CViewRAVStockHoldingBuy::CKeptRow> CViewRAVStockHoldingBuy::KeepRows()
{
    std::map<std::string, CKeptRow> kept;
    CXTPReportRecords* pRecords = m_pReport->GetRecords();
    for (int i = 0; pRecords != nullptr && i < pRecords->GetCount(); ++i) {
        CStockTradeRec* pRow = OrderRow(pRecords->GetAt(i));
        if (pRow == nullptr)
            continue;
        kept[RowKey(*pRow->GetOrder())] = { pRow->GetItem(RAVORDER_COL_CHECK)->IsChecked(),
            CellNumber(pRow, RAVORDER_COL_VOLUME), CellNumber(pRow, RAVORDER_COL_PRICE) };
    }
    return kept;
}

// Puts back the tick of a row that existed before the query, and the volume and price just where
// the user edited them. Untouched numbers stay as the new holding gave them. A row without a match
// keeps its defaults.
void CViewRAVStockHoldingBuy::RestoreRow(CStockTradeRec* pRow, const std::map<std::string, CKeptRow>& kept)
{
    const COrder& order = *pRow->GetOrder();
    const std::string strKey = RowKey(order);
    auto found = kept.find(strKey);
    if (found == kept.end())
        return;
    pRow->GetItem(RAVORDER_COL_CHECK)->SetChecked(found->second.bChecked);
    auto* pVolume = dynamic_cast<CMutRecItemComboSpin*>(pRow->GetItem(RAVORDER_COL_VOLUME));
    // The cell already shows what the new holding allows. With 5 lots typed and 3 left, it stays
    // at 3; with 2 typed, it becomes 2.
    if (pVolume != nullptr && m_editedVolumes.count(strKey) != 0) {
        // Never more than the holding allows now.
        pVolume->SetNumber(std::min(found->second.dVolume, pVolume->GetNumber()));
        // Setting the cell does not reach the order, so the change is passed through the same
        // handler as a user's edit, which also converts lots to shares.
        OnValueChanged(pRow, RAVORDER_COL_VOLUME);
    }
    auto* pPrice = dynamic_cast<CMutRecItemComboSpin*>(pRow->GetItem(RAVORDER_COL_PRICE));
    // Edited prices are remembered by symbol and edited volumes by row, as a price concerns the
    // stock and a volume just the one position.
    if (pPrice != nullptr && m_editedPrices.count(std::string(order.GetSymbol())) != 0) {
        pPrice->SetNumber(found->second.dPrice);
        OnValueChanged(pRow, RAVORDER_COL_PRICE);
    }
}

BOOL CViewRAVStockHoldingBuy::FillRows(ITSResultHolding* pHoldings)
{
    // Without a result the present rows stay as they are.
    if (pHoldings == nullptr)
        return FALSE;
    // This must come before ClearContent, which removes the rows the values are read from.
    const std::map<std::string, CKeptRow> kept = KeepRows();
    ClearContent();
    m_strRowSymbols.Empty();
    for (int i = 0; i < pHoldings->GetCount(); ++i) {
        COrder holding;
        if (!ImportStockHoldingRec(&holding, pHoldings->GetRecord(i)))
            continue;
        holding.SetTSID(DealMgr()->GetActServiceTSID());
        if (const TSAccountRecord* pAccount = GetCurAccountData()) {
            holding.SetAccount(pAccount->m_strID);
            holding.m_strAccountName = pAccount->GetDisplayName();
        }
        // A holding has no time in force of its own as a rule, so a blank or missing one is set to
        // 'R' before the rows copy it.
        if (holding.GetTimeInForce() == ' ' || holding.GetTimeInForce() == '\0')
            holding.SetTimeInForce('R');
        AddHoldingRows(holding);
    }
    // Filtering, stamping and restoring have to follow in this order. RestoreRow looks rows up by
    // a key that holds the trade type, and KeepRows built its keys from rows already stamped.
    ApplyTypeFilter();
    ApplyFilterType();
    // The rows as the filter leaves them take back what the user set.
    CXTPReportRecords* pRecords = m_pReport->GetRecords();
    for (int i = 0; i < pRecords->GetCount(); ++i)
        if (CStockTradeRec* pRow = OrderRow(pRecords->GetAt(i)))
            RestoreRow(pRow, kept);
    m_strRowSymbols.TrimRight(",");
    // Subscribing comes after the rows are in the grid, so that a quote finds rows to update.
    SubscribeSymbols(m_strRowSymbols, 1, RAVORDER_COL_PRICE_NOW);
    m_pReport->Populate();
    m_pReport->AdjustColumnWidths(TRUE, std::make_pair(static_cast<int>(RAVORDER_COL_SYMBOL), 60));
    return TRUE;
}

BOOL CViewRAVStockHoldingBuy::UpdateLayout()
{
    CRect rc;
    GetClientRect(&rc);
    RecalcLayout(&rc, m_pReport, nullptr, GetListWidth(0), GetFooterWnd());
    return TRUE;
}

BOOL CViewRAVStockHoldingBuy::UpdateRowValues(COrder* pOrder, CXTPReportRecord* pRecord, CStockKey* pKey)
{
    return OnRowQuoteUpdated(pOrder, pRecord, pKey);
}

// Gives a row made without a quote its first price. A price that is already set is not moved by
// later quotes, and one the user edited is left alone even at 0. FALSE means there was no order or
// price cell to work on; having nothing to change still returns TRUE.
BOOL CViewRAVStockHoldingBuy::OnRowQuoteUpdated(COrder* pOrder, CXTPReportRecord* pRecord, CStockKey*)
{
    auto* pPrice = pRecord != nullptr ? dynamic_cast<CMutRecItemComboSpin*>(pRecord->GetItem(RAVORDER_COL_PRICE)) : nullptr;
    if (pOrder == nullptr || pPrice == nullptr)
        return FALSE;
    if (IsPriceFixed(pOrder->GetSymbol()) || pOrder->GetPrice() != 0 || pOrder->m_dPrice2 == 0)
        return TRUE;
    pOrder->SetPrice(pOrder->m_dPrice2);
    pPrice->SetNumber(pOrder->m_dPrice2);
    return TRUE;
}

BOOL CViewRAVStockHoldingBuy::IsPriceFixed(LPCTSTR lpszSymbol) const
{
    // One edited row fixes the price for the other rows of its symbol as well.
    return m_editedPrices.count(std::string(lpszSymbol)) != 0;
}

int CViewRAVStockHoldingBuy::VolumeFactor(const COrder&) const
{
    // The cell counts lots here: 3 in the cell is an order of 3000 shares.
    return kLot;
}

// Writes a changed cell into the row's order and remembers the edit, so that quotes and the next
// query respect it. It serves the grid's notification as well as RestoreRow.
void CViewRAVStockHoldingBuy::OnValueChanged(CXTPReportRecord* pRecord, int nColumn)
{
    CStockTradeRec* pRow = OrderRow(pRecord);
    // The time-in-force cell is a plain choice and not a number cell, so it is dealt with before
    // the cast below, which would reject it.
    if (auto* pChoice = pRow != nullptr ? dynamic_cast<CMutRecItemCombo*>(pRow->GetItem(nColumn)) : nullptr;
        pChoice != nullptr && nColumn == RAVORDER_COL_TIF) {
        pRow->GetOrder()->SetTimeInForce(static_cast<char>(pChoice->GetValue()));
        return;
    }
    auto* pCell = pRow != nullptr ? dynamic_cast<CMutRecItemComboSpin*>(pRow->GetItem(nColumn)) : nullptr;
    if (pCell == nullptr)
        return;
    COrder& order = *pRow->GetOrder();
    if (nColumn == RAVORDER_COL_VOLUME) {
        // RestoreRow puts a volume back just for the keys noted here.
        m_editedVolumes.insert(RowKey(order));
        // The cast cuts off any fraction of a share that is left after the conversion.
        order.SetQuantity(static_cast<int>(pCell->GetNumber() * VolumeFactor(order)));
    } else if (nColumn == RAVORDER_COL_PRICE) {
        m_editedPrices.insert(std::string(order.GetSymbol()));
        if (pCell->GetNumber() == kMarketPriceValue) {
            CViewTradeM::SetPriceTypeEx(pRow, nColumn, kMarketPriceType);
        } else {
            // A typed number ends a price kind chosen earlier. The cell's option and the order's
            // price type are reset together, or the row would show one thing and send another.
            if (auto* pKinds = dynamic_cast<CMutRecItemComboSpinButton*>(pCell))
                pKinds->SetOption(0);
            order.SetPriceType(0);
            order.SetPrice(pCell->GetNumber());
        }
    }
}

// Handles a choice in the price cell's list, where 0 means a price of the user's own. Returns 1
// when the choice was dealt with and 0 when the cell is not a price cell with choices.
LRESULT CViewRAVStockHoldingBuy::OnPriceChoice(CXTPReportRecord* pRecord, int nColumn)
{
    CStockTradeRec* pRow = OrderRow(pRecord);
    auto* pPrice = pRow != nullptr && nColumn == RAVORDER_COL_PRICE
        ? dynamic_cast<CMutRecItemComboSpinButton*>(pRow->GetItem(nColumn)) : nullptr;
    if (pPrice == nullptr)
        return 0;
    if (pPrice->GetOption() != 0) {
        CViewRAVStockHoldingSell::SetOrderPriceType(pRow, pPrice->GetOption(), nColumn);
        // The cell shows the kind the order took: none is taken unquoted.
        pPrice->SetOption(pRow->GetOrder()->GetPriceType());
        return 1;
    }
    // Back to a price of the user's: the current one to start from.
    COrder& order = *pRow->GetOrder();
    order.SetPriceType(0);
    order.SetPrice(PriceNow(order));
    pPrice->SetNumber(order.GetPrice());
    // From here on the price counts as edited, so quotes no longer fill it in and a re-query
    // restores it.
    m_editedPrices.insert(std::string(order.GetSymbol()));
    return 1;
}

CViewActionKey CViewRAVStockHoldingBuy::GetCommandActionKey()
{
    return { RAVORDER_CMD_SEND, TRUE };
}

// Logs and shows why an order is refused and hands nCode back, so that a check can refuse and
// return in one statement. The row at fault, when given, gets the focus before the message box
// opens.
int CViewRAVStockHoldingBuy::RefuseOrder(UINT nMessage, LPCTSTR lpszKey, int nCode, CXTPReportRecord* pRecord)
{
    const CString strText = CStrUtil::LoadResourceString(nMessage);
    CMuLogMgr::WriteLog(kLogModule, lpszKey, strText);
    if (pRecord != nullptr) {
        m_pReport->SetFocus();
        m_pReport->FocusRecordRow(pRecord);
    }
    ShowMessageStr(this, strText, MB_OK | MB_ICONEXCLAMATION);
    return nCode;
}

// Checks the whole batch before anything is built: the first refusal stops all of it, not just the
// order concerned. The orders still carry the side of their row here, since PrepareOrder works on
// the copies made by BuildOrders.
int CViewRAVStockHoldingBuy::ConfirmAction(int nActionID, CViewOrderSet& set)
{
    if (nActionID != RAVORDER_CMD_SEND)
        return kRefusedNotAnOrder;
    if (set.orders.empty())
        return RefuseOrder(kNoOrder, "CHECK_SEL", kRefusedEmpty, nullptr);
    if (DealMgr() == nullptr)
        return kRefusedNoTradeManager;
    for (COrder& order : set.orders) {
        // A result other than 0 is the ID of the message to show.
        if (const UINT nRefusal = OrderSessionRefusal(order))
            return RefuseOrder(nRefusal, "CHECK_STOP", kRefusedTradeDay, nullptr);
        if (order.GetQuantity() == 0)
            return RefuseOrder(kNoVolume, "CHECK_VOL", kRefusedVolume, order.m_pGridRecord);
        if (!AcceptsQuantity(order))
            return RefuseOrder(kNoWholeLots, "CHECK_VOL", kRefusedVolume, order.m_pGridRecord);
        const int nPriceType = order.GetPriceType();
        // A price of 0 passes for a fixed-price order and for price types 1 to 4. Type 0 at price
        // 0 is refused.
        if (order.GetPrice() == 0 && order.GetTradeType() != kFixedPriceType && (nPriceType < 1 || nPriceType > 4))
            return RefuseOrder(kNoPrice, "CHECK_PRICE", kRefusedPrice, order.m_pGridRecord);
    }
    // The user is asked in a second pass, so no question comes up for a batch that a later order
    // would fail. One refusal cancels the batch.
    for (const COrder& order : set.orders)
        if (!ConfirmOrderPrice(this, order))
            return kRefusedPrice;
    return VIEWACTION_CONFIRMED;
}

void CViewRAVStockHoldingBuy::PrepareOrder(COrder& order) const
{
    // The rows carry the 'S' of the short position; closing it is a buy. The order type stays 6.
    order.SetSide('B');
}

CViewBuildResult CViewRAVStockHoldingBuy::BuildOrders(int, CViewOrderSet& set)
{
    CViewBuildResult built;
    // PrepareOrder must work on a copy. The offset view's version swaps sides, so running it twice
    // on the same order would turn it back.
    built.orders = set.orders;
    for (COrder& order : built.orders)
        PrepareOrder(order);
    built.nCode = VIEWACTION_BUILT;
    return built;
}

int CViewRAVStockHoldingBuy::AfterSend(int, const CViewBuildResult& built, std::pair<int, int> sent)
{
    if (built.orders.empty())
        return kAfterSendNothing;
    const COrder& first = built.orders.front();
    // The rows follow whatever was taken, also when the trade pane moves on
    // to show the order: rows left as they were would offer it again.
    if (sent.second > 0) {
        // The account of the sent order is selected first, so that the query asked for below
        // concerns it.
        SelectAccountByID(first.GetAccount(), FALSE);
        // Posted and not sent: the refill deletes the rows, and the click that led here may still
        // be using one of them.
        PostMessage(VIEWTITLE_WM_ACCOUNT_CHANGED, 0, 0);
    }
    if (sent.first == 0 || sent.second == 0)
        return kAfterSendDone;
    auto* pTradeView = dynamic_cast<CMutView*>(GetOwner());
    IMainWindow* pFrame = GetMainWindowOf(this);
    if (pTradeView == nullptr || pFrame == nullptr)
        return kAfterSendNoFollowUp;
    // The flag bit decides whether the pane for pre-orders or the one for ordinary orders is to
    // show the result.
    const std::pair<int, int> target = pTradeView->GetViewTarget((first.m_dwFlags & kPreOrderBit) ? "PreOrderView" : "QueryView");
    if (target.first < kGroupDocBase)
        return kAfterSendNoFollowUp;
    // The main window takes the copy over; one it is not given is ours.
    auto* pCopy = new COrder(first);
    // The low word is the position within the group and the high word the view: a target of 503
    // and 2 is packed as 3 and 2.
    if (!pFrame->GetFrameWnd()->PostMessage(WM_ZUL_TRADEORDER, MAKELONG(target.first - kGroupDocBase, target.second), reinterpret_cast<LPARAM>(pCopy))) {
        delete pCopy;
        return kAfterSendNoFollowUp;
    }
    return kAfterSendDone;
}

int CViewRAVStockHoldingBuy::SendCheckedOrders()
{
    // Naming the check column makes this act on the ticked rows, unlike a row's own button, which
    // goes through RunNotifyAction.
    return RunCommandAction(RAVORDER_COL_CHECK);
}

BOOL CViewRAVStockHoldingBuy::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == RAVORDER_SEND_ID) {
        SendCheckedOrders();
        return TRUE;
    }
    // The popup opens under the button's lower left corner and returns the chosen command, which
    // is then run directly and not sent as another WM_COMMAND.
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == RAVORDER_MENU_ID && m_btnMenu.m_hWnd != NULL) {
        CRect rc;
        m_btnMenu.GetWindowRect(&rc);
        // Without a choice in the filter the item keeps its state.
        if (m_cbFilter.m_hWnd != NULL && m_cbFilter.GetCurSel() != CB_ERR)
            m_btnMenu.EnableItem(RAVORDER_PRICE_BY_SIDE, AllowsPriceBySide(GetFilterData()));
        OnMenuCommand(m_btnMenu.TrackMenu(this, kMenuFlags, rc.left, rc.bottom));
        return TRUE;
    }
    // The rows follow the filter at the query it asks for.
    if (HIWORD(wParam) == CBN_SELCHANGE && LOWORD(wParam) == RAVORDER_FILTER_ID) {
        // Changing the filter by itself touches no row. Stamped rows have lost the type they were
        // made with, so they are built anew from a query.
        PostMessage(VIEWTITLE_WM_ACCOUNT_CHANGED, 0, 0);
        return TRUE;
    }
    return CViewRAVHoldingBase::OnCommand(wParam, lParam);
}

BOOL CViewRAVStockHoldingBuy::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // Several controls send WM_NOTIFY; the larger structure may be read just for the grid's own
    // messages, after idFrom is checked.
    auto* pHeader = reinterpret_cast<NMHDR*>(lParam);
    if (pHeader == nullptr || pHeader->idFrom != VIEWREPORT_GRID_ID)
        return CViewRAVHoldingBase::OnNotify(wParam, lParam, pResult);
    auto* pItem = reinterpret_cast<XTP_NM_REPORTRECORDITEM*>(lParam);
    const int nCode = static_cast<int>(pHeader->code);
    if (nCode == NM_ITEMBUTTONCLICK) {
        RunNotifyAction(pItem);
        *pResult = 1;
        return TRUE;
    }
    if (nCode == NM_ITEMCHOICECLICK) {
        *pResult = OnPriceChoice(pItem->pRow != nullptr ? pItem->pRow->GetRecord() : nullptr,
            pItem->pColumn != nullptr ? pItem->pColumn->GetItemIndex() : -1);
        return TRUE;
    }
    if (nCode == XTP_NM_REPORT_VALUECHANGED) {
        CXTPReportRecord* pRecord = pItem->pRow != nullptr ? pItem->pRow->GetRecord() : nullptr;
        OnValueChanged(pRecord, pItem->pColumn != nullptr ? pItem->pColumn->GetItemIndex() : -1);
        return TRUE;
    }
    // There is no return here, so the base class sees the click too.
    if (nCode == static_cast<int>(NM_CLICK))
        OnReportHeaderClick(pHeader, pResult);
    return CViewRAVHoldingBase::OnNotify(wParam, lParam, pResult);
}

void CViewRAVStockHoldingBuy::OnQuoteNotify(LPCTSTR lpszSymbol)
{
    OnQuoteSymbol(lpszSymbol, RAVORDER_COL_PRICE_NOW);
}

// A writable copy, because the mode layouts change its price and volume entries. It is static and
// therefore shared by all sell views. It has to stay below kColumns in this file, since statics
// here are initialized from top to bottom.
COLUMNDESC CViewRAVStockHoldingSell::s_columns[RAVORDER_COL_COUNT] = {
    kColumns[0], kColumns[1], kColumns[2], kColumns[3], kColumns[4],
    kColumns[5], kColumns[6], kColumns[7], kColumns[8], kColumns[9],
};

namespace {

CRect ClientRectOf(CWnd* pParent, CWnd* pControl)
{
    CRect rc;
    pControl->GetWindowRect(&rc);
    // SetWindowPos takes a child's position in its parent's client coordinates, so the screen
    // rectangle is converted first.
    pParent->ScreenToClient(&rc);
    return rc;
}

void MoveLeftBy(CWnd* pParent, CWnd* pControl, int nDistance)
{
    if (pControl == nullptr)
        return;
    const CRect rc = ClientRectOf(pParent, pControl);
    // SWP_NOSIZE makes the two zeros count for nothing; the control keeps its size.
    pControl->SetWindowPos(nullptr, rc.left - nDistance, rc.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void DisableAndHide(CWnd* pControl)
{
    if (pControl == nullptr)
        return;
    // Hiding alone is not enough: a hidden control that is still enabled can be reached through
    // its mnemonic.
    pControl->EnableWindow(FALSE);
    pControl->ShowWindow(SW_HIDE);
}

}

CViewRAVStockHoldingSell::CViewRAVStockHoldingSell() : CViewRAVStockHoldingBuy(kSellTemplate, kSellTitle)
{
    // This grid hides rows by kind, so ticking by type must not tick a row the user cannot see.
    m_bCheckShownOnly = TRUE;
    m_cPriceBySide = 'B';
}

void CViewRAVStockHoldingSell::SetTradeType(int nMode)
{
    // The base call sets a title first, which the layouts below replace. A mode without a layout
    // of its own keeps that title and the present controls.
    CViewRAVStockHoldingBuy::SetTradeType(nMode);
    switch (nMode) {
    case 0:
        ApplyDefaultModeLayout();
        break;
    case 1:
    case kOddLotTradeType:
        ApplyMode1Layout();
        break;
    case kFixedPriceType:
        ApplyMode2Layout();
        break;
    default:
        break;
    }
}

void CViewRAVStockHoldingSell::SetModeTitle(UINT nTitle)
{
    m_strTitle = CStrUtil::LoadResourceString(nTitle);
}

void CViewRAVStockHoldingSell::ApplyModeColumns(BOOL bPriceShown, UINT nVolumeCaption)
{
    // This changes the table the columns are built from, not a grid that already exists.
    s_columns[RAVORDER_COL_PRICE].bVisible = bPriceShown != FALSE;
    s_columns[RAVORDER_COL_VOLUME].nCaptionID = nVolumeCaption;
}

void CViewRAVStockHoldingSell::ApplyDefaultModeLayout()
{
    SetModeTitle(kSellTitle);
    ApplyModeColumns(TRUE, kVolumeLotsCaption);
}

// Hides the controls B and C and closes the gap by moving A, D and the send button left, so that A
// stands where B was. With A at 200 and B at 80 they all move by 120. Applied again, the distance
// is 0 and nothing moves.
void CViewRAVStockHoldingSell::ApplyMode1Layout()
{
    SetModeTitle(kSellOddTitle);
    CWnd* pB = GetDlgItem(kModeControlB);
    if (pB == nullptr)
        return;
    DisableAndHide(pB);
    DisableAndHide(GetDlgItem(kModeControlC));
    CWnd* pA = GetDlgItem(kModeControlA);
    if (pA == nullptr)
        return;
    // Measured before the first move, as moving A would change the result. A hidden control still
    // reports its rectangle.
    const int nDistance = ClientRectOf(this, pA).left - ClientRectOf(this, pB).left;
    MoveLeftBy(this, pA, nDistance);
    MoveLeftBy(this, GetDlgItem(kModeControlD), nDistance);
    MoveLeftBy(this, GetDlgItem(RAVORDER_SEND_ID), nDistance);
    ApplyModeColumns(TRUE, kVolumeSharesCaption);
}

void CViewRAVStockHoldingSell::ApplyMode2Layout()
{
    SetModeTitle(kSellFixedTitle);
    CWnd* pA = GetDlgItem(kModeControlA);
    CWnd* pD = GetDlgItem(kModeControlD);
    if (pA == nullptr || pD == nullptr)
        return;
    // D goes away and the send button moves left by the distance between A and D, which is one
    // place in the row of controls.
    const int nDistance = ClientRectOf(this, pD).left - ClientRectOf(this, pA).left;
    DisableAndHide(pD);
    MoveLeftBy(this, GetDlgItem(RAVORDER_SEND_ID), nDistance);
    // The price column is hidden because the fixed-price session takes no price from the user.
    ApplyModeColumns(FALSE, kVolumeLotsCaption);
}

void CViewRAVStockHoldingSell::OnMenuCheckAll()
{
    if (GetReport()->GetSafeHwnd() != NULL)
        GetReport()->CheckAllItems(TRUE, RAVORDER_COL_CHECK);
}

void CViewRAVStockHoldingSell::OnMenuUncheckAll()
{
    if (GetReport()->GetSafeHwnd() != NULL)
        GetReport()->CheckAllItems(FALSE, RAVORDER_COL_CHECK);
}

void CViewRAVStockHoldingSell::OnMenuCheckType5()
{
    // Order type 5 is margin and 0 is cash, as in the menu commands that lead to these two
    // methods.
    CheckRowsByOrderType(5, RAVORDER_COL_CHECK);
}

void CViewRAVStockHoldingSell::OnMenuCheckType0()
{
    CheckRowsByOrderType(0, RAVORDER_COL_CHECK);
}

void CViewRAVStockHoldingSell::OnMenuPriceBySide()
{
    SetPricesBySide();
    GetReport()->Populate();
}

void CViewRAVStockHoldingSell::OnMenuCommand(UINT nID)
{
    switch (nID) {
    case RAVORDER_CHECK_ALL:
        OnMenuCheckAll();
        break;
    case RAVORDER_CHECK_MARGIN:
        OnMenuCheckType5();
        break;
    case RAVORDER_CHECK_CASH:
        OnMenuCheckType0();
        break;
    case RAVORDER_UNCHECK_ALL:
        OnMenuUncheckAll();
        break;
    case RAVORDER_PRICE_BY_SIDE:
        if (!GetCheckMenu().IsItemEnabled(nID))
            return;
        OnMenuPriceBySide();
        break;
    default:
        return;
    }
    GetReport()->RedrawControl();
}

int CViewRAVStockHoldingSell::RunSellAction()
{
    return RunCommandAction(GetCheckColumn());
}

BOOL CViewRAVStockHoldingSell::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == RAVORDER_SEND_ID) {
        RunSellAction();
        return TRUE;
    }
    return CViewRAVStockHoldingBuy::OnCommand(wParam, lParam);
}

// Gives the row's order price type 1 to 4, or back to type 0 for any other choice. It is static,
// and the buy view's OnPriceChoice uses it too.
int CViewRAVStockHoldingSell::SetOrderPriceType(CXTPReportRecord* pRecord, int nChoice, int nColumn)
{
    auto* pRow = dynamic_cast<CStockTradeRec*>(pRecord);
    if (pRow == nullptr || pRow->GetItem(nColumn) == nullptr || pRow->GetOrder() == nullptr)
        return 0;
    COrder& order = *pRow->GetOrder();
    // Without a quote the order stays as it was. OnPriceChoice then reads the type back, so the
    // cell returns to it as well.
    if (StockMgr()->GetPoolStockKey(order.GetSymbol()) == nullptr)
        return 0;
    if (nChoice >= 1 && nChoice <= kMarketPriceType) {
        order.SetPriceType(nChoice);
        // Types 1 to 4 name a kind of price and not a number, so an old limit price must not stay
        // in the order.
        order.SetPrice(0);
    } else {
        order.SetPriceType(0);
    }
    return 0;
}

BOOL CViewRAVStockHoldingSell::IsSymbolAttributeSet(LPCTSTR lpszSymbol)
{
    return CViewRAVStockHolding::IsDayTradeSymbol(lpszSymbol);
}

BOOL CViewRAVStockHoldingSell::AllowsPriceBySide(int nData) const
{
    return nData != kFixedPriceType && nData != kEmergingTradeType;
}

BOOL CViewRAVStockHoldingSell::AcceptsQuantity(const COrder& order) const
{
    const int nShares = order.GetQuantity();
    // An emerging stock order is either below one lot or whole lots: 500 and 2000 pass, 1500 is
    // refused. Other orders pass unchecked here.
    return order.m_nDeal != kEmergingDeal || nShares <= 999 || nShares % kLot == 0;
}

void CViewRAVStockHoldingSell::FillTypeFilter()
{
    CComboBox& filter = GetTypeFilter();
    // Read before filling, when an empty list still tells the first fill from a later one. Only
    // the first takes the trade group's kind; later ones keep the user's choice.
    const BOOL bFirst = filter.m_hWnd != NULL && filter.GetCount() == 0;
    auto* pTradeView = dynamic_cast<CMutView*>(GetOwner());
    if (pTradeView != nullptr && (pTradeView->GetTradeBar()->GetSupportTrade() & kEmergingSupport) != 0)
        FillFilter(filter, { 0, kFixedPriceType, kOddLotTradeType, 1, kEmergingTradeType });
    else
        FillFilter(filter, { 0, kFixedPriceType, kOddLotTradeType, 1 });
    if (bFirst)
        SelectGroupFilter();
}

void CViewRAVStockHoldingSell::SelectGroupFilter()
{
    const auto* pTradeView = dynamic_cast<CMutView*>(GetOwner());
    const int nData = pTradeView != nullptr ? GroupFilterData(pTradeView->GetGroupDocIndex()) : -1;
    // A group without a kind of its own gives -1 and leaves the filter where it is.
    if (nData >= 0 && GetTypeFilter().m_hWnd != NULL)
        SelectComboData(GetTypeFilter(), nData);
}

LRESULT CViewRAVStockHoldingSell::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_ZUL_GROUPCHANGED) {
        SelectGroupFilter();
        return 1;
    }
    return CViewRAVStockHoldingBuy::WindowProc(message, wParam, lParam);
}

int CViewRAVStockHoldingSell::FilterShowsType(int nData) const
{
    // Types 1 and 11 both show the odd-lot rows, which are made with type 11, and fixed price
    // shows the rows of type 0. ApplyKindToRows then stamps the shown rows with the chosen type.
    return nData == 1 || nData == kOddLotTradeType ? kOddLotTradeType : nData == kFixedPriceType ? 0 : nData;
}

void CViewRAVStockHoldingSell::BuildCheckMenu()
{
    GetCheckMenu().Reset();
    for (UINT nID : { RAVORDER_CHECK_ALL, RAVORDER_CHECK_MARGIN, RAVORDER_CHECK_CASH, RAVORDER_UNCHECK_ALL,
             RAVORDER_PRICE_BY_SIDE })
        GetCheckMenu().AppendItem(MF_STRING, nID, CStrUtil::LoadResourceString(nID));
}

int CViewRAVStockHoldingSell::AddHoldingRows(const COrder& holding)
{
    return AddSellRows(holding);
}

// Makes up to three rows of a holding, for cash, odd lots and margin, and returns how many. A
// holding whose m_nDeal is neither 0 nor 5 gives none. Each quantity has the day's MUT_HOLD_SO
// taken off, so that what is already sold is not offered again.
int CViewRAVStockHoldingSell::AddSellRows(const COrder& holding)
{
    int nAdded = 0;
    CStockKey* pKey = PooledKey(holding);
    auto add = [&](int nTradeType, int nShares, int nCondition, int nPriceType) {
        const int nImage = nCondition == 5 ? kMarginSellImage : kSellImage;
        AppendRow(new CRAVStockHoldingSellRec(FALSE, SendButton(nImage),
            RowOrder(holding, nTradeType, nShares, nCondition, 'S', COrderUtil::GetFitPrice3(pKey, nPriceType))));
        ++nAdded;
    };
    const int nCashPrev = Qty(holding, MUT_HOLD_CASH + MUT_HOLD_PREV);
    const int nCashSO = Qty(holding, MUT_HOLD_CASH + MUT_HOLD_SO);
    const int nOdd = Qty(holding, MUT_HOLD_ODD + MUT_HOLD_PREV) - Qty(holding, MUT_HOLD_ODD + MUT_HOLD_SO);
    const int nMargin = Qty(holding, MUT_HOLD_MARGIN + MUT_HOLD_PREV) - Qty(holding, MUT_HOLD_MARGIN + MUT_HOLD_SO);
    if (holding.m_nDeal == 0) {
        const int nAvail = nCashPrev + Qty(holding, MUT_HOLD_CASH + MUT_HOLD_BF) - nCashSO;
        // For a day-trade symbol the day's sales use up the day's buys first. With 5000 held
        // before, 2000 bought and 3000 sold, min(5000, 4000) offers 4000; for another symbol it is
        // 5000 less 3000, so 2000. The cap keeps the day's own buys out of this view, as the
        // offset view offers them.
        const int nCash = IsSymbolAttributeSet(holding.GetSymbol()) ? std::min(nCashPrev, nAvail) : nCashPrev - nCashSO;
        if (nCash > 0)
            add(0, nCash, 0, 0);
        if (nOdd > 0)
            add(kOddLotTradeType, nOdd, 0, kOddLotTradeType);
        // Margin goes out in whole lots here, so a remainder below 1000 gives no row.
        if (WholeLots(nMargin) > 0)
            add(0, WholeLots(nMargin), 5, 0);
    } else if (holding.m_nDeal == kEmergingDeal) {
        // The pairs hold quantity and order type. Emerging stocks have one trade type for whole
        // and odd lots alike, so the quantities are not rounded.
        for (const auto& row : { std::make_pair(nCashPrev - nCashSO, 0), std::make_pair(nOdd, 0), std::make_pair(nMargin, 5) })
            if (row.first > 0)
                add(kEmergingTradeType, row.first, row.second, 0);
    }
    return nAdded;
}

int CViewRAVStockHoldingSell::VolumeFactor(const COrder& order) const
{
    const int nType = order.GetTradeType();
    // Odd-lot and emerging cells count shares: 350 in the cell is 350 shares, while 3 in an
    // ordinary row is 3000.
    return nType == 1 || nType == kOddLotTradeType || nType == kEmergingTradeType ? 1 : kLot;
}

// The rows already say 'S', which is what is sent. The override has to stay, as the inherited
// version would turn each order into a buy.
void CViewRAVStockHoldingSell::PrepareOrder(COrder&) const {}

void CViewRAVStockHoldingSell::ShowRowsOfKind()
{
    CXTPReportRecords* pRecords = GetReport()->GetRecords();
    // Without a choice in the filter the rows keep their visibility, where GetFilterData alone
    // would have answered 0.
    if (GetTypeFilter().m_hWnd == NULL || GetTypeFilter().GetCurSel() == CB_ERR || pRecords == nullptr)
        return;
    const int nShown = FilterShowsType(GetFilterData());
    for (int i = 0; i < pRecords->GetCount(); ++i)
        if (CStockTradeRec* pRow = OrderRow(pRecords->GetAt(i)))
            pRow->SetVisible(pRow->GetOrder()->GetTradeType() == nShown);
}

// Stamps the shown rows with the filter's type and limits their price and time-in-force cells to
// what that type allows. Hidden rows are left alone, so they keep the type that a later filter
// looks for.
void CViewRAVStockHoldingSell::ApplyKindToRows()
{
    CXTPReportRecords* pRecords = GetReport()->GetRecords();
    if (GetTypeFilter().m_hWnd == NULL || GetTypeFilter().GetCurSel() == CB_ERR || pRecords == nullptr)
        return;
    ApplyTimeInForceColumn();
    const int nData = GetFilterData();
    const BOOL bOddLot = nData == 1 || nData == kOddLotTradeType;
    for (int i = 0; i < pRecords->GetCount(); ++i) {
        CStockTradeRec* pRow = OrderRow(pRecords->GetAt(i));
        if (pRow == nullptr || !pRow->IsVisible())
            continue;
        COrder& order = *pRow->GetOrder();
        order.SetTradeType(nData);
        auto* pPrice = dynamic_cast<CMutRecItemComboSpinButton2*>(pRow->GetItem(RAVORDER_COL_PRICE));
        if (pPrice != nullptr) {
            // A fixed-price session takes no price of the user's.
            pPrice->SetEditable(nData != kFixedPriceType);
            if (nData == kFixedPriceType)
                pPrice->SetOption(0);
            // Odd lots have no market price; a row that had one loses it.
            if (bOddLot)
                pPrice->SetOptionEnabled(FALSE, kMarketPriceType);
            // This reads the order's price type, so the cell has to be handled before the reset
            // further down clears it.
            if (bOddLot && order.GetPriceType() == kMarketPriceType)
                pPrice->SetOption(0);
            // An emerging stock takes a limit price only.
            pPrice->SetOptionsActive(nData != kEmergingTradeType);
        }
        // Kept outside the cell's block, so that the order is put right even when the row has no
        // such price cell.
        if (nData == kFixedPriceType || (bOddLot && order.GetPriceType() == kMarketPriceType))
            order.SetPriceType(0);
        if (auto* pTimeInForce = dynamic_cast<CMutRecItemCombo*>(pRow->GetItem(RAVORDER_COL_TIF)); pTimeInForce != nullptr && bOddLot)
            pTimeInForce->SetListEnabled(FALSE);
    }
}

void CViewRAVStockHoldingSell::ApplyTimeInForceColumn()
{
    // The sell view hides the column for emerging stocks as well as for the simulated trade type.
    ApplyColumnVisibility({ { RAVORDER_COL_TIF, GetFilterData() != kEmergingTradeType && !DealMgr()->IsTradeSimType(0) } });
}

int CViewRAVStockHoldingSell::QuantityPickerKind(const COrder& order)
{
    const int nType = order.GetTradeType();
    if (order.m_nDeal == 0)
        return nType == 1 || nType == kOddLotTradeType ? 1 : 0;
    // The emerging kind follows the quantity: 1500 is no whole number of lots and gives 7, 2000
    // gives 9. Another m_nDeal gives -1, which takes the picker away.
    if (order.m_nDeal == kEmergingDeal)
        return order.GetQuantity() % kLot != 0 ? 7 : 9;
    return -1;
}

int CViewRAVStockHoldingSell::PricePickerKind(const COrder& order)
{
    const int nType = order.GetTradeType();
    switch (order.m_nDeal) {
    case 0:
        return nType == 1 || nType == kOddLotTradeType ? 1 : 0;
    case 1:
        return 2;
    case 2:
        return 4;
    case 3:
        return -1;
    case 4:
        return 6;
    case kEmergingDeal:
        return 7;
    default:
        return 255;
    }
}

// A picker belongs to the column and not to the row, so it is exchanged for the clicked row's kind
// before it can open. Rows of different kinds share the grid, and without this the last row's
// picker would be used.
void CViewRAVStockHoldingSell::OnRowCellClick(CXTPReportRecord* pRecord, int nColumn)
{
    CStockTradeRec* pRow = OrderRow(pRecord);
    if (pRow == nullptr)
        return;
    if (nColumn == RAVORDER_COL_VOLUME)
        SetColumnPickerKind(nColumn, QuantityPickerKind(*pRow->GetOrder()));
    else if (nColumn == RAVORDER_COL_PRICE)
        SetColumnPickerKind(nColumn, PricePickerKind(*pRow->GetOrder()));
}

BOOL CViewRAVStockHoldingSell::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    auto* pItem = reinterpret_cast<XTP_NM_REPORTRECORDITEM*>(lParam);
    // Runs ahead of the inherited handling, so the right picker is in place when the click goes
    // on.
    if (pItem != nullptr && pItem->hdr.idFrom == VIEWREPORT_GRID_ID && pItem->hdr.code == static_cast<UINT>(NM_CLICK)
        && pItem->pRow != nullptr && pItem->pColumn != nullptr)
        OnRowCellClick(pItem->pRow->GetRecord(), pItem->pColumn->GetItemIndex());
    return CViewRAVStockHoldingBuy::OnNotify(wParam, lParam, pResult);
}

CViewRAVStockHoldingEqual::CViewRAVStockHoldingEqual() : CViewRAVStockHoldingBuy(kEqualTemplate, kEqualTitle) {}

void CViewRAVStockHoldingEqual::BuildCheckMenu()
{
    GetCheckMenu().Reset();
    for (UINT nID : { RAVORDER_CHECK_ALL, RAVORDER_CHECK_MARGIN, RAVORDER_CHECK_SHORT, RAVORDER_UNCHECK_ALL,
             RAVORDER_PRICE_BY_SIDE })
        GetCheckMenu().AppendItem(MF_STRING, nID, CStrUtil::LoadResourceString(nID));
}

int CViewRAVStockHoldingEqual::AddHoldingRows(const COrder& holding)
{
    return AddEqualRows(holding);
}

// Makes up to four rows of the day's trades that can still be closed. Each row shows the position
// as it was opened, and PrepareOrder turns it into the closing order.
int CViewRAVStockHoldingEqual::AddEqualRows(const COrder& holding)
{
    // The rows are counted by how far the grid has grown, since the helpers return nothing.
    const int nBefore = m_pReport->GetRecords()->GetCount();
    const double dPriceNow = PriceNow(holding);
    const int nTradeType = std::max(GetTradeType(), 0);
    const int nCashSF = Qty(holding, MUT_HOLD_CASH + MUT_HOLD_SF);
    const int nCashBO = Qty(holding, MUT_HOLD_CASH + MUT_HOLD_BO);
    const int nUnit = holding.GetVolUnit();
    // Compares whole units, so nUnit must not be 0. With 2500 against 1500 and a unit of 1000, 2
    // is above 1 and the row gets 1000; 1900 against 1100 gives no row.
    if (nCashSF / nUnit > nCashBO / nUnit)
        AddEqualRow(new CRAVStockHoldingEqualRec(FALSE, SendButton(kBuyBackImage),
            RowOrder(holding, 0, nCashSF - nCashBO, 0, 'S', COrderUtil::GetFitPrice(PooledKey(holding), 'B'))));
    if (CViewRAVStockHolding::IsDayTradeSymbol(holding.GetSymbol())) {
        // Today's sales net today's buys first, as the other rows net theirs.
        const int nCashSO = Qty(holding, MUT_HOLD_CASH + MUT_HOLD_SO);
        const int nCashBF = Qty(holding, MUT_HOLD_CASH + MUT_HOLD_BF);
        const int nAvail = Qty(holding, MUT_HOLD_CASH + MUT_HOLD_PREV) + nCashBF - nCashSO;
        // With 3000 bought and 1000 sold, 2000 can still be sold. When more was sold than bought
        // the result is negative and no row is made.
        const int nBought = WholeLots(std::min(nCashBF - nCashSO, nAvail));
        if (nBought > 0)
            AddEqualRow(new CRAVStockHoldingEqualRec(FALSE, SendButton(kDayTradeSellImage),
                RowOrder(holding, nTradeType, nBought, 0, 'B', dPriceNow)));
    }
    // A margin buy is closed by a short sale, so the day's short MUT_HOLD_SO is what has already
    // been closed: 3000 less 1000 leaves 2000.
    const int nMargin = WholeLots(Qty(holding, MUT_HOLD_MARGIN + MUT_HOLD_BF) - Qty(holding, MUT_HOLD_SHORT + MUT_HOLD_SO));
    if (nMargin > 0)
        AddEqualRow(new CRAVStockHoldingEqualRec(FALSE, SendButton(kMarginOffsetImage),
            RowOrder(holding, nTradeType, nMargin, 5, 'B', dPriceNow)));
    const int nShort = WholeLots(Qty(holding, MUT_HOLD_SHORT + MUT_HOLD_SF) - Qty(holding, MUT_HOLD_MARGIN + MUT_HOLD_BO));
    if (nShort > 0)
        AppendRow(new CRAVStockHoldingEqualRec(FALSE, SendButton(kShortOffsetImage),
            RowOrder(holding, nTradeType, nShort, 6, 'S', dPriceNow)));
    return m_pReport->GetRecords()->GetCount() - nBefore;
}

void CViewRAVStockHoldingEqual::AddEqualRow(CStockTradeRec* pRow)
{
    // Short rows stay last: the others go before the first of them.
    CXTPReportRecords* pRecords = GetReport()->GetRecords();
    // Stays -1, meaning the end, while the grid has no short row. With order types 0, 5, 6, 6 in
    // the grid, a new row goes in at 2.
    int nAt = -1;
    for (int i = 0; i < pRecords->GetCount() && nAt < 0; ++i)
        if (CStockTradeRec* pOther = OrderRow(pRecords->GetAt(i)); pOther != nullptr && pOther->GetOrder()->GetOrderType() == 6)
            nAt = i;
    AddRowAt(pRow, nAt);
}

// Turns the position into the order that closes it: a margin buy, 5 and 'B', becomes a short sale,
// 6 and 'S', and the reverse. Cash rows keep type 0 and change just their side. It is its own
// opposite, so it must run once per order.
void CViewRAVStockHoldingEqual::PrepareOrder(COrder& order) const
{
    const int nCondition = order.GetOrderType();
    if (nCondition == 5 || nCondition == 6)
        order.SetOrderType(nCondition == 5 ? 6 : 5);
    order.SetSide(order.GetSide() == 'B' ? 'S' : 'B');
}
