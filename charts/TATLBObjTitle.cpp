// The title line of the three-line-break chart: one field list for every
// frequency, the name box in the row's height, the close always "close",
// and the quote status without the end-of-day, delayed and closed marks.
#include "charts/TATLBObj.h"

#include "app/SymbolInput.h"
#include "app/muApp.h"
#include "charts/TitleStrip.h"
#include "charts/settings/KChartModeData.h"
#include "frame/MainFrame.h"
#include "outside/muStock/StockKey.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int COLOR_NAME = 25;

BOOL IsBorderlessFullScreen()
{
    const CMainFrame* pMain = GetMainFrameOf(NULL);
    return pMain != NULL && pMain->IsBorderlessFullScreen();
}

} // namespace

CRect CTATLBObj::DrawQuote(CDC* pDC, CStockKey* pKey, const MUHistData* pBars, CRect rc, BOOL bHot, COLORREF cr,
    CString* pID)
{
    DrawTitleLine(pDC, pKey, pBars, rc, bHot, cr);
    if (pID != NULL)
        *pID = m_strTitleID;
    return m_rcTitleBox;
}

void CTATLBObj::DrawTitleLine(CDC* pDC, CStockKey* pKey, const MUHistData* pBars, CRect rcTitle, BOOL bUnderline,
    COLORREF crText)
{
    m_rcTitleBox.SetRectEmpty();
    CKChartModeData* pSettings = GetKChartModeData();
    if (pDC == NULL || pSettings == NULL || rcTitle.IsRectEmpty())
        return;
    const CString strID = CTitleStrip::TitleSymbol(pKey, pSettings);
    if (strID.IsEmpty())
        return;
    CTitleStrip strip(*this, pDC, rcTitle, pSettings->GetLargerFont(0), pSettings->GetLargerFont(1));
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    DrawTitleName(strip, strID, bUnderline);
    const int nFreq = GetFrequency(pKey);
    const MUHistData* pShown = NULL;
    const MUHistData* pPrev = NULL;
    CTitleStrip::PickShown(pBars, &pShown, &pPrev);
    CTitleStrip::PriceStyle style;
    style.bMarks = TRUE;
    if (strip.DrawFrequency(nFreq, crText) && strip.DrawDate(pKey, pShown, nFreq, crText)
        && strip.DrawPrices(pKey, pBars, pShown, nFreq, style)) {
        strip.DrawVolume(pKey, pShown);
        CString strChange;
        CString strPercent;
        GetTitleChange(pKey, pShown, pPrev, &strChange, &strPercent);
        strip.DrawChange(strChange, strPercent);
    }
    pDC->SetBkMode(nOldMode);
}

void CTATLBObj::DrawTitleName(CTitleStrip& strip, const CString& strID, BOOL bUnderline)
{
    CKChartModeData* pSettings = GetKChartModeData();
    const CString strName = GetSymbolDisplayName(strID, "", pSettings->GetShowSymbolID() != 0);
    const COLORREF crName = GetColor(COLOR_NAME);
    const int nNameLeft = strip.GetRect().left;
    const int nNameWidth = strip.Width(strip.GetTextFont(), strName);
    strip.Put(strip.GetTextFont(), strName, crName, 0);
    strip.Rect().left = nNameLeft;
    const CRect& rc = strip.GetRect();
    if (IsBorderlessFullScreen()) {
        m_strTitleID.Empty();
    } else {
        m_strTitleID = strID;
        const int s = std::max(0, rc.Height() - 8);
        const int nMargin = (rc.Height() - s) / 2;
        m_rcTitleBox.SetRect(nNameLeft + nNameWidth + 2, rc.top + nMargin, nNameLeft + nNameWidth + 2 + s,
            rc.bottom - nMargin);
        strip.Rect().left += s;
    }
    if (bUnderline) {
        CDC* pDC = strip.GetDC();
        CPen pen(PS_SOLID, 1, crName);
        CPen* pOld = pDC->SelectObject(&pen);
        pDC->MoveTo(nNameLeft, rc.bottom - 1);
        pDC->LineTo(nNameLeft + nNameWidth, rc.bottom - 1);
        pDC->SelectObject(pOld);
    }
    strip.Rect().left += nNameWidth + strip.GetDigitWidth();
}

void CTATLBObj::GetTitleChange(CStockKey* pKey, const MUHistData* pShown, const MUHistData* pPrev,
    CString* pChange, CString* pPercent) const
{
    *pChange = "--";
    *pPercent = "--";
    if (pKey == NULL || pShown == NULL || pPrev == NULL)
        return;
    int nChange = 0;
    if (pPrev->lDate != 0 && pPrev->lTradeDate != 0)
        nChange = pShown->lClose - pPrev->lClose;
    pKey->GetPriceChangeString(nChange, *pChange);
    if (nChange > 0)
        *pChange = "+" + *pChange;
    if (pPrev->lClose == 0)
        return;
    const float fPercent = static_cast<float>(nChange * 100.0 / pPrev->lClose);
    pPercent->Format("%.2f", fPercent);
    const double dScaled = fPercent * std::pow(10.0, pKey->GetDecimalPt());
    if (std::trunc(dScaled + (dScaled < 0 ? -0.5 : 0.5)) > 0)
        *pPercent = "+" + *pPercent;
}
