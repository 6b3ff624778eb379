// The read-out of the line under the cursor: the data window's rows and the
// tip, which describe a line (its prices, begin and end, ends and state)
// instead of a bar.
#include "charts/TATLBObj.h"

#include "charts/ToolPoint.h"
#include "charts/settings/KChartModeData.h"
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
constexpr UINT IDS_NO_VALUE = 41169;
constexpr UINT IDS_BEGIN = 41230;
constexpr UINT IDS_END = 41231;
constexpr UINT IDS_HIGH_END = 44094;
constexpr UINT IDS_LOW_END = 44095;
constexpr UINT IDS_STATE = 47375;
constexpr UINT IDS_TOOLTIP = 43754;
constexpr UINT IDS_CHANGE = 41064;
constexpr UINT IDS_VOLUME = 41058;
constexpr UINT IDS_PRICES[] = {41051, 41052, 41053, 41054};
constexpr int COLOR_TEXT = 21;
constexpr int COLOR_DUEL = 222;
constexpr int COLOR_DUEL_FLAGGED = 223;
constexpr int DUEL_CHART = 4;

// Zero and negative numbers stand for a missing price.
BOOL IsPrice(int n)
{
    return n > 0 && n != static_cast<int>(0x80000000);
}

// The last two digits are the day, the two before them the month, and the rest the year.
CString DateText(int nDate)
{
    CString str;
    str.Format("%02d/%02d/%02d", nDate / 10000, nDate / 100 % 100, nDate % 100);
    return str;
}

// The time is packed as hours, minutes and seconds: 93005 becomes 09:30:05.
CString TimeText(int nTime)
{
    CString str;
    str.Format("%02d:%02d:%02d", nTime / 10000, nTime / 100 % 100, nTime % 100);
    return str;
}

// A price of zero or less gives the placeholder text and never reaches the key. Otherwise pKey is
// used unchecked, so callers test it first.
CString PriceOrMissing(CStockKey* pKey, int nPrice)
{
    if (nPrice <= 0)
        return CStrUtil::LoadResourceString(IDS_NO_VALUE);
    CString str;
    pKey->GetPriceString(nPrice, str, TRUE);
    return str;
}

} // namespace

void CTATLBObj::SelectLastLine()
{
    const std::shared_ptr<CTADataSeries> pMain = GetMainDataSet();
    if (pMain)
        SetSelectedBar(GetFirstLine() + pMain->GetExtra() - 1);
}

// The result is written just when a line ends at that date and time, so the caller has to give
// *pLast a value beforehand. The first match decides: TRUE if it is the newest line, FALSE for an
// earlier one.
void CTATLBObj::IsLastLineAt(CStockKey* pKey, int nDate, int nTimeKey, BOOL* pLast)
{
    if (pLast == NULL)
        return;
    for (int i = 0; i < GetLineCount(); ++i) {
        const TLBLine& line = m_arLines[static_cast<size_t>(i)];
        if (line.nEndDate == nDate && GetLineTimeKey(pKey, line) == nTimeKey) {
            *pLast = i == GetLineCount() - 1;
            return;
        }
    }
}

// Reports the close and end of the newest line in view. The three outputs are written without a
// NULL check, and they stay untouched when it returns FALSE.
BOOL CTATLBObj::GetInstantLineInfo(CStockKey* pKey, int* pClose, int* pDate, int* pTimeKey)
{
    const std::shared_ptr<CTADataSeries> pMain = GetMainDataSet();
    if (!pMain || m_arLineBars.empty() || m_arLines.empty())
        return FALSE;
    // The window may reach past the last line into empty slots, so the index is held to the last
    // line there is.
    const int nLine = std::min(GetFirstLine() + pMain->GetExtra() - 1, GetLineCount() - 1);
    if (nLine < 0)
        return FALSE;
    const TLBLine& line = m_arLines[static_cast<size_t>(nLine)];
    *pClose = line.lClose;
    *pDate = line.nEndDate;
    *pTimeKey = GetLineTimeKey(pKey, line);
    return TRUE;
}

// The line is looked up by the cursor's date and time, not by its position; -1 means that none
// matches.
int CTATLBObj::FindCursorLine(CStockKey* pKey, const CToolPoint& cursor, int nChartType) const
{
    return FindLineIndex(GetFrequency(pKey), cursor.nDate, cursor.nTime, m_arLineBars.data(), GetLineCount(),
        nChartType);
}

int CTATLBObj::GetDataRows(CStockKey* pKey, int nChart, const CToolPoint& cursor, std::vector<TA_TITLE_ITEM>& rows,
    BOOL bFlag, int nChartType)
{
    // A negative position is turned away here because GetLineRows would move the selection with
    // it.
    if (cursor.nPos < 0)
        return 0;
    return GetLineRows(pKey, nChart, cursor, rows, bFlag, nChartType);
}

// Appends to the rows already there and returns how many it added. When no line matches the cursor
// it still gives the rows, with the cursor's own date and time, so the data window keeps its
// layout.
int CTATLBObj::GetLineRows(CStockKey* pKey, int nChart, const CToolPoint& cursor, std::vector<TA_TITLE_ITEM>& rows,
    BOOL bFlag, int nChartType)
{
    if (pKey == NULL || !GetMainDataSet() || m_arLines.empty())
        return 0;
    // The selection follows the position on screen, while the line read out below is found by
    // date.
    SetSelectedBar(GetFirstLine() + cursor.nPos);
    const int nFreq = GetFrequency(pKey);
    const BOOL bMinute = CFrequencyUtility::IsMin(nFreq);
    const int nLine = FindCursorLine(pKey, cursor, nChartType);
    const TLBLine* pLine = nLine >= 0 ? &m_arLines[static_cast<size_t>(nLine)] : NULL;
    // A copy is used because its dates are replaced for display; the stored line must keep its own
    // for lookups and trimming. The trade date wins where there is one.
    TLBLine shown;
    if (pLine != NULL) {
        shown = *pLine;
        shown.nEndDate = pLine->nEndTradeDate >= 1 ? pLine->nEndTradeDate : pLine->nEndDate;
        shown.nBeginDate = pLine->nBeginTradeDate >= 1 ? pLine->nBeginTradeDate : pLine->nBeginDate;
    } else {
        shown.nEndDate = shown.nBeginDate = cursor.nDate;
        shown.nEndTime = shown.nBeginTime = cursor.nTime;
    }
    // Remembers the old size, so the return value counts the new rows alone.
    const size_t nAt = rows.size();
    const COLORREF crText = GetColor(COLOR_TEXT);
    const COLORREF crBody =
        nChartType == DUEL_CHART ? GetColor(bFlag ? COLOR_DUEL_FLAGGED : COLOR_DUEL) : crText;
    auto add = [&rows](const CString& strLabel, const CString& strValue, COLORREF cr) {
        TA_TITLE_ITEM row;
        row.strText = strLabel;
        row.strValue = strValue;
        row.crColor = cr;
        rows.push_back(row);
    };
    // On minute charts a moment takes two rows, the second with an empty label, so the number of
    // rows depends on the frequency.
    auto addWhen = [&](UINT nLabel, int nDate, int nTime, COLORREF cr) {
        add(nLabel != 0 ? CStrUtil::LoadResourceString(nLabel) : CString(), DateText(nDate), cr);
        if (bMinute)
            add(CString(), TimeText(nTime), cr);
    };
    addWhen(IDS_DATE, shown.nEndDate, shown.nEndTime, crText);
    CString strName;
    strName.Format("%s", pKey->GetName().GetString());
    add(CStrUtil::LoadResourceString(IDS_NAME), strName, crBody);
    const int prices[] = {shown.lOpen, shown.lHigh, shown.lLow, shown.lClose};
    for (int i = 0; i < 4; ++i)
        add(CStrUtil::LoadResourceString(IDS_PRICES[i]), PriceOrMissing(pKey, prices[i]), crBody);
    if (nChart == 0) {
        CString strValue;
        // The cursor value is an integer-scaled price: 12345 with two decimal places shows as
        // 123.45.
        strValue.Format("%.*f", GetLabelDecimals(0), cursor.dValue / std::pow(10.0, pKey->GetDecimalPt()));
        add(CStrUtil::LoadResourceString(IDS_VALUE), strValue, crBody);
    }
    CString strState;
    // GetReversalCount gives -1 when there is no count, which would look odd in the label, so it
    // is raised to 0.
    strState.Format("%s%d", CStrUtil::LoadResourceString(IDS_STATE).GetString(), std::max(GetReversalCount(), 0));
    // nLine can be -1 here; both calls accept that and give an empty text and the plain text
    // colour.
    add(strState, GetLineStateText(nLine), GetLineColor(nLine));
    addWhen(IDS_BEGIN, shown.nBeginDate, shown.nBeginTime, crBody);
    addWhen(IDS_END, shown.nEndDate, shown.nEndTime, crBody);
    const int ends[] = {static_cast<int>(shown.GetValue(0)), static_cast<int>(shown.GetValue(1))};
    const UINT labels[] = {IDS_HIGH_END, IDS_LOW_END};
    // Without a line the two ends stay blank, whereas a line that has no valid end shows the
    // placeholder.
    for (int i = 0; i < 2; ++i)
        add(CStrUtil::LoadResourceString(labels[i]), pLine != NULL ? PriceOrMissing(pKey, ends[i]) : CString(),
            crBody);
    return static_cast<int>(rows.size() - nAt);
}

// A group is pushed for each non-negative position, even when it holds no rows, and the return
// value is then 0.
int CTATLBObj::GetDataRowGroups(CStockKey* pKey, const CToolPoint& cursor, CInspectLines& groups, int)
{
    if (cursor.nPos < 0)
        return 0;
    std::vector<CInspectItem> line;
    const int nRows = GetLineRowGroup(pKey, cursor, line);
    groups.push_back(std::move(line));
    return nRows;
}

// Unlike GetLineRows, this gives no rows at all when no line matches.
int CTATLBObj::GetLineRowGroup(CStockKey* pKey, const CToolPoint& cursor, std::vector<CInspectItem>& group)
{
    if (pKey == NULL || !GetMainDataSet() || m_arLines.empty())
        return 0;
    SetSelectedBar(GetFirstLine() + cursor.nPos);
    const int nFreq = GetFrequency(pKey);
    // Chart type 0 makes the lookup compare end dates; it uses trade dates for type 4 alone.
    const int nLine = FindCursorLine(pKey, cursor, 0);
    if (nLine < 0)
        return 0;
    const TLBLine& line = m_arLines[static_cast<size_t>(nLine)];
    const size_t nAt = group.size();
    const COLORREF crText = GetColor(COLOR_TEXT);
    auto add = [&group, crText](UINT nLabel, const CString& strValue) {
        group.push_back({CStrUtil::LoadResourceString(nLabel), strValue, crText, CString()});
    };
    // Minute charts show just the time and tick charts leave the value empty; the other
    // frequencies show the date, by trade date if there is one.
    CString strDate;
    if (CFrequencyUtility::IsMin(nFreq))
        strDate = TimeText(line.nEndTime);
    else if (!CFrequencyUtility::IsTick(nFreq))
        strDate = DateRowText(nFreq, line.nEndTradeDate >= 1 ? line.nEndTradeDate : line.nEndDate);
    add(IDS_DATE, strDate);
    const int prices[] = {line.lOpen, line.lHigh, line.lLow, line.lClose};
    for (int i = 0; i < 4; ++i)
        add(IDS_PRICES[i], PriceOrMissing(pKey, IsPrice(prices[i]) ? prices[i] : 0));
    // The change is taken against the close of the line before, not of the bar before: closes of
    // 10500 after 10350 give 150. The first line has nothing to compare with and keeps the
    // placeholder.
    const int nPrevClose = nLine > 0 ? m_arLines[static_cast<size_t>(nLine - 1)].lClose : 0;
    CString strChange = CStrUtil::LoadResourceString(IDS_NO_VALUE);
    if (IsPrice(line.lClose) && IsPrice(nPrevClose))
        pKey->GetPriceString(line.lClose - nPrevClose, strChange, TRUE);
    add(IDS_CHANGE, strChange);
    // A negative volume means there is none, while zero is a real value and is shown.
    add(IDS_VOLUME, line.dVolume >= 0.0 ? FormatVolumeText(pKey, line.dVolume)
                                        : CStrUtil::LoadResourceString(IDS_NO_VALUE));
    group.push_back({CStrUtil::LoadResourceString(IDS_STATE), GetLineStateText(nLine), GetLineColor(nLine), CString()});
    return static_cast<int>(group.size() - nAt);
}

void CTATLBObj::GetBarTooltip(CStockKey* pKey, const CToolPoint& cursor, CString* pTip)
{
    GetLineTooltip(pKey, cursor, pTip);
}

// Mixes two sources: the prices come from the cursor, the date and volume from the line. When
// there is nothing to show, *pTip is left as it was.
void CTATLBObj::GetLineTooltip(CStockKey* pKey, const CToolPoint& cursor, CString* pTip)
{
    const std::shared_ptr<CTADataSeries> pMain = GetMainDataSet();
    if (pKey == NULL || pTip == NULL || !pMain || m_arLines.empty())
        return;
    const int nShown = pMain->GetExtra();
    const int nLine = GetFirstLine() + (cursor.nPos >= nShown ? nShown - 1 : cursor.nPos);
    if (nLine < 0 || nLine >= GetLineCount())
        return;
    const TLBLine& line = m_arLines[static_cast<size_t>(nLine)];
    // A stand-alone bar that carries just the date and time which BarDateText formats.
    MUHistData bar = {};
    bar.lDate = line.nEndTradeDate >= 1 ? line.nEndTradeDate : line.nEndDate;
    bar.lTime = line.nEndTime;
    CString arPrice[4];
    const int prices[] = {cursor.nOpen, cursor.nHigh, cursor.nLow, cursor.nClose};
    for (int i = 0; i < 4; ++i)
        pKey->GetPriceString(prices[i], arPrice[i], FALSE);
    CString strVolume;
    strVolume.Format("%.0f", line.dVolume * GetLotSize());
    // The arguments must keep the order of the placeholders in the resource string, and each is
    // passed as a plain string pointer because Format takes variable arguments.
    pTip->Format(CStrUtil::LoadResourceString(IDS_TOOLTIP), pKey->GetName().GetString(),
        BarDateText(&bar, GetFrequency(pKey)).GetString(), arPrice[0].GetString(), arPrice[1].GetString(),
        arPrice[2].GetString(), arPrice[3].GetString(), strVolume.GetString());
}
