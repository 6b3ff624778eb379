/*
 * Lets the chart read a stock key's ticks and quotes without checking the key first, and adds
 * small helpers for fonts, text size and row fitting. With a null key the entry count is 0, so a
 * loop over entries does not run, and field values are MU_NOVALUE. Text reads put "--" in the
 * output before asking the key, so the caller has something to show without one.
 */
#include "panes/tick/TickChartWnd.h"

#include "base/FontRef.h"
#include "outside/muStock/StockKey.h"
#include "panes/tick/TickModeData.h"

int CTickChartWnd::GetTickCurrentIndex(CStockKey* pKey, int nTickKind)
{
    return pKey != NULL ? pKey->GetTickCurrentIndex(nTickKind) : 0;
}

int CTickChartWnd::GetTickField(CStockKey* pKey, int nTickKind, int nIndex, int nFieldID)
{
    return pKey != NULL ? pKey->GetTickField(nTickKind, nIndex, nFieldID) : MU_NOVALUE;
}

int CTickChartWnd::GetTickFieldString(CStockKey* pKey, int nTickKind, int nIndex, int nFieldID, CString* pText,
    int nFlag)
{
    if (pText != NULL)
        *pText = "--";
    if (pKey == NULL || pText == NULL)
        return MU_NOVALUE;
    return pKey->GetTickFieldString(nTickKind, nIndex, nFieldID, *pText, nFlag);
}

int CTickChartWnd::GetQuoteField(CStockKey* pKey, int nFieldID)
{
    return pKey != NULL ? pKey->GetField(nFieldID) : MU_NOVALUE;
}

int CTickChartWnd::GetQuoteFieldString(CStockKey* pKey, int nFieldID, CString* pText, int nFlag)
{
    if (pText != NULL)
        *pText = "--";
    if (pKey == NULL || pText == NULL)
        return MU_NOVALUE;
    return pKey->GetFieldString(nFieldID, *pText, nFlag);
}

BOOL CTickChartWnd::HasAvgTickData()
{
    CStockKey* pKey = GetStockKey();
    return pKey != NULL && pKey->GetTickCurrentIndex(55) > 0;
}

void CTickChartWnd::LoadTrialTicks(int)
{
    // The simulated market keeps no trial-match records (list 28 stays empty).
    m_setTrialTicks.clear();
}

BOOL CTickChartWnd::IsTrialTick(int nIndex)
{
    return m_setTrialTicks.count(nIndex) != 0;
}

BOOL CTickChartWnd::IsTickStepMode()
{
    CTickModeData* pData = GetModeData();
    if (pData == NULL)
        return FALSE;
    // Chart 1 follows the m_bTickStep flag, chart 3 is in step mode whatever the flag says, and
    // other charts are not.
    if (pData->GetChart() == 1)
        return m_bTickStep;
    return pData->GetChart() == 3;
}

BOOL CTickChartWnd::GetChartFont(CFont** ppFont, BOOL bTextFont)
{
    CTickModeData* pData = GetModeData();
    if (pData == NULL || ppFont == NULL)
        return FALSE;
    *ppFont = pData->GetFont(bTextFont ? 0 : 1);
    return *ppFont != NULL;
}

BOOL CTickChartWnd::GetDigitRowHeight(CDC* pDC, int* pHeight)
{
    CFont* pFont = NULL;
    if (pDC == NULL || pHeight == NULL || !GetChartFont(&pFont, FALSE))
        return FALSE;
    *pHeight = MeasureChartText(pDC, pFont, "0").cy * 108 / 100;
    return TRUE;
}

CSize CTickChartWnd::MeasureChartText(CDC* pDC, CFont* pFont, const CString& strText)
{
    return MeasureChartText(pDC, CFontRef::FromFont(pFont), strText);
}

CSize CTickChartWnd::MeasureChartText(CDC* pDC, CFontRef* pFontRef, const CString& strText)
{
    return pFontRef != NULL ? pFontRef->CalcTextSizeCached(pDC, strText) : CSize(0, 0);
}

// Zero and negative numbers count as 0 digits; 305 counts as 3.
int CTickChartWnd::CountDigits(int n)
{
    int nDigits = 0;
    for (; n > 0; n /= 10)
        ++nDigits;
    return nDigits;
}

// A row takes one pixel more than its height, after half a row is set aside: height 100 with rows
// of 15 gives (100 - 7 - 1) / 16 = 5. Zero rows still return TRUE here, but not in
// CalcFitRowsCentered.
BOOL CTickChartWnd::CalcFitRows(CRect rc, int nRowHeight, int* pRows)
{
    *pRows = (rc.Height() - nRowHeight / 2 - 1) / (nRowHeight + 1);
    return *pRows >= 0;
}

BOOL CTickChartWnd::CalcFitRowsCentered(CRect rc, int nRowHeight, int* pRows)
{
    rc.top += nRowHeight / 2;
    *pRows = (rc.Height() - 1) / (nRowHeight + 1);
    return *pRows > 0;
}

// Width 0 stands for the client width; without a window it stays 0 and the step is 1. Width 200
// gives 2, 201 gives 4.
void CTickChartWnd::SetXStep(int nWidth)
{
    if (nWidth == 0) {
        CRect rc;
        if (GetSafeHwnd() != NULL)
            GetClientRect(&rc);
        nWidth = rc.Width();
    }
    m_nXStep = nWidth > 200 ? 4 : nWidth > 100 ? 2 : 1;
}
