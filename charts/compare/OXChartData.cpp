// Loading, paging and the window of visible columns.
#include "charts/compare/OXChartData.h"

#include "charts/compare/OXColumnBuilder.h"
#include "charts/settings/KChartModeData.h"
#include "outside/muStock/StockKey.h"
#include "outside/muUtil/FrequencyUtility.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <tuple>

namespace {

// Used for the basis of a percentage box, whatever frequency the chart itself shows.
constexpr int DAILY_FREQ = 8;

// Records compare by date and time, ticks also by their number in the day.
auto PositionOf(const MUHistData& rec, BOOL bTick)
{
    // Tuples compare field by field, so two ticks of the same second are told apart by lSeq 7 and
    // 8, while bars get 0 and match on date and time alone.
    return std::make_tuple(rec.lDate, rec.lTime, bTick ? rec.lSeq : 0);
}

} // namespace

// Empties the data but leaves the symbol, frequency, key and box size alone. Load depends on that
// when it starts its second pass with a fitted box.
void COXChartData::Reset()
{
    m_columns.clear();
    m_history.clear();
    m_live.clear();
    m_bValid = FALSE;
    m_bLiveApplied = FALSE;
    m_nFirstVisible = 0;
    m_nVisibleCount = 0;
    m_nMaxTop = 0;
    m_nMinBottom = 0;
    m_nFirstLiveColumn = -1;
    m_dMaxVolume = -1.0;
    m_bAtOldest = FALSE;
    m_bAtLiveEnd = FALSE;
}

BOOL COXChartData::TakeSettings(CKChartModeData* pData, CStockKey* pKey)
{
    if (pData == NULL || pKey == NULL)
        return FALSE;
    pData->GetSymbolID(&m_strSymbol);
    m_nFreq = pData->GetFreq();
    // ReadPage reads through this pointer later, so the key must outlive the paging done with it.
    // Each scroll sets it anew.
    m_pKey = pKey;
    m_nDecimals = pKey->GetDecimalPt();
    return TRUE;
}

BOOL COXChartData::IsTickFreq() const
{
    return CFrequencyUtility::IsTick(m_nFreq);
}

// TRUE does not mean there are columns: m_bValid tells that. The old data is gone even when this
// returns FALSE, because Reset comes first.
BOOL COXChartData::Load(CKChartModeData* pData, CStockKey* pKey, int nVisible)
{
    Reset();
    if (!TakeSettings(pData, pKey))
        return FALSE;
    const MainChartParam* pMain = pData->LookupMainChartParam(m_nFreq);
    if (pMain == NULL)
        return FALSE;
    m_nBoxMethod = pMain->GetOXParam(0);
    m_nBoxParam = pMain->GetOXParam(1);
    m_nReversal = std::max(pMain->GetOXParam(2), 1);
    CalcBoxSize(pKey);
    // The first pass finds the price range, which FitBoxToSteps needs. If that changes the box,
    // the columns no longer fit it and a second pass builds them again; there is no third.
    for (int nPass = 0; nPass < 2; ++nPass) {
        // Reading starts from the newest records, so the end is held. It is set in each pass
        // because Reset clears it.
        m_bAtLiveEnd = TRUE;
        if (!LoadOlder(0, nVisible))
            return FALSE;
        ApplyLive(pData, pKey, nVisible);
        // Steps grow with the price: a box fit for the close may fall between the steps near the top.
        if (nPass > 0 || !FitBoxToSteps(pKey))
            break;
        Reset();
    }
    m_bValid = !m_columns.empty();
    // Prices that never filled a column still give the chart a scale, from the boxes of a single
    // record.
    if (!m_bValid) {
        COXColumn pseudo;
        if (GetPseudoColumn(&pseudo, pKey)) {
            m_nMaxTop = pseudo.nHighBox;
            m_nMinBottom = pseudo.nLowBox;
        }
    }
    return TRUE;
}

void COXChartData::CalcBoxSize(CStockKey* pKey)
{
    m_nBoxSize = 0;
    if (m_nBoxMethod == 0) {
        m_nBoxSize = m_nBoxParam;
    } else if (m_nBoxMethod == 1) {
        MUHistData* pBar = NULL;
        // Asks for one bar, from the same start as a page without an anchor. Unless exactly one
        // comes back, the key's reference field is the basis.
        const int n = pKey->GetNewHistData(DAILY_FREQ, -1, 0, 1, 0, &pBar, TRUE, TRUE);
        const int nBasis = n == 1 && pBar != NULL ? pBar->lClose : pKey->GetField(MU_FIELD_REF);
        ::operator delete(pBar);
        // The parameter counts ten-thousandths of the basis: a normalised 50000 with parameter 100
        // gives a box of 500.
        const double dBox = static_cast<double>(COXColumnBuilder::Normalize(nBasis, m_nDecimals)) * m_nBoxParam / 10000.0;
        // Converting an out-of-range double to int is undefined, so such a value becomes 0 and is
        // raised below.
        m_nBoxSize = std::isfinite(dBox) && std::fabs(dBox) < 2e9 ? static_cast<int>(dBox) : 0;
        // Whole price steps at the basis, so that every box is a price the symbol trades at.
        const int nTick = COXColumnBuilder::Normalize(pKey->FindSpread(nBasis), m_nDecimals);
        // Rounded down to whole steps but never below one: with a step of 50, 530 becomes 500 and
        // 30 becomes 50.
        if (nTick > 0)
            m_nBoxSize = std::max(m_nBoxSize / nTick, 1) * nTick;
    }
    // A method other than 0 and 1 leaves the size at 0, which becomes 1 here.
    m_nBoxSize = std::clamp(m_nBoxSize, 1, COXColumnBuilder::MAX_PRICE);
    m_nReversal = std::max(m_nReversal, 1);
}

// Needs built columns, for their lowest and highest box. TRUE means the box size changed and the
// columns must be built again.
BOOL COXChartData::FitBoxToSteps(CStockKey* pKey)
{
    if (m_nBoxMethod != 1 || m_columns.empty())
        return FALSE;
    const int nDecimals = m_nDecimals;
    // FindSpread takes prices on the key's own scale, so the value is scaled back first: with 2
    // decimals, 12300 becomes 123. Above 4 decimals it is multiplied instead, capped to stay
    // within an int.
    auto stepAt = [pKey, nDecimals](int nValue) {
        int nRaw = nValue;
        for (int d = nDecimals; d < 4; ++d)
            nRaw /= 10;
        for (int d = nDecimals; d > 4; --d)
            nRaw = static_cast<int>(std::min<long long>(nRaw * 10LL, COXColumnBuilder::MAX_PRICE));
        return COXColumnBuilder::Normalize(pKey->FindSpread(nRaw), nDecimals);
    };
    const int nStep = CommonStep(m_nMinBottom, m_nMaxTop, stepAt);
    if (nStep <= 0 || m_nBoxSize % nStep == 0)
        return FALSE;
    // Rounded down to a multiple of the common step: 700 with a step of 500 becomes 500.
    m_nBoxSize = std::clamp(std::max(m_nBoxSize / nStep, 1) * nStep, 1, COXColumnBuilder::MAX_PRICE);
    return TRUE;
}

// The least common multiple of the price steps met from nLow to nHigh. With steps of 20 below 100
// and 50 from there, the walk from 80 to 200 visits 80, 100, 150 and 200 and gives 100.
int COXChartData::CommonStep(int nLow, int nHigh, const std::function<int(int)>& stepAt)
{
    long long nCommon = 0;
    // Walked a step at a time; the bound keeps a malformed rule from running long.
    int nValue = std::max(nLow, 0);
    for (int n = 0; n < (1 << 20); ++n) {
        const int nStep = stepAt(nValue);
        // Ends the walk with what was found so far. If the first step is already bad that is 0,
        // which FitBoxToSteps takes as nothing to fit.
        if (nStep <= 0)
            break;
        nCommon = nCommon == 0 ? nStep : std::lcm(nCommon, static_cast<long long>(nStep));
        if (nCommon > COXColumnBuilder::MAX_PRICE)
            return COXColumnBuilder::MAX_PRICE;
        if (nValue >= nHigh)
            break;
        // The last stride is cut to nHigh so that the step at the top counts too; the sum is made
        // in long long to avoid overflow.
        nValue = static_cast<int>(std::min<long long>(static_cast<long long>(nValue) + nStep, nHigh));
    }
    return static_cast<int>(nCommon);
}

// Without an anchor the date is -1, which LoadOlder uses for the first, newest page. FALSE means
// no records came, whether through a failure or because there are none.
BOOL COXChartData::ReadPage(const MUHistData* pAnchor, BOOL bBackward, std::vector<MUHistData>* pPage)
{
    pPage->clear();
    const int nDate = pAnchor != NULL ? pAnchor->lDate : -1;
    const int nTime = pAnchor != NULL ? pAnchor->lTime : 0;
    if (IsTickFreq()) {
        MUHistTick* pTicks = NULL;
        const int n = m_pKey->GetNewTickData(nDate, nTime, PAGE_RECORDS, 0, &pTicks, bBackward, TRUE);
        for (int i = 0; i < n && pTicks != NULL; ++i) {
            MUHistData rec = {};
            rec.lDate = pTicks[i].lDate;
            rec.lTradeDate = pTicks[i].lTradeDate;
            rec.lTime = pTicks[i].lTime;
            rec.dVolume = pTicks[i].dVolume;
            rec.lSeq = pTicks[i].lSeq;
            // A tick has one price, so it fills all four and the rest of the class can treat it as
            // a bar.
            rec.lOpen = rec.lHigh = rec.lLow = rec.lClose = pTicks[i].lPrice;
            pPage->push_back(rec);
        }
        ::operator delete(pTicks);
    } else {
        MUHistData* pBars = NULL;
        const int n = m_pKey->GetNewHistData(m_nFreq, nDate, nTime, PAGE_RECORDS, 0, &pBars, bBackward, TRUE);
        if (n > 0 && pBars != NULL)
            pPage->assign(pBars, pBars + n);
        ::operator delete(pBars);
    }
    return !pPage->empty();
}

// Reads pages backward until nExtra columns to the right of the window, the window itself and one
// more are there. The oldest column starts where the loaded records start, so reading further back
// can change it.
BOOL COXChartData::LoadOlder(int nExtra, int nVisible)
{
    if (!CFrequencyUtility::IsValid(m_nFreq))
        return FALSE;
    m_bAtOldest = FALSE;
    const BOOL bTick = IsTickFreq();
    std::vector<MUHistData> page;
    do {
        const BOOL bFirst = m_history.empty();
        // A read that brings nothing leaves m_bAtOldest FALSE, so a later scroll tries again.
        if (!ReadPage(bFirst ? NULL : &m_history.front(), TRUE, &page))
            break;
        // Measured before repeated records are dropped, else the overlap would make a full page
        // look like the last one.
        const BOOL bFull = static_cast<int>(page.size()) >= PAGE_RECORDS;
        // The page ends with the anchor, and ticks of its second may repeat too.
        if (!bFirst) {
            // Records run from old to new, so everything from the first one that is not older than
            // the held history can go.
            const auto oldest = PositionOf(m_history.front(), bTick);
            page.erase(std::find_if(page.begin(), page.end(),
                           [&](const MUHistData& rec) { return PositionOf(rec, bTick) >= oldest; }),
                page.end());
        }
        if (page.empty()) {
            m_bAtOldest = TRUE;
            break;
        }
        m_history.insert(m_history.begin(), page.begin(), page.end());
        // Records put in front shift every index and may move column borders, so all columns are
        // built anew. This drops the live columns, which Load and ScrollBack apply again
        // afterwards.
        RebuildColumns();
        if (!bFull) {
            m_bAtOldest = TRUE;
            break;
        }
    } while (GetColumnCount() < nExtra + nVisible + 1);
    const int c = GetColumnCount();
    if (c < nExtra + nVisible) {
        m_nFirstVisible = 0;
        m_nVisibleCount = std::min(nVisible, c);
    } else {
        // The window is placed from the right: 30 columns with nExtra 5 and nVisible 20 start at
        // 5.
        m_nFirstVisible = c - nExtra - nVisible;
        m_nVisibleCount = nVisible;
    }
    return TRUE;
}

BOOL COXChartData::LoadNewer(int nFirst, int nVisible)
{
    const BOOL bTick = IsTickFreq();
    std::vector<MUHistData> page;
    while (GetColumnCount() < nFirst + nVisible + 1) {
        // Nothing to read, or no history to start from, counts as the live end, so ScrollForward
        // applies live data next.
        if (m_history.empty() || !ReadPage(&m_history.back(), FALSE, &page)) {
            m_bAtLiveEnd = TRUE;
            break;
        }
        const BOOL bFull = static_cast<int>(page.size()) >= PAGE_RECORDS;
        const auto newest = PositionOf(m_history.back(), bTick);
        // The mirror of LoadOlder: records up to and including the newest held one are dropped
        // from the front of the page.
        page.erase(page.begin(), std::find_if(page.begin(), page.end(),
                                     [&](const MUHistData& rec) { return PositionOf(rec, bTick) > newest; }));
        if (page.empty()) {
            m_bAtLiveEnd = TRUE;
            break;
        }
        m_history.insert(m_history.end(), page.begin(), page.end());
        RebuildColumns();
        if (!bFull) {
            m_bAtLiveEnd = TRUE;
            break;
        }
    }
    const int c = GetColumnCount();
    if (c < nFirst + nVisible) {
        // Too few columns push the window left to stay full: 25 columns with nFirst 10 and
        // nVisible 20 start at 5.
        m_nFirstVisible = nVisible >= c ? 0 : c - nVisible;
        m_nVisibleCount = std::min(nVisible, c);
    } else {
        m_nFirstVisible = nFirst;
        m_nVisibleCount = nVisible;
    }
    return TRUE;
}

// Ticks need a time and a price, bars a high and a low. Just minute bars must also have a time, so
// a bar of another frequency may carry 0.
BOOL COXChartData::Accepts(const MUHistData& rec) const
{
    if (IsTickFreq())
        return rec.lTime != 0 && rec.lClose != 0;
    if (rec.lHigh == 0 || rec.lLow == 0)
        return FALSE;
    return !CFrequencyUtility::IsMin(m_nFreq) || rec.lTime != 0;
}

void COXChartData::FeedRecord(COXColumnBuilder& builder, const MUHistData& rec, int nIndex) const
{
    // A rejected record stays in m_history and keeps its index, so nIndex still points at the
    // right record when a trim cuts by it.
    if (!Accepts(rec))
        return;
    if (IsTickFreq())
        builder.FeedTick(rec.lDate, rec.lTime, COXColumnBuilder::Normalize(rec.lClose, m_nDecimals), rec.dVolume,
            nIndex);
    else
        builder.FeedBar(rec.lDate, rec.lTime, COXColumnBuilder::Normalize(rec.lHigh, m_nDecimals),
            COXColumnBuilder::Normalize(rec.lLow, m_nDecimals), COXColumnBuilder::Normalize(rec.lClose, m_nDecimals),
            rec.dVolume, nIndex);
}

// Feeds the history alone. Live records wait in m_live until they are applied again.
void COXChartData::RebuildColumns()
{
    m_columns.clear();
    m_nFirstLiveColumn = -1;
    COXColumnBuilder builder(m_columns, m_nBoxSize, m_nReversal);
    for (size_t i = 0; i < m_history.size(); ++i)
        FeedRecord(builder, m_history[i], static_cast<int>(i));
    m_nMaxTop = builder.GetMaxTop();
    m_nMinBottom = builder.GetMinBottom();
    m_dMaxVolume = builder.GetMaxVolume();
}

// Keeps the columns before nColumn and feeds the rest again, live records last. If column 12
// starts at record 340, columns 0 to 11 stay and feeding resumes at 340. Column 0, an index out of
// range or a column without a history record rebuilds everything.
void COXChartData::RebuildFrom(int nColumn)
{
    size_t nFirstRecord = 0;
    if (nColumn > 0 && nColumn < GetColumnCount() && m_columns[nColumn].nFirstRecord >= 0) {
        nFirstRecord = static_cast<size_t>(m_columns[nColumn].nFirstRecord);
        m_columns.resize(static_cast<size_t>(nColumn));
    } else {
        m_columns.clear();
    }
    COXColumnBuilder builder(m_columns, m_nBoxSize, m_nReversal);
    builder.ContinueFromLast();
    // The kept columns are not fed again, so their greatest volume has to be carried in.
    builder.SetMaxVolume(m_dMaxVolume);
    for (size_t i = nFirstRecord; i < m_history.size(); ++i)
        FeedRecord(builder, m_history[i], static_cast<int>(i));
    // Taken before the live records are fed: they may extend the last history column, which
    // therefore counts as the first live one.
    m_nFirstLiveColumn = GetColumnCount() - 1;
    // Live records have no place in m_history, which index -1 marks; the trims check for it.
    for (const MUHistData& rec : m_live)
        FeedRecord(builder, rec, -1);
    // Without history columns the line above gave -1, and the first column the live records made
    // is number 0.
    if (m_nFirstLiveColumn < 0 && !m_columns.empty())
        m_nFirstLiveColumn = 0;
    m_nMaxTop = builder.GetMaxTop();
    m_nMinBottom = builder.GetMinBottom();
    m_dMaxVolume = builder.GetMaxVolume();
}

void COXChartData::PlaceWindowAtEnd(int nVisible)
{
    // With 12 columns and nVisible 20 the window starts at 0 and holds 12.
    const int c = GetColumnCount();
    m_nFirstVisible = std::max(c - nVisible, 0);
    m_nVisibleCount = std::min(nVisible, c);
}

void COXChartData::TrimNewer()
{
    const int nKeep = m_nFirstVisible + m_nVisibleCount;
    if (nKeep >= GetColumnCount())
        return;
    // The first dropped column tells where the history ends. A negative index means live records
    // alone made that column, so the history stays whole.
    const int nCut = m_columns[nKeep].nFirstRecord;
    if (nCut >= 0 && nCut < GetHistoryCount())
        m_history.resize(static_cast<size_t>(nCut));
    m_columns.resize(static_cast<size_t>(nKeep));
    // The newest columns are no longer held, so ScrollForward has to read pages again to reach
    // them.
    m_bAtLiveEnd = FALSE;
    ReleaseLive();
    COXColumnBuilder::FindExtremes(m_columns, &m_nMaxTop, &m_nMinBottom);
}

void COXChartData::TrimOlder()
{
    if (m_nFirstVisible <= 0 || m_nFirstVisible >= GetColumnCount())
        return;
    const int nCut = m_columns[m_nFirstVisible].nFirstRecord;
    // A column made by live records has no history index to cut at, so nothing is trimmed.
    if (nCut < 0)
        return;
    m_history.erase(m_history.begin(), m_history.begin() + std::min(nCut, GetHistoryCount()));
    m_columns.erase(m_columns.begin(), m_columns.begin() + m_nFirstVisible);
    m_bAtOldest = FALSE;
    m_nFirstVisible = 0;
    // Erasing the front moved all records, so the columns are numbered again from 0: if the first
    // has nRecordCount 40, the next starts at 40. Live columns come last and end the loop.
    int nRecord = 0;
    for (COXColumn& column : m_columns) {
        if (column.nFirstRecord < 0)
            break;
        column.nFirstRecord = nRecord;
        nRecord += column.nRecordCount;
    }
    // Live data comes only with the newest columns, which a trim from the left keeps out of reach.
    m_nFirstLiveColumn = -1;
    COXColumnBuilder::FindExtremes(m_columns, &m_nMaxTop, &m_nMinBottom);
}

BOOL COXChartData::ScrollBack(CKChartModeData* pData, CStockKey* pKey, int nCols, int nVisible)
{
    if (nCols < 0 || !TakeSettings(pData, pKey))
        return FALSE;
    // Counted from the right edge, which stays the reference even if nVisible changes: first 50,
    // 20 visible and 3 columns back give 47.
    const int nFirst = m_nFirstVisible + m_nVisibleCount - nCols - nVisible;
    const int c = GetColumnCount();
    if (m_bAtOldest) {
        m_nFirstVisible = std::max(nFirst, 0);
        m_nVisibleCount = std::min(nVisible, c);
    } else if (c > nVisible && nFirst > 0) {
        m_nFirstVisible = nFirst;
        m_nVisibleCount = nVisible;
    } else {
        // The columns that will lie right of the new window. With 100 columns, first 10, 20
        // visible and 15 back it is 85, a count that stays right however many columns are added in
        // front.
        const int nExtra = c + nCols - m_nFirstVisible - m_nVisibleCount;
        LoadOlder(nExtra, nVisible);
        // Trimmed only once the window is full, and to the right of it, where the user is
        // scrolling away from.
        if (m_nVisibleCount == nVisible && GetColumnCount() > MAX_KEPT_COLUMNS)
            TrimNewer();
    }
    m_nVisibleCount = std::min(m_nVisibleCount, std::max(GetColumnCount() - m_nFirstVisible, 0));
    // TrimNewer may just have cleared the flag, so this is tested after loading; live records may
    // join only while the newest history is held.
    if (m_bAtLiveEnd)
        ApplyLive(pData, pKey, nVisible);
    else
        ReleaseLive();
    m_bValid = !m_columns.empty();
    return m_bValid;
}

BOOL COXChartData::ScrollForward(CKChartModeData* pData, CStockKey* pKey, int nCols, int nVisible)
{
    if (nCols < 0 || !TakeSettings(pData, pKey))
        return FALSE;
    // One past the new last column. It stops at the newest column when the end is held: 130 of 120
    // columns with 20 visible starts at 100.
    const int nEnd = m_nFirstVisible + m_nVisibleCount + nCols;
    const int c = GetColumnCount();
    if (m_bAtLiveEnd) {
        m_nFirstVisible = std::max(std::min(nEnd, c) - nVisible, 0);
        m_nVisibleCount = std::min(nVisible, c);
    } else if (nEnd <= c) {
        m_nFirstVisible = std::max(nEnd - nVisible, 0);
        m_nVisibleCount = std::min(nVisible, c);
    } else {
        LoadNewer(m_nFirstVisible + nCols, nVisible);
        if (m_nVisibleCount == nVisible && GetColumnCount() > MAX_KEPT_COLUMNS)
            TrimOlder();
        // Comes after TrimOlder, which resets m_nFirstLiveColumn; applying live data first would
        // lose that position.
        if (m_bAtLiveEnd)
            ApplyLive(pData, pKey, nVisible);
    }
    m_nVisibleCount = std::min(m_nVisibleCount, std::max(GetColumnCount() - m_nFirstVisible, 0));
    m_bValid = !m_columns.empty();
    return m_bValid;
}

const COXColumn* COXChartData::GetVisibleColumn(int i) const
{
    const int nIndex = m_nFirstVisible + i;
    if (i < 0 || i >= m_nVisibleCount || nIndex >= GetColumnCount())
        return NULL;
    // Points into m_columns, so it holds just until the next load, scroll or rebuild.
    return &m_columns[static_cast<size_t>(nIndex)];
}

BOOL COXChartData::GetOlderInfo(int* pBefore) const
{
    // The number of columns left of the window is known only once the oldest record is held; until
    // then it is -1.
    if (pBefore != NULL)
        *pBefore = m_bAtOldest ? m_nFirstVisible : -1;
    return m_bAtOldest;
}

BOOL COXChartData::GetNewerInfo(int* pAfter) const
{
    // With 120 columns, first 90 and 20 visible, 10 are left to the right; -1 while newer records
    // may still follow.
    if (pAfter != NULL)
        *pAfter = m_bAtLiveEnd ? GetColumnCount() - m_nFirstVisible - m_nVisibleCount : -1;
    return m_bAtLiveEnd;
}

BOOL COXChartData::GetPseudoColumn(COXColumn* pOut, CStockKey* pKey) const
{
    const MUHistData* pRec = !m_history.empty() ? &m_history.front() : NULL;
    // A live record stands in when there is no history, but just for a caller that passes a key;
    // the key is not used otherwise.
    if (pRec == NULL && pKey != NULL && !m_live.empty())
        pRec = &m_live.front();
    if (pRec == NULL || pOut == NULL)
        return FALSE;
    *pOut = COXColumn();
    // An unknown frequency still gives TRUE, with a column left at its initial values.
    if (!CFrequencyUtility::IsValid(m_nFreq))
        return TRUE;
    const int nOpen = COXColumnBuilder::Normalize(pRec->lOpen, m_nDecimals);
    const int nHigh = COXColumnBuilder::Normalize(pRec->lHigh, m_nDecimals);
    const int nLow = COXColumnBuilder::Normalize(pRec->lLow, m_nDecimals);
    const int nClose = COXColumnBuilder::Normalize(pRec->lClose, m_nDecimals);
    pOut->nDate = pRec->lDate;
    pOut->nTime = pRec->lTime;
    pOut->nLowBox = COXColumnBuilder::Floor(nLow, m_nBoxSize);
    pOut->nHighBox = COXColumnBuilder::Floor(nHigh, m_nBoxSize);
    pOut->nOpen = nOpen;
    pOut->nHigh = nHigh;
    pOut->nLow = nLow;
    pOut->nLast = nClose;
    pOut->nRising = 1;
    return TRUE;
}
