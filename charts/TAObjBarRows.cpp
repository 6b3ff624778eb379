// The bar's own rows of the data window and the inspector, and the bar's tip.
#include "charts/TAObj.h"

#include "outside/muStock/StockKey.h"
#include "outside/muUtil/FrequencyUtility.h"
#include "outside/muUtil/StrUtil.h"
#include "panes/tick/TADataSeries.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr UINT IDS_DATE = 39003;
constexpr UINT IDS_NAME = 39016;
constexpr UINT IDS_VALUE = 39018;
constexpr UINT IDS_CHANGE = 41064;
constexpr UINT IDS_CHANGE_PERCENT = 41065;
constexpr UINT IDS_PERCENT_FORMAT = 41066;
constexpr UINT IDS_VOLUME = 41058;
constexpr UINT IDS_NO_VALUE = 41169;
constexpr UINT IDS_TOOLTIP = 43754;
constexpr UINT IDS_PRICES[] = {41051, 41052, 41053, 41054};
constexpr int COLOR_TEXT = 21;
constexpr int COLOR_DUEL = 222;
constexpr int COLOR_DUEL_FLAGGED = 223;
constexpr int DUEL_CHART = 4;
// The cast is needed because 0x80000000 does not fit a signed int; the result is the lowest 32-bit
// value.
constexpr int NO_MARK = static_cast<int>(0x80000000);
// The same number as NO_MARK, held as a double. RowBar starts with it, so a bar that is not held
// shows the missing-value text in its volume row.
constexpr double NO_VOLUME = -2147483648.0;

// What the rows show of the cursor's bar; the record's own date and time
// when the bar is not held.
struct RowBar {
    int nDate = 0;
    int nTime = 0;
    // Open, high, low, close: the order of IDS_PRICES, so one index picks both the label and the
    // price.
    int arPrice[4] = {0, 0, 0, 0};
    // Stays 0 when no earlier bar is held; the change rows test for that before they subtract or
    // divide.
    int nPrevClose = 0;
    double dVolume = NO_VOLUME;
};

// Copies the fields instead of keeping a pointer, so the callers need no case for a missing bar: a
// NULL array or a negative index leaves the prices at 0 and the volume at NO_VOLUME.
RowBar ReadRowBar(const MUHistData* pBars, int nBar, const CToolPoint& cursor)
{
    RowBar at;
    if (pBars == NULL || nBar < 0) {
        at.nDate = cursor.nDate;
        at.nTime = cursor.nTime;
        return at;
    }
    const MUHistData& bar = pBars[nBar];
    // The trade date wins when the bar carries one; otherwise the bar's plain date is shown.
    at.nDate = bar.lTradeDate > 0 ? bar.lTradeDate : bar.lDate;
    at.nTime = bar.lTime;
    at.arPrice[0] = bar.lOpen;
    at.arPrice[1] = bar.lHigh;
    at.arPrice[2] = bar.lLow;
    at.arPrice[3] = bar.lClose;
    // The first held bar has nothing before it, and reading index -1 would leave the array.
    at.nPrevClose = nBar > 0 ? pBars[nBar - 1].lClose : 0;
    at.dVolume = bar.dVolume;
    return at;
}

BOOL IsPrice(int n)
{
    return n > 0 && n != NO_MARK;
}


// The time is packed as hours, minutes and seconds: 93005 splits into 9, 30 and 5 and reads
// 09:30:05.
CString TimeRowText(int nTime)
{
    CString str;
    str.Format("%02d:%02d:%02d", nTime / 10000, nTime / 100 % 100, nTime % 100);
    return str;
}

BOOL IsIntraday(int nFreq)
{
    return CFrequencyUtility::IsTick(nFreq) || CFrequencyUtility::IsMin(nFreq);
}

// The caller decides whether the number counts, because a price change of zero or below is still a
// value while a price of zero is not.
CString PriceOrMissing(CStockKey* pKey, int nPrice, BOOL bShown)
{
    if (!bShown)
        return CStrUtil::LoadResourceString(IDS_NO_VALUE);
    CString str;
    pKey->GetPriceString(nPrice, str, TRUE);
    return str;
}

} // namespace

// The date is packed as year, month and day: 20240315 gives 2024 for a yearly bar, 2024/03 where
// IsQHY holds and 2024/03/15 otherwise. The year test comes first, so it wins where both tests
// hold.
CString CTAObj::DateRowText(int nFreq, int nDate)
{
    const int y = nDate / 10000;
    const int m = nDate / 100 % 100;
    CString str;
    if (CFrequencyUtility::IsYear(nFreq))
        str.Format("%02d", y);
    else if (CFrequencyUtility::IsQHY(nFreq))
        str.Format("%02d/%02d", y, m);
    else
        str.Format("%02d/%02d/%02d", y, m, nDate % 100);
    return str;
}

// The selection comes from the cursor's position, not from the bar found by date. It is therefore
// set even when *pBar is -1, since FindCursorBar fails only without a key or a main data set.
BOOL CTAObj::SelectCursorBar(CStockKey* pKey, const CToolPoint& cursor, int* pBar, int* pFrequency)
{
    if (!FindCursorBar(pKey, cursor, pBar, pFrequency))
        return FALSE;
    m_nSelectedBar = GetLookBack() + cursor.nPos;
    return TRUE;
}

// Appends to rows and returns how many it added, so GetDataRows can add the indicator rows behind
// them and sum the counts.
int CTAObj::GetPriceRows(CStockKey* pKey, int nChart, const CToolPoint& cursor, std::vector<TA_TITLE_ITEM>& rows,
    BOOL bFlag, int nChartType)
{
    int nBar = -1;
    int nFreq = 0;
    if (!SelectCursorBar(pKey, cursor, &nBar, &nFreq))
        return 0;
    // SelectCursorBar has already made sure that the main data set exists, so it is used here
    // without another test.
    const RowBar at = ReadRowBar(GetMainDataSet()->GetBars(), nBar, cursor);
    const size_t nAt = rows.size();
    const COLORREF crText = GetColor(COLOR_TEXT);
    // The duel chart colours the rows from the name on by the side they read.
    const COLORREF crBody =
        nChartType == DUEL_CHART ? GetColor(bFlag ? COLOR_DUEL_FLAGGED : COLOR_DUEL) : crText;
    auto add = [&rows](const CString& strLabel, const CString& strValue, COLORREF cr) {
        TA_TITLE_ITEM row;
        row.strText = strLabel;
        row.strValue = strValue;
        row.crColor = cr;
        rows.push_back(row);
    };
    add(CStrUtil::LoadResourceString(IDS_DATE), DateRowText(nFreq, at.nDate), crText);
    // An intraday bar needs its time as well; that row has no label and reads as a second line of
    // the date.
    if (IsIntraday(nFreq))
        add(CString(), TimeRowText(at.nTime), crText);
    CString strName;
    strName.Format("%s", pKey->GetName().GetString());
    add(CStrUtil::LoadResourceString(IDS_NAME), strName, crBody);
    for (int i = 0; i < 4; ++i)
        add(CStrUtil::LoadResourceString(IDS_PRICES[i]), PriceOrMissing(pKey, at.arPrice[i], at.arPrice[i] > 0),
            crBody);
    const int nClose = at.arPrice[3];
    // Whether the change is shown depends on the previous close alone: 105 after 100 gives 5, and
    // without a previous close the missing-value text stands.
    add(CStrUtil::LoadResourceString(IDS_CHANGE), PriceOrMissing(pKey, nClose - at.nPrevClose, at.nPrevClose > 0),
        crBody);
    CString strPercent = CStrUtil::LoadResourceString(IDS_NO_VALUE);
    // The test also keeps the division from a zero divisor. Multiplying by 100.0 first makes the
    // arithmetic floating: a close of 10250 after 10000 gives 2.5.
    if (at.nPrevClose > 0)
        strPercent.Format(CStrUtil::LoadResourceString(IDS_PERCENT_FORMAT),
            (nClose - at.nPrevClose) * 100.0 / at.nPrevClose);
    add(CStrUtil::LoadResourceString(IDS_CHANGE_PERCENT), strPercent, crBody);
    // Only the price chart gets the cursor's value here; GetIndicatorRows adds it for a sub-chart.
    // The value is scaled by the symbol's decimals: 12345 with two decimals becomes 123.45.
    if (nChart == 0) {
        CString strValue;
        strValue.Format("%.*f", GetLabelDecimals(0), cursor.dValue / std::pow(10.0, pKey->GetDecimalPt()));
        add(CStrUtil::LoadResourceString(IDS_VALUE), strValue, crBody);
    }
    return static_cast<int>(rows.size() - nAt);
}

// The inspector's form is seven rows: one for the date or the time, four prices, the change and
// the volume. Like GetPriceRows it moves the selected bar, so it is not a pure read.
int CTAObj::GetPriceRowGroup(CStockKey* pKey, const CToolPoint& cursor, std::vector<CInspectItem>& group)
{
    int nBar = -1;
    int nFreq = 0;
    if (!SelectCursorBar(pKey, cursor, &nBar, &nFreq))
        return 0;
    const RowBar at = ReadRowBar(GetMainDataSet()->GetBars(), nBar, cursor);
    const size_t nAt = group.size();
    const COLORREF crText = GetColor(COLOR_TEXT);
    auto add = [&group, crText](UINT nLabel, const CString& strValue) {
        group.push_back({CStrUtil::LoadResourceString(nLabel), strValue, crText, CString()});
    };
    // An intraday bar shows its time in the date's place, not in a row of its own.
    add(IDS_DATE, IsIntraday(nFreq) ? TimeRowText(at.nTime) : DateRowText(nFreq, at.nDate));
    for (int i = 0; i < 4; ++i)
        add(IDS_PRICES[i], PriceOrMissing(pKey, at.arPrice[i], IsPrice(at.arPrice[i])));
    const int nClose = at.arPrice[3];
    // Both closes must be real prices; otherwise the difference would be taken against a filler
    // value.
    add(IDS_CHANGE, PriceOrMissing(pKey, nClose - at.nPrevClose, IsPrice(nClose) && IsPrice(at.nPrevClose)));
    add(IDS_VOLUME, at.dVolume >= 0.0 && at.dVolume != NO_VOLUME ? FormatVolumeText(pKey, at.dVolume)
                                                                 : CStrUtil::LoadResourceString(IDS_NO_VALUE));
    return static_cast<int>(group.size() - nAt);
}

// The prices come from the cursor, as GetCursorInfo filled them, while the date and the volume are
// read from the bar itself. When anything needed is missing, *pTip keeps its old text.
void CTAObj::GetBarTooltip(CStockKey* pKey, const CToolPoint& cursor, CString* pTip)
{
    const std::shared_ptr<CTADataSeries> pMain = GetMainDataSet();
    const MUHistData* pBars = pMain ? pMain->GetBars() : NULL;
    // The smaller of the two counts bounds the index, so the bar read below lies inside both.
    const int nEnd = pMain ? std::min(GetBarCount(), pMain->GetLength()) : 0;
    if (pKey == NULL || pTip == NULL || pBars == NULL || nEnd <= 0)
        return;
    // A position at or past the shown bars falls back to the newest bar. Any other counts from the
    // end of the look-back: look-back 60 and position 5 give bar 65, held within 0 to nEnd - 1.
    const int nBar = cursor.nPos >= pMain->GetExtra() ? nEnd - 1
                                                       : std::clamp(GetLookBack() + cursor.nPos, 0, nEnd - 1);
    const MUHistData& bar = pBars[nBar];
    CString arPrice[4];
    const int prices[] = {cursor.nOpen, cursor.nHigh, cursor.nLow, cursor.nClose};
    for (int i = 0; i < 4; ++i)
        pKey->GetPriceString(prices[i], arPrice[i], FALSE);
    CString strVolume;
    strVolume.Format("%.0f", bar.dVolume * GetLotSize());
    // The arguments must keep the order of the placeholders in the resource string. GetString
    // hands plain pointers to the variable argument list; the temporaries behind them live until
    // the call ends.
    pTip->Format(CStrUtil::LoadResourceString(IDS_TOOLTIP), pKey->GetName().GetString(),
        BarDateText(&bar, GetFrequency(pKey)).GetString(), arPrice[0].GetString(), arPrice[1].GetString(),
        arPrice[2].GetString(), arPrice[3].GetString(), strVolume.GetString());
}
