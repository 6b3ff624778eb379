#include "charts/KChartPaneWnd.h"

#include "charts/settings/AddSubChartCommand.h"
#include "charts/settings/EditAreaIndicatorCommand.h"
#include "charts/settings/EditAreaParamsCommand.h"
#include "charts/settings/KChartModeData.h"
#include "charts/settings/PostFrameCommand.h"
#include "charts/settings/RemoveSubChartCommand.h"
#include "charts/settings/SymbolStepCommand.h"
#include "charts/settings/ToggleHighLowCommand.h"
#include "charts/settings/ToggleToolCommand.h"
#include "panes/SteppedSymbol.h"
#include "quotedata/StockList.h"

// The pane's menu commands that need no dialog, the watch list stepped
// through, and the examine tool switched on when the pane becomes the
// active mode.

void CKChartPaneWnd::OnChartCommand(UINT nID)
{
    switch (nID) {
    case 8989:
        CToggleHighLowCommand().Execute(this);
        break;
    case 8990:
        CPostFrameCommand(6244).Execute(this);
        break;
    case 8991:
        CEditAreaIndicatorCommand().Execute(this);
        break;
    case 8992:
        CEditAreaParamsCommand().Execute(this);
        break;
    case 8993:
        CAddSubChartCommand().Execute(this);
        break;
    case 8994:
        CRemoveSubChartCommand().Execute(this);
        break;
    case 6204:
    case 6205:
        CSymbolStepCommand(nID).Execute(this);
        break;
    default:
        break;
    }
}

// A symbol missing from the list steps to its first; an empty list stops
// the step, also from the keys that skip the commands' update rule.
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
    if (nIndex < 0)
        nIndex = 0;
    else if (nID == 6204)
        nIndex = nIndex == 0 ? nCount - 1 : nIndex - 1;
    else
        nIndex = (nIndex + 1) % nCount;
    CString strNext;
    m_pSymbolList->GetSymbolStr(nIndex, strNext, FALSE);
    strNext.Trim();
    if (strNext.IsEmpty() || strNext == pData->GetSymbol() || !SetPaneSymbol(strNext, FALSE))
        return FALSE;
    PublishSteppedSymbol(this);
    return TRUE;
}

void CKChartPaneWnd::OnModeActivated()
{
    CToggleToolCommand().Execute(this);
}
