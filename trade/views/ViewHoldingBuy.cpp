/*
 * Turns each holding handed to AddOrderRow into at most one buy line in the report grid, sized
 * from its short figures. The constructor sets the column numbers the base class works with, and
 * OnCreate builds the matching columns. The base class still does the sending. A fixed-price
 * session loses its price choice in OnCreate or SetTradeType, whichever finds both the window and
 * the trade type ready.
 */
#include "trade/views/ViewHoldingBuy.h"

#include "outside/muTrade/StockHoldingImport.h"
#include "outside/muUtil/StrUtil.h"
#include "trade/records/StockHoldingDealRec.h"

IMPLEMENT_DYNCREATE(CViewHoldingBuy, CViewHolding)

BEGIN_MESSAGE_MAP(CViewHoldingBuy, CViewHolding)
    ON_WM_CREATE()
END_MESSAGE_MAP()

namespace {

const UINT kTitle = 37305;
const UINT kFixedPriceTitle = 37306;
const int kFixedPriceTradeType = 2;
const int kLot = 1000;
const int kShortType = 6;

}

CViewHoldingBuy::CViewHoldingBuy() : CViewHoldingBuy(VIEWHOLDINGBUY_TEMPLATE_ID) {}

CViewHoldingBuy::CViewHoldingBuy(UINT nIDTemplate) : CViewHolding(nIDTemplate)
{
    // These follow the order in which CreateOrderLineColumns lays out the grid: check 0, price 4,
    // volume to send 6, price to send 7. There is no holding value column, hence -1.
    m_nQuoteColumn = 4;
    m_nPriceColumn = 7;
    m_nVolumeColumn = 6;
    m_nCheckColumn = 0;
    m_nValueColumn = -1;
}

CViewHoldingBuy::~CViewHoldingBuy() = default;

int CViewHoldingBuy::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // Not the holdings view's creation: no holdings columns, no quote
    // notices; a line keeps the price it was made with.
    if (CViewTitleReport::OnCreate(lpCreateStruct) == -1 || !CreateOrderLineColumns(37573, 38, 110))
        return -1;
    if (GetTradeType() == kFixedPriceTradeType)
        HidePriceChoice();
    return 0;
}

void CViewHoldingBuy::OnInitialUpdate()
{
    if (!IsInitialUpdateDone())
        CViewTitleReport::OnInitialUpdate();
}

void CViewHoldingBuy::SetTradeType(int nTradeType)
{
    CViewHolding::SetTradeType(nTradeType);
    m_strTitle = CStrUtil::LoadResourceString(nTradeType == kFixedPriceTradeType ? kFixedPriceTitle : kTitle);
    if (nTradeType == kFixedPriceTradeType && m_pReport != nullptr && m_pReport->GetSafeHwnd() != NULL)
        HidePriceChoice();
}

BOOL CViewHoldingBuy::AddOrderRow(COrder* pOrder)
{
    if (pOrder == nullptr)
        return FALSE;
    // With 3500 and 1000 the difference is 2500, which integer division cuts to 2000. A difference
    // under 1000 gives 0 shares, for which MakeOrderLine returns NULL and no row appears.
    const int nShort = pOrder->m_anExt[MUT_HOLD_SHORT + MUT_HOLD_PREV] - pOrder->m_anExt[MUT_HOLD_SHORT + MUT_HOLD_BO];
    // Whole lots in every session, odd lot sessions too.
    if (CStockHoldingDealRec* pLine = MakeOrderLine(*pOrder, nShort > 0 ? nShort / kLot * kLot : 0, kShortType, 'B', FALSE)) {
        m_pReport->AddRecord(pLine);
        if (m_nQuoteColumn >= 0)
            OnQuoteSymbol(pLine->GetOrder()->GetSymbol(), m_nQuoteColumn);
    }
    // TRUE means the view took the order, so it is deleted even when it produced no line.
    delete pOrder;
    return TRUE;
}

BOOL CViewHoldingBuy::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED && RunCheckButton(LOWORD(wParam)))
        return TRUE;
    return CViewHolding::OnCommand(wParam, lParam);
}

BOOL CViewHoldingBuy::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    auto* pHeader = reinterpret_cast<NMHDR*>(lParam);
    // Swallowed here, or the base class would answer the double click with its sell shortcut.
    if (pHeader != nullptr && pHeader->idFrom == VIEWREPORT_GRID_ID && pHeader->code == static_cast<UINT>(NM_DBLCLK))
        return TRUE;
    return CViewHolding::OnNotify(wParam, lParam, pResult);
}
