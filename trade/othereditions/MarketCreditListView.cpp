/*
 * Narrows the held answer by two combo boxes. They are attached and filled before the base class
 * starts, a new choice in either rebuilds the rows, and PassesChosen tests a row's codes against
 * both entries.
 */
#include "trade/othereditions/MarketCreditListView.h"

#include <utility>

IMPLEMENT_DYNAMIC(CMarketCreditListView, CNamedQueryListView)

void CMarketCreditListView::OnInitialUpdate()
{
    // A control the form lacks stays unattached, and the m_hWnd test keeps a second call from
    // subclassing twice.
    for (auto [pCombo, nID] : { std::pair(&m_cbMarket, MARKETCREDIT_MARKET_ID), std::pair(&m_cbKind, MARKETCREDIT_KIND_ID) })
        if (pCombo->m_hWnd == NULL && ::GetDlgItem(m_hWnd, nID) != NULL)
            pCombo->SubclassDlgItem(nID, this);
    FillMarketCombo(m_cbMarket);
    FillCreditCombo(m_cbKind);
    CNamedQueryListView::OnInitialUpdate();
}

BOOL CMarketCreditListView::PassesChosen(const CString& strMarket, const CString& strCredit) const
{
    // A missing combo counts as CB_ERR, which passes each market but no credit kind.
    const int nMarket = m_cbMarket.m_hWnd != NULL ? m_cbMarket.GetCurSel() : CB_ERR;
    const int nKind = m_cbKind.m_hWnd != NULL ? m_cbKind.GetCurSel() : CB_ERR;
    return PassesMarket(strMarket, nMarket) && PassesCredit(strCredit, nKind);
}

BOOL CMarketCreditListView::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT nID = LOWORD(wParam);
    if (HIWORD(wParam) == CBN_SELCHANGE && (nID == MARKETCREDIT_MARKET_ID || nID == MARKETCREDIT_KIND_ID)) {
        CComboBox& combo = nID == MARKETCREDIT_MARKET_ID ? m_cbMarket : m_cbKind;
        if (combo.m_hWnd != NULL && combo.GetCurSel() != CB_ERR)
            RebuildRows();
        return TRUE;
    }
    return CNamedQueryListView::OnCommand(wParam, lParam);
}
