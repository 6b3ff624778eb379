#include "panes/tick/TickPaneWnd.h"

#include "app/muApp.h"
#include "app/util/ColorSet.h"
#include "outside/muStock/StockKey.h"
#include "panes/tick/TickChildWnd.h"
#include "panes/tick/TickModeData.h"

#include <cstdlib>

namespace {

// The kinds offered when the main window configures none for the symbol.
const char kDefaultKinds[] = "1,2,3";

void ParseKinds(const CString& strKinds, CUIntArray& kinds)
{
    kinds.RemoveAll();
    int nStart = 0;
    while (nStart < strKinds.GetLength()) {
        int nComma = strKinds.Find(',', nStart);
        if (nComma < 0)
            nComma = strKinds.GetLength();
        kinds.Add(static_cast<UINT>(atoi(strKinds.Mid(nStart, nComma - nStart))));
        nStart = nComma + 1;
    }
}

int DefaultKindOf(int nLayout)
{
    if (nLayout == 1)
        return 1;
    return nLayout == 2 || nLayout == 3 ? 2 : 3;
}

} // namespace

void CTickPaneWnd::RefreshTabs()
{
    ClearTabMark(TRUE);
    CTickModeData* pData = GetModeData(1);
    CColorSet* pColors = GetColorSetOf(this);
    if (pData != NULL && pColors != NULL && ::IsWindow(m_wndTab.GetSafeHwnd()))
        m_wndTab.SetBKColor(pColors->GetStyle(), pColors->GetColor(20));
    m_bKindChosen = FALSE;
    m_arrPaneKinds.RemoveAll();
    const int nLayout = pData != NULL ? pData->GetLayout() : 0;
    CUIntArray listed;
    ParseKinds(kDefaultKinds, listed);
    // The rotation the settings choose: the ticked kinds, else all of them.
    if (pData != NULL) {
        const CUIntArray& chosen = *pData->GetActiveRotatePaneIDs();
        if (chosen.GetSize() > 0)
            listed.Copy(chosen);
    }
    CUIntArray candidates;
    for (INT_PTR i = 0; i < listed.GetSize(); ++i) {
        const UINT nKind = listed[i];
        const BOOL bFixed = ((nLayout == 2 || nLayout == 3) && nKind == 1)
            || ((nLayout == 4 || nLayout == 5) && (nKind == 1 || nKind == 2));
        if (!bFixed)
            candidates.Add(nKind);
    }
    if (candidates.GetSize() == 0)
        candidates.Add(static_cast<UINT>(DefaultKindOf(nLayout)));
    if (m_pStockKey != NULL) {
        for (INT_PTR i = 0; i < candidates.GetSize(); ++i) {
            CTickChildWnd* pChild = GetChild(static_cast<int>(candidates[i]) - 1);
            if (candidates[i] >= 1 && pChild != NULL && pChild->IsAvailable())
                m_arrPaneKinds.Add(candidates[i]);
        }
    }
    if (m_arrPaneKinds.GetSize() == 0) {
        m_bKindChosen = TRUE;
        const int nKind = DefaultKindOf(nLayout);
        CTickChildWnd* pChild = GetChild(nKind - 1);
        if (pChild != NULL && pChild->IsAvailable())
            m_arrPaneKinds.Add(static_cast<UINT>(nKind));
    }
    if (::IsWindow(m_wndTab.GetSafeHwnd())) {
        m_wndTab.Refresh();
        const BOOL bShow = pData != NULL && pData->GetShowTab() && m_wndTab.HasTabs();
        m_wndTab.ShowWindow(bShow ? SW_SHOW : SW_HIDE);
    }
    m_arrRotateKinds.Copy(m_arrPaneKinds);
}

int CTickPaneWnd::GetKindAt(int i) const
{
    return i >= 0 && i < GetKindCount() ? static_cast<int>(m_arrPaneKinds[i]) : i;
}

int CTickPaneWnd::FindKind(int nKind) const
{
    for (int i = 0; i < GetKindCount(); ++i) {
        if (static_cast<int>(m_arrPaneKinds[i]) == nKind)
            return i;
    }
    return -1;
}

int CTickPaneWnd::GetDefaultSubchart(int nLayout) const
{
    if (GetKindCount() > 0 && m_arrPaneKinds[0] != 0)
        return static_cast<int>(m_arrPaneKinds[0]);
    return DefaultKindOf(nLayout);
}

void CTickPaneWnd::ClearTabMark(BOOL bRedraw)
{
    if (!::IsWindow(m_wndTab.GetSafeHwnd()))
        return;
    m_wndTab.SetCurSel(-1);
    if (bRedraw)
        m_wndTab.Invalidate();
}

void CTickPaneWnd::InvalidateTabStrip()
{
    if (::IsWindow(m_wndTab.GetSafeHwnd()))
        m_wndTab.Invalidate();
}

void CTickPaneWnd::OnTabSelChange()
{
    const int nTab = m_wndTab.GetCurSel();
    if (nTab < 0 || nTab >= m_wndTab.GetKindCount())
        return;
    const int nKind = m_wndTab.GetKindAt(nTab);
    m_bKindChosen = TRUE;
    SetSubchartKind(nKind);
}
