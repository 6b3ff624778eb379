#include "trade/views/ViewHKTradeM.h"

#include "outside/muTrade/TradeBar.h"
#include "platform/kit.h"

IMPLEMENT_DYNCREATE(CViewHKTradeM, CViewTradeM)

CViewHKTradeM::CViewHKTradeM()
{
    m_wndTradeBar.SetTrade(MUT_TRADE_TYPE_HK);
    m_wndTradeBar.SetBarMode(1);
}

void CViewHKTradeM::OnInitialUpdate()
{
    CViewTradeM::OnInitialUpdate();
    CWnd* pLimit = GetDlgItem(BASKET_LIMITPRICE_ID);
    if (IsHKPriceSet() || pLimit == nullptr || !pLimit->IsWindowEnabled())
        return;
    CRect rcLimit;
    pLimit->GetWindowRect(&rcLimit);
    pLimit->ShowWindow(SW_HIDE);
    pLimit->EnableWindow(FALSE);
    for (UINT nID : {BASKET_SEND_ID, BASKET_DELETE_ID, BASKET_KEEPORDER_ID}) {
        CWnd* pControl = GetDlgItem(nID);
        if (pControl == nullptr)
            continue;
        CRect rc;
        pControl->GetWindowRect(&rc);
        ScreenToClient(&rc);
        pControl->SetWindowPos(nullptr, rc.left - rcLimit.Width(), rc.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void CViewHKTradeM::SetTradeType(int nTradeType)
{
    CViewTradeM::SetTradeType(nTradeType);
    SetupMarketOption();
}

void CViewHKTradeM::SetupMarketOption()
{
    if (auto* pPage = dynamic_cast<CTradeBarStockHK*>(m_wndTradeBar.GetActiveTradeDlg()))
        pPage->SetupMarketOption();
}

BOOL CViewHKTradeM::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) != BN_CLICKED || LOWORD(wParam) != BASKET_LIMITPRICE_ID)
        return CViewTradeM::OnCommand(wParam, lParam);
    for (int i = 0; i < GetOrderCount(); ++i)
        ToggleHKMarketPrice(GetRecordAt(i), TRUE);
    m_wndReport.Populate();
    return TRUE;
}
