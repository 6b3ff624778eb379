// What the tabs of a pane share of symbols: the symbol each tab shows or
// will take when it is first shown.
#include "panes/PaneFrame.h"

#include "panes/ModeData.h"
#include "panes/PaneItem.h"

CString CPaneFrame::GetTabSymbol(int i) const
{
    return i >= 0 && i < static_cast<int>(m_tabSymbols.size()) ? m_tabSymbols[static_cast<size_t>(i)] : CString();
}

void CPaneFrame::SetTabSymbol(int i, const CString& strSymbol)
{
    if (i < 0 || i >= GetTabCount())
        return;
    m_tabSymbols.resize(static_cast<size_t>(GetTabCount()));
    m_tabSymbols[static_cast<size_t>(i)] = strSymbol;
    CPaneItem* pItem = GetItem(i);
    if (CModeData* pData = pItem != NULL ? pItem->GetActiveModeData() : NULL)
        pData->CheckSymbol(strSymbol, TRUE, FALSE);
    if (m_hWnd != NULL && i == GetActiveIndex()) {
        UpdateTab(i, TRUE);
        if (CPaneWnd* pWnd = GetPaneWnd(i))
            pWnd->Invalidate();
    }
}

LRESULT CPaneFrame::OnPaneSymbol(WPARAM wParam, LPARAM)
{
    const auto* pszSymbol = reinterpret_cast<LPCTSTR>(wParam);
    SetTabSymbol(GetActiveIndex(), pszSymbol != NULL ? CString(pszSymbol) : CString());
    return 1;
}
