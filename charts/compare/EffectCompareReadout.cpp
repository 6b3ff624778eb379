// The inspection lines of a point of the comparison chart: its date, then
// for the main symbol and each compared one its name, close, change and
// performance on that date.
#include "charts/compare/EffectCompareWnd.h"

#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "charts/ToolPoint.h"
#include "charts/compare/EffectModeData.h"
#include "outside/muStock/StockKey.h"
#include "base/SymbolInput.h"
#include "base/ScaleValueFormat.h"
#include "quotedata/StockMgr.h"
#include "tools/ExamineRow.h"

#include <algorithm>

namespace {

const UINT kDateCaption = 39003;
const UINT kNameCaption = 39016;
const UINT kCloseCaption = 41054;
const UINT kChangeCaption = 41065;
const UINT kPerformanceCaption = 40571;
const UINT kNoData = 41169;
const UINT kWeekFormat = 60076;
const UINT kToolLabelFormat = 43766;
const int kDateColor = 21;
const int kExchangeTrimmed = 12;

} // namespace

// Takes a period key, whose layout depends on the frequency. Types 2 and 5 use year and month, so
// 202405 gives 2024/05. Types 1 and 4 add a week number as the last two digits, so 20240503 is
// week 3 of 2024/05. Other types read the key as a plain date.
CString CEffectCompareWnd::AxisDateText(int nKey, int nFreqType)
{
    CString strDate;
    switch (nFreqType) {
    case 2:
    case 5:
        strDate.Format("%4d/%02d", nKey / 100, nKey % 100);
        break;
    case 1:
    case 4: {
        CString strWeek;
        strWeek.Format(LoadResString(kWeekFormat), nKey % 100);
        strDate.Format("%4d/%02d %s", nKey / 10000, nKey / 100 % 100, static_cast<LPCTSTR>(strWeek));
        break;
    }
    default:
        strDate.Format("%4d/%02d/%02d", nKey / 10000, nKey / 100 % 100, nKey % 100);
        break;
    }
    return strDate;
}

// Writes either no rows or exactly four from pRows on and returns how many. The caller must
// provide the room, and advances by the returned count.
int CEffectCompareWnd::AppendSymbolRows(CStockKey* pKey, int nKey, COLORREF cr, CInspectItem* pRows) const
{
    CEffectModeData* pData = GetSettings();
    const CString strID = KeyID(pKey);
    const CSeries* pSeries = FindSeries(strID);
    if (pData == NULL || pSeries == NULL || pSeries->bars.empty())
        return 0;
    const int nFreqType = pData->GetFreqType();
    // The trade date is preferred and the bar's own date is used when it is not positive. Both are
    // reduced to a period key so they compare directly with nKey.
    const auto keyOf = [nFreqType](const MUHistData& bar) {
        return PeriodKey(bar.lTradeDate > 0 ? bar.lTradeDate : bar.lDate, nFreqType);
    };
    const std::vector<MUHistData>& bars = pSeries->bars;
    // The newest bar at or before the date; exact only when it is on the date.
    int nAt = -1;
    // Stops at the first bar past the date, so the bars must be in ascending order. nAt stays -1
    // when the series begins after the date.
    for (int i = 0; i < static_cast<int>(bars.size()) && keyOf(bars[static_cast<size_t>(i)]) <= nKey; ++i)
        nAt = i;
    const BOOL bExact = nAt >= 0 && keyOf(bars[static_cast<size_t>(nAt)]) == nKey;
    int nBase = 0;
    // Performance is measured from the first bar with a positive close; leading bars without a
    // price would otherwise give a zero base.
    for (const MUHistData& bar : bars)
        if (bar.lClose > 0) {
            nBase = bar.lClose;
            break;
        }
    const CString strNoData = LoadResString(kNoData);
    CString strName;
    if (g_pStockMgr == NULL || !g_pStockMgr->LookUpSymbolString(2, strID, CString(), strName) || strName.IsEmpty())
        strName = strID;
    // Close and change need a bar on the very date, so both read 0 without one and show the
    // no-data text. The first bar has no predecessor and therefore no change.
    const int nClose = bExact ? bars[static_cast<size_t>(nAt)].lClose : 0;
    const int nPrev = bExact && nAt > 0 ? bars[static_cast<size_t>(nAt - 1)].lClose : 0;
    CString strClose = strNoData;
    if (nClose > 0) {
        const int nDecimals = pKey->GetDecimalPt();
        int nShown = nDecimals;
        // FindSpread may alter the number of decimals shown, while the scale below still uses the
        // stored decimals: 12345 with two of them is 123.45 before rounding to nShown places.
        pKey->FindSpread(1, &nShown);
        double dScale = 1.0;
        for (int i = 0; i < nDecimals; ++i)
            dScale *= 10.0;
        strClose.Format("%.*f", nShown, nClose / dScale);
        if (pKey->GetExchID() == kExchangeTrimmed)
            TrimTrailingZeros(&strClose);
    }
    CString strChange = strNoData;
    // A close of 10500 after 10000 gives 5.00%. Both must be positive, which also rules out
    // division by zero.
    if (nClose > 0 && nPrev > 0)
        strChange.Format("%.2f%%", (nClose - nPrev) * 100.0 / nPrev);
    CString strPerformance = strNoData;
    // Unlike the close, performance carries on from the newest earlier bar, so a date without
    // trading still shows one. A base of 2000 and a close of 2500 give 25.00%.
    const int nShownClose = nAt >= 0 ? bars[static_cast<size_t>(nAt)].lClose : 0;
    if (nBase > 0 && nShownClose > 0)
        strPerformance.Format("%.2f%%", (nShownClose - nBase) * 100.0 / nBase);
    const std::pair<UINT, CString> rows[] = {{kNameCaption, strName}, {kCloseCaption, strClose},
        {kChangeCaption, strChange}, {kPerformanceCaption, strPerformance}};
    int nCount = 0;
    for (const auto& row : rows) {
        pRows[nCount].strLabel = LoadResString(row.first);
        pRows[nCount].strValue = row.second;
        pRows[nCount].crColor = cr;
        ++nCount;
    }
    return nCount;
}

// Resolves the colours from the window's colour set, then leaves the rows to FillInspectRows,
// which takes them as an argument.
int CEffectCompareWnd::GetInspectorRows(int, CToolPoint* pPt, CInspectItem* pRows)
{
    CColorSet* pColors = GetColorSetOf(this);
    if (pColors == NULL)
        return 0;
    CInspectColors colors;
    colors.crDate = pColors->GetColor(kDateColor);
    colors.crMain = pColors->GetColor(MAIN_COLOR);
    for (int i = 0; i < OTHER_COUNT; ++i)
        colors.crOthers[static_cast<size_t>(i)] = pColors->GetColor(FIRST_OTHER_COLOR + i);
    return FillInspectRows(pPt, pRows, colors);
}

// pRows needs room for the date row plus four rows for the main symbol and for each of OTHER_COUNT
// compared ones. Symbols without data add none, so later rows move up.
int CEffectCompareWnd::FillInspectRows(CToolPoint* pPt, CInspectItem* pRows, const CInspectColors& colors) const
{
    CEffectModeData* pData = GetSettings();
    if (pData == NULL || pPt == NULL || pRows == NULL)
        return 0;
    pRows[0].strLabel = LoadResString(kDateCaption);
    pRows[0].strValue = AxisDateText(pPt->nDate, pData->GetFreqType());
    pRows[0].crColor = colors.crDate;
    int nCount = 1;
    nCount += AppendSymbolRows(GetMainKey(), pPt->nDate, colors.crMain, pRows + nCount);
    CStringArray others;
    pData->GetOthersID(others);
    // Rows follow the order of the settings, not of the slots, and the colour index is the
    // position in that order. The slots are searched for the matching key, and the break keeps a
    // symbol held twice from being listed twice.
    for (int i = 0; i < others.GetSize() && i < OTHER_COUNT; ++i)
        for (int nSlot = 0; nSlot < OTHER_COUNT; ++nSlot) {
            CStockKey* pKey = GetOtherKey(nSlot);
            if (pKey != NULL && KeyID(pKey) == others[i]) {
                nCount += AppendSymbolRows(pKey, pPt->nDate, colors.crOthers[static_cast<size_t>(i)], pRows + nCount);
                break;
            }
        }
    return nCount;
}

// The status text while a tool is drawn: the symbol, the point's date and the
// main symbol's bar there with the point's value.
void CEffectCompareWnd::FormatTimeLabel(int, CToolPoint* pPt, CString* pText)
{
    CEffectModeData* pData = GetSettings();
    // A negative position marks a point whose date is not on the axis, as FindToolPoint sets it;
    // the text is then left untouched.
    if (pPt == NULL || pText == NULL || pPt->nPos < 0 || pData == NULL)
        return;
    const int nKey = pPt->nDate;
    CString strDate;
    switch (pData->GetFreqType()) {
    case 2:
    case 5:
        strDate.Format("%02d/%02d", nKey / 100, nKey % 100);
        break;
    case 1:
    case 4:
        strDate.Format("%02d/%02d Wk:%2d", nKey / 10000, nKey / 100 % 100, nKey % 100);
        break;
    default:
        strDate.Format("%02d/%02d/%02d", nKey / 10000, nKey / 100 % 100, nKey % 100);
        break;
    }
    const CString strSymbol = GetSymbolDisplayName(pData->GetSymbol(), "", pData->GetShowSymbolID());
    const CString strFormat = LoadResString(kToolLabelFormat);
    // Filled with zeros first, so the label still shows symbol and date when the main symbol has
    // no series or no bar for this period. A matching bar below overwrites it.
    pText->Format(strFormat, static_cast<LPCTSTR>(strSymbol), static_cast<LPCTSTR>(strDate), 0.0, 0.0, 0.0, 0.0, 0.0);
    const CSeries* pSeries = FindSeries(KeyID(GetMainKey()));
    if (pSeries == NULL)
        return;
    const int nFreqType = pData->GetFreqType();
    for (const MUHistData& bar : pSeries->bars) {
        if (PeriodKey(bar.lTradeDate > 0 ? bar.lTradeDate : bar.lDate, nFreqType) != nKey)
            continue;
        const auto price = [](int nValue) { return nValue > 0 ? nValue / 100.0 : 0.0; };
        pText->Format(strFormat, static_cast<LPCTSTR>(strSymbol), static_cast<LPCTSTR>(strDate), price(bar.lOpen),
            price(bar.lHigh), price(bar.lLow), price(bar.lClose), pPt->dValue);
        break;
    }
}
