/*
 * Fills the tick entries of the line kinds, driven by a table instead of one method per kind.
 * LoadLineKind finds the kind's row, and Run picks the tick list and the reader from it, with
 * other choices for symbol type 2. The reader sizes the entries to the source, fills them and
 * moves the processed count; RunStep then derives the final values from what the reader left.
 * CLineRead works on the calculator's own entries and count through references, so nothing is
 * copied back, and a failed reader ends the load before the step.
 */
#include "panes/tick/TickStatSeries.h"

#include "base/QuoteFieldUtil.h"
#include "outside/muStock/StockKey.h"
#include "outside/muStock/StockKeyTickStats.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <new>

namespace {

const double kNoValue = CTickStatSeries::kNoValue;

// The reader also settles where values land. SingleField, RelatedKey, ScaledDouble and InnerValue
// fill element 2 for a single series, TwoField fills elements 0 and 1, and CountPair fills the
// counts and raw inputs, which a step must then convert.
enum class Reader {
    CountPair,
    TwoField,
    StrictTwoField,
    KindField,
    SingleField,
    FundFlow,
    Net,
    GuardedPlain,
    GuardedAverage,
    FixedBuffer,
    RelatedKey,
    Aligned,
    PairedShare,
    ScaledDouble,
    InnerValue,
};

// The arithmetic on one entry after reading. Except for AverageRatio, which fetches the time
// again, a step needs nothing but the entry itself. Steps that change their inputs in place, such
// as Hundredths, must run once per reading.
enum class Step {
    None,
    Copy,
    RawRatio,
    Averages,
    AverageRatio,
    Ratio,
    RatioBoth,
    ScaledRatio,
    ScaledRatioBoth,
    RatioNonzero,
    Hundredths,
    Share,
    DifferenceIfSecond,
    DifferenceIfFirst,
    DifferenceNonNegative,
    DifferenceValued,
};

// A line kind: its source list (another on symbol type 2, 0 for the same),
// its reader (another on type 2), the reader's own fields and its value step.
struct LineKind {
    int nKind;
    int nList;
    int nList2;
    Reader reader;
    Reader reader2;
    int f1;
    int f2;
    Step step;
};

// Kind 9, for example, reads fields 55 and 54 of list 4, or of list 46 on symbol type 2. Rows with
// KindField, a guarded reader, FixedBuffer, Net or Aligned leave their own fields 0 and take them
// from kKindFields. The guarded readers, FixedBuffer and Net read list 33 whatever the row says.
// For ScaledDouble the second field is a sign: kinds 37 and 63 show the same value, mirrored.
const LineKind kLineKinds[] = {
    {1, 55, 0, Reader::CountPair, Reader::CountPair, 0, 0, Step::Copy},
    {2, 55, 0, Reader::CountPair, Reader::CountPair, 0, 0, Step::RawRatio},
    {3, 55, 0, Reader::CountPair, Reader::CountPair, 0, 0, Step::Averages},
    {47, 55, 0, Reader::CountPair, Reader::CountPair, 0, 0, Step::Averages},
    {4, 55, 0, Reader::CountPair, Reader::CountPair, 0, 0, Step::AverageRatio},
    {48, 55, 0, Reader::CountPair, Reader::CountPair, 0, 0, Step::AverageRatio},
    {5, 8, 0, Reader::TwoField, Reader::TwoField, 72, 74, Step::None},
    {49, 8, 0, Reader::TwoField, Reader::TwoField, 72, 74, Step::None},
    {701, 8, 0, Reader::TwoField, Reader::TwoField, 72, 74, Step::None},
    {6, 8, 0, Reader::TwoField, Reader::TwoField, 72, 74, Step::Ratio},
    {50, 8, 0, Reader::TwoField, Reader::TwoField, 72, 74, Step::Ratio},
    {702, 8, 0, Reader::TwoField, Reader::TwoField, 72, 74, Step::Ratio},
    {7, 55, 0, Reader::StrictTwoField, Reader::StrictTwoField, 61, 62, Step::None},
    {8, 55, 0, Reader::StrictTwoField, Reader::StrictTwoField, 61, 62, Step::Ratio},
    {9, 4, 46, Reader::TwoField, Reader::TwoField, 55, 54, Step::None},
    {10, 4, 46, Reader::TwoField, Reader::TwoField, 55, 54, Step::Ratio},
    {11, 5, 44, Reader::TwoField, Reader::TwoField, 15, 14, Step::None},
    {12, 5, 44, Reader::TwoField, Reader::TwoField, 15, 14, Step::Ratio},
    {13, 2, 0, Reader::KindField, Reader::GuardedPlain, 0, 0, Step::None},
    {14, 2, 0, Reader::KindField, Reader::GuardedPlain, 0, 0, Step::Ratio},
    {15, 2, 0, Reader::KindField, Reader::GuardedPlain, 0, 0, Step::DifferenceIfSecond},
    {16, 2, 0, Reader::KindField, Reader::KindField, 0, 0, Step::DifferenceIfSecond},
    {17, 2, 0, Reader::KindField, Reader::GuardedAverage, 0, 0, Step::Hundredths},
    {18, 2, 0, Reader::KindField, Reader::GuardedAverage, 0, 0, Step::ScaledRatio},
    {19, 8, 0, Reader::TwoField, Reader::TwoField, 73, 75, Step::None},
    {703, 8, 0, Reader::TwoField, Reader::TwoField, 73, 75, Step::None},
    {20, 8, 0, Reader::TwoField, Reader::TwoField, 73, 75, Step::Ratio},
    {704, 8, 0, Reader::TwoField, Reader::TwoField, 73, 75, Step::Ratio},
    {21, 8, 0, Reader::PairedShare, Reader::PairedShare, 72, 40, Step::None},
    {22, 8, 0, Reader::PairedShare, Reader::PairedShare, 74, 42, Step::None},
    {23, 19, 0, Reader::TwoField, Reader::TwoField, 72, 74, Step::None},
    {705, 19, 0, Reader::TwoField, Reader::TwoField, 72, 74, Step::None},
    {24, 19, 0, Reader::TwoField, Reader::TwoField, 72, 74, Step::Ratio},
    {706, 19, 0, Reader::TwoField, Reader::TwoField, 72, 74, Step::Ratio},
    {25, 19, 0, Reader::TwoField, Reader::TwoField, 73, 75, Step::None},
    {707, 19, 0, Reader::TwoField, Reader::TwoField, 73, 75, Step::None},
    {26, 19, 0, Reader::TwoField, Reader::TwoField, 73, 75, Step::Ratio},
    {708, 19, 0, Reader::TwoField, Reader::TwoField, 73, 75, Step::Ratio},
    {27, 20, 0, Reader::TwoField, Reader::TwoField, 72, 74, Step::None},
    {709, 20, 0, Reader::TwoField, Reader::TwoField, 72, 74, Step::None},
    {28, 20, 0, Reader::TwoField, Reader::TwoField, 72, 74, Step::Ratio},
    {710, 20, 0, Reader::TwoField, Reader::TwoField, 72, 74, Step::Ratio},
    {29, 20, 0, Reader::TwoField, Reader::TwoField, 73, 75, Step::None},
    {711, 20, 0, Reader::TwoField, Reader::TwoField, 73, 75, Step::None},
    {30, 20, 0, Reader::TwoField, Reader::TwoField, 73, 75, Step::Ratio},
    {712, 20, 0, Reader::TwoField, Reader::TwoField, 73, 75, Step::Ratio},
    {31, 6, 45, Reader::KindField, Reader::KindField, 0, 0, Step::None},
    {32, 6, 45, Reader::KindField, Reader::KindField, 0, 0, Step::Ratio},
    {33, 6, 45, Reader::KindField, Reader::KindField, 0, 0, Step::None},
    {34, 7, 47, Reader::TwoField, Reader::TwoField, 61, 62, Step::None},
    {35, 7, 47, Reader::TwoField, Reader::TwoField, 61, 62, Step::Ratio},
    {36, 51, 0, Reader::FundFlow, Reader::FundFlow, 0, 0, Step::Share},
    {37, 55, 0, Reader::ScaledDouble, Reader::ScaledDouble, 644, 1, Step::None},
    {38, 2, 0, Reader::KindField, Reader::KindField, 0, 0, Step::None},
    {39, 2, 0, Reader::KindField, Reader::KindField, 0, 0, Step::RatioBoth},
    {40, 2, 0, Reader::KindField, Reader::KindField, 0, 0, Step::DifferenceIfFirst},
    {41, 2, 0, Reader::KindField, Reader::KindField, 0, 0, Step::None},
    {42, 2, 0, Reader::KindField, Reader::KindField, 0, 0, Step::Hundredths},
    {43, 2, 0, Reader::KindField, Reader::KindField, 0, 0, Step::ScaledRatioBoth},
    {44, 50, 0, Reader::InnerValue, Reader::InnerValue, 0, 0, Step::None},
    {45, 2, 0, Reader::KindField, Reader::GuardedPlain, 0, 0, Step::None},
    {46, 2, 0, Reader::KindField, Reader::KindField, 0, 0, Step::RatioNonzero},
    {51, 21, 0, Reader::SingleField, Reader::SingleField, 137, 0, Step::None},
    {52, 21, 0, Reader::SingleField, Reader::SingleField, 138, 0, Step::None},
    {53, 21, 0, Reader::SingleField, Reader::SingleField, 139, 0, Step::None},
    {54, 21, 0, Reader::SingleField, Reader::SingleField, 140, 0, Step::None},
    {55, 22, 0, Reader::SingleField, Reader::SingleField, 141, 0, Step::None},
    {56, 21, 0, Reader::SingleField, Reader::SingleField, 142, 0, Step::None},
    {57, 21, 0, Reader::SingleField, Reader::SingleField, 143, 0, Step::None},
    {58, 21, 0, Reader::SingleField, Reader::SingleField, 144, 0, Step::None},
    {59, 22, 0, Reader::SingleField, Reader::SingleField, 145, 0, Step::None},
    {60, 21, 0, Reader::SingleField, Reader::SingleField, 147, 0, Step::None},
    {501, 21, 0, Reader::SingleField, Reader::SingleField, 147, 0, Step::None},
    {61, 21, 0, Reader::SingleField, Reader::SingleField, 148, 0, Step::None},
    {502, 21, 0, Reader::SingleField, Reader::SingleField, 148, 0, Step::None},
    {62, 21, 0, Reader::SingleField, Reader::SingleField, 151, 0, Step::None},
    {63, 55, 0, Reader::ScaledDouble, Reader::ScaledDouble, 644, -1, Step::None},
    {64, 38, 0, Reader::RelatedKey, Reader::RelatedKey, 357, 0, Step::None},
    {65, 2, 0, Reader::FixedBuffer, Reader::Net, 0, 0, Step::DifferenceNonNegative},
    {66, 2, 0, Reader::FixedBuffer, Reader::Net, 0, 0, Step::DifferenceNonNegative},
    {67, 55, 0, Reader::Aligned, Reader::Aligned, 0, 0, Step::None},
    {68, 55, 0, Reader::Aligned, Reader::Aligned, 0, 0, Step::None},
    {69, 8, 0, Reader::TwoField, Reader::TwoField, 72, 74, Step::DifferenceValued},
    {70, 19, 0, Reader::TwoField, Reader::TwoField, 72, 74, Step::DifferenceValued},
    {71, 20, 0, Reader::TwoField, Reader::TwoField, 72, 74, Step::DifferenceValued},
    {72, 55, 0, Reader::Aligned, Reader::Aligned, 0, 0, Step::None},
    {73, 55, 0, Reader::KindField, Reader::KindField, 0, 0, Step::DifferenceNonNegative},
};

// The kind field table: up to three fields of a kind's ticks (0 for none).
struct KindFields {
    int nKinds[4];
    int fields[3];
};

// The order decides the element a field lands in. Kinds 67 and 68 swap 40 and 42, and as
// ReadAligned copies element 1 into element 2, their single value comes from 40 in the one and
// from 42 in the other. Their 517 is read from list 51.
const KindFields kKindFields[] = {
    {{13, 14, 15, 38}, {40, 42, 97}},
    {{39, 40, 0, 0}, {40, 42, 97}},
    {{16, 41, 45, 46}, {41, 43, 98}},
    {{17, 18, 42, 43}, {117, 118, 119}},
    {{31, 32, 0, 0}, {56, 57, 0}},
    {{33, 0, 0, 0}, {59, 60, 0}},
    {{65, 0, 0, 0}, {40, 97, 0}},
    {{66, 0, 0, 0}, {42, 97, 0}},
    {{67, 0, 0, 0}, {42, 40, 517}},
    {{68, 72, 0, 0}, {40, 42, 517}},
    {{73, 0, 0, 0}, {122, 123, 0}},
};

const int* FieldsOf(int nKind)
{
    static const int kNone[3] = {0, 0, 0};
    for (const KindFields& row : kKindFields)
        if (std::find(std::begin(row.nKinds), std::end(row.nKinds), nKind) != std::end(row.nKinds))
            return row.fields;
    return kNone;
}

const LineKind* FindLineKind(int nKind)
{
    for (const LineKind& row : kLineKinds)
        if (row.nKind == nKind)
            return &row;
    return NULL;
}

double AsValue(int n)
{
    return n == MU_NOVALUE ? kNoValue : static_cast<double>(n);
}

BOOL IsValid(int n)
{
    return IsNonNegativeValue(AsValue(n));
}

BOOL HasTime(int t)
{
    return t != MU_NOVALUE && t > 0;
}

// The first value's share of both in percent: 30 and 20 give 60. The sum is not checked here, so
// callers test their inputs first.
double Ratio(double a, double b)
{
    return a / (a + b) * 100;
}

// F(33) - F(36) - F(37), wrapping as 32-bit integers do.
int NetField(CStockKey* pKey, int i, int nField)
{
    // Unsigned subtraction is defined when it wraps, signed overflow is not. Lists 33, 36 and 37
    // are read at the same index, so their ticks must line up: 500, 120 and 30 give 350.
    const uint32_t d = static_cast<uint32_t>(pKey->GetTickField(33, i, nField))
        - static_cast<uint32_t>(pKey->GetTickField(36, i, nField))
        - static_cast<uint32_t>(pKey->GetTickField(37, i, nField));
    return static_cast<int>(d);
}

BOOL HasNetInputs(CStockKey* pKey, int i, int nField)
{
    return pKey->GetTickField(33, i, nField) != MU_NOVALUE && pKey->GetTickField(36, i, nField) != MU_NOVALUE
        && pKey->GetTickField(37, i, nField) != MU_NOVALUE;
}

// A hundredth of a value; no value stays no value.
void ToHundredths(double& d)
{
    if (d != kNoValue)
        d /= 100;
}

// The ratio of the first two values when bWhen, then those two in hundredths.
void ScaledRatio(double* v, BOOL bWhen)
{
    if (!bWhen) {
        v[2] = kNoValue;
        return;
    }
    v[2] = Ratio(v[0], v[1]);
    ToHundredths(v[0]);
    ToHundredths(v[1]);
}

double Power10(int n)
{
    return std::pow(10.0, n);
}

// One load of a line kind: the entries, the count read so far, where it
// resumes and the outcome.
class CLineRead {
public:
    CLineRead(std::vector<TickStatData>& ticks, int& nProcessed, CStockKey* pKey)
        : m_ticks(ticks)
        , m_nProcessed(nProcessed)
        , m_pKey(pKey)
    {
    }

    BOOL Run(const LineKind& rule);

private:
    // The common frame: the resume index, or -1 after a failed resize.
    int Begin(int n)
    {
        // With no new ticks the last one is read again, as its values may have moved: 10 processed
        // of 10 resumes at 9, of 13 at 10. If the source shrank to 4, the result is clamped to 4
        // and the reader's loop has nothing to do.
        const int nFrom = n == m_nProcessed ? std::max(m_nProcessed - 1, 0) : m_nProcessed;
        if (!Resize(n))
            return -1;
        return std::min(nFrom, n);
    }
    // The frame's opening over n source ticks: the resume index, or -1 with
    // the entries emptied when there are none or the resize failed.
    int Open(int n)
    {
        // No source ticks count as a failure here. ReadPairedShare and ReadScaledDouble call Begin
        // themselves, so for them an empty list is a success with no entries.
        const int nFrom = n > 0 ? Begin(n) : -1;
        if (nFrom < 0)
            Fail();
        return nFrom;
    }
    BOOL Resize(int n)
    {
        try {
            // Added entries are zeroed, and time 0 marks them as empty until a reader fills them;
            // a smaller count drops the tail. Except in ReadInnerValue, entry i belongs to source
            // tick i.
            m_ticks.resize(static_cast<size_t>(n), TickStatData {});
        } catch (const std::bad_alloc&) {
            return FALSE;
        }
        return TRUE;
    }
    BOOL Fail()
    {
        m_ticks.clear();
        return FALSE;
    }
    BOOL Done(int n)
    {
        m_nProcessed = n;
        return TRUE;
    }
    TickStatData& At(int i) { return m_ticks[static_cast<size_t>(i)]; }

    BOOL ReadCountPair(int nList);
    BOOL ReadFields(int nList, Reader reader, const int* pFields);
    BOOL ReadGuarded(BOOL bAverage, const int* pFields);
    BOOL ReadFundFlow();
    BOOL ReadRelated(int nField);
    BOOL ReadAligned(int nList, const int* pFields);
    BOOL ReadPairedShare(int nFirstField, int nSecondField);
    BOOL ReadScaledDouble(int nList, int nField, int nSign);
    BOOL ReadInnerValue();
    void RunStep(Step step, int nFrom, int nList);

    std::vector<TickStatData>& m_ticks;
    int& m_nProcessed;
    CStockKey* m_pKey;
};

BOOL CLineRead::ReadCountPair(int nList)
{
    const int n = m_pKey->GetTickCurrentIndex(nList);
    if (n <= 0)
        return Fail();
    // Resumes by the entries held, not by the processed count, and reads the last held one again:
    // 10 entries and 12 ticks read 9, 10 and 11.
    const int nFrom = std::max(static_cast<int>(m_ticks.size()) - 1, 0);
    if (!Resize(n))
        return Fail();
    for (int i = std::min(nFrom, n); i < n; ++i) {
        const int t = m_pKey->GetTickField(nList, i, MU_FIELD_TIME);
        const int f14 = m_pKey->GetTickField(nList, i, 14);
        const int f15 = m_pKey->GetTickField(nList, i, 15);
        const int f722 = m_pKey->GetTickField(nList, i, 722);
        const int f723 = m_pKey->GetTickField(nList, i, 723);
        // A tick with one bad input is left out whole, so its entry stays empty, or as it was when
        // read again.
        if (!IsValidDaySeconds(t) || !IsValid(f14) || !IsValid(f15) || !IsValid(f722) || !IsValid(f723))
            continue;
        TickStatData& e = At(i);
        e.nTime = t;
        // In the averages field 723 is the divisor for 15 and 722 the one for 14, so a count and
        // its raw input must keep the same number.
        e.nCount1 = f723;
        e.nCount2 = f722;
        e.dRaw1 = f15;
        e.dRaw2 = f14;
    }
    return Done(n);
}

BOOL CLineRead::ReadFields(int nList, Reader reader, const int* pFields)
{
    const int n = m_pKey->GetTickCurrentIndex(nList);
    const int nFrom = Open(n);
    if (nFrom < 0)
        return FALSE;
    for (int i = nFrom; i < n; ++i) {
        const int t = m_pKey->GetTickField(nList, i, MU_FIELD_TIME);
        // The strict reader tests both fields before writing, so it leaves no entry half filled.
        // TwoField, KindField and SingleField need just a time and store the no-value mark for a
        // missing field.
        if (reader == Reader::StrictTwoField) {
            const int a = m_pKey->GetTickField(nList, i, pFields[0]);
            const int b = m_pKey->GetTickField(nList, i, pFields[1]);
            if (!IsValidDaySeconds(t) || !IsValid(a) || !IsValid(b))
                continue;
            At(i).nTime = t;
            At(i).dValue[0] = a;
            At(i).dValue[1] = b;
            continue;
        }
        if (!HasTime(t))
            continue;
        TickStatData& e = At(i);
        e.nTime = t;
        if (reader == Reader::SingleField) {
            e.dValue[2] = AsValue(m_pKey->GetTickField(nList, i, pFields[0]));
        } else if (reader == Reader::Net) {
            e.dValue[0] = NetField(m_pKey, i, pFields[0]);
            e.dValue[1] = NetField(m_pKey, i, pFields[1]);
        } else {
            // A field of 0 is skipped and its element left alone, as element 2 of kind 31 is; kind
            // 32 has the same fields, and its Ratio step fills that element.
            const int nCount = reader == Reader::KindField ? 3 : 2;
            for (int k = 0; k < nCount; ++k)
                if (pFields[k] != 0)
                    e.dValue[k] = AsValue(m_pKey->GetTickField(nList, i, pFields[k]));
        }
    }
    return Done(n);
}

BOOL CLineRead::ReadGuarded(BOOL bAverage, const int* pFields)
{
    static const int kPairs[3][2] = {{40, 41}, {42, 43}, {97, 98}};
    const int n = m_pKey->GetTickCurrentIndex(33);
    const int nFrom = Open(n);
    if (nFrom < 0)
        return FALSE;
    for (int i = nFrom; i < n; ++i) {
        const int t = m_pKey->GetTickField(33, i, MU_FIELD_TIME);
        if (!HasTime(t))
            continue;
        TickStatData& e = At(i);
        e.nTime = t;
        for (int k = 0; k < 3; ++k) {
            if (pFields[k] == 0)
                continue;
            if (!bAverage) {
                e.dValue[k] = HasNetInputs(m_pKey, i, pFields[k]) ? NetField(m_pKey, i, pFields[k]) : kNoValue;
                continue;
            }
            // For averages the kind's own field just tells that the column is wanted; what is read
            // is the pair, 40 and 41 for column 0. Six inputs have to be present, three lists for
            // each field, else there is no value.
            const int a = kPairs[k][0];
            const int b = kPairs[k][1];
            e.dValue[k] = HasNetInputs(m_pKey, i, a) && HasNetInputs(m_pKey, i, b)
                ? CStockKeyTickStats::CalcVolumeAverage(m_pKey, NetField(m_pKey, i, a), NetField(m_pKey, i, b))
                : kNoValue;
        }
    }
    return Done(n);
}

BOOL CLineRead::ReadFundFlow()
{
    const int n = m_pKey->GetTickCurrentIndex(51);
    const int nFrom = Open(n);
    if (nFrom < 0)
        return FALSE;
    for (int i = nFrom; i < n; ++i) {
        const int t = m_pKey->GetTickField(51, i, MU_FIELD_TIME);
        const int a = m_pKey->GetTickField(51, i, 517);
        const int b = CStockKeyTickStats::GetFundFlowTickField(m_pKey, i);
        if (!IsValidDaySeconds(t) || !IsValid(a) || !IsValid(b))
            continue;
        At(i).nTime = t;
        At(i).dValue[0] = a;
        At(i).dValue[1] = b;
    }
    return Done(n);
}

BOOL CLineRead::ReadRelated(int nField)
{
    CStockKey* pFrom = m_pKey->GetRelatedStockKey() != NULL ? m_pKey->GetRelatedStockKey() : m_pKey;
    // Follows the chain of related keys until one has ticks in list 38. The search starts at the
    // key itself only when it has no related key. A chain that ends without ticks leaves NULL, and
    // Open then fails on the count of 0.
    while (pFrom != NULL && pFrom->GetTickCurrentIndex(38) <= 0)
        pFrom = pFrom->GetRelatedStockKey();
    const int n = pFrom != NULL ? pFrom->GetTickCurrentIndex(38) : 0;
    const int nFrom = Open(n);
    if (nFrom < 0)
        return FALSE;
    // The decimals come from the key that owns the ticks, since its prices may be scaled
    // differently; 12345 with two decimals becomes 123.45. Past Open, pFrom is not NULL.
    const double dScale = Power10(pFrom->GetDecimalPt());
    for (int i = nFrom; i < n; ++i) {
        const int t = pFrom->GetTickField(38, i, MU_FIELD_TIME);
        if (!HasTime(t))
            continue;
        const int v = pFrom->GetTickField(38, i, nField);
        At(i).nTime = t;
        At(i).dValue[2] = v == MU_NOVALUE ? kNoValue : v / dScale;
    }
    return Done(n);
}

BOOL CLineRead::ReadAligned(int nList, const int* pFields)
{
    const int n = m_pKey->GetTickCurrentIndex(nList);
    const int nPartners = m_pKey->GetTickCurrentIndex(51);
    const int nFrom = Open(nPartners > 0 ? n : 0);
    if (nFrom < 0)
        return FALSE;
    // The search for a partner moves forward from the last match and does not go back, which needs
    // both lists in time order and the first match at nFrom or later. The last match itself is
    // tested again, so two ticks of the same second can share a partner.
    int nMatch = nFrom;
    for (int i = nFrom; i < n; ++i) {
        const int d = m_pKey->GetTickField(nList, i, MU_FIELD_TIME);
        if (!IsValidDaySeconds(d))
            continue;
        int j = nMatch;
        while (j < nPartners) {
            const int t = m_pKey->GetTickField(51, j, MU_FIELD_TIME);
            if (IsValidDaySeconds(t) && t == d)
                break;
            ++j;
        }
        // One tick without a partner discards the whole series, not just that tick.
        if (j >= nPartners)
            return Fail();
        nMatch = j;
        const int a = m_pKey->GetTickField(nList, i, pFields[0]);
        const int b = m_pKey->GetTickField(nList, i, pFields[1]);
        const int m = m_pKey->GetTickField(51, j, pFields[2]);
        if (!IsValid(a) || !IsValid(b) || !IsValid(m))
            continue;
        TickStatData& e = At(i);
        e.nTime = d;
        // The cast makes the subtraction run in double, where it cannot overflow an int. 500 and
        // 420 against 300 give 200 and 120, and element 2 repeats the 120 for a single series.
        e.dValue[0] = static_cast<double>(a) - m;
        e.dValue[1] = static_cast<double>(b) - m;
        e.dValue[2] = e.dValue[1];
    }
    return Done(n);
}

BOOL CLineRead::ReadPairedShare(int nFirstField, int nSecondField)
{
    const int n = std::max(m_pKey->GetTickCurrentIndex(8), 0);
    const int nFrom = Begin(n);
    if (nFrom < 0)
        return Fail();
    // On other symbol types the added entries stay empty, yet the read succeeds and the processed
    // count moves on.
    if (m_pKey->GetSymbolType() == 2) {
        for (int i = nFrom; i < n; ++i) {
            TickStatData& e = At(i);
            e.nTime = m_pKey->GetTickField(8, i, MU_FIELD_TIME);
            e.dValue[0] = AsValue(m_pKey->GetTickField(8, i, nFirstField));
            e.dValue[1] = AsValue(m_pKey->GetTickField(2, i, nSecondField))
                - AsValue(m_pKey->GetTickField(2, i, 97));
            // 30 from list 8 over 500 less 380 from list 2 gives 25; a base of 0 or below has no
            // share.
            e.dValue[2] = e.dValue[1] > 0 ? e.dValue[0] / e.dValue[1] * 100 : kNoValue;
        }
    }
    return Done(n);
}

BOOL CLineRead::ReadScaledDouble(int nList, int nField, int nSign)
{
    const int n = std::max(m_pKey->GetTickCurrentIndex(nList), 0);
    const int nFrom = Begin(n);
    if (nFrom < 0)
        return Fail();
    // The sign and the decimals go into one factor: 1.25 with two decimals becomes 125 for kind 37
    // and -125 for kind 63.
    const double dScale = nSign * Power10(m_pKey->GetDecimalPt());
    for (int i = nFrom; i < n; ++i) {
        const int t = m_pKey->GetTickField(nList, i, MU_FIELD_TIME);
        if (!IsValidDaySeconds(t))
            continue;
        const double x = CStockKeyTickStats::GetDoubleTickField(m_pKey, nList, i, nField);
        if (x == kNoValue || x == 0)
            continue;
        At(i).nTime = t;
        At(i).dValue[2] = x * dScale;
    }
    return Done(n);
}

BOOL CLineRead::ReadInnerValue()
{
    const int w = m_pKey->GetTradeTime(0);
    if (w == MU_NOVALUE || w <= 0)
        return FALSE;
    const int k = std::max(CStockKeyTickStats::GetInnerValueCurrentIndex(m_pKey), 0);
    // Two entries precede the ticks: the session's opening and the first tick's time, both at the
    // previous close, which make a flat start. Source tick j therefore lands in entry j + 2, and
    // the whole series is rewritten on each load instead of resumed.
    if (!Resize(k + 2))
        return FALSE;
    const double dPreClose = CStockKeyTickStats::GetInnerValueByPreClose(m_pKey);
    At(0).nTime = w / 1000000 * 3600 + w / 10000 % 100 * 60;
    At(0).dValue[2] = dPreClose;
    At(1).dValue[2] = dPreClose;
    // Before the first inner-value tick the flat start runs to the quote's time.
    At(1).nTime = k > 0 ? CStockKeyTickStats::GetInnerValueTickField(m_pKey, 0, MU_FIELD_TIME)
                        : m_pKey->GetField(MU_FIELD_TIME);
    for (int j = 0; j < k; ++j) {
        const int t = CStockKeyTickStats::GetInnerValueTickField(m_pKey, j, MU_FIELD_TIME);
        TickStatData& e = At(j + 2);
        if (t != MU_NOVALUE && t > 0) {
            e.nTime = t;
            e.dValue[2] = AsValue(CStockKeyTickStats::GetInnerValueTickField(m_pKey, j, 48));
        } else {
            e.dValue[2] = kNoValue;
        }
    }
    // The count includes the two leading entries, because FoldMinutes applies it to the entries
    // and not to the source ticks.
    return Done(k + 2);
}

void CLineRead::RunStep(Step step, int nFrom, int nList)
{
    const int n = static_cast<int>(m_ticks.size());
    for (int i = std::max(nFrom, 0); i < n; ++i) {
        TickStatData& e = At(i);
        double* v = e.dValue;
        switch (step) {
        case Step::None: break;
        case Step::Copy:
            v[0] = e.dRaw1;
            v[1] = e.dRaw2;
            break;
        case Step::RawRatio:
            v[2] = e.dRaw1 > 0 || e.dRaw2 > 0 ? Ratio(e.dRaw1, e.dRaw2) : kNoValue;
            v[0] = e.dRaw1;
            v[1] = e.dRaw2;
            break;
        case Step::AverageRatio:
            // This also gives a time to entries that ReadCountPair left empty; with their counts
            // and averages at 0 the ratio becomes no value.
            e.nTime = m_pKey->GetTickField(nList, i, MU_FIELD_TIME);
            [[fallthrough]];
        case Step::Averages:
            // A count of 0 skips the division and leaves the average as it was. Raw 600 and 300
            // over counts 20 and 15 give 30 and 20, and AverageRatio makes 60 of them.
            if (e.nCount1 > 0)
                v[0] = e.dRaw1 / e.nCount1;
            if (e.nCount2 > 0)
                v[1] = e.dRaw2 / e.nCount2;
            if (step == Step::AverageRatio)
                v[2] = v[0] > 0 || v[1] > 0 ? Ratio(v[0], v[1]) : kNoValue;
            break;
        // One positive value is enough here, so 30 and 0 give 100; RatioBoth gives no value for
        // the same pair.
        case Step::Ratio: v[2] = v[0] > 0 || v[1] > 0 ? Ratio(v[0], v[1]) : kNoValue; break;
        case Step::RatioBoth: v[2] = v[0] > 0 && v[1] > 0 ? Ratio(v[0], v[1]) : kNoValue; break;
        case Step::ScaledRatio: ScaledRatio(v, v[0] > 0 || v[1] > 0); break;
        // Needs the second value above 0 but the first merely different from 0, so a negative
        // first one passes: -10 and 30 give -50. RatioNonzero has the same test without the
        // scaling.
        case Step::ScaledRatioBoth: ScaledRatio(v, v[1] > 0 && v[0] != 0); break;
        case Step::RatioNonzero: v[2] = v[1] > 0 && v[0] != 0 ? Ratio(v[0], v[1]) : kNoValue; break;
        case Step::Hundredths:
            // Divides in place, so the values have to be freshly read: 12345 becomes 123.45, and a
            // second pass would give 1.2345.
            for (int k = 0; k < 3; ++k)
                ToHundredths(v[k]);
            break;
        case Step::Share:
            if (v[1] > 0)
                v[2] = v[0] / v[1] * 100;
            break;
        // Here the second value must be above 0, in DifferenceIfFirst the first: 0 and 50 give -50
        // here and no value there, while 50 and 0 give no value here and 50 there.
        case Step::DifferenceIfSecond: v[2] = v[1] > 0 ? v[0] - v[1] : kNoValue; break;
        case Step::DifferenceIfFirst: v[2] = v[0] > 0 ? v[0] - v[1] : kNoValue; break;
        // Zeros are accepted here, and the no-value mark drops out because it is negative.
        // DifferenceValued tests for the mark itself, so other negative inputs still count.
        case Step::DifferenceNonNegative: v[2] = v[0] >= 0 && v[1] >= 0 ? v[0] - v[1] : kNoValue; break;
        case Step::DifferenceValued: v[2] = v[0] != kNoValue && v[1] != kNoValue ? v[0] - v[1] : kNoValue; break;
        }
    }
}

BOOL CLineRead::Run(const LineKind& rule)
{
    const BOOL bType2 = m_pKey->GetSymbolType() == 2;
    const int nList = bType2 && rule.nList2 != 0 ? rule.nList2 : rule.nList;
    const Reader reader = bType2 ? rule.reader2 : rule.reader;
    const int* pFields = FieldsOf(rule.nKind);
    const int nBefore = m_nProcessed;
    const int nEntriesBefore = static_cast<int>(m_ticks.size());
    const int ownFields[3] = {rule.f1, rule.f2, 0};
    BOOL bRead = FALSE;
    switch (reader) {
    case Reader::CountPair: bRead = ReadCountPair(nList); break;
    case Reader::TwoField:
    case Reader::StrictTwoField: bRead = ReadFields(nList, reader, ownFields); break;
    case Reader::SingleField: bRead = ReadFields(nList, reader, ownFields); break;
    case Reader::KindField: bRead = ReadFields(nList, reader, pFields); break;
    case Reader::FixedBuffer: bRead = ReadFields(33, Reader::TwoField, pFields); break;
    case Reader::Net: bRead = ReadFields(33, Reader::Net, pFields); break;
    case Reader::GuardedPlain: bRead = ReadGuarded(FALSE, pFields); break;
    case Reader::GuardedAverage: bRead = ReadGuarded(TRUE, pFields); break;
    case Reader::FundFlow: bRead = ReadFundFlow(); break;
    case Reader::RelatedKey: bRead = ReadRelated(rule.f1); break;
    case Reader::Aligned: bRead = ReadAligned(nList, pFields); break;
    case Reader::PairedShare: bRead = ReadPairedShare(rule.f1, rule.f2); break;
    case Reader::ScaledDouble: bRead = ReadScaledDouble(nList, rule.f1, rule.f2); break;
    case Reader::InnerValue: return ReadInnerValue();
    }
    if (!bRead)
        return FALSE;
    const BOOL bAdded = m_nProcessed > nBefore;
    // For readers that resume by the processed count, this is the part they have just written:
    // growth from 10 to 13 runs from 10, no growth from 9. Starting earlier would make the
    // in-place steps divide old values by 100 again.
    int nFrom = bAdded ? nBefore : std::max(nBefore - 1, 0);
    // Kind 1 copies raw inputs, which can be repeated over the whole series without changing the
    // result. Kinds 3 and 47 go by the entries held before the read: 10 growing to 12 runs from
    // 10.
    if (rule.nKind == 1)
        nFrom = 0;
    else if (rule.nKind == 3 || rule.nKind == 47)
        nFrom = bAdded ? nEntriesBefore : std::max(nEntriesBefore - 1, 0);
    RunStep(rule.step, nFrom, nList);
    return TRUE;
}

} // namespace

BOOL CTickStatSeries::LoadLineKind(CStockKey* pKey, int nKind, BOOL* pbKnown)
{
    const LineKind* pRule = FindLineKind(nKind);
    *pbKnown = pRule != NULL;
    // A kind without a row is not an error: Load learns of it through pbKnown and reports success.
    if (pRule == NULL)
        return TRUE;
    return CLineRead(m_ticks, m_nProcessed, pKey).Run(*pRule);
}
