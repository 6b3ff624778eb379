// What the tabs of a pane share of symbols: the symbol each tab shows or
// will take when it is first shown.
#include "panes/PaneFrame.h"

#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/muSymbol/ListID.h"
#include "panes/ModeData.h"
#include "panes/PaneItem.h"

#include <cstring>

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

LRESULT CPaneFrame::OnPaneSymbol(WPARAM wParam, LPARAM lParam)
{
    // The shown pane takes the symbol itself and records it on its tab: a tab
    // that already held it would leave the pane's data on the old one.
    if (CPaneWnd* pWnd = GetActivePaneWnd(); pWnd != NULL && pWnd->GetSafeHwnd() != NULL)
        return pWnd->SendMessage(WM_PANE_SYMBOL, wParam, lParam);
    const auto* pszSymbol = reinterpret_cast<LPCTSTR>(wParam);
    SetTabSymbol(GetActiveIndex(), pszSymbol != NULL ? CString(pszSymbol) : CString());
    return 1;
}

BOOL CPaneFrame::ApplyListChange(const void* pNotify)
{
    const auto* pChange = static_cast<const ZNGroupChange*>(pNotify);
    if (pChange == NULL)
        return FALSE;
    const CString strName(pChange->m_szName, static_cast<int>(strnlen(pChange->m_szName, sizeof(pChange->m_szName))));
    const int nKind = pChange->m_nGroupType == 1 ? 2 : pChange->m_nGroupType == 3 ? 3 : pChange->m_nGroupType == 6 ? 6 : 0;
    BOOL bMatched = FALSE;
    for (int i = 0; i < GetTabCount(); ++i) {
        CPaneItem* pItem = GetItem(i);
        CModeData* pData = pItem != NULL ? pItem->GetActiveModeData() : NULL;
        CListID* pID = pData != NULL && pData->HasListID() ? pData->GetListID(0) : NULL;
        if (pID == NULL)
            break;
        const CString strID = pID->GetID();
        const int nComma = strID.Find(',');
        if (pID->GetType() == 6 && nComma >= 0 && strID.Mid(nComma + 1) == strName) {
            pData->RefreshListID(nKind);
            bMatched = TRUE;
        }
    }
    return bMatched;
}
