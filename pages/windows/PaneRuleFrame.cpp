#include "pages/windows/PaneRuleFrame.h"

#include "panes/PaneFrame.h"
#include "panes/PaneItem.h"
#include "panes/PaneLayout.h"

int CPaneRuleFrame::GetTabCount() const
{
    return m_pFrame->GetTabCount();
}

int CPaneRuleFrame::GetActiveTab() const
{
    return m_pFrame->GetActiveTab();
}

HWND CPaneRuleFrame::GetTabWnd(int nTab) const
{
    return nTab == m_pFrame->GetActiveTab() ? m_pFrame->GetSafeHwnd() : NULL;
}

BOOL CPaneRuleFrame::IsTabReady(int nTab) const
{
    return GetTabWnd(nTab) != NULL;
}

int CPaneRuleFrame::GetTabMode(int nTab) const
{
    CPaneItem* pItem = m_pFrame->GetItem(nTab);
    return pItem != NULL ? pItem->GetMode() : -1;
}

int CPaneRuleFrame::GetPaneNumber() const
{
    return m_pEntry != NULL ? m_pEntry->m_nPRIndex : -1;
}

void CPaneRuleFrame::ApplySymbol(const CString& strSymbol)
{
    const int nActive = m_pFrame->GetActiveTab();
    if (m_pEntry != NULL && m_pEntry->m_bMultiSync) {
        for (int nTab = 0; nTab < m_pFrame->GetTabCount(); ++nTab) {
            if (nTab != nActive)
                m_pFrame->SetTabSymbol(nTab, strSymbol);
        }
    }
    if (m_pFrame->GetSafeHwnd() != NULL)
        m_pFrame->SendMessage(WM_PANE_SYMBOL, reinterpret_cast<WPARAM>(static_cast<LPCTSTR>(strSymbol)), 0);
}
