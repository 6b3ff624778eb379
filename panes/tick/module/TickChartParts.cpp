/*
 * Answers the small questions of the tick chart from a borrowed stock key and settings: which font
 * to measure with, how high a label row is, and when trading opens and closes. Attach must come
 * first; until then fonts and sessions return FALSE and the close margin is the short one.
 */
#include "panes/tick/module/TickChartParts.h"

#include "base/FontRef.h"
#include "outside/muStock/StockKey.h"
#include "panes/tick/TickChildWnd.h"
#include "panes/tick/TickModeData.h"

namespace {

const int kShortMargin = 7;
const int kLongMargin = 10;

BOOL HasLongMargin(int nType)
{
    switch (nType) {
    case 2:
    case 3:
    case 4:
    case 11:
    case 15: return TRUE;
    default: return FALSE;
    }
}

// Splits an hour-minute number: 930 without margin gives (9 * 60 + 30) * 60 = 34200.
int ClockToSeconds(int nHourMinute, int nMarginMinutes)
{
    return (nMarginMinutes + nHourMinute / 100 * 60 + nHourMinute % 100) * 60;
}

} // namespace

CTickModeData* CTickChartPart::Attach(CStockKey* pKey, CTickModeData* pSettings)
{
    m_pKey = pKey;
    m_pSettings = pSettings;
    return pSettings;
}

BOOL CTickChartFontPart::GetFont(CFontRef** ppFont, BOOL bText) const
{
    *ppFont = m_pSettings != NULL ? CFontRef::FromFont(m_pSettings->GetSmallerFont(bText ? 0 : 1)) : NULL;
    return *ppFont != NULL;
}

BOOL CTickChartAxisPart::GetLabelRowHeight(CDC* pDC, int* pnHeight) const
{
    CFontRef* pFont = NULL;
    if (!GetFont(&pFont, FALSE))
        return FALSE;
    *pnHeight = CTickChildWnd::ScaleColumnWidth(pFont->DoCalcTextSize(pDC, "0").cy);
    return TRUE;
}

BOOL CTickSessionTime::GetSessions(int anOpen[2], int anClose[2]) const
{
    if (m_pKey == NULL || m_pSettings == NULL)
        return FALSE;
    const int nMargin = GetCloseMargin();
    int nSessions = 0;
    for (int i = 0; i < 2; ++i) {
        anOpen[i] = 0;
        anClose[i] = 0;
    }
    // Each value holds open and close in one number: 9301200 splits into 930 and 1200. The first
    // missing session ends the loop and leaves its zeros, and the result is still TRUE.
    for (int i = 0; i < 2; ++i) {
        const int v = m_pKey->GetTradeTime(i);
        if (v <= 0 || v == MU_NOVALUE)
            break;
        anOpen[i] = ClockToSeconds(v / 10000, 0);
        anClose[i] = ClockToSeconds(v % 10000, nMargin);
        ++nSessions;
    }
    // Both closes were given the margin above, so the first gives it back: 1200 with 7 minutes is
    // 43620, less 420 is 43200.
    if (nSessions == 2)
        anClose[0] -= nMargin * 60;
    return TRUE;
}

int CTickSessionTime::GetCloseMargin() const
{
    if (m_pKey == NULL || m_pSettings == NULL)
        return kShortMargin;
    if (m_pSettings->GetShowBenchmark() || HasLongMargin(m_pKey->GetSymbolType()))
        return kLongMargin;
    return kShortMargin;
}
