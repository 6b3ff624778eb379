#include "charts/compare/EffectCompareWnd.h"

#include "app/util/ColorSet.h"
#include "charts/compare/EffectModeData.h"
#include "outside/muStock/StockKey.h"
#include "quotedata/StockMgr.h"

namespace {

CString KeyID(CStockKey* pKey)
{
    CString strID;
    if (pKey != NULL)
        pKey->GetID(strID, 0);
    return strID;
}

} // namespace

CString CEffectCompareWnd::LegendText(CStockKey* pKey, const std::deque<double>& values, BOOL bHidePrice) const
{
    const CString strID = KeyID(pKey);
    CString strName;
    if (g_pStockMgr == NULL || !g_pStockMgr->LookUpSymbolString(2, strID, CString(), strName) || strName.IsEmpty())
        strName = strID;
    CEffectModeData* pData = GetSettings();
    if (pData != NULL && pData->GetShowSymbolID() && strName != strID)
        strName = strID + " " + strName;
    CString strText = strName;
    const CSeries* pSeries = FindSeries(strID);
    if (!bHidePrice && pSeries != NULL && !pSeries->bars.empty()) {
        const int nDecimals = pKey->GetDecimalPt();
        double dScale = 1.0;
        for (int i = 0; i < nDecimals; ++i)
            dScale *= 10.0;
        CString strPrice;
        strPrice.Format(" %.*f", nDecimals, pSeries->bars.back().lClose / dScale);
        strText += strPrice;
    }
    double dLast = MISSING;
    for (auto it = values.rbegin(); it != values.rend(); ++it)
        if (*it != MISSING) {
            dLast = *it;
            break;
        }
    CString strPercent;
    if (dLast == MISSING)
        strPercent = " --";
    else
        strPercent.Format(dLast > 0 ? " +%.2f%%" : " %.2f%%", dLast);
    return strText + strPercent;
}

void CEffectCompareWnd::DrawLegend(CDC* pDC, CColorSet* pColors)
{
    CEffectModeData* pData = GetSettings();
    if (pData == NULL)
        return;
    const BOOL bHidePrice = pData->GetHidePrice();
    int x = m_rcLegend.left + 4;
    const auto drawItem = [&](CStockKey* pKey, const std::deque<double>& values, int nColor) {
        if (pKey == NULL || x >= m_rcLegend.right)
            return;
        const CString strText = LegendText(pKey, values, bHidePrice);
        const COLORREF cr = pColors->GetColor(nColor);
        const int nBox = 8;
        // An item that does not fit whole is left out, and so are those after it.
        if (x + nBox + 3 + pDC->GetTextExtent(strText).cx > m_rcLegend.right) {
            x = m_rcLegend.right;
            return;
        }
        const int yMid = m_rcLegend.top + m_rcLegend.Height() / 2;
        pDC->FillSolidRect(x, yMid - nBox / 2, nBox, nBox, cr);
        x += nBox + 3;
        pDC->SetTextColor(cr);
        CRect rcText(x, m_rcLegend.top, m_rcLegend.right, m_rcLegend.bottom);
        pDC->DrawText(strText, &rcText, DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        x += pDC->GetTextExtent(strText).cx + 12;
    };
    drawItem(GetMainKey(), m_dqMain, MAIN_COLOR);
    for (int i = 0; i < OTHER_COUNT; ++i)
        drawItem(GetOtherKey(i), m_dqOthers[static_cast<size_t>(i)], FIRST_OTHER_COLOR + i);
}
