#include "charts/KChartPaneWnd.h"

#include "charts/settings/KChartModeData.h"
#include "charts/settings/ToggleToolCommand.h"
#include "quotedata/StockList.h"

// The least of the pane's commands: the watch list is stepped through and the
// inspector tool is switched on when the pane becomes the active mode.

BOOL CKChartPaneWnd::StepSymbolList(UINT nID)
{
    CKChartModeData* pData = GetKChartModeData();
    if (pData == NULL || pData->GetLockSymbol() != 0 || m_pSymbolList == NULL || m_pSymbolList->GetCount() == 0)
        return FALSE;
    const int nCount = m_pSymbolList->GetCount();
    int nIndex = -1;
    for (int i = 0; i < nCount && nIndex < 0; ++i) {
        CString strSymbol;
        m_pSymbolList->GetSymbolStr(i, strSymbol, FALSE);
        if (strSymbol == pData->GetSymbol())
            nIndex = i;
    }
    nIndex = nID == 6204 ? (nIndex <= 0 ? nCount - 1 : nIndex - 1) : (nIndex + 1) % nCount;
    CString strNext;
    m_pSymbolList->GetSymbolStr(nIndex, strNext, FALSE);
    SetPaneSymbol(strNext);
    return TRUE;
}

void CKChartPaneWnd::OnModeActivated()
{
    CToggleToolCommand().Execute(this);
}
