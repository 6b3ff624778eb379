// The lines: the first from the first two different closes, each later one
// when a close passes the last line in its direction or, reversing, the
// extreme of the last N lines.
#include "charts/TATLBObj.h"

#include "charts/settings/KChartModeData.h"
#include "outside/muStock/StockKey.h"
#include "outside/muUtil/FrequencyUtility.h"
#include "outside/muUtil/StrUtil.h"

#include <algorithm>

namespace {

constexpr int COLOR_TEXT = 21;
constexpr int COLOR_RISING = 28;
constexpr int COLOR_FALLING = 29;
constexpr int COLOR_STATE3 = 259;
constexpr int STR_NO_STATE = 41169;
constexpr int STR_RISING_AGAIN = 41190;
constexpr int STR_FALLING_AGAIN = 41191;
constexpr int STR_TURN_UP = 41192;
constexpr int STR_TURN_DOWN = 41193;

// Copies the end of one line into the begin of another, which joins the lines in time.
void BeginWhereEnds(TLBLine& line, const TLBLine& from)
{
    line.nBeginDate = from.nEndDate;
    line.nBeginTradeDate = from.nEndTradeDate;
    line.nBeginTime = from.nEndTime;
}

} // namespace

// Begin and end both start out as the bar's own date and time; BuildLines and AppendNextLine then
// move the begin back to an earlier bar or line.
TLBLine::TLBLine(const MUHistData& bar, const std::vector<double>& arValues)
    : nBeginDate(bar.lDate), nEndDate(bar.lDate), nBeginTradeDate(bar.lTradeDate), nEndTradeDate(bar.lTradeDate),
      nBeginTime(bar.lTime), nEndTime(bar.lTime), dVolume(bar.dVolume), nSeq(bar.lSeq), lClose(bar.lClose),
      lOpen(bar.lOpen), lHigh(bar.lHigh), lLow(bar.lLow), values(arValues)
{
}

// Index 0 is the high end, 1 the low end and 2 the direction. An index past the stored values
// gives NO_VALUE, so callers compare with that and need no size check.
double TLBLine::GetValue(UINT nIndex) const
{
    return nIndex < values.size() ? values[nIndex] : NO_VALUE;
}

// Gives -1 without settings or when they hold no count; BuildLines and UpdateLines take anything
// below 1 as a reason to stop.
int CTATLBObj::GetReversalCount() const
{
    const CKChartModeData* pSettings = GetKChartModeData();
    int nCount = -1;
    if (pSettings == NULL || !pSettings->GetTLBLineCount(&nCount))
        return -1;
    return nCount;
}

BOOL CTATLBObj::IsUsable(const MUHistData& bar)
{
    return bar.lDate != 0 && bar.lDate != MU_NOVALUE && bar.lTime != MU_NOVALUE && bar.lClose != MU_NOVALUE;
}

BOOL CTATLBObj::AppendNextLine(const MUHistData& bar, int nReversal)
{
    const int n = GetLineCount();
    if (n == 0)
        return FALSE;
    const TLBLine& last = m_arLines.back();
    const double c = bar.lClose;
    const double dHighEnd = last.GetValue(0);
    const double dLowEnd = last.GetValue(1);
    const double dDir = last.GetValue(2);
    // While there are fewer than N lines, the window is simply all of them.
    const int nOldest = std::max(n - nReversal, 0);
    // The extreme end of the last N lines, up to a line without a direction.
    auto extreme = [&](UINT nEnd, double dStart) {
        double d = dStart;
        for (int i = n - 1; i >= nOldest; --i) {
            const TLBLine& line = m_arLines[static_cast<size_t>(i)];
            if (line.GetValue(2) == TLBLine::NO_VALUE)
                break;
            d = nEnd == 1 ? std::min(d, line.GetValue(1)) : std::max(d, line.GetValue(0));
        }
        return d;
    };
    std::vector<double> arValues;
    int nFrom = n - 1;
    if (dDir == TLBLine::RISING) {
        // The comparisons are strict: a close equal to the end of the last line, or to the extreme
        // of the window, adds nothing.
        if (c > dHighEnd) {
            arValues = {c, dHighEnd, TLBLine::RISING};
        } else if (c < extreme(1, 100000000.0)) {
            // The new line starts at the near end of the last line, not at the extreme that was
            // tested, so neighbouring blocks meet at a price.
            arValues = {dLowEnd, c, TLBLine::FALLING};
            // In time, a reversal begins where the oldest line of the window ends, while a
            // continuation begins at the end of the last line.
            nFrom = nOldest;
        }
    } else if (dDir == TLBLine::FALLING) {
        if (c < dLowEnd) {
            arValues = {dLowEnd, c, TLBLine::FALLING};
        } else if (c > extreme(0, -10000000.0)) {
            arValues = {c, dHighEnd, TLBLine::RISING};
            nFrom = nOldest;
        }
    }
    // No values means the close stayed inside the range, and the bar leaves no trace in the lines.
    if (arValues.empty())
        return FALSE;
    TLBLine line(bar, arValues);
    // The begin is copied before push_back, which may reallocate the vector and leave references
    // into it dangling, the one named last included.
    BeginWhereEnds(line, m_arLines[static_cast<size_t>(nFrom)]);
    m_arLines.push_back(std::move(line));
    return TRUE;
}

// Rebuilds from all the held bars. Without a usable count or any bars it returns 0 and leaves the
// present lines as they are; past that check they are cleared.
int CTATLBObj::BuildLines()
{
    const int nReversal = GetReversalCount();
    if (nReversal <= 0 || m_arLineBars.empty())
        return 0;
    m_arLines.clear();
    const size_t nBars = m_arLineBars.size();
    size_t f = 0;
    while (f < nBars && m_arLineBars[f].lClose == MU_NOVALUE)
        ++f;
    if (f == nBars)
        return 0;
    const MUHistData& first = m_arLineBars[f];
    const int c0 = first.lClose;
    size_t b = f + 1;
    while (b < nBars && (m_arLineBars[b].lClose == MU_NOVALUE || m_arLineBars[b].lClose == c0))
        ++b;
    if (b == nBars)
        return 0;
    const MUHistData& second = m_arLineBars[b];
    const int c1 = second.lClose;
    TLBLine line(second, {static_cast<double>(std::max(c0, c1)), static_cast<double>(std::min(c0, c1)),
                             c1 > c0 ? TLBLine::RISING : TLBLine::FALLING});
    // The constructor took the begin from the second bar, so it is moved back to the first one
    // here.
    line.nBeginDate = first.lDate;
    line.nBeginTradeDate = first.lTradeDate;
    line.nBeginTime = first.lTime;
    m_arLines.push_back(std::move(line));
    // The bars up to b are already used up by the first line.
    for (size_t i = b + 1; i < nBars; ++i) {
        if (IsUsable(m_arLineBars[i]))
            AppendNextLine(m_arLineBars[i], nReversal);
    }
    return GetLineCount();
}

// Cuts the lines back to those that ended before today's first bar, so that UpdateLines can replay
// today's bars without adding a line twice.
void CTATLBObj::TrimLines(CStockKey* pKey)
{
    const CTAObj& source = *m_pSource;
    const MUHistData* pToday = source.GetTodayBars();
    if (pKey == NULL || pToday == NULL || source.GetTodayCapacity() <= 0 || m_arLines.empty())
        return;
    const int d = pToday[0].lDate;
    const int t = pToday[0].lTradeDate;
    const int h = pToday[0].lTime;
    const int nFreq = GetFrequency(pKey);
    // Tick and minute charts compare times below, so they need a valid one; other frequencies need
    // just the date.
    if (d <= 0 || ((CFrequencyUtility::IsTick(nFreq) || CFrequencyUtility::IsMin(nFreq)) && h <= 0))
        return;
    // With no line ending before today's first bar, every line is today's:
    // the update builds them all again rather than append after them.
    size_t nCut = 0;
    // The search runs from the newest line back and stops at the first match. If today opens at
    // 93000 and the lines end yesterday at 150000, then today at 93000 and 94500, the cut falls at
    // index 1 and one line stays.
    for (size_t i = m_arLines.size(); i-- > 0;) {
        const TLBLine& line = m_arLines[i];
        if (line.nEndDate == 0)
            continue;
        if (line.nEndTradeDate < t || (line.nEndTradeDate == t && line.nEndTime < h)) {
            nCut = i + 1;
            break;
        }
        // A line that ended on today's first bar itself is dropped too, because that bar is
        // replayed.
        if (line.nEndTradeDate == t && line.nEndTime == h) {
            nCut = i;
            break;
        }
    }
    m_arLines.resize(nCut);
}

// Trimming has to come first, as appending to untrimmed lines would count today's bars again. When
// trimming leaves no line but bars are held, everything is rebuilt. The result is the line count,
// or 0 when nothing was updated.
int CTATLBObj::UpdateLines(CStockKey* pKey, int, int, int)
{
    TrimLines(pKey);
    const int nReversal = GetReversalCount();
    if (nReversal <= 0)
        return 0;
    const CTAObj& source = *m_pSource;
    if (source.GetTodayCapacity() == 0 || m_arLineBars.empty() || m_arLines.empty())
        return !m_arLineBars.empty() && m_arLines.empty() ? BuildLines() : 0;
    const MUHistData* pToday = source.GetTodayBars();
    if (pToday == NULL)
        return GetLineCount();
    // The loop runs over the capacity, so IsUsable has to pass over the slots that hold no bar.
    for (int i = 0; i < source.GetTodayCapacity(); ++i) {
        if (IsUsable(pToday[i]))
            AppendNextLine(pToday[i], nReversal);
    }
    return GetLineCount();
}

// An index out of range, such as the -1 of a failed lookup, gets the plain text colour, so callers
// can pass it on unchecked.
COLORREF CTATLBObj::GetLineColor(int nLine) const
{
    if (nLine < 0 || nLine >= GetLineCount())
        return GetColor(COLOR_TEXT);
    switch (static_cast<int>(m_arLines[static_cast<size_t>(nLine)].GetValue(2))) {
    case 1: return GetColor(COLOR_RISING);
    case 2: return GetColor(COLOR_FALLING);
    case 3: return GetColor(COLOR_STATE3);
    default: return GetColor(COLOR_TEXT);
    }
}

// Compares the line's direction with that of the nearest earlier line that has one, which tells a
// turn from a further line the same way.
CString CTATLBObj::GetLineStateText(int nLine) const
{
    if (nLine < 0 || nLine >= GetLineCount())
        return CString();
    const double d = m_arLines[static_cast<size_t>(nLine)].GetValue(2);
    if (d == TLBLine::NO_VALUE || d == 3.0)
        return CStrUtil::LoadResourceString(STR_NO_STATE);
    double p = TLBLine::NO_VALUE;
    for (int i = nLine - 1; i >= 0; --i) {
        const double e = m_arLines[static_cast<size_t>(i)].GetValue(2);
        if (e != TLBLine::NO_VALUE && e != 3.0) {
            p = e;
            break;
        }
    }
    // The comparison relies on RISING being the smaller value: a rising line after a falling one
    // has d < p and reads as a turn up. A line with no directed line before it counts as a turn as
    // well.
    int nText = 0;
    if (p == TLBLine::NO_VALUE)
        nText = d == TLBLine::RISING ? STR_TURN_UP : d == TLBLine::FALLING ? STR_TURN_DOWN : 0;
    else if (d < p)
        nText = STR_TURN_UP;
    else if (d > p)
        nText = STR_TURN_DOWN;
    else
        nText = d == TLBLine::RISING ? STR_RISING_AGAIN : STR_FALLING_AGAIN;
    return nText != 0 ? CStrUtil::LoadResourceString(nText) : CString();
}
