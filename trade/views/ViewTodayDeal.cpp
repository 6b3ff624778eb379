/*
 * Splits each holding it is given into a sell row and a buy row of pending orders, shown in the
 * grid of the holdings view it derives from. Creation and first update go straight to
 * CViewTitleReport, past CViewHolding, while trade type, commands and notices still pass through
 * it. The constructor tells the inherited code which column holds what. The type codes given to
 * the rows are also what the two check buttons select by.
 */
#include "trade/views/ViewTodayDeal.h"

#include "outside/muTrade/StockHoldingImport.h"
#include "outside/muUtil/StrUtil.h"
#include "trade/records/StockHoldingDealRec.h"

IMPLEMENT_DYNCREATE(CViewTodayDeal, CViewHolding)

BEGIN_MESSAGE_MAP(CViewTodayDeal, CViewHolding)
    ON_WM_CREATE()
END_MESSAGE_MAP()

namespace {

const UINT kTitle = 37307;
const UINT kFixedPriceTitle = 37308;
const int kFixedPriceTradeType = 2;
const int kLot = 1000;
const int kSellType = 5;
const int kBuyType = 6;

}

CViewTodayDeal::CViewTodayDeal() : CViewTodayDeal(VIEWTODAYDEAL_TEMPLATE_ID) {}

CViewTodayDeal::CViewTodayDeal(UINT nIDTemplate) : CViewHolding(nIDTemplate)
{
    m_bPooledKeys = TRUE;
    m_bSwapOrderType = TRUE;
    m_nQuoteColumn = 4;
    m_nPriceColumn = 7;
    m_nVolumeColumn = 6;
    m_nCheckColumn = 0;
    m_nValueColumn = -1;
}

CViewTodayDeal::~CViewTodayDeal() = default;

int CViewTodayDeal::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // The holdings view's own creation is not run: no holdings columns, and
    // no quote notices, so the rows keep the prices they were made with.
    if (CViewTitleReport::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!CreateOrderLineColumns(37589, 39, 110))
        return -1;
    // The trade type may be set before or after the window exists. This covers the first case and
    // SetTradeType the second, where it tests for a live grid.
    if (GetTradeType() == kFixedPriceTradeType)
        HidePriceChoice();
    return 0;
}

void CViewTodayDeal::OnInitialUpdate()
{
    if (!IsInitialUpdateDone())
        CViewTitleReport::OnInitialUpdate();
}

void CViewTodayDeal::SetTradeType(int nTradeType)
{
    CViewHolding::SetTradeType(nTradeType);
    m_strTitle = CStrUtil::LoadResourceString(nTradeType == kFixedPriceTradeType ? kFixedPriceTitle : kTitle);
    if (nTradeType == kFixedPriceTradeType && m_pReport != nullptr && m_pReport->GetSafeHwnd() != NULL)
        HidePriceChoice();
}

// Integer division drops the odd shares: 2500 gives 2000, and 999 or any negative difference gives
// 0.
int CViewTodayDeal::WholeLots(int nShares)
{
    return nShares > 0 ? nShares / kLot * kLot : 0;
}

// Takes ownership of the holding and deletes it once its rows are made, so the caller must not use
// it after TRUE; a null order is refused. The sell is queued before the buy, which sets their
// order in the list.
BOOL CViewTodayDeal::AddOrderRow(COrder* pOrder)
{
    if (pOrder == nullptr)
        return FALSE;
    const int* pFigures = pOrder->m_anExt;
    // With 3000 on the margin side and 500 already on the short side, the difference is 2500 and
    // the sell covers 2000. The buy mirrors this with the two sides exchanged.
    const int nSell = WholeLots(pFigures[MUT_HOLD_MARGIN + MUT_HOLD_BF] - pFigures[MUT_HOLD_SHORT + MUT_HOLD_SO]);
    const int nBuy = WholeLots(pFigures[MUT_HOLD_SHORT + MUT_HOLD_SF] - pFigures[MUT_HOLD_MARGIN + MUT_HOLD_BO]);
    if (CStockHoldingDealRec* pLine = MakeOrderLine(*pOrder, nSell, kSellType, 'S', FALSE))
        InsertPendingRow(pLine);
    if (CStockHoldingDealRec* pLine = MakeOrderLine(*pOrder, nBuy, kBuyType, 'B', FALSE))
        InsertPendingRow(pLine);
    delete pOrder;
    return TRUE;
}

BOOL CViewTodayDeal::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED && RunCheckButton(LOWORD(wParam)))
        return TRUE;
    if (HIWORD(wParam) == BN_CLICKED) {
        switch (LOWORD(wParam)) {
        case VIEWTODAYDEAL_CHECKSELLS_ID:
            CheckRowsByOrderType(kSellType, m_nCheckColumn);
            return TRUE;
        case VIEWTODAYDEAL_CHECKBUYS_ID:
            CheckRowsByOrderType(kBuyType, m_nCheckColumn);
            return TRUE;
        default:
            break;
        }
    }
    return CViewHolding::OnCommand(wParam, lParam);
}

BOOL CViewTodayDeal::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    auto* pHeader = reinterpret_cast<NMHDR*>(lParam);
    // Returning TRUE ends the handling of a double click on the grid here, so the holdings view's
    // own response does not run.
    if (pHeader != nullptr && pHeader->idFrom == VIEWREPORT_GRID_ID && pHeader->code == static_cast<UINT>(NM_DBLCLK))
        return TRUE;
    return CViewHolding::OnNotify(wParam, lParam, pResult);
}
