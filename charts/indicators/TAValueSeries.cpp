#include "charts/indicators/TAValueSeries.h"

#include "charts/indicators/TABarSeries.h"

#include <algorithm>
#include <memory>

namespace {

// Slots [nSlot, nSlot + nCount) of a block of bars and the same of their
// records; the bars from nSlot + nFirst on are the ones to prepare for.
struct SlotRun {
    const CTABarColumns& bar;
    CTAValueColumns& record;
    size_t nSlot;
    size_t nCount;
    int nFirst;

    bool IsBar(size_t j) const { return static_cast<int>(j) >= nFirst && bar.m_pUsed[nSlot + j]; }
};

// Slots that hold records: a record without its bar is kept as it is.
void PrepareKept(const SlotRun& run)
{
    const CTAFirstLines lines = run.record.FirstLines();
    const LONG* pBarDate = run.bar.Column(CTABarColumns::DATE);
    const LONG* pBarTime = run.bar.Times();
    for (size_t j = 0; j < run.nCount; ++j) {
        const size_t nSlot = run.nSlot + j;
        const bool bBar = run.IsBar(j);
        if (run.record.m_pUsed[nSlot]) {
            if (!bBar)
                continue;
        } else {
            // A slot left empty by Add(NULL) gets its record here.
            run.record.m_pUsed[nSlot] = 1;
            lines.pCount[nSlot] = 0;
        }
        run.record.m_pDate[nSlot] = bBar ? pBarDate[nSlot] : 0;
        run.record.SetTime(nSlot, bBar && pBarTime != NULL ? pBarTime[nSlot] : 0);
        if (lines.pCount[nSlot] < CTAValueColumns::FIRST_LINES)
            lines.pCount[nSlot] = CTAValueColumns::FIRST_LINES;
        // A line not made reads empty already.
        for (double* pLine : {lines.pLine0, lines.pLine1, lines.pLine2, lines.pLine3})
            if (pLine != NULL)
                pLine[nSlot] = TA_EMPTY_VALUE;
    }
}

// New slots, filled column by column: what a whole calculation prepares.
void PrepareNew(const SlotRun& run)
{
    const size_t s = run.nSlot;
    const size_t n = run.nCount;
    std::fill_n(run.record.m_pUsed + s, n, 1);
    std::fill_n(run.record.m_pCount + s, n, CTAValueColumns::FIRST_LINES);
    // A line not made yet reads empty already.
    for (UINT k = 0; k < CTAValueColumns::FIRST_LINES; ++k)
        if (double* pLine = run.record.Line(k))
            std::fill_n(pLine + s, n, TA_EMPTY_VALUE);
    const LONG* pBarDate = run.bar.Column(CTABarColumns::DATE);
    const LONG* pBarTime = run.bar.Times();
    // Slots before the first bar prepared for get undated records; the others
    // copy their bars' dates and times, which an empty bar slot holds as 0.
    const size_t nBarFrom = static_cast<size_t>(std::clamp(run.nFirst, 0, static_cast<int>(n)));
    int* pDate = run.record.m_pDate;
    std::fill_n(pDate + s, nBarFrom, 0);
    std::copy(pBarDate + s + nBarFrom, pBarDate + s + n, pDate + s + nBarFrom);
    // Bars without times give records without them.
    if (pBarTime == NULL && run.record.Times() == NULL)
        return;
    int* pTime = run.record.TimesToWrite();
    if (pBarTime == NULL) {
        std::fill_n(pTime + s, n, 0);
        return;
    }
    std::fill_n(pTime + s, nBarFrom, 0);
    std::copy(pBarTime + s + nBarFrom, pBarTime + s + n, pTime + s + nBarFrom);
}

} // namespace

CTAValueSeries::CTAValueSeries() : m_nSize(0) {}

CTAValueSeries::~CTAValueSeries() = default;

void CTAValueSeries::SetSize(int nSize)
{
    // Slots past the end are always empty, so slots grown again start empty.
    for (int i = nSize; i < m_nSize; ++i) {
        size_t nSlot;
        m_blocks.Locate(static_cast<size_t>(i), nSlot).m_pUsed[nSlot] = 0;
    }
    m_blocks.Reserve(static_cast<size_t>(nSize));
    m_nSize = nSize;
}

int CTAValueSeries::Add(CTAValueRecord* pRecord)
{
    std::unique_ptr<CTAValueRecord> taken(pRecord);
    const int nIndex = GetSize();
    SetSize(nIndex + 1);
    if (taken != NULL) {
        size_t nSlot;
        CTAValueColumns& columns = m_blocks.Locate(static_cast<size_t>(nIndex), nSlot);
        CTAValueRecord(&columns, nSlot).CopyFrom(*taken);
        columns.m_pUsed[nSlot] = 1;
    }
    return nIndex;
}

void CTAValueSeries::RemoveAll()
{
    SetSize(0);
}

void CTAValueSeries::ShiftLeft(int nBy)
{
    if (nBy <= 0)
        return;
    const int nKept = std::max(m_nSize - nBy, 0);
    m_blocks.MoveDown(0, static_cast<size_t>(m_nSize - nKept), static_cast<size_t>(nKept),
        [](CTAValueColumns& to, size_t nTo, CTAValueColumns& from, size_t nFrom, size_t n) {
            to.MoveFrom(nTo, from, nFrom, n);
        });
    for (int i = nKept; i < m_nSize; ++i) {
        size_t nSlot;
        m_blocks.Locate(static_cast<size_t>(i), nSlot).m_pUsed[nSlot] = 0;
    }
}

void CTAValueSeries::SetDateTime(int nIndex, int nDate, int nTime)
{
    const CTAValueRecordRef pRecord = ElementAt(nIndex);
    pRecord->SetDate(nDate);
    pRecord->SetTime(nTime);
}

void CTAValueSeries::SetValues(int nIndex, const CArray<double, double>& arValues)
{
    const CTAValueRecordRef pRecord = ElementAt(nIndex);
    for (INT_PTR k = 0; k < arValues.GetSize(); ++k)
        pRecord->SetValue(arValues[k], static_cast<UINT>(k));
}

BOOL CTAValueSeries::Prepare(CTABarSeries* pBars, int nFirst, int nEnd)
{
    if (pBars == NULL)
        return FALSE;
    int nBars = pBars->GetSize();
    if (nBars == 0 || nBars < nEnd || nFirst < 0 || nEnd < 0 || nEnd < nFirst)
        return FALSE;
    const int nKept = GetSize();
    // Record n sits in the slot bar n has: one look-up serves both.
    for (int i = nFirst; i < std::min(nEnd, nKept);) {
        size_t nSlot;
        const CTABarColumns& bar = pBars->ColumnsAt(i, nSlot);
        const CTAValueColumns& record = m_blocks.Locate(static_cast<size_t>(i), nSlot);
        for (const int nTo = std::min<size_t>(std::min(nEnd, nKept), i + (bar.m_nCapacity - nSlot)); i < nTo;
             ++i, ++nSlot) {
            if (bar.m_pUsed[nSlot] && record.m_pUsed[nSlot] &&
                record.m_pDate[nSlot] != bar.Column(CTABarColumns::DATE)[nSlot])
                return FALSE;
        }
    }
    // Record n must stay bar n's: a bar without a slot still gets an undated
    // record, which every reader skips, and so do new slots before nFirst.
    if (nEnd > nKept)
        SetSize(nEnd);
    for (int i = std::min(nFirst, nKept); i < nEnd;) {
        size_t nSlot;
        const CTABarColumns& bar = pBars->ColumnsAt(i, nSlot);
        CTAValueColumns& record = m_blocks.Locate(static_cast<size_t>(i), nSlot);
        int nTo = static_cast<int>(std::min<size_t>(nEnd, i + (bar.m_nCapacity - nSlot)));
        if (i < nKept)
            nTo = std::min(nTo, nKept);
        const SlotRun run = {bar, record, nSlot, static_cast<size_t>(nTo - i), nFirst - i};
        if (i < nKept)
            PrepareKept(run);
        else
            PrepareNew(run);
        i = nTo;
    }
    return TRUE;
}
