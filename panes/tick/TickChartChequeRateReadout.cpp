/*
 * Turns the rate chart's buckets into text: axis and cursor labels, the summary of a point, and
 * the rows of the info panel. Every rate text goes through RateText, which shows the stored
 * integer as a percentage with four decimals and a missing one as "--". FormatTimeLabel and
 * GetPriceInfoRows both take an index into the list m_buckets holds and check it against the
 * list's size before reading. The day's first, high and low rates and the reference price come
 * from m_buckets too, so the texts are only as fresh as its last update.
 */
#include "panes/tick/TickChartChequeRateModuleWnd.h"

#include "base/TextUtil.h"
#include "charts/tools/InfoRow.h"
#include "outside/muStock/StockKey.h"
#include "outside/muStock/muStockConstants.h"
#include "quotedata/QuoteFieldFormat.h"
#include "base/SymbolTypeText.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

const UINT kIdsSymbol = 39016;
const UINT kIdsTime = 39132;
const UINT kIdsRate = 39001;
const UINT kIdsDifference = 40001;
const UINT kIdsRatio = 40002;
const UINT kIdsVolume = 39136;
const UINT kIdsTotalVolume = 39006;
const UINT kIdsCursor = 39018;
const UINT kIdsPointSummary = 43756;

} // namespace

// The rate is an integer scaled by the key's decimal places, and the factor 100 makes it a
// percentage: with 4 places, 125 gives 125 * 100 / 10000, shown as "1.2500". MU_NOVALUE has to be
// caught before the arithmetic, or it would be printed as a number.
CString CTickChartChequeRateModuleWnd::RateText(CStockAttr* pAttr, int nRate)
{
    if (pAttr == NULL || nRate == MU_NOVALUE)
        return "--";
    CString strText;
    strText.Format("%.4f", nRate * 100.0 / std::pow(10.0, pAttr->GetDecimalPt()));
    return strText;
}

// Rounds to the nearest stored step, where FormatLabelPrice cuts the fraction off: 124.6 becomes
// 125 here and 124 there.
void CTickChartChequeRateModuleWnd::FormatPrice(CStockKey* pKey, double dPrice, CString* pText)
{
    *pText = RateText(pKey, static_cast<int>(std::lround(dPrice)));
}

void CTickChartChequeRateModuleWnd::FormatLabelPrice(CStockAttr* pAttr, double dValue, CString& str)
{
    str = RateText(pAttr, static_cast<int>(dValue));
}

BOOL CTickChartChequeRateModuleWnd::FormatCursorValue(int nSubChart, CStockKey* pKey, double dValue, int nIndex,
    CString* pValueText, CString* pTimeText, BOOL bUnit)
{
    // The base class fills both texts first; the code below only replaces the value text, so the
    // time text stays the base's.
    if (!CTickChartModuleWnd::FormatCursorValue(nSubChart, pKey, dValue, nIndex, pValueText, pTimeText, bUnit))
        return FALSE;
    // The value with its unit is the plain price text, in percent.
    if (nSubChart == 0 && bUnit) {
        // The fraction is dropped before the multiplication, so 125.7 gives 12500, not 12570. The
        // product is held in 64 bits because a value above 21474836 times 100 no longer fits an
        // int; the clamp then brings it back into int range.
        const long long nPercent = static_cast<long long>(dValue) * 100;
        pKey->GetPriceString(static_cast<int>(std::clamp<long long>(nPercent, INT_MIN + 1, INT_MAX)), *pValueText, 1);
        CString strUnit;
        GetSymbolTypeText(pKey, strUnit);
        *pValueText += strUnit;
    }
    return TRUE;
}

// Despite its name, pPoint->nTime is a bucket index here; the time of day is in the bucket itself.
// On a bad argument or index *pText is left as it was, so the caller must not expect it to be
// cleared.
void CTickChartChequeRateModuleWnd::FormatTimeLabel(int nSubChart, CToolPoint* pPoint, CString* pText)
{
    CStockKey* pKey = GetStockKey();
    const std::vector<CChequeBucket>& buckets = m_buckets.GetBuckets();
    if (pKey == NULL || pPoint == NULL || pText == NULL || nSubChart < 0 || nSubChart > 1 || pPoint->nTime < 0
        || pPoint->nTime >= static_cast<int>(buckets.size()))
        return;
    const CChequeBucket& bucket = buckets[static_cast<size_t>(pPoint->nTime)];
    // Seconds since midnight: 34215 is 9 * 3600 + 30 * 60 + 15 and shows as 09:30:15 tick by tick,
    // otherwise as 09:30. Zero or less counts as no time and keeps the dashes.
    const int t = bucket.nTime;
    CString strTime = "--";
    if (t >= 1 && IsTickByTick())
        strTime.Format("%02d:%02d:%02d", t / 3600, t / 60 % 60, t % 60);
    else if (t >= 1)
        strTime.Format("%02d:%02d", t / 3600, t / 60 % 60);
    // A bucket without a positive rate leaves its place empty, while the day's rates below show
    // "--" in that case.
    const CString strRate = bucket.nRate > 0 ? RateText(pKey, bucket.nRate) : CString();
    auto dayRate = [&](int nRate) { return nRate >= 1 ? RateText(pKey, nRate) : CString("--"); };
    auto volume = [&](double dVolume, int nField) {
        CString str;
        FormatKeyFieldValue(pKey, &str, std::max(dVolume, 0.0), nField, NULL, FALSE);
        return str;
    };
    // The arguments go through a variable argument list, so their order and number must match the
    // placeholders of the resource text. The temporary strings live until the whole call ends,
    // which keeps the GetString pointers valid while Format reads them.
    pText->Format(LoadResString(kIdsPointSummary), pKey->GetName().GetString(), strTime.GetString(),
        strRate.GetString(), volume(static_cast<double>(bucket.nVolume), MU_FIELD_TICKVOL).GetString(),
        dayRate(m_buckets.GetFirstRate()).GetString(), dayRate(m_buckets.GetHighRate()).GetString(),
        dayRate(m_buckets.GetLowRate()).GetString(), "", volume(bucket.dCumVolume, MU_FIELD_TOTALVOL).GetString());
}

// Fills pRows from the start and returns how many rows were written: seven, or eight with the
// cursor row, so the caller's array needs room for eight. Returns 0 and writes nothing on a bad
// index or without a key, array or colour set.
int CTickChartChequeRateModuleWnd::GetPriceInfoRows(int nIndex, CStockKey* pKey, CInfoRow* pRows, BOOL bCursorValue,
    double dValue, BOOL bPriceSubChart, int, int, int, int)
{
    const std::vector<CChequeBucket>& buckets = m_buckets.GetBuckets();
    if (pKey == NULL || pRows == NULL || nIndex < 0 || nIndex >= static_cast<int>(buckets.size())
        || GetColorSet() == NULL)
        return 0;
    const CChequeBucket& bucket = buckets[static_cast<size_t>(nIndex)];
    int nMid = 0;
    const BOOL bMid = m_buckets.GetReferencePrice(&nMid);
    int n = 0;
    AddNeutralRow(pRows, &n, kIdsSymbol, pKey->GetName());
    CString strTime = "--:--";
    if (bucket.nTime >= 1)
        strTime.Format("%02d:%02d", bucket.nTime / 3600, bucket.nTime / 60 % 60);
    AddNeutralRow(pRows, &n, kIdsTime, strTime);
    GetCompareColor(bMid ? nMid : 0, bucket.nRate, &AddNeutralRow(pRows, &n, kIdsRate, RateText(pKey, bucket.nRate)));
    // Without a reference price the difference is MU_NOVALUE, which RateText turns into "--".
    const int nDifference = bMid ? bucket.nRate - nMid : MU_NOVALUE;
    CInfoRow& rowDifference = AddNeutralRow(pRows, &n, kIdsDifference, RateText(pKey, nDifference));
    GetSignColor(nDifference, &rowDifference);
    CString strRatio = "--";
    // A reference of zero would divide by zero, so the dashes stay. For a rate of 125 against 120
    // the difference is 5 and the ratio 100 * 5 / 120, shown as "4.17%".
    if (bMid && nMid != 0)
        strRatio.Format("%.2f%%", 100.0 * nDifference / nMid);
    // Takes the colour just set on the difference row, so GetSignColor must have run before this
    // line.
    AddNeutralRow(pRows, &n, kIdsRatio, strRatio).m_crValue = rowDifference.m_crValue;
    AddNeutralRow(pRows, &n, kIdsVolume, VolumeText(pKey, static_cast<double>(bucket.nVolume), MU_FIELD_TICKVOL));
    AddNeutralRow(pRows, &n, kIdsTotalVolume, VolumeText(pKey, bucket.dCumVolume, MU_FIELD_TOTALVOL));
    if (bCursorValue && bPriceSubChart) {
        // Cut to an integer as in FormatLabelPrice, so the row and the axis label show the same
        // rate for the same cursor value.
        const int nCursor = static_cast<int>(dValue);
        GetCompareColor(bMid ? nMid : 0, nCursor, &AddNeutralRow(pRows, &n, kIdsCursor, RateText(pKey, nCursor)));
    }
    return n;
}
