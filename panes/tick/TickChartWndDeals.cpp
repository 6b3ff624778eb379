#include "panes/tick/TickChartWnd.h"

// The trade centre keeps no deals of the user and no alert prices reach the
// chart yet: nothing is loaded.

BOOL CTickChartWnd::AddTradeCenterNotify()
{
    return FALSE;
}

BOOL CTickChartWnd::RemoveTradeCenterNotify()
{
    return FALSE;
}

BOOL CTickChartWnd::LoadDealMarks()
{
    ClearDeals();
    return FALSE;
}

BOOL CTickChartWnd::LoadAlertPrices()
{
    m_arrAlertPrices.RemoveAll();
    return FALSE;
}

void CTickChartWnd::ClearDeals()
{
    m_arrDealsA.RemoveAll();
    m_arrDealsB.RemoveAll();
}

LRESULT CTickChartWnd::OnAlertChange(WPARAM, LPARAM)
{
    return 0;
}

LRESULT CTickChartWnd::OnDealChange(WPARAM, LPARAM)
{
    return 0;
}
