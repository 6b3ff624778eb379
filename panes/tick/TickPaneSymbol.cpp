#include "panes/tick/TickPaneWnd.h"

#include "panes/tick/TickChildWnd.h"
#include "panes/tick/TickModeData.h"
#include "quotedata/StockList.h"

BOOL CTickPaneWnd::ChangeSymbol(const CString& strSymbol, BOOL bForce, BOOL bReload)
{
    CTickModeData* pData = GetModeData(1);
    if (pData == NULL)
        return FALSE;
    CString strOld;
    pData->GetSymbolID(&strOld);
    // The pane frame may have stored the symbol in the settings already: the
    // key tells what the pane shows.
    CString strShown;
    if (m_pStockKey != NULL)
        m_pStockKey->GetID(strShown, 0);
    if (!bForce && m_pStockKey != NULL && strShown.CompareNoCase(strSymbol) == 0)
        return FALSE;
    if (!strSymbol.IsEmpty())
        pData->CheckSymbol(strSymbol, TRUE, FALSE);
    if (!IsReady())
        return TRUE;
    InitTickPaneStockKey(FALSE);
    if (bReload) {
        RefreshTabs();
        LoadGroupInfo();
        LoadBenchmark(pData, m_pStockKey, TRUE);
    }
    for (CTickChildWnd* pChild : m_pChild) {
        if (pChild != NULL && ::IsWindow(pChild->GetSafeHwnd())) {
            pChild->ClearMinuteRecs();
            pChild->ResetMinuteWindow();
            pChild->OnSymbolChange();
        }
    }
    ApplyLayout(static_cast<UINT>(pData->GetCurrentLayout()));
    CClientDC dc(this);
    DrawLayout(&dc, pData->GetCurrentLayout());
    Invalidate();
    if (strOld.CompareNoCase(strSymbol) != 0)
        SetPageModified(1);
    return TRUE;
}

LRESULT CTickPaneWnd::OnSymbolMessage(WPARAM wParam, LPARAM)
{
    const auto* pszSymbol = reinterpret_cast<LPCTSTR>(wParam);
    if (pszSymbol == NULL || *pszSymbol == '\0')
        return 0;
    CPaneWnd::OnPaneSymbol(wParam, 0);
    return ChangeSymbol(pszSymbol, FALSE, TRUE);
}

LRESULT CTickPaneWnd::OnForcedSymbol(WPARAM wParam, LPARAM lParam)
{
    return OnSymbolMessage(wParam, lParam);
}

LRESULT CTickPaneWnd::OnListMessage(WPARAM, LPARAM)
{
    if (LoadSymbolList() && m_pSymbolList != NULL)
        m_pSymbolList->Activate(IsPaneActive());
    return 0;
}
