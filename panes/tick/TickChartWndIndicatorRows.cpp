/*
 * Turns the loaded indicator series into the caption, value and unit texts of the info rows and
 * the cursor tip. CreateIndicatorSeries puts the series into m_pIndicator, which the entry, row
 * and cursor methods read. FindIndicatorAtTime turns a tick index or a time into an entry index,
 * and GetIndicatorInfoRows takes such an index and appends rows through AddIndicatorLineRows.
 * Captions, units and formats are chosen from the indicator id, the symbol type and the percent
 * flag. m_bTickStep decides whether an entry is a tick or a minute, so it has to match the mode
 * the series was created with.
 */
#include "panes/tick/TickChartWnd.h"

#include "base/QuoteFieldUtil.h"
#include "charts/ToolPoint.h"
#include "charts/tools/InfoRow.h"
#include "outside/muStock/StockKey.h"
#include "outside/muUtil/StrUtil.h"
#include "panes/tick/TickIndicatorDlg.h"
#include "panes/tick/TickStatSeries.h"
#include "quotedata/QuoteFieldFormat.h"
#include "base/QuoteValueFormat.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>

namespace {

constexpr UINT IDS_INDICATOR_TIME = 39133;
constexpr UINT IDS_CURSOR_VALUE = 39018;
constexpr UINT IDS_NO_TICK = 39129;
// Value formats: for values in ten thousands, for plain values, their
// tool-tip forms, and indicator 78's tool tip.
constexpr UINT IDS_FORMAT_SCALED = 39161;
constexpr UINT IDS_FORMAT_PLAIN = 39162;
constexpr UINT IDS_TIP_SCALED = 39171;
constexpr UINT IDS_TIP_PLAIN = 39172;
constexpr UINT IDS_TIP_78 = 39183;
constexpr UINT IDS_UNIT_PERCENT = 39182;
constexpr UINT IDS_UNIT_HUNDRED_MILLION = 39174;
constexpr UINT IDS_UNIT_MILLION = 39175;

constexpr int kColorNeutral = 27;
constexpr int kColorLine1 = 76;
constexpr int kColorLine2 = 77;
constexpr int kColorLine3 = 78;
// Marks a line without a value. It is -2^31, which a double holds exactly, so the == test in
// AddIndicatorLineRows is reliable.
constexpr double kNoValue = -2147483648.0;

// The captions of lines 1 to 3, then of lines 1 to 3 for symbol types 6
// and 9; ids without a row have no line captions.
struct IndicatorCaptions {
    int nID;
    UINT ids[6];
};

const IndicatorCaptions kCaptions[] = {
    {1, {39194, 39195, 0, 39196, 39197, 0}},
    {2, {0, 0, 39198, 0, 0, 39198}},
    {21, {39240, 39241, 39238, 0, 0, 0}},
    {36, {39263, 39264, 39262, 0, 0, 0}},
    {73, {43728, 43729, 43727, 43728, 43729, 43727}},
    {74, {0, 0, 39285, 0, 0, 39285}},
    {75, {0, 0, 39286, 0, 0, 39286}},
    {76, {0, 0, 39287, 0, 0, 39287}},
    {77, {0, 0, 39288, 0, 0, 39288}},
    {78, {0, 0, 39289, 0, 0, 39289}},
};

BOOL IsOneOf(int n, std::initializer_list<int> ids)
{
    return std::find(ids.begin(), ids.end(), n) != ids.end();
}

BOOL IsType2To4(int nType)
{
    return nType >= 2 && nType <= 4;
}

// The resource text is used as the printf format, so it must hold one conversion that takes a
// double.
CString FormatWith(UINT nFormat, double dValue)
{
    CString str;
    str.Format(CStrUtil::LoadResourceString(nFormat).GetString(), dValue);
    return str;
}

// nSeconds counts from midnight: 34205 gives 09:30:05. A missing or negative time gives dashes, so
// callers may pass MU_NOVALUE.
CString FormatEntryTime(int nSeconds)
{
    if (nSeconds == MU_NOVALUE || nSeconds < 0)
        return "--:--:--";
    CString str;
    str.Format("%02d:%02d:%02d", nSeconds / 3600, nSeconds / 60 % 60, nSeconds % 60);
    return str;
}

} // namespace

// Gives 1, 2, 3 or 18. Ids 64 to 73 and those outside 1 to 78 get kind 0 and FALSE. Id 17 alone
// depends on the key: types 2 and 11 give 3, while other types and a NULL key give 2.
BOOL CTickChartWnd::GetIndicatorSeriesKind(CStockAttr* pKey, int nInd, int* pKind)
{
    *pKind = 0;
    if (IsOneOf(nInd, {1, 3, 5, 7, 9, 11, 19, 23, 25, 27, 29, 31, 33, 34, 38, 41, 42, 47, 49}))
        *pKind = 2;
    else if (IsOneOf(nInd, {2, 4, 6, 8, 10, 12, 14, 15, 16, 18, 20, 21, 22, 24, 26, 28, 30, 32, 35, 36, 37, 39, 40,
                 43, 44, 46, 48})
        || (nInd >= 50 && nInd <= 63))
        *pKind = 1;
    else if (nInd == 13 || nInd == 45)
        *pKind = 3;
    else if (nInd == 17)
        *pKind = pKey != NULL && (pKey->GetSymbolType() == 2 || pKey->GetSymbolType() == 11) ? 3 : 2;
    else if (nInd >= 74 && nInd <= 78)
        *pKind = 18;
    return *pKind != 0;
}

CTickStatSeries* CTickChartWnd::NewIndicatorSeries(int nInd, int nKind, BOOL bPercent, BOOL bTickMode)
{
    return new CTickStatSeries(nInd, nKind, bPercent, bTickMode);
}

// TRUE says that the series object exists, not that Load found data for it. An id without a kind
// still gets a series, made with kind 0.
BOOL CTickChartWnd::CreateIndicatorSeries(CStockKey* pKey, int nInd)
{
    // The old series goes first, so entry pointers taken from it must not be used after this call.
    // Clearing the member at once keeps it from pointing at the deleted object while the new one
    // is built.
    delete m_pIndicator;
    m_pIndicator = NULL;
    int nKind = 0;
    GetIndicatorSeriesKind(pKey, nInd, &nKind);
    // Running out of memory becomes a FALSE result with m_pIndicator NULL, a state the entry and
    // row methods accept as "no indicator".
    try {
        m_pIndicator = NewIndicatorSeries(nInd, nKind, IsIndicatorPercentKind(nInd), m_bTickStep);
    } catch (const std::bad_alloc&) {
        m_pIndicator = NULL;
    }
    if (m_pIndicator == NULL)
        return FALSE;
    m_pIndicator->Load(pKey, nInd);
    return TRUE;
}

int CTickChartWnd::GetIndicatorEntryCount() const
{
    if (m_pIndicator == NULL)
        return 0;
    return m_bTickStep ? m_pIndicator->GetTickDataCount() : m_pIndicator->GetMinuteCount();
}

// Returns a pointer into the series' data, which the caller does not own. The count test also
// covers a missing series, whose count is 0, so m_pIndicator is not used when it is NULL.
const TickStatData* CTickChartWnd::GetIndicatorEntry(int nEntry) const
{
    TickStatData* pFirst = NULL;
    if (nEntry < 0 || nEntry >= GetIndicatorEntryCount()
        || (m_bTickStep ? m_pIndicator->GetTickData(&pFirst) : m_pIndicator->GetMinuteData(&pFirst)) == NULL)
        return NULL;
    return pFirst + nEntry;
}

int CTickChartWnd::FindIndicatorAtTime(CStockKey* pKey, int nTickIndex, int nTime)
{
    const int nCount = GetIndicatorEntryCount();
    if (nTickIndex < 0 || nCount <= 0)
        return -1;
    // In tick mode, entries run parallel to the ticks, so the tick index serves directly, held to
    // the last entry.
    if (m_bTickStep)
        return std::min(nTickIndex, nCount - 1);
    int t = nTime;
    const int nMinute = CTickStatSeries::GetMinuteIndex(pKey, &t);
    if (nMinute < 0)
        return -1;
    // A trade right of the written minutes reads the last valid one.
    int nEntry = std::min(nMinute, nCount - 1);
    // The walk stops at entry 0 without testing it, so the result can still have no valid time.
    // GetIndicatorInfoRows and FormatIndicatorCursorValue check the time again for that reason.
    while (nEntry > 0 && !IsValidDaySeconds(GetIndicatorEntry(nEntry)->nTime))
        --nEntry;
    return nEntry;
}

// The way back from an entry to a tick. It scans from the newest tick down and takes the first one
// not later than the limit. For the minute entry 34200 the limit is 34259; if that minute had no
// trade, an earlier minute's tick is returned.
int CTickChartWnd::FindTickOfEntry(CStockKey* pKey, int nEntryTime)
{
    if (!IsValidDaySeconds(nEntryTime))
        return -1;
    // A minute entry stands for its minute's trades: its last one.
    const int nLimit = m_bTickStep ? nEntryTime : nEntryTime + 59;
    for (int i = GetTickCurrentIndex(pKey, m_nPointSeries) - 1; i >= 0; --i) {
        const int t = GetTickField(pKey, m_nPointSeries, i, MU_FIELD_TIME);
        if (IsValidDaySeconds(t) && t <= nLimit)
            return i;
    }
    return -1;
}

// Fills three captions, where an empty one suppresses its row. The outputs are cleared first, so
// an id without a table row gives FALSE and three empty texts.
BOOL CTickChartWnd::GetIndicatorCaptions(int nID, int nSymbolType, BOOL bPercent, CString* pCaptions)
{
    for (int i = 0; i < 3; ++i)
        pCaptions[i].Empty();
    const IndicatorCaptions* pRow = NULL;
    for (const IndicatorCaptions& row : kCaptions)
        if (row.nID == nID)
            pRow = &row;
    if (pRow == NULL)
        return FALSE;
    const int nHalf = nSymbolType == 6 || nSymbolType == 9 ? 3 : 0;
    for (int i = 0; i < 3; ++i)
        if (pRow->ids[nHalf + i] != 0)
            pCaptions[i] = CStrUtil::LoadResourceString(pRow->ids[nHalf + i]);
    if (bPercent) {
        pCaptions[0].Empty();
        pCaptions[1].Empty();
    } else if (nID == 36) {
        pCaptions[2].Empty();
    } else if (nID == 21 || nID == 22) {
        for (int i = 0; i < 3; ++i)
            pCaptions[i].Empty();
    }
    return TRUE;
}

// FALSE leaves the text empty. That is the normal result for the volume ids in plain scale: their
// unit depends on the scaling in FormatIndicatorVolume, where AddIndicatorLineRows fetches it. As
// an example of the type's influence, id 5 takes 39178 on type 3, 39177 on type 6 and 39176 on
// type 1.
BOOL CTickChartWnd::GetIndicatorUnitText(int nID, int nSymbolType, CString* pText, BOOL bPercent)
{
    pText->Empty();
    UINT nUnit = 0;
    if (bPercent)
        nUnit = nSymbolType == 21 || nSymbolType == 22 ? 0 : IDS_UNIT_PERCENT;
    else if (IsOneOf(nID, {1, 5, 7, 13, 15, 23, 27, 38, 40, 49}))
        nUnit = IsType2To4(nSymbolType) ? 39178 : nSymbolType == 6 || nSymbolType == 9 ? 39177 : 39176;
    else if (IsOneOf(nID, {3, 17, 74, 75, 76, 77}))
        nUnit = 39176;
    else if (IsOneOf(nID, {9, 31, 33}))
        nUnit = 39181;
    else if (IsOneOf(nID, {16, 41, 45}))
        nUnit = IsType2To4(nSymbolType) ? 39180 : 39179;
    else if (nID == 36)
        nUnit = 39174;
    else if (nID == 42 || nID == 47)
        nUnit = 39177;
    else if (IsOneOf(nID, {55, 56, 60, 61}))
        nUnit = 39182;
    else if (nID == 78)
        nUnit = 37273;
    if (nUnit == 0)
        return FALSE;
    *pText = CStrUtil::LoadResourceString(nUnit);
    return TRUE;
}

BOOL CTickChartWnd::GetIndicatorName(int nID, CString* pName)
{
    if (nID < 1 || nID > 78)
        return FALSE;
    *pName = CTickIndicatorDlg::GetIndicatorName(nID);
    return TRUE;
}

namespace {

// These lists live as long as the program, and so do the arrays behind them; passing one to
// IsOneOf copies no ids.
const std::initializer_list<int> kRatioIDs = {5, 13, 15, 16, 23, 27, 38, 40, 41, 45, 49};
const std::initializer_list<int> kAmountIDs = {1, 7, 36};
const std::initializer_list<int> kVolumeIDs = {11, 19, 25, 29, 34};
// Within kind 10 these ids select the scaled format. That changes the format text alone, because
// FormatIndicatorValue prints kind 10 without dividing.
const std::initializer_list<int> kScaledIDs = {3, 17, 42, 47};

// The value kind of an id without its format: 0 for none.
int BaseValueKind(int nID)
{
    // No id stands in two of these groups, so the order of the tests does not matter. An id in
    // none of them, such as 2, ends at 0.
    if (IsOneOf(nID, kRatioIDs))
        return 1;
    if (IsOneOf(nID, kAmountIDs))
        return 3;
    if (IsOneOf(nID, kVolumeIDs))
        return 4;
    if (IsOneOf(nID, {51, 52, 53, 54, 58, 59}))
        return 5;
    if (IsOneOf(nID, {55, 56, 60, 61}))
        return 6;
    if (nID == 37 || nID == 63)
        return 7;
    if (nID == 44 || nID == 62)
        return 8;
    if (nID == 57)
        return 9;
    if (IsOneOf(nID, kScaledIDs) || IsOneOf(nID, {9, 21, 22, 31, 33}) || (nID >= 74 && nID <= 78))
        return 10;
    return 0;
}

// A kind other than 1 that has a format text becomes 10, "print with this format". Kind 1 keeps
// its number because its value must be scaled before printing. So kind 4 on type 11 turns into 10,
// while on type 1 it has no format and stays 4. The result tells whether there is a kind, not
// whether there is a format.
BOOL SetValueKind(int nKind, UINT nFormat, CString* pFormat, int* pKind)
{
    *pFormat = nFormat != 0 ? CStrUtil::LoadResourceString(nFormat) : CString();
    *pKind = nKind != 1 && !pFormat->IsEmpty() ? 10 : nKind;
    return nKind != 0;
}

} // namespace

BOOL CTickChartWnd::GetIndicatorValueKind(int nID, CStockAttr* pAttr, CString* pFormat, int* pKind, BOOL bPercent)
{
    // Without a key the type is 0, which matches no special case and leads to the plain formats.
    const int t = pAttr != NULL ? pAttr->GetSymbolType() : 0;
    if (bPercent)
        return SetValueKind(10, IDS_FORMAT_PLAIN, pFormat, pKind);
    const int nKind = BaseValueKind(nID);
    UINT nFormat = 0;
    if (nKind == 1)
        nFormat = IsType2To4(t) ? IDS_FORMAT_SCALED : IDS_FORMAT_PLAIN;
    else if (nKind == 4)
        nFormat = IsType2To4(t) || t == 15 ? IDS_FORMAT_SCALED : t == 11 ? IDS_FORMAT_PLAIN : 0;
    else if (nKind == 10)
        nFormat = IsOneOf(nID, kScaledIDs) ? IDS_FORMAT_SCALED : IDS_FORMAT_PLAIN;
    return SetValueKind(nKind, nFormat, pFormat, pKind);
}

// The tip's counterpart of GetIndicatorValueKind. It uses the tip formats, prints a percent value
// with the scaled format, and has its own cases for kind 3 and for id 78.
BOOL CTickChartWnd::GetIndicatorTipKind(int nID, CStockAttr* pAttr, CString* pFormat, int* pKind, BOOL bPercent)
{
    const int t = pAttr != NULL ? pAttr->GetSymbolType() : 0;
    if (bPercent)
        return SetValueKind(10, IDS_FORMAT_SCALED, pFormat, pKind);
    const int nKind = BaseValueKind(nID);
    // For these types, ids 1, 7 and 36 go through FormatAmountKM in a tip, though their info rows
    // keep kind 3.
    if (nKind == 3 && IsOneOf(t, {1, 6, 9, 11, 12, 13}))
        return SetValueKind(2, 0, pFormat, pKind);
    // Id 78 is also of kind 10, so its own test has to stand before the general one for kind 10.
    UINT nFormat = 0;
    if (nKind == 1)
        nFormat = IsType2To4(t) ? IDS_TIP_SCALED : IDS_TIP_PLAIN;
    else if (nKind == 4)
        nFormat = IsType2To4(t) || t == 15 ? IDS_TIP_SCALED : t == 11 ? IDS_TIP_PLAIN : 0;
    else if (nID == 78)
        nFormat = IDS_TIP_78;
    else if (nKind == 10)
        nFormat = IsOneOf(nID, kScaledIDs) ? IDS_TIP_SCALED : IDS_TIP_PLAIN;
    return SetValueKind(nKind, nFormat, pFormat, pKind);
}

CString CTickChartWnd::FormatIndicatorValue(int nID, CStockKey* pKey, double dValue, BOOL bPercent, BOOL bTip)
{
    const int t = pKey != NULL ? pKey->GetSymbolType() : 0;
    CString strFormat;
    int nKind = 0;
    if (bTip)
        GetIndicatorTipKind(nID, pKey, &strFormat, &nKind, bPercent);
    else
        GetIndicatorValueKind(nID, pKey, &strFormat, &nKind, bPercent);
    CString str;
    CString strUnit;
    // Volume ids are tried here first. On types other than 2 to 4, 11 and 15 the helper declines
    // and the switch decides, where kind 4 without a format reaches the default. The unit is
    // dropped; a caller that wants it adds it.
    if (!bPercent && IsOneOf(nID, kVolumeIDs) && FormatIndicatorVolume(dValue, t, &str, &strUnit, bTip, NULL))
        return str;
    switch (nKind) {
    case 1:
        FormatIndicatorRatio(dValue, &strFormat, t, &str);
        return str;
    case 2:
        if (dValue == 0)
            return "0";
        FormatAmountKM(dValue, &str, FALSE);
        // The amount text is kept if it carries a K or M. Otherwise the value is printed anew with
        // one decimal, so 250 would read 250.0.
        if (str.Find('K') < 0 && str.Find('M') < 0)
            str.Format("%.1f", dValue);
        return str;
    case 3:
        // The cast cuts the fraction off: 7.9 shows as 7.
        if (t == 12)
            str.Format("%d", static_cast<int>(dValue));
        else
            FormatKeyFieldValue(pKey, &str, dValue, MU_FIELD_TICKVOL, NULL, FALSE);
        return str;
    case 10:
        str.Format(strFormat.GetString(), dValue);
        return str;
    default:
        // The option and inner-value kinds, whose texts the stand-in key cannot make.
        return FormatWith(bTip ? IDS_TIP_PLAIN : IDS_FORMAT_PLAIN, dValue);
    }
}

// Returns the value that the text really shows, scaled back. On type 2, 123456 is printed from
// 12.3456; if the format keeps two decimals, the text is 12.35 and the result 123500. atof reads
// from the start of the text, so the format has to begin with the number.
double CTickChartWnd::FormatIndicatorRatio(double dValue, CString* pFormat, int nSymbolType, CString* pText)
{
    const double dScale = IsType2To4(nSymbolType) ? 10000 : 1;
    pText->Format(pFormat->GetString(), dValue / dScale);
    return std::atof(pText->GetString()) * dScale;
}

// FALSE means that the type has no volume format here; both texts are then empty and *pParsed is
// untouched. pParsed may be NULL; otherwise it receives the shown, rounded value in the unit of
// dValue.
BOOL CTickChartWnd::FormatIndicatorVolume(
    double dValue, int nSymbolType, CString* pText, CString* pUnit, BOOL bTip, double* pParsed)
{
    pText->Empty();
    pUnit->Empty();
    UINT nFormat = 0;
    UINT nUnit = 0;
    double dScale = 1;
    if (IsType2To4(nSymbolType) || nSymbolType == 15) {
        nFormat = bTip ? IDS_TIP_SCALED : IDS_FORMAT_SCALED;
        nUnit = IDS_UNIT_HUNDRED_MILLION;
        dScale = 10000;
    } else if (nSymbolType == 11) {
        nFormat = bTip ? IDS_TIP_PLAIN : IDS_FORMAT_PLAIN;
        nUnit = IDS_UNIT_MILLION;
    } else {
        return FALSE;
    }
    *pText = FormatWith(nFormat, dValue / dScale);
    *pUnit = CStrUtil::LoadResourceString(nUnit);
    if (pParsed != NULL)
        *pParsed = std::atof(pText->GetString()) * dScale;
    return TRUE;
}

// Appends up to nMaxRows rows at pRows[n] and returns the new count. pRows must have room for
// them, and pValues must hold three values, one for each line.
int CTickChartWnd::AddIndicatorLineRows(CStockKey* pKey, int nID, int nLines, BOOL bPercent, const double* pValues,
    BOOL bPlaceholder, int nMaxRows, CInfoRow* pRows, int n)
{
    CString captions[3];
    const int t = pKey->GetSymbolType();
    GetIndicatorCaptions(nID, t, bPercent, captions);
    CString strUnit;
    GetIndicatorUnitText(nID, t, &strUnit, bPercent);
    if (strUnit.IsEmpty() && !bPercent && IsOneOf(nID, kVolumeIDs)) {
        CString strText;
        // Formats a zero merely to learn the unit; the text is thrown away. On a type without a
        // volume format the unit stays empty.
        FormatIndicatorVolume(0, t, &strText, &strUnit, FALSE, NULL);
    }
    // A single line is drawn under the third caption but in the first line's colour.
    const int nThirdColor = nLines == 1 ? kColorLine1 : kColorLine3;
    const int lineColors[3] = {kColorLine1, kColorLine2, nThirdColor};
    int nAdded = 0;
    // nMaxRows limits the rows written, not the lines looked at: a line without a caption is
    // skipped and does not count.
    for (int i = 0; i < 3 && nAdded < nMaxRows; ++i) {
        if (captions[i].IsEmpty())
            continue;
        const double v = pValues[i];
        // A missing value still gets its row, showing the no-tick text without a unit, so the rows
        // do not jump as the cursor moves.
        const BOOL bMissing = bPlaceholder || v == kNoValue;
        CInfoRow& row = pRows[n++];
        ++nAdded;
        row.m_strCaption = captions[i];
        row.m_strValue = bMissing ? CStrUtil::LoadResourceString(IDS_NO_TICK)
                                  : FormatIndicatorValue(nID, pKey, v, bPercent, FALSE) + strUnit;
        int nColor = lineColors[i];
        if (!m_bTickStep && nID >= 74 && nID <= 78)
            nColor = bMissing || v == 0 ? nThirdColor : v > 0 ? kColorLine1 : kColorLine2;
        row.m_crValue = GetSetColor(nColor);
    }
    return n;
}

// Returns n unchanged when there is nothing to show. A negative nEntry is allowed and gives
// placeholder rows, whereas an index past the last entry, or a minute without a valid time, adds
// none.
int CTickChartWnd::GetIndicatorInfoRows(CStockKey* pKey, int nEntry, BOOL bCursorValue, double dValue,
    CInfoRow* pRows, int n)
{
    if (m_pIndicator == NULL || pKey == NULL)
        return n;
    int nID = 0;
    m_pIndicator->GetKind(&nID);
    const TickStatData* pEntry = GetIndicatorEntry(nEntry);
    if (nID < 1 || nID > 78 || nEntry >= GetIndicatorEntryCount()
        || (!m_bTickStep && pEntry != NULL && !IsValidDaySeconds(pEntry->nTime)))
        return n;
    AddNeutralRow(pRows, &n, IDS_INDICATOR_TIME, FormatEntryTime(pEntry != NULL ? pEntry->nTime : MU_NOVALUE))
        .m_crValue = GetSetColor(kColorLine3);
    // A paired indicator's two count series come first, never in percent.
    int nPair = 0;
    if (GetPairedIndicator(nID, &nPair)) {
        // The pair has two counts; the third slot stays empty, and the limit of two rows below
        // matches that.
        const double counts[3] = {pEntry != NULL ? static_cast<double>(pEntry->nCount1) : kNoValue,
            pEntry != NULL ? static_cast<double>(pEntry->nCount2) : kNoValue, kNoValue};
        n = AddIndicatorLineRows(pKey, nPair, 2, FALSE, counts, pEntry == NULL, 2, pRows, n);
    }
    int nLines = 0;
    m_pIndicator->GetSeriesCode(&nLines);
    const BOOL bPercent = m_pIndicator->IsPercentScale();
    double values[3] = {kNoValue, kNoValue, kNoValue};
    for (int i = 0; i < 3 && pEntry != NULL; ++i) {
        // Lines 1 to m, or all three for one line; a percent line is the third alone.
        const BOOL bMade = nLines == 2 || nLines == 3 ? i < nLines : !bPercent || i == 2;
        // With two lines, values 0 and 1 are taken. With one line in percent, value 2 alone is,
        // and the other slots keep kNoValue.
        if (bMade)
            values[i] = pEntry->dValue[i];
    }
    n = AddIndicatorLineRows(pKey, nID, nLines, bPercent, values, pEntry == NULL, 3, pRows, n);
    if (bCursorValue) {
        // Preset to the no-tick text, which remains if FormatCursorValue does not set a value. The
        // time text is not shown, since the first row already has the entry's time.
        CString strValue = CStrUtil::LoadResourceString(IDS_NO_TICK);
        CString strTime;
        FormatCursorValue(2, pKey, dValue, nEntry, &strValue, &strTime, FALSE);
        AddNeutralRow(pRows, &n, IDS_CURSOR_VALUE, strValue);
    }
    return n;
}

// dValue is a vertical position in the strip, which YToIndicator turns into a value. On FALSE
// neither text is touched. An entry that was found implies that m_pIndicator exists, so it is used
// below without another test.
BOOL CTickChartWnd::FormatIndicatorCursorValue(CStockKey* pKey, double dValue, int nEntry, CString* pValueText,
    CString* pTimeText)
{
    const TickStatData* pEntry = GetIndicatorEntry(nEntry);
    CRect rcInd;
    if (pEntry == NULL || !IsValidDaySeconds(pEntry->nTime) || !GetIndicatorChartRect(NULL, &rcInd))
        return FALSE;
    int nID = 0;
    m_pIndicator->GetKind(&nID);
    *pValueText = FormatIndicatorValue(nID, pKey, YToIndicator(dValue, rcInd), m_pIndicator->IsPercentScale(), TRUE);
    *pTimeText = FormatEntryTime(pEntry->nTime);
    return TRUE;
}
