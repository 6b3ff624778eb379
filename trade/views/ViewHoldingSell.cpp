/*
 * Splits each incoming holding into up to two sell lines, one for its margin figures and one for
 * its cash figures, and queues them through the base class's InsertPendingRow, which settles their
 * order. SellableShares decides the volume from the trade type. ApplyTradeTypeLayout adapts the
 * buttons and captions to the session, and is called from both OnCreate and SetTradeType because
 * it needs the grid window and the trade type together. Sending and price handling stay in the
 * base class.
 */
#include "trade/views/ViewHoldingSell.h"

#include "outside/muTrade/StockHoldingImport.h"
#include "outside/muUtil/StrUtil.h"
#include "trade/records/StockHoldingDealRec.h"

IMPLEMENT_DYNCREATE(CViewHoldingSell, CViewHolding)

BEGIN_MESSAGE_MAP(CViewHoldingSell, CViewHolding)
    ON_WM_CREATE()
END_MESSAGE_MAP()

namespace {

const UINT kTitle = 37302;
const UINT kOddLotTitle = 37303;
const UINT kFixedPriceTitle = 37304;
const UINT kOddLotVolumeCaption = 37588;
const int kOddLotTradeType = 1;
const int kFixedPriceTradeType = 2;
const int kLot = 1000;
const int kMarginType = 5;
const int kCashType = 0;

}

CViewHoldingSell::CViewHoldingSell() : CViewHoldingSell(VIEWHOLDINGSELL_TEMPLATE_ID) {}

CViewHoldingSell::CViewHoldingSell(UINT nIDTemplate) : CViewHolding(nIDTemplate)
{
    // The numbers match the columns made by CreateOrderLineColumns in OnCreate; changing the
    // layout there means changing them here. The -1 stands for no holding value column.
    m_nQuoteColumn = 4;
    m_nPriceColumn = 7;
    m_nVolumeColumn = 6;
    m_nCheckColumn = 0;
    m_nValueColumn = -1;
}

CViewHoldingSell::~CViewHoldingSell() = default;

int CViewHoldingSell::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // Not the holdings view's creation: no holdings columns, no quote
    // notices; a line keeps the price it was made with.
    if (CViewTitleReport::OnCreate(lpCreateStruct) == -1 || !CreateOrderLineColumns(37573, 38, 146))
        return -1;
    ApplyTradeTypeLayout();
    return 0;
}

void CViewHoldingSell::OnInitialUpdate()
{
    // Calls CViewTitleReport directly, passing over the holdings view's own initial update, and
    // only while the first update is still to be done.
    if (!IsInitialUpdateDone())
        CViewTitleReport::OnInitialUpdate();
}

void CViewHoldingSell::SetTradeType(int nTradeType)
{
    CViewHolding::SetTradeType(nTradeType);
    m_strTitle = CStrUtil::LoadResourceString(
        nTradeType == kFixedPriceTradeType ? kFixedPriceTitle : nTradeType == kOddLotTradeType ? kOddLotTitle : kTitle);
    ApplyTradeTypeLayout();
}

void CViewHoldingSell::ApplyTradeTypeLayout()
{
    // Leaves without setting the flag while the grid or the trade type is lacking, so the later of
    // the two callers does the work. Once set, the flag keeps the buttons from being shifted a
    // second time, since the move is relative to where they stand.
    if (m_bLaidOut || m_pReport == nullptr || m_pReport->GetSafeHwnd() == NULL || GetTradeType() < 0)
        return;
    m_bLaidOut = TRUE;
    if (GetTradeType() == kFixedPriceTradeType) {
        HidePriceChoice();
        return;
    }
    if (GetTradeType() != kOddLotTradeType)
        return;
    // An odd lot session sells cash shares only: the two order-type buttons
    // go and the buttons after them close the gap.
    CWnd* pMargin = GetDlgItem(VIEWHOLDINGSELL_CHECKMARGIN_ID);
    CWnd* pNone = GetDlgItem(VIEWHOLDING_UNCHECKALL_ID);
    if (pMargin == nullptr || pNone == nullptr)
        return;
    CRect rcMargin;
    CRect rcNone;
    pMargin->GetWindowRect(&rcMargin);
    pNone->GetWindowRect(&rcNone);
    for (UINT nID : { VIEWHOLDINGSELL_CHECKMARGIN_ID, VIEWHOLDINGSELL_CHECKCASH_ID })
        if (CWnd* pButton = GetDlgItem(nID)) {
            pButton->EnableWindow(FALSE);
            pButton->ShowWindow(SW_HIDE);
        }
    // The distance brings the uncheck-all button to where the margin button began: with left edges
    // at 220 and 100, all three buttons move 120. Both edges are in screen coordinates, which
    // cancel out in the difference.
    MoveButtonsLeft({ VIEWHOLDING_UNCHECKALL_ID, VIEWHOLDING_PRICEALL_ID, VIEWHOLDING_SEND_ID }, rcNone.left - rcMargin.left);
    if (CXTPReportColumn* pVolume = m_pReport->GetColumns()->Find(m_nVolumeColumn))
        pVolume->SetCaption(CStrUtil::LoadResourceString(kOddLotVolumeCaption));
    m_pReport->RedrawControl();
}

int CViewHoldingSell::SellableShares(int nShares, int nTradeType)
{
    if (nShares <= 0)
        return 0;
    // For 2350 shares an odd lot session gives 350 and the others 2000. Either form can give 0, as
    // 2000 does in an odd lot session.
    return nTradeType == kOddLotTradeType ? nShares % kLot : nShares / kLot * kLot;
}

BOOL CViewHoldingSell::AddOrderRow(COrder* pOrder)
{
    if (pOrder == nullptr)
        return FALSE;
    const int* pFigures = pOrder->m_anExt;
    // A difference of zero or below comes back as 0 shares, and MakeOrderLine then returns NULL,
    // so a holding may yield two lines, one or none.
    const int nMargin = SellableShares(pFigures[MUT_HOLD_MARGIN + MUT_HOLD_PREV] - pFigures[MUT_HOLD_MARGIN + MUT_HOLD_SO],
        GetTradeType());
    const int nCash = SellableShares(pFigures[MUT_HOLD_CASH + MUT_HOLD_PREV] - pFigures[MUT_HOLD_CASH + MUT_HOLD_SO],
        GetTradeType());
    if (CStockHoldingDealRec* pLine = MakeOrderLine(*pOrder, nMargin, kMarginType, 'S', FALSE))
        InsertPendingRow(pLine);
    // Unlike the margin line, which becomes a limit order, the cash line keeps the price type of
    // the holding.
    if (CStockHoldingDealRec* pLine = MakeOrderLine(*pOrder, nCash, kCashType, 'S', TRUE))
        InsertPendingRow(pLine);
    // Deleted only after both lines are made, since each is built from it; the caller must not use
    // the order after TRUE.
    delete pOrder;
    return TRUE;
}

BOOL CViewHoldingSell::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED && RunCheckButton(LOWORD(wParam)))
        return TRUE;
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == VIEWHOLDINGSELL_CHECKMARGIN_ID) {
        CheckRowsByOrderType(kMarginType, m_nCheckColumn);
        return TRUE;
    }
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == VIEWHOLDINGSELL_CHECKCASH_ID) {
        CheckRowsByOrderType(kCashType, m_nCheckColumn);
        return TRUE;
    }
    return CViewHolding::OnCommand(wParam, lParam);
}

BOOL CViewHoldingSell::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    auto* pHeader = reinterpret_cast<NMHDR*>(lParam);
    // Stops the base class from opening its sell shortcut on a line that is already an order.
    if (pHeader != nullptr && pHeader->idFrom == VIEWREPORT_GRID_ID && pHeader->code == static_cast<UINT>(NM_DBLCLK))
        return TRUE;
    return CViewHolding::OnNotify(wParam, lParam, pResult);
}
