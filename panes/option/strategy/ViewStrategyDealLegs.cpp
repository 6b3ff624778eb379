// The leg grid of the strategy trading view: its columns, the legs as
// orders in rows, their edits, and their prices from quotes.
#include "panes/option/strategy/ViewStrategyDeal.h"

#include "base/OrderKindText.h"
#include "outside/MULog/MULog.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/muStock/StockKey.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/MutPricePicker2.h"
#include "outside/muTrade/MutVolPicker.h"
#include "outside/muTrade/StockMgr2.h"
#include "outside/muTrade/StrategySymbolDlg.h"
#include "outside/muTrade/SymbolInfoFutOpt.h"
#include "outside/muUtil/StrUtil.h"
#include "trade/records/StockTradeRec.h"
#include "trade/viewbase/MutRecItemBS.h"
#include "trade/viewbase/MutRecItemButtons.h"
#include "trade/viewbase/MutRecItemCombo.h"
#include "trade/viewbase/MutRecItemComboSpin.h"
#include "trade/viewbase/MutReportCol.h"
#include "trade/viewbase/MutReportCtrl.h"
#include "base/AppContext.h"
#include "panes/option/strategy/IStrategyChart.h"
#include "panes/option/strategy/StrategyAnalysisDlg.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

const CMULog s_log;

// The row commands that OnRowCommand handles. AddLegRow puts the delete one on each row it makes.
constexpr UINT kDeleteCommand = 6905;
constexpr UINT kChangeCommand = 6952;
constexpr int kDeleteImage = 5;
constexpr UINT kAskDelete = 37463;
constexpr UINT kLimitText = 59340;
constexpr UINT kMarketText = 59344;
constexpr UINT kRodText = 37279;
constexpr UINT kIocText = 37283;
constexpr UINT kFokText = 37282;
constexpr int kLegTickList = 21;
// These values serve three places at once: the choices of the price column, the option held by a
// price cell and the price type of the order. They are copied from one to the other without
// conversion.
constexpr int kPriceLimit = 0;
constexpr int kPriceMarket = 4;
// Kinds as found in the symbol record read by IsDealedProd. They aren't the numbers given to
// SetProductKind, where AddLeg passes 6 for an option.
constexpr int kOptionKind = 9;
constexpr int kFuturesKind = 6;
// The trade bar's default that futures orders take no position effect.
constexpr int kNoEffectSetting = 4;
// The value put in an order's m_nOpenClose. It happens to equal kNoEffectSetting, which is an
// index into the default settings, so the two can't stand in for each other.
constexpr int kNoEffect = 4;

// One row of the table below, passed almost field for field to InitColumn. The class must derive
// from CMutReportCol, or CreateColumns fails.
struct CLegColumn {
    CRuntimeClass* pClass;
    int nItem;
    UINT nTitle;
    int nWidth;
    int nIcon;
    BOOL bSortable;
    int nAlignment;
    BOOL bEditable;
};

// The columns are added in this order. nItem is also the index by which the cells of a row are
// fetched, so it has to match the item order of the row's record.
const CLegColumn kColumns[] = {
    {RUNTIME_CLASS(CMutRepColCheck), CViewStrategyDeal::COL_CHECK, 38120, 36, 0, 0, 4, 1},
    {RUNTIME_CLASS(CMutReportCol), CViewStrategyDeal::COL_DELETE, 38130, 38, -1, 0, 5, 0},
    {RUNTIME_CLASS(CMutRepColBS), CViewStrategyDeal::COL_SIDE, 38122, 100, -1, 1, 4, 1},
    {RUNTIME_CLASS(CMutReportCol), CViewStrategyDeal::COL_SYMBOL, 38123, 180, -1, 1, 4, 0},
    {RUNTIME_CLASS(CMutReportCol), CViewStrategyDeal::COL_CHANGE, 38124, 64, -1, 0, 5, 0},
    {RUNTIME_CLASS(CMutReportCol), CViewStrategyDeal::COL_PRICE_NOW, 38125, 64, -1, 1, 6, 0},
    {RUNTIME_CLASS(CMutRepColVol), CViewStrategyDeal::COL_QUANTITY, 38126, 110, 10, 1, 6, 1},
    {RUNTIME_CLASS(CMutRepColPrice), CViewStrategyDeal::COL_PRICE, 38127, 204, 10, 1, 6, 1},
    {RUNTIME_CLASS(CMutReportCol), CViewStrategyDeal::COL_ORDER_KIND, 38128, 60, -1, 0, 4, 0},
    {RUNTIME_CLASS(CMutRepColOT), CViewStrategyDeal::COL_TIME_IN_FORCE, 38129, 60, -1, 1, 4, 1},
};

// Empties the column's choice list and hands it back for refilling, so a caller that gets a
// non-null result must add the choices again. Returns null when there is no column or no edit
// options.
CXTPReportRecordItemEditOptions* ChoicesOf(CXTPReportColumn* pColumn)
{
    CXTPReportRecordItemEditOptions* pOptions = pColumn != nullptr ? pColumn->GetEditOptions() : nullptr;
    if (pOptions != nullptr)
        pOptions->GetConstraints()->RemoveAll();
    return pOptions;
}

// Null when there is no row or the cell is of another class, so callers test the result before
// using it.
CMutRecItemComboSpinButton* PriceCell(CXTPReportRecord* pRow)
{
    return pRow != nullptr ? dynamic_cast<CMutRecItemComboSpinButton*>(pRow->GetItem(CViewStrategyDeal::COL_PRICE))
                           : nullptr;
}

CMutRecItemCombo* TimeInForceCell(CXTPReportRecord* pRow)
{
    return pRow != nullptr ? dynamic_cast<CMutRecItemCombo*>(pRow->GetItem(CViewStrategyDeal::COL_TIME_IN_FORCE))
                           : nullptr;
}

// Keeps the order and its cell in step. The cell's value is the character code itself, 'R' being
// 82, which matches the values SetTimeInForceChoices gives its choices. The order is updated even
// if the row has no such cell.
void SetTimeInForce(CXTPReportRecord* pRow, COrder* pOrder, char cTimeInForce)
{
    pOrder->SetTimeInForce(cTimeInForce);
    if (CMutRecItemCombo* pCell = TimeInForceCell(pRow))
        pCell->SetValue(static_cast<DWORD>(cTimeInForce));
}

// Sets the number and the shown text together, so the cell doesn't keep the text of an earlier
// price.
void SetNumberCell(CXTPReportRecord* pRow, int nColumn, double dValue, const CString& strText)
{
    if (auto* pCell = dynamic_cast<CXTPReportRecordItemNumber*>(pRow->GetItem(nColumn))) {
        pCell->SetValue(dValue);
        pCell->SetCaption(strText);
    }
}

void SetPriceCell(CXTPReportRecord* pRow, double dPrice, const CString& strText)
{
    if (CMutRecItemComboSpinButton* pCell = PriceCell(pRow)) {
        pCell->SetNumber(dPrice);
        pCell->SetCaption(strText);
    }
}

} // namespace

// Null for a null record or one that isn't a leg row, which lets the handlers pass on whatever
// record the grid gives them.
CStockTradeRec* CViewStrategyDeal::LegRow(CXTPReportRecord* pRecord)
{
    return dynamic_cast<CStockTradeRec*>(pRecord);
}

BOOL CViewStrategyDeal::IsLegChecked(CXTPReportRecord* pRecord)
{
    CXTPReportRecordItem* pCheck = pRecord != nullptr ? pRecord->GetItem(COL_CHECK) : nullptr;
    return pCheck != nullptr && pCheck->IsChecked();
}

// Counts rows that still have an order, ticked or not. A row emptied by ReleaseLeg isn't counted,
// so this can be less than the number of records.
int CViewStrategyDeal::GetLegCount() const
{
    int nCount = 0;
    CXTPReportRecords* pRecords = GetReport()->GetRecords();
    for (int i = 0; i < pRecords->GetCount(); ++i)
        if (CStockTradeRec* pRow = LegRow(pRecords->GetAt(i)); pRow != nullptr && pRow->GetOrder() != nullptr)
            ++nCount;
    return nCount;
}

// The index counts legs, not rows. With an order in rows 0 and 2 and none in row 1, GetLeg(1)
// returns the order of row 2. Null when i is out of range. The order stays with its row, so the
// pointer is good only until that leg is released.
const COrder* CViewStrategyDeal::GetLeg(int i) const
{
    CXTPReportRecords* pRecords = GetReport()->GetRecords();
    for (int nRow = 0, nLeg = 0; nRow < pRecords->GetCount(); ++nRow) {
        CStockTradeRec* pRow = LegRow(pRecords->GetAt(nRow));
        // The && order matters: nLeg advances only once the row is known to have an order.
        if (pRow != nullptr && pRow->GetOrder() != nullptr && nLeg++ == i)
            return pRow->GetOrder();
    }
    return nullptr;
}

CXTPReportColumn* CViewStrategyDeal::FindColumn(int nItem) const
{
    return GetReport()->GetColumns()->Find(nItem);
}

// Stops with FALSE at the first class that can't be created as a CMutReportCol; columns added
// before it stay in the grid.
BOOL CViewStrategyDeal::CreateColumns()
{
    CMutReportCtrl* pGrid = GetReport();
    for (const CLegColumn& desc : kColumns) {
        auto* pColumn = dynamic_cast<CMutReportCol*>(desc.pClass->CreateObject());
        if (pColumn == nullptr)
            return FALSE;
        pColumn->InitColumn(desc.nItem, CStrUtil::LoadResourceString(desc.nTitle), desc.nWidth, FALSE, desc.nIcon,
            desc.bSortable, desc.nAlignment, desc.bEditable, TRUE, TRUE);
        if (desc.nItem == COL_QUANTITY) {
            pColumn->SetPicker(new CMutVolPicker(4), FALSE);
        } else if (desc.nItem == COL_PRICE) {
            pColumn->SetPicker(new CMutPricePicker2(4), FALSE);
            if (CXTPReportRecordItemEditOptions* pOptions = ChoicesOf(pColumn)) {
                pOptions->AddConstraint(CStrUtil::LoadResourceString(kLimitText), kPriceLimit);
                pOptions->AddConstraint(CStrUtil::LoadResourceString(kMarketText), kPriceMarket);
            }
        } else if (desc.nItem == COL_ORDER_KIND) {
            if (CXTPReportRecordItemEditOptions* pOptions = ChoicesOf(pColumn)) {
                pOptions->AddConstraint(GetOrderKindName(0), 0);
                pOptions->AddConstraint(GetOrderKindName(1), 1);
            }
        } else if (desc.nItem == COL_TIME_IN_FORCE) {
            // The list starts out as the one for a limit price; OnGridClick and OnCellToggled
            // refill it for the leg at hand.
            SetTimeInForceChoices(pColumn, kPriceLimit);
        }
        pGrid->AddColumn(pColumn);
    }
    return TRUE;
}

// The list belongs to the column and is shared by all rows, so it has to be refilled for the price
// type of the leg about to be edited. A type other than 0 leaves just IOC and FOK.
void CViewStrategyDeal::SetTimeInForceChoices(CXTPReportColumn* pColumn, int nPriceType)
{
    CXTPReportRecordItemEditOptions* pOptions = ChoicesOf(pColumn);
    if (pOptions == nullptr)
        return;
    // A market price can't be combined with ROD.
    if (nPriceType == 0)
        pOptions->AddConstraint(CStrUtil::LoadResourceString(kRodText), 'R');
    pOptions->AddConstraint(CStrUtil::LoadResourceString(kIocText), 'I');
    pOptions->AddConstraint(CStrUtil::LoadResourceString(kFokText), 'F');
}

// Takes one hold on the symbol in the stock pool and returns the resulting count, or 0 for an
// empty symbol. Each hold is given back through DelPoolStockKey: in ReleaseLeg, when OnRowCommand
// swaps the symbol, or when AddLeg fails. Callers read a count above 1 as "the symbol was already
// in use".
int CViewStrategyDeal::SubscribeSymbol(LPCTSTR lpszSymbol)
{
    if (lpszSymbol == nullptr || *lpszSymbol == '\0')
        return 0;
    StockMgr()->AddPoolStockKey(lpszSymbol, 0);
    CStockKey* pKey = StockMgr()->GetPoolStockKey(lpszSymbol);
    const int nCount = StockMgr()->GetStockKeyRefCount(pKey);
    if (pKey == nullptr)
        return nCount;
    pKey->UpdateDBData(2, "");
    pKey->AddTickID(kLegTickList);
    CString strText;
    const double dPrice = CStockMgr2::GetPriceNow(pKey, &strText, "");
    CXTPReportRecords* pRecords = GetReport()->GetRecords();
    // Brings rows already in the grid up to the price just read. A new leg isn't reached, since
    // its row is added after this call; a leg whose symbol was just changed is.
    for (int i = 0; i < pRecords->GetCount(); ++i) {
        CStockTradeRec* pRow = LegRow(pRecords->GetAt(i));
        if (pRow != nullptr && pRow->GetOrder() != nullptr && pRow->GetOrder()->GetSymbol() == lpszSymbol) {
            pRow->GetOrder()->SetCurrentPrice(dPrice);
            SetNumberCell(pRow, COL_PRICE_NOW, dPrice, strText);
        }
    }
    return nCount;
}

// The caller keeps ownership of the order until this returns, and then releases it to the row. The
// grid isn't repopulated here, so the caller sees to that.
CStockTradeRec* CViewStrategyDeal::AddLegRow(COrder* pOrder, int nHolds)
{
    auto pCommands = std::make_unique<CRowCmdLinkArray>();
    pCommands->Add(new CRowCmdLink(kDeleteCommand, kDeleteImage, TRUE));
    auto pRow = std::make_unique<CStockTradeRec>(TRUE, pCommands.release(), pOrder, nullptr);
    // A first hold (nHolds 1) leaves the price open, and the next quote sets it in
    // UpdateLegQuotes. A second leg on the same symbol gets nHolds 2 and keeps the price it came
    // with.
    pRow->SetPriceInitialised(nHolds > 1);
    GetReport()->AddRecord(pRow.get());
    if (m_pAnalysis != nullptr)
        m_pAnalysis->AddLeg(pOrder);
    return pRow.release();
}

// Passes an edited leg on to the analysis. An unticked leg isn't part of the analysis and is
// skipped; it is added with its values of the time when it is ticked.
void CViewStrategyDeal::LegChanged(CXTPReportRecord* pRecord, BOOL bPrice)
{
    CStockTradeRec* pRow = LegRow(pRecord);
    COrder* pOrder = pRow != nullptr ? pRow->GetOrder() : nullptr;
    if (pOrder == nullptr || m_pAnalysis == nullptr || !IsLegChecked(pRow))
        return;
    if (!bPrice) {
        m_pAnalysis->RefreshLeg(pOrder);
        return;
    }
    // The new price has to be in place before the recalculation. Other changes, such as side,
    // quantity or symbol, go through RefreshLeg instead.
    m_pAnalysis->UpdateLegPrice(pOrder);
    m_pAnalysis->Recalculate(FALSE);
}

// Builds a limit-price, ROD leg at the current price and adds its row. A volume of 0 or less
// becomes 1, and a null symbol or name becomes empty. nSide holds the side's character, as in 'B'
// or 'S'. Returns FALSE when memory runs out.
BOOL CViewStrategyDeal::AddLeg(LPCTSTR lpszSymbol, LPCTSTR lpszName, int nSide, BOOL bOption, int nVolume)
{
    const CString strSymbol = lpszSymbol != nullptr ? lpszSymbol : "";
    BOOL bSubscribed = FALSE;
    try {
        auto pOrder = std::make_unique<COrder>();
        // Without this flag ExchangeLegs would drop the leg when reading it back.
        pOrder->m_dwFlags |= MUT_OF_STRATEGY;
        pOrder->SetLegKind(bOption ? 2 : 1);
        pOrder->SetProductKind(bOption ? 6 : 5);
        pOrder->SetSymbol(strSymbol);
        pOrder->SetName(lpszName != nullptr ? lpszName : "");
        pOrder->SetSide(static_cast<char>(nSide));
        pOrder->SetQuantity(nVolume > 0 ? nVolume : 1);
        TradeDefaultSetting setting;
        DealMgr()->GetTradeDefaultSetting(pOrder->GetTSID(), setting);
        // A futures leg gets 4 when the user's default setting is non-zero, otherwise 0. An option
        // leg gets 0 whatever the setting says.
        pOrder->m_nOpenClose = !bOption && setting.m_nValues[kNoEffectSetting] != 0 ? kNoEffect : 0;
        pOrder->SetTimeInForce('R');
        const int nHolds = SubscribeSymbol(strSymbol);
        // An empty symbol takes no hold, so the failure path must not give one back.
        bSubscribed = !strSymbol.IsEmpty();
        const double dPrice = StockMgr()->GetPriceNow(strSymbol, nullptr);
        pOrder->SetCurrentPrice(dPrice);
        pOrder->SetPrice(dPrice);
        AddLegRow(pOrder.get(), nHolds);
        // The row has the order now; letting pOrder delete it as well would free it twice.
        pOrder.release();
        return TRUE;
    } catch (const std::bad_alloc&) {
        if (bSubscribed)
            StockMgr()->DelPoolStockKey(strSymbol);
        return FALSE;
    }
}

// Frees what a leg holds but leaves its row in the grid, for the caller to remove. The order is
// deleted last because both the analysis and the stock pool are still given data from it. Clearing
// the row's pointer makes a second call return at once.
void CViewStrategyDeal::ReleaseLeg(CStockTradeRec* pRow)
{
    COrder* pOrder = pRow->GetOrder();
    if (pOrder == nullptr)
        return;
    // An unticked leg was already taken out of the analysis when its tick was removed.
    if (m_pAnalysis != nullptr && IsLegChecked(pRow))
        m_pAnalysis->RemoveLeg(pOrder);
    StockMgr()->DelPoolStockKey(pOrder->GetSymbol());
    delete pOrder;
    pRow->SetOrder(nullptr);
}

// A leg row is removed even if its order is already gone; other records give FALSE. The grid isn't
// repopulated here, so that is left to the caller.
BOOL CViewStrategyDeal::DeleteLeg(CXTPReportRecord* pRecord)
{
    CStockTradeRec* pRow = LegRow(pRecord);
    if (pRow == nullptr)
        return FALSE;
    ReleaseLeg(pRow);
    GetReport()->GetRecords()->RemoveRecord(pRow);
    return TRUE;
}

BOOL CViewStrategyDeal::ClearLegs()
{
    CMutReportCtrl* pGrid = GetReport();
    if (pGrid->GetSafeHwnd() == nullptr)
        return FALSE;
    CXTPReportRecords* pRecords = pGrid->GetRecords();
    // Release every leg before RemoveAll: the order is reached through its row, so its symbol hold
    // and memory could no longer be given back afterwards.
    for (int i = 0; i < pRecords->GetCount(); ++i)
        if (CStockTradeRec* pRow = LegRow(pRecords->GetAt(i)))
            ReleaseLeg(pRow);
    pRecords->RemoveAll();
    return TRUE;
}

// bCheck should be exactly TRUE or FALSE, since it is compared with the state of each cell.
void CViewStrategyDeal::CheckAllLegs(BOOL bCheck)
{
    BOOL bChanged = FALSE;
    CXTPReportRecords* pRecords = GetReport()->GetRecords();
    for (int i = 0; i < pRecords->GetCount(); ++i) {
        CXTPReportRecordItem* pCheck = pRecords->GetAt(i)->GetItem(COL_CHECK);
        // Rows already in the wanted state are passed over, so the analysis isn't given the same
        // leg twice or asked to remove one it doesn't have.
        if (pCheck == nullptr || pCheck->IsChecked() == bCheck)
            continue;
        pCheck->SetChecked(bCheck);
        bChanged = TRUE;
        CStockTradeRec* pRow = LegRow(pRecords->GetAt(i));
        if (m_pAnalysis != nullptr && pRow != nullptr && pRow->GetOrder() != nullptr) {
            if (bCheck)
                m_pAnalysis->AddLeg(pRow->GetOrder());
            else
                m_pAnalysis->RemoveLeg(pRow->GetOrder());
        }
    }
    if (bChanged)
        GetReport()->Populate();
}

// Switches both cell and order to market or limit. A market leg gets price 0 and an empty caption;
// a limit leg gets the current price of its symbol, replacing what was there. Time in force and
// the analysis are left to the caller.
void CViewStrategyDeal::SetLegPriceType(CXTPReportRecord* pRecord, BOOL bMarket)
{
    CStockTradeRec* pRow = LegRow(pRecord);
    COrder* pOrder = pRow != nullptr ? pRow->GetOrder() : nullptr;
    CMutRecItemComboSpinButton* pCell = PriceCell(pRecord);
    if (pOrder == nullptr || pCell == nullptr)
        return;
    const int nType = bMarket ? kPriceMarket : kPriceLimit;
    pCell->SetOption(nType);
    pOrder->SetPriceType(nType);
    CString strText;
    if (bMarket)
        pOrder->SetPrice(0.0);
    else
        pOrder->SetPrice(CStockMgr2::GetPriceNow(StockMgr()->GetPoolStockKey(pOrder->GetSymbol()), &strText,
            pOrder->GetSymbol()));
    SetPriceCell(pRecord, pOrder->GetPrice(), strText);
}

// Puts a new quote into every leg of that symbol. nColumn is the cell that shows the current
// price. The result, also written to pChanged when given, tells whether a leg was matched, not
// whether its price differs from before.
BOOL CViewStrategyDeal::UpdateLegQuotes(LPCTSTR lpszSymbol, int nColumn, CXTPReportControl* pGrid, BOOL* pChanged)
{
    BOOL bChanged = FALSE;
    if (pGrid == nullptr || pGrid->GetSafeHwnd() == nullptr || lpszSymbol == nullptr || *lpszSymbol == '\0'
        || nColumn < 0) {
        if (pChanged != nullptr)
            *pChanged = FALSE;
        return FALSE;
    }
    CStockKey* pKey = StockMgr()->GetPoolStockKey(lpszSymbol);
    CString strKeyID;
    if (pKey != nullptr && pKey->GetID(strKeyID, 0) > 0) {
        // Refresh the key first, because the prices below are read from it.
        pKey->UpdateQuote();
        CXTPReportRecords* pRecords = pGrid->GetRecords();
        for (int i = 0; i < pRecords->GetCount(); ++i) {
            CStockTradeRec* pRow = LegRow(pRecords->GetAt(i));
            COrder* pOrder = pRow != nullptr ? pRow->GetOrder() : nullptr;
            // A leg is a contract: its key is the one of its own symbol.
            if (pOrder == nullptr || pOrder->GetSymbol().CompareNoCase(strKeyID) != 0)
                continue;
            CString strText;
            const double dPrice = CStockMgr2::GetPriceNow(pKey, &strText, "");
            pOrder->SetCurrentPrice(dPrice);
            SetNumberCell(pRow, nColumn, dPrice, strText);
            // The first quote after a leg was added fills in its order price. A market leg keeps
            // its 0. The flag is set in both cases, so later quotes move just the current price
            // and leave the user's price alone.
            if (!pRow->IsPriceInitialised()) {
                CMutRecItemComboSpinButton* pCell = PriceCell(pRow);
                if (pCell != nullptr && pCell->GetOption() == kPriceLimit) {
                    pOrder->SetPrice(dPrice);
                    SetPriceCell(pRow, dPrice, strText);
                }
                pRow->SetPriceInitialised(TRUE);
                LegChanged(pRow, TRUE);
            }
            bChanged = TRUE;
        }
    }
    // No rows were added or removed, so a redraw is enough and Populate isn't needed.
    if (bChanged)
        pGrid->RedrawControl();
    if (pChanged != nullptr)
        *pChanged = bChanged;
    return bChanged;
}

// Tells whether a symbol is a future or option of the products accepted here. pSymbolInfo must
// point to at least 96 writable bytes, which are filled even when the answer turns out to be FALSE
// further down.
BOOL CViewStrategyDeal::IsDealedProd(LPCTSTR lpszID, void* pSymbolInfo)
{
    if (pSymbolInfo == nullptr || lpszID == nullptr || !ZNGetTradeSymbolInfo2(lpszID, pSymbolInfo, 96))
        return FALSE;
    short nKind = 0;
    // The kind is two bytes at the odd offset 91, so it is copied out rather than read through a
    // short pointer, which would be misaligned.
    std::memcpy(&nKind, static_cast<const BYTE*>(pSymbolInfo) + 91, sizeof(nKind));
    if (nKind != kFuturesKind && nKind != kOptionKind)
        return FALSE;
    CFutOptSymbolArray& products = nKind == kFuturesKind ? CStockMgr2::arrFutures : CStockMgr2::arrOption;
    if (products.GetFutOptSymbolInfo(lpszID) == nullptr) {
        s_log(MULOG_LEVEL_TRACE).Write("CViewStrategyDeal::IsDealedProd lpcszID = %s", lpszID);
        s_log(MULOG_LEVEL_TRACE).Write("CViewStrategyDeal::IsDealedProd GetFutOptSymbolInfo ERROR");
        return FALSE;
    }
    char* pRecords = nullptr;
    int nCount = 0;
    if (!ZNGetBaseAttrs(lpszID, &pRecords, &nCount, TRUE) || pRecords == nullptr || nCount < 1) {
        ZNFreeBuffer(pRecords);
        return FALSE;
    }
    BOOL bDealed = FALSE;
    for (int i = 0; i < nCount && !bDealed; ++i) {
        // Records follow one another at ZN_BASEATTR_SIZE bytes, so record 2 has its code at 2 *
        // ZN_BASEATTR_SIZE + 458. The code field may fill all 16 bytes with no terminator, hence
        // the bounded length.
        const char* pszCode = pRecords + static_cast<size_t>(i) * ZN_BASEATTR_SIZE + 458;
        CString strCode(pszCode, static_cast<int>(strnlen(pszCode, 16)));
        if (nKind == kOptionKind) {
            bDealed = strCode.CompareNoCase("TXO") == 0 || strCode.CompareNoCase("TXON") == 0;
        } else {
            strCode.Trim();
            bDealed = strCode.CompareNoCase("FITXN") == 0 || strCode.CompareNoCase("FIMTXN") == 0;
        }
    }
    // A future whose codes didn't match can still be accepted by its group; an option has no such
    // second test.
    if (!bDealed && nKind == kFuturesKind)
        bDealed = CDealMgr::IsInGroup(lpszID, 2, "FIMTXN", "V5");
    // strCode holds copies, so nothing refers to the buffer any more.
    ZNFreeBuffer(pRecords);
    return bDealed;
}

// Has to run after the tick has changed, since it reads the new state from the cell to decide
// between adding and removing.
void CViewStrategyDeal::OnLegChecked(CXTPReportRecord* pRecord, int nColumn)
{
    CStockTradeRec* pRow = LegRow(pRecord);
    if (nColumn != COL_CHECK || pRow == nullptr || pRow->GetOrder() == nullptr || m_pAnalysis == nullptr)
        return;
    if (IsLegChecked(pRow))
        m_pAnalysis->AddLeg(pRow->GetOrder());
    else
        m_pAnalysis->RemoveLeg(pRow->GetOrder());
}

void CViewStrategyDeal::OnGridClick(CXTPReportRecord* pRecord, CXTPReportColumn* pColumn)
{
    if (pColumn == nullptr)
        return;
    // No record with the check column means the click was on its header: it flips all legs. The
    // flag is the view's own and doesn't follow ticks set one by one.
    if (pRecord == nullptr && pColumn->GetItemIndex() == COL_CHECK) {
        m_bAllChecked = !m_bAllChecked;
        CheckAllLegs(m_bAllChecked);
        return;
    }
    CStockTradeRec* pRow = LegRow(pRecord);
    // Refill the shared list for this leg before its editor opens, or it could show the choices of
    // the leg used last.
    if (pRow != nullptr && pRow->GetOrder() != nullptr && pColumn->GetItemIndex() == COL_TIME_IN_FORCE)
        SetTimeInForceChoices(pColumn, pRow->GetOrder()->GetPriceType());
    if (pRow != nullptr && pRow->GetOrder() != nullptr && m_pChartIface != nullptr)
        m_pChartIface->SetLegSymbol(pRow->GetOrder()->GetSymbol());
}

// Space toggles the focused leg's tick and Delete removes the leg without the question that the
// row's delete button asks. Other keys leave before the Populate.
void CViewStrategyDeal::OnGridKeyDown(UINT nKey)
{
    CMutReportCtrl* pGrid = GetReport();
    CXTPReportRow* pFocused = pGrid->GetFocusedRow();
    CXTPReportRecord* pRecord = pFocused != nullptr ? pFocused->GetRecord() : nullptr;
    CStockTradeRec* pRow = LegRow(pRecord);
    if (pRow == nullptr || pRow->GetOrder() == nullptr)
        return;
    if (nKey == VK_SPACE) {
        pGrid->ToggleItemCheck(pRow, COL_CHECK);
        // The toggle made in code is passed on by hand, so the analysis follows it.
        OnLegChecked(pRow, COL_CHECK);
    } else if (nKey == VK_DELETE)
        DeleteLeg(pRow);
    else
        return;
    pGrid->Populate();
}

// Returns 1 only when a leg was deleted. A refused question, a cancelled symbol choice and a
// completed symbol change all return 0.
LRESULT CViewStrategyDeal::OnRowCommand(CXTPReportRecord* pRecord, UINT nCommand)
{
    CStockTradeRec* pRow = LegRow(pRecord);
    COrder* pOrder = pRow != nullptr ? pRow->GetOrder() : nullptr;
    if (pOrder == nullptr)
        return 0;
    if (nCommand == kDeleteCommand) {
        if (ShowMessageStr(this, CStrUtil::LoadResourceString(kAskDelete), MB_YESNO | MB_ICONQUESTION) != IDYES)
            return 0;
        DeleteLeg(pRow);
        // DeleteLeg has deleted pOrder, so nothing after it may use the order.
        GetReport()->Populate();
        return 1;
    }
    if (nCommand != kChangeCommand)
        return 0;
    CString strSymbol;
    CString strName;
    int nSide = 0;
    if (StrategyGetSymbol(pOrder->GetLegKind(), 0, this, strSymbol, strName, nSide) != 1)
        return 0;
    // Give back the old symbol's hold while the order still names it; after SetSymbol the old name
    // is lost.
    StockMgr()->DelPoolStockKey(pOrder->GetSymbol());
    pOrder->SetSymbol(strSymbol);
    pOrder->SetName(strName);
    const int nHolds = SubscribeSymbol(strSymbol);
    CString strText;
    const double dPrice = StockMgr()->GetPriceNow(strSymbol, &strText);
    pOrder->SetCurrentPrice(dPrice);
    pOrder->SetPrice(dPrice);
    if (CXTPReportRecordItem* pSymbol = pRow->GetItem(COL_SYMBOL))
        pSymbol->SetCaption(pOrder->FormatSymbolString(0));
    SetNumberCell(pRow, COL_PRICE_NOW, dPrice, strText);
    if (pOrder->GetPriceType() == kPriceLimit)
        SetPriceCell(pRow, dPrice, strText);
    // Same rule as in AddLegRow: a symbol that nobody held before takes its price from the first
    // quote.
    pRow->SetPriceInitialised(nHolds > 1);
    LegChanged(pRow, FALSE);
    GetReport()->RedrawControl();
    return 0;
}

// Runs after the grid has put the new value in the cell, and copies it to the order. Side changes
// and switches of the price option come through OnCellToggled instead.
void CViewStrategyDeal::OnValueChanged(CXTPReportRecord* pRecord, int nColumn)
{
    CStockTradeRec* pRow = LegRow(pRecord);
    COrder* pOrder = pRow != nullptr ? pRow->GetOrder() : nullptr;
    if (pOrder == nullptr)
        return;
    if (nColumn == COL_ORDER_KIND) {
        if (auto* pCell = dynamic_cast<CMutRecItemCombo*>(pRow->GetItem(nColumn)))
            pOrder->m_nOpenClose = static_cast<int>(pCell->GetValue());
    } else if (nColumn == COL_TIME_IN_FORCE) {
        if (CMutRecItemCombo* pCell = TimeInForceCell(pRow))
            pOrder->SetTimeInForce(static_cast<char>(pCell->GetValue()));
    } else if (nColumn == COL_QUANTITY) {
        auto* pCell = dynamic_cast<CMutRecItemComboSpin*>(pRow->GetItem(nColumn));
        if (pCell == nullptr)
            return;
        const double dValue = pCell->GetNumber();
        // The limits are tested on the double before the cast, so a huge entry can't overflow the
        // int. An entry of 0 becomes 1, 2.7 becomes 2, and anything above MAX_QUANTITY becomes
        // MAX_QUANTITY.
        const int nQuantity = dValue <= 0 ? 1 : dValue > MAX_QUANTITY ? MAX_QUANTITY : static_cast<int>(dValue);
        if (nQuantity != dValue) {
            CString strText;
            strText.Format("%d", nQuantity);
            pCell->SetNumber(nQuantity);
            pCell->SetCaption(strText);
            // The open editor still shows what was typed, so it gets the corrected text too, with
            // the caret put at the end.
            if (CXTPReportInplaceEdit* pEdit = GetReport()->GetInplaceEdit();
                pEdit != nullptr && pEdit->GetSafeHwnd() != nullptr && pEdit->IsWindowVisible()) {
                pEdit->SetWindowText(strText);
                pEdit->SetSel(strText.GetLength(), strText.GetLength());
            }
        }
        // Correcting an entry back to the old quantity isn't a change, and the analysis is left
        // alone.
        if (pOrder->GetQuantity() != nQuantity) {
            pOrder->SetQuantity(nQuantity);
            LegChanged(pRow, FALSE);
        }
    } else if (nColumn == COL_PRICE) {
        CMutRecItemComboSpinButton* pCell = PriceCell(pRow);
        if (pCell == nullptr)
            return;
        // Typing a price turns a market leg into a limit one, and the time in force returns to ROD
        // with it.
        pCell->SetOption(kPriceLimit);
        pOrder->SetPriceType(kPriceLimit);
        pOrder->SetPrice(pCell->GetNumber());
        // Marks the price as set, so the first quote doesn't overwrite what the user typed.
        pRow->SetPriceInitialised(TRUE);
        if (pOrder->GetTimeInForce() != 'R')
            SetTimeInForce(pRow, pOrder, 'R');
        LegChanged(pRow, TRUE);
    }
}

// Handles the side and price cells once they hold their new state. A side cell with selection 1
// means sell; any other selection, or no such cell, means buy.
LRESULT CViewStrategyDeal::OnCellToggled(CXTPReportRecord* pRecord, int nColumn)
{
    CStockTradeRec* pRow = LegRow(pRecord);
    COrder* pOrder = pRow != nullptr ? pRow->GetOrder() : nullptr;
    if (pOrder == nullptr)
        return 0;
    if (nColumn == COL_SIDE) {
        auto* pSide = dynamic_cast<CMutRecItemBS*>(pRow->GetItem(COL_SIDE));
        pOrder->SetSide(pSide != nullptr && pSide->GetSelected() == 1 ? 'S' : 'B');
        LegChanged(pRow, FALSE);
        return 1;
    }
    if (nColumn != COL_PRICE)
        return 0;
    CMutRecItemComboSpinButton* pCell = PriceCell(pRow);
    if (pCell == nullptr)
        return 0;
    const int nType = pCell->GetOption();
    LRESULT nResult = 0;
    if (nType != 0) {
        SetLegPriceType(pRow, nType == kPriceMarket);
        nResult = 1;
    } else {
        pOrder->SetPriceType(kPriceLimit);
        SetLegPriceType(pRow, FALSE);
    }
    // The choices are changed before the order's own value is put right. Going to market, 'R'
    // becomes 'I' while 'F' stays, as FOK is still on offer; going back to limit, both 'I' and 'F'
    // become 'R'.
    SetTimeInForceChoices(FindColumn(COL_TIME_IN_FORCE), nType);
    if (nType == kPriceMarket && pOrder->GetTimeInForce() == 'R')
        SetTimeInForce(pRow, pOrder, 'I');
    else if (nType == 0 && pOrder->GetTimeInForce() != 'R')
        SetTimeInForce(pRow, pOrder, 'R');
    // Tell the analysis last, when price, price type and time in force agree with one another.
    LegChanged(pRow, TRUE);
    GetReport()->RedrawControl();
    return nResult;
}
