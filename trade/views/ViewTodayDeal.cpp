#include "trade/views/ViewTodayDeal.h"

#include "outside/muStock/StockKey.h"
#include "outside/muTrade/StockHoldingImport.h"
#include "outside/muTrade/StockMgr2.h"
#include "outside/muUtil/StrUtil.h"
#include "platform/kit.h"
#include "trade/records/StockHoldingDealRec.h"
#include "trade/viewbase/MutRecItemButtons.h"
#include "trade/viewbase/MutReportCol.h"

#include <memory>

IMPLEMENT_DYNCREATE(CViewTodayDeal, CViewHolding)

BEGIN_MESSAGE_MAP(CViewTodayDeal, CViewHolding)
    ON_WM_CREATE()
END_MESSAGE_MAP()

namespace {

const UINT kTitle = 37307;
const UINT kFixedPriceTitle = 37308;
const int kFixedPriceTradeType = 2;
const int kLot = 1000;
const int kSendImage = 4;
const int kSellType = 5;
const int kBuyType = 6;

const COLUMNDESC kColumns[] = {
    { RUNTIME_CLASS(CMutRepColCheck), 0, 37570, 36, 0, true, DT_LEFT, true, true, true },
    { RUNTIME_CLASS(CMutReportCol), 1, 37576, 39, -1, false, DT_CENTER, false, true, true },
    { RUNTIME_CLASS(CMutReportCol), 2, 37571, 60, -1, true, DT_LEFT, false, true, true },
    { RUNTIME_CLASS(CMutReportCol), 3, 37572, 180, -1, true, DT_LEFT, false, true, true },
    { RUNTIME_CLASS(CMutReportCol), 4, 37577, 64, -1, true, DT_RIGHT, false, true, true },
    { RUNTIME_CLASS(CMutReportCol), 5, 37589, 110, -1, true, DT_RIGHT, false, true, true },
    { RUNTIME_CLASS(CMutRepColVol), 6, 37574, 110, 10, true, DT_LEFT, true, true, true },
    { RUNTIME_CLASS(CMutRepColPrice), 7, 37575, 240, 10, true, DT_LEFT, true, true, true },
};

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
    if (!InitReportColumns(m_pReport, kColumns, static_cast<int>(std::size(kColumns))))
        return -1;
    ApplyTradeTypeLayout();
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
    ApplyTradeTypeLayout();
}

void CViewTodayDeal::ApplyTradeTypeLayout()
{
    CWnd* pPriceAll = GetSafeHwnd() != NULL ? GetDlgItem(VIEWTODAYDEAL_PRICEALL_ID) : nullptr;
    if (GetTradeType() != kFixedPriceTradeType || pPriceAll == nullptr || !pPriceAll->IsWindowEnabled())
        return;
    // A fixed-price session has no price to choose: the send button takes
    // the place of the price-all button.
    CWnd* pSend = GetDlgItem(VIEWHOLDING_SEND_ID);
    CRect rcPriceAll;
    pPriceAll->GetWindowRect(&rcPriceAll);
    ScreenToClient(&rcPriceAll);
    pPriceAll->EnableWindow(FALSE);
    pPriceAll->ShowWindow(SW_HIDE);
    if (pSend != nullptr) {
        CRect rcSend;
        pSend->GetWindowRect(&rcSend);
        ScreenToClient(&rcSend);
        pSend->MoveWindow(rcPriceAll.left, rcSend.top, rcSend.Width(), rcSend.Height());
    }
    if (CXTPReportColumn* pPrice = m_pReport != nullptr ? m_pReport->GetColumns()->Find(m_nPriceColumn) : nullptr) {
        pPrice->SetVisible(FALSE);
        m_pReport->RedrawControl();
    }
}

int CViewTodayDeal::WholeLots(int nShares)
{
    return nShares > 0 ? nShares / kLot * kLot : 0;
}

void CViewTodayDeal::QueueRow(const COrder& holding, int nShares, int nOrderType, char cSide)
{
    if (nShares <= 0)
        return;
    auto pOrder = std::make_unique<COrder>(holding);
    pOrder->SetTradeType(GetTradeType());
    pOrder->SetQuantity(nShares);
    pOrder->SetOrderType(nOrderType);
    pOrder->SetSide(cSide);
    pOrder->SetPriceType(0);
    AddPoolStockKey(pOrder->GetSymbol(), 0);
    if (CStockKey* pKey = StockMgr()->GetPoolStockKey(pOrder->GetSymbol()))
        pOrder->SetPrice(CStockMgr2::GetPriceNow(pKey, nullptr, ""));
    auto* pButtons = new CRowCmdLinkArray;
    pButtons->Add(new CRowCmdLink(VIEWHOLDING_CMD_SEND, kSendImage, TRUE));
    InsertPendingRow(new CStockHoldingDealRec(FALSE, pButtons, pOrder.release()));
}

BOOL CViewTodayDeal::AddOrderRow(COrder* pOrder)
{
    if (pOrder == nullptr)
        return FALSE;
    const int* pFigures = pOrder->m_anExt;
    QueueRow(*pOrder, WholeLots(pFigures[MUT_HOLD_MARGIN + MUT_HOLD_BF] - pFigures[MUT_HOLD_SHORT + MUT_HOLD_SO]),
        kSellType, 'S');
    QueueRow(*pOrder, WholeLots(pFigures[MUT_HOLD_SHORT + MUT_HOLD_SF] - pFigures[MUT_HOLD_MARGIN + MUT_HOLD_BO]),
        kBuyType, 'B');
    delete pOrder;
    return TRUE;
}

BOOL CViewTodayDeal::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED) {
        switch (LOWORD(wParam)) {
        case VIEWTODAYDEAL_CHECKALL_ID:
        case VIEWTODAYDEAL_UNCHECKALL_ID:
            m_pReport->CheckAllItems(LOWORD(wParam) == VIEWTODAYDEAL_CHECKALL_ID, m_nCheckColumn);
            return TRUE;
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
    if (pHeader != nullptr && pHeader->idFrom == VIEWREPORT_GRID_ID && pHeader->code == static_cast<UINT>(NM_DBLCLK))
        return TRUE;
    return CViewHolding::OnNotify(wParam, lParam, pResult);
}
