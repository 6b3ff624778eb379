#include "charts/compare/EffectCompareWnd.h"

#include "app/util/ColorSet.h"
#include "charts/compare/EffectModeData.h"
#include "outside/muStock/StockKey.h"
#include "panes/ModeData.h"
#include "quotedata/StockMgr.h"

CString CEffectCompareWnd::LegendName(CStockKey* pKey) const
{
    const CString strID = KeyID(pKey);
    CString strName;
    if (g_pStockMgr == NULL || !g_pStockMgr->LookUpSymbolString(2, strID, CString(), strName) || strName.IsEmpty())
        strName = strID;
    CEffectModeData* pData = GetSettings();
    if (pData != NULL && pData->GetShowSymbolID() && strName != strID)
        strName = strID + " " + strName;
    return strName;
}

CString CEffectCompareWnd::LegendText(CStockKey* pKey, const std::deque<double>& values, BOOL bHidePrice) const
{
    const CString strID = KeyID(pKey);
    const CString strName = LegendName(pKey);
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
    const BOOL bFullScreen = IsBorderlessFullScreenOf(this);
    const int nDigit = pDC->GetTextExtent("0").cx;
    const int nMark = pDC->GetTextExtent("國").cy - 1;
    m_vecOtherMarksNew.clear();
    int x = m_rcLegend.left + 4;
    // nSlot -1 is the main symbol.
    const auto drawItem = [&](CStockKey* pKey, const std::deque<double>& values, int nColor, int nSlot) {
        CRect& rcBadge = nSlot < 0 ? m_rcMainBadge : m_rcOtherBadge[static_cast<size_t>(nSlot)];
        rcBadge.SetRectEmpty();
        if (pKey == NULL || x >= m_rcLegend.right)
            return;
        const CString strName = LegendName(pKey);
        const CString strText = LegendText(pKey, values, bHidePrice);
        const CString strValues = strText.Mid(strName.GetLength());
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
        x = DrawBadge(pDC, pKey, x, pColors, &rcBadge);
        pDC->SetTextColor(cr);
        CRect rcText(x, m_rcLegend.top, m_rcLegend.right, m_rcLegend.bottom);
        pDC->DrawText(strName, &rcText, DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        x += pDC->GetTextExtent(strName).cx + 2;
        CString strID;
        pKey->GetID(strID, 0);
        if (nSlot < 0) {
            if (!bFullScreen) {
                CRect rcLine(x, m_rcLegend.top, m_rcLegend.right, m_rcLegend.bottom);
                DrawMainAlertMark(pDC, &rcLine, strID, nDigit);
                x = rcLine.left;
            }
        } else if (!bFullScreen && x + nMark <= m_rcLegend.right) {
            const int nGap = (m_rcLegend.Height() - nMark) / 2;
            CSymbolAlertMark mark;
            mark.m_strID = strID;
            mark.m_rect = CRect(x, m_rcLegend.top + nGap, x + nMark, m_rcLegend.bottom - nGap);
            m_vecOtherMarksNew.push_back(mark);
            x += nDigit / 2 + nMark;
        }
        pDC->SetTextColor(cr);
        rcText = CRect(x, m_rcLegend.top, m_rcLegend.right, m_rcLegend.bottom);
        pDC->DrawText(strValues, &rcText, DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        x += pDC->GetTextExtent(strValues).cx + 12;
    };
    drawItem(GetMainKey(), m_dqMain, MAIN_COLOR, -1);
    for (int i = 0; i < OTHER_COUNT; ++i)
        drawItem(GetOtherKey(i), m_dqOthers[static_cast<size_t>(i)], FIRST_OTHER_COLOR + i, i);
    SyncOtherAlertMarks(pDC);
}
