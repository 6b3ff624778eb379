#include "panes/tick/TickPaneWnd.h"

#include "panes/tick/TickModeData.h"

namespace {

const UINT kNextTabKey = ' ';
const UINT kPreviousTabKey = '\b';

} // namespace

BOOL CTickPaneWnd::OnSubWndChar(UINT nChar)
{
    CTickModeData* pData = GetModeData(1);
    const INT_PTR nCount = m_arrPaneKinds.GetSize();
    if (pData == NULL || nCount < 2 || (nChar != kNextTabKey && nChar != kPreviousTabKey))
        return FALSE;
    INT_PTR nAt = 0;
    for (INT_PTR i = 0; i < nCount; ++i) {
        if (static_cast<int>(m_arrPaneKinds[i]) == pData->GetSubchart())
            nAt = i;
    }
    nAt = nChar == kNextTabKey ? (nAt + 1) % nCount : (nAt + nCount - 1) % nCount;
    return SetSubchartKind(static_cast<int>(m_arrPaneKinds[nAt]));
}

void CTickPaneWnd::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (!OnSubWndChar(nChar))
        CPaneWnd::OnChar(nChar, nRepCnt, nFlags);
}
