// The title line of the three-line-break chart: one field list for every
// frequency, the name box in the row's height, the close always "close",
// and the quote status without the end-of-day, delayed and closed marks.
#include "charts/TATLBObj.h"

#include "base/SymbolInput.h"
#include "charts/TitleStrip.h"
#include "charts/settings/KChartModeData.h"
#include "outside/muStock/StockKey.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int COLOR_NAME = 25;

} // namespace

// The box is emptied before anything can return, so a title that isn't drawn leaves no old
// rectangle behind.
void CTATLBObj::DrawTitleLine(CDC* pDC, CStockKey* pKey, const MUHistData* pBars, CRect rcTitle, BOOL bUnderline,
    COLORREF crText, BOOL)
{
    m_rcTitleBox.SetRectEmpty();
    CTitleStrip strip(pDC, rcTitle, NULL, NULL);
    if (!BeginTitleLine(&strip, pKey, pBars, bUnderline, crText))
        return;
    strip.nFreq = GetFrequency(pKey);
    strip.nCloseLabel = 41054;
    strip.bTrimZeros = FALSE;
    DrawTitleFields(strip, GetVolumeHigh(), GetLotSize());
}

void CTATLBObj::DrawTitleFields(CTitleStrip& strip, double dVolumeHigh, int nLotSize)
{
    // Field 2, the name, is drawn by this class through DrawTitleField; the others go on to the
    // base.
    DrawTitleFieldList(strip, dVolumeHigh, nLotSize, {2, 47, 7, 8, 9, 48, 51, 78, 79});
}

// Field 2 covers both the name and the frequency text, and the frequency follows only if the name
// left *pContinue set.
void CTATLBObj::DrawTitleField(CTitleStrip& strip, int nField, BOOL* pContinue)
{
    if (nField != 2) {
        CTAObj::DrawTitleField(strip, nField, pContinue);
        return;
    }
    DrawLineTitleName(strip, pContinue);
    if (*pContinue)
        DrawTitleFrequency(strip, GetFrequencyName(GetKChartModeData(), strip.nFreq), pContinue);
}

void CTATLBObj::DrawQuoteStatus(CTitleStrip& strip)
{
    DrawStateMark(strip);
}

void CTATLBObj::DrawLineTitleName(CTitleStrip& strip, BOOL* pContinue)
{
    const CString strID = TitleSymbol(strip.pKey);
    // Without a symbol there is nothing to title, so the remaining fields are told to stop.
    if (strID.IsEmpty()) {
        *pContinue = FALSE;
        return;
    }
    CKChartModeData* pSettings = GetKChartModeData();
    const CString strName = GetSymbolDisplayName(strID, "", pSettings->GetShowSymbolID() != 0);
    const COLORREF crName = GetColor(COLOR_NAME);
    const int nNameLeft = strip.rc.left;
    const int nNameWidth = strip.Width(strip.pText, strName);
    strip.Put(strip.pText, strName, crName, 0);
    // The left edge goes back to the start of the name, because the box and the underline are
    // placed from there and the full advance is made once at the end.
    strip.rc.left = nNameLeft;
    const CRect& rc = strip.rc;
    // In borderless full screen there is no box: the symbol is cleared and the rectangle stays
    // empty from DrawTitleLine.
    if (IsBorderlessFullScreen()) {
        m_strTitleID.Empty();
    } else {
        m_strTitleID = strID;
        // The box is a square, 8 pixels less than the row and centred in it: a row of 20 gives a
        // side of 12 and margins of 4. Rows of 8 or less give a side of 0, never a negative one.
        const int s = std::max(0, rc.Height() - 8);
        const int nMargin = (rc.Height() - s) / 2;
        m_rcTitleBox.SetRect(nNameLeft + nNameWidth + 2, rc.top + nMargin, nNameLeft + nNameWidth + 2 + s,
            rc.bottom - nMargin);
        // Makes room for the box; the width of the name is added below in either case.
        strip.rc.left += s;
    }
    if (strip.bUnderline) {
        CPen pen(PS_SOLID, 1, crName);
        CPen* pOld = strip.pDC->SelectObject(&pen);
        strip.pDC->MoveTo(nNameLeft, rc.bottom - 1);
        strip.pDC->LineTo(nNameLeft + nNameWidth, rc.bottom - 1);
        // The old pen has to be selected again before the local one is destroyed at the end of
        // this block.
        strip.pDC->SelectObject(pOld);
    }
    strip.rc.left += nNameWidth + strip.d;
}

void CTATLBObj::GetTitleChange(const CTitleStrip& strip, CString* pChange, CString* pPercent) const
{
    GetTitleChange(strip.pKey, strip.pShown, strip.pPrev, pChange, pPercent);
}

// Both texts start as dashes, which stay if the key or either bar is missing. Closes of 10000 and
// then 10250 give a change of 250 and a percentage of +2.50.
void CTATLBObj::GetTitleChange(CStockKey* pKey, const MUHistData* pShown, const MUHistData* pPrev,
    CString* pChange, CString* pPercent) const
{
    *pChange = "--";
    *pPercent = "--";
    if (pKey == NULL || pShown == NULL || pPrev == NULL)
        return;
    int nChange = 0;
    // A previous bar without dates counts as no change, so the change is formatted from 0 instead
    // of staying as dashes.
    if (pPrev->lDate != 0 && pPrev->lTradeDate != 0)
        nChange = pShown->lClose - pPrev->lClose;
    pKey->GetPriceChangeString(nChange, *pChange);
    if (nChange > 0)
        *pChange = "+" + *pChange;
    // Guards the division below. The change has been written by now, so just the percentage keeps
    // its dashes.
    if (pPrev->lClose == 0)
        return;
    const float fPercent = static_cast<float>(nChange * 100.0 / pPrev->lClose);
    pPercent->Format("%.2f", fPercent);
    // The plus sign depends on the rounded percentage: with two decimal places 0.004 scales to 0.4
    // and rounds to 0, so the text stays 0.00 without a sign.
    const double dScaled = fPercent * std::pow(10.0, pKey->GetDecimalPt());
    if (std::trunc(dScaled + (dScaled < 0 ? -0.5 : 0.5)) > 0)
        *pPercent = "+" + *pPercent;
}
