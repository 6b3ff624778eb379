#include "trade/editions/ViewRAVTradeM.h"

#include "outside/muTrade/TradeBar.h"
#include "outside/muTrade/TradeColor.h"

IMPLEMENT_DYNCREATE(CViewRAVTradeM, CViewTradeM)
IMPLEMENT_DYNCREATE(CViewRAVTradeMEmerge, CViewRAVTradeM)

BEGIN_MESSAGE_MAP(CViewRAVTradeM, CViewTradeM)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_TIMER()
END_MESSAGE_MAP()

namespace {
const int kEmergingTrade = 5;
const UINT_PTR kClockTimer = 9237;
const UINT kClockPeriodMs = 60000;
const UINT kClockID = 761;
const int kClockColor = 41;
const int kClockGap = 8;
const int kClockWidth = 130;
}

CViewRAVTradeM::CViewRAVTradeM() = default;

int CViewRAVTradeM::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CViewTradeM::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!m_wndClock.Create("", WS_CHILD | WS_VISIBLE | SS_LEFTNOWORDWRAP | SS_CENTERIMAGE, CRect(0, 0, 0, 0), this,
            kClockID))
        return -1;
    m_wndClock.SetFont(GetFont());
    m_wndClock.SetNormalColors(GetColor(kClockColor), ::GetSysColor(COLOR_BTNFACE));
    SetTimer(kClockTimer, kClockPeriodMs, nullptr);
    UpdateClock();
    return 0;
}

void CViewRAVTradeM::OnDestroy()
{
    KillTimer(kClockTimer);
    CViewTradeM::OnDestroy();
}

void CViewRAVTradeM::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kClockTimer)
        UpdateClock();
    else
        CViewTradeM::OnTimer(nIDEvent);
}

void CViewRAVTradeM::OnInitialUpdate()
{
    CViewTradeM::OnInitialUpdate();
    CWnd* pSave = GetDlgItem(BASKET_SAVE_ID);
    if (pSave == nullptr || m_wndClock.GetSafeHwnd() == nullptr)
        return;
    CRect rc;
    pSave->GetWindowRect(&rc);
    ScreenToClient(&rc);
    m_wndClock.MoveWindow(rc.right + kClockGap, rc.top, kClockWidth, rc.Height());
}

void CViewRAVTradeM::UpdateClock()
{
    if (m_wndClock.GetSafeHwnd() == nullptr)
        return;
    m_wndClock.SetLabelText(CTime::GetCurrentTime().Format("[%Y-%m-%d %H:%M]"));
}

CViewRAVTradeMEmerge::CViewRAVTradeMEmerge()
{
    m_wndTradeBar.SetTrade(kEmergingTrade);
}
