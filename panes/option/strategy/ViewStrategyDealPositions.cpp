// The strategy trading view's open positions: the futures and options
// account's open interest, asked of the trading server, becomes the legs.
#include "panes/option/strategy/ViewStrategyDeal.h"

#include "outside/ZKProxy2/ZKPTypedKinds.h"
#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/SymbolInfoFutOpt.h"
#include "trade/editions/HoldingQuery.h"
#include "trade/viewbase/MutReportCtrl.h"

#include <cstring>

namespace {

constexpr int kTradeTypeAll = 8;
constexpr int kSideBuy = 1;

} // namespace

namespace {

// A row is added to an entry only when symbol, side and nField all match; otherwise it starts a
// new entry at the end, so first-seen order is kept. Rows of 2 and 3 lots with the same key become
// one entry of 5, while a buy and a sell of one symbol stay apart and are not netted.
void MergeLeg(std::vector<CViewStrategyDeal::Position>& positions, const CViewStrategyDeal::Position& row)
{
    for (CViewStrategyDeal::Position& merged : positions)
        if (merged.strSymbol == row.strSymbol && merged.nSide == row.nSide && merged.nField == row.nField) {
            merged.nQuantity += row.nQuantity;
            return;
        }
    positions.push_back(row);
}

}

void CViewStrategyDeal::MergePosition(std::vector<Position>& positions, const BYTE* pRow)
{
    if (pRow == nullptr)
        return;
    Position row;
    row.nField = ZKPGetInt(pRow, ZKP_FUTOI_TYPE_OFFSET);
    row.strSymbol = ZKPGetText(pRow, ZKP_FUTOI_SYMBOL_OFFSET, ZKP_FUTOI_SYMBOL_SIZE);
    row.nSide = ZKPGetInt(pRow, ZKP_FUTOI_SIDE_OFFSET);
    row.nQuantity = ZKPGetInt(pRow, ZKP_FUTOI_QTY_OFFSET);
    MergeLeg(positions, row);
    // A spread holds each of its months, as two legs.
    row.strSymbol = ZKPGetText(pRow, ZKP_FUTOI_SYMBOL2_OFFSET, ZKP_FUTOI_SYMBOL_SIZE);
    // An empty second symbol marks a record with a single leg. For a spread, row is reused, so the
    // second leg carries the nField read for the first.
    if (row.strSymbol.IsEmpty())
        return;
    row.nSide = ZKPGetInt(pRow, ZKP_FUTOI_SIDE2_OFFSET);
    row.nQuantity = ZKPGetInt(pRow, ZKP_FUTOI_QTY2_OFFSET);
    MergeLeg(positions, row);
}

void CViewStrategyDeal::OnLoadPositions()
{
    // Must come before the query goes out, because MakeRequest reads this flag and turns FALSE
    // into nFlag 1.
    SetUserQuery(FALSE);
    SendQuery();
}

void CViewStrategyDeal::EnableControls(BOOL bEnable)
{
    // The wait cursor lasts as long as m_pBusy, so enabling needs just this reset, and disabling
    // twice still leaves one cursor.
    m_pBusy.reset();
    if (!bEnable)
        m_pBusy = std::make_unique<CWaitCursor>();
}

BOOL CViewStrategyDeal::MakeRequest()
{
    CTSPtr<ITSObject> object = DealMgr()->GetTSObject();
    if (!object || GetCurAccountData() == nullptr)
        return FALSE;
    ZKP_TFX_QUERYOI_INFO info;
    info.nDate = GetActiveTradeDate(-1);
    info.nTradeType = kTradeTypeAll;
    info.nFlag = IsUserQuery() ? 0 : 1;
    CTSPtr<ITSRequest> request;
    if (ZKPRequest_TFXQueryOI(object.Get(), &request, &info) == 0 || !request)
        return FALSE;
    return StartViewRequest(*this, request);
}

BOOL CViewStrategyDeal::HandleResult(ITSResult* pResult)
{
    CComboBox* pCombo = GetAccountCombo();
    if (pCombo == nullptr || !SetAccountIndex(pCombo->GetCurSel(), TRUE))
        return FALSE;
    CTSPtr<ITSResultTFXQueryOI> result;
    if (ZKPResult_TFXQueryOI(pResult, &result) == 0 || !result)
        return FALSE;
    CMutReportCtrl* pGrid = GetReport();
    // Cleared only after the account and the result have passed their checks, so a failure above
    // keeps the old legs. A result without records leaves the grid empty.
    ClearLegs();
    pGrid->Populate();
    std::vector<Position> positions;
    for (int i = 0; i < result->GetCount(); ++i)
        if (const ZKP_FUTOI* pRow = result->GetRecord(i))
            MergePosition(positions, pRow->data);
    for (const Position& position : positions) {
        BYTE record[96] = {};
        if (!IsDealedProd(position.strSymbol, record))
            continue;
        CSymbolInfoFutOpt info;
        // The copy reads sizeof(m_info) bytes out of the 96 of record, so m_info must not grow
        // past that size.
        std::memcpy(&info.m_info, record, sizeof(info.m_info));
        AddLeg(info.GetSymbolID(), info.GetName(), position.nSide == kSideBuy ? 'B' : 'S', info.IsOption(),
            position.nQuantity);
    }
    if (!positions.empty())
        pGrid->Populate();
    return TRUE;
}
