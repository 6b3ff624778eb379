#include "panes/tick/TickPaneWnd.h"

#include "app/muApp.h"
#include "app/util/ColorSet.h"
#include "outside/muStock/StockKey.h"
#include "panes/tick/TickModeData.h"

namespace {

const int kTitleTextColor = 91;

} // namespace

void CTickPaneWnd::DrawTitle(CDC* pDC, CRect rcTitle)
{
    CTickModeData* pData = GetModeData(1);
    CColorSet* pColors = GetColorSetOf(this);
    if (pData == NULL || pDC == NULL || rcTitle.IsRectEmpty())
        return;
    rcTitle.DeflateRect(0, 1);
    CString strText;
    if (m_pStockKey != NULL) {
        CString strID;
        m_pStockKey->GetID(strID, 0);
        strText = m_pStockKey->GetName();
        if (pData->GetShowSymbolID())
            strText += strText.IsEmpty() ? strID : " " + strID;
    } else {
        pData->GetSymbolID(&strText);
    }
    const CString strKind = GetSubWindowTitle();
    if (!strKind.IsEmpty())
        strText += "  " + strKind;
    CFont* pFont = pData->GetLargerFont(0);
    CFont* pOld = pFont != NULL ? pDC->SelectObject(pFont) : NULL;
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF crOld = pDC->SetTextColor(pColors != NULL ? pColors->GetColor(kTitleTextColor) : RGB(255, 255, 255));
    CRect rcText = rcTitle;
    rcText.left += 2;
    pDC->DrawText(strText, &rcText, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
    pDC->SetTextColor(crOld);
    pDC->SetBkMode(nOldMode);
    if (pOld != NULL)
        pDC->SelectObject(pOld);
}
