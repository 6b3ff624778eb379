/*
 * Picks the value ranges of the pane's statistic and index charts, fits them to the grid and turns
 * values into pixels. InitRanges gives the range members their starting values from the tick
 * records, or fixed numbers where there are none. RecalcScales then takes the heights of m_rcStat
 * and m_rcIndex and has CalcStatScale and CalcIndexScale stretch the same members in place,
 * towards multiples that suit the number of grid lines. ValueToY and ChangeBarLength receive the
 * bounds as arguments, so the ranges must be settled before they are used for drawing.
 */
#include "panes/index/AdvPaneWnd.h"

#include "base/FontRef.h"
#include "outside/muStock/StockKey.h"
#include "panes/AdvModeData.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

const int kGridCounts[] = {1, 3, 5, 11, 11};
// The lunch break between the mainland's two trading periods, in minutes.
const int kMainlandBreak = 90;

BOOL IsMainland(int nID)
{
    return nID == 11 || nID == 12;
}

// The largest grid count of the table not above n; 0 below 2.
int FitGridCount(int n)
{
    if (n < 2)
        return 0;
    if (n >= 11)
        return 11;
    if (n >= 5)
        return 5;
    return n >= 3 ? 3 : 1;
}

// The grid lines that fit a scale of nHeight pixels in the pane's first
// font, two pixels apart; 0 without settings or font.
int GridCountForFont(CAdvModeData* pData, int nHeight)
{
    // With a height of 100 and a font of 12 pixels, 100 / 14 gives 7 lines, which FitGridCount
    // lowers to 5.
    CFontRef* pFont = pData != NULL ? CFontRef::FromFont(pData->GetFont(0)) : NULL;
    return pFont != NULL ? FitGridCount(nHeight / (pFont->GetHeight() + 2)) : 0;
}

int Minutes(int nHHMM)
{
    // The hours and minutes are decimal digit pairs: 930 becomes 9 * 60 + 30 = 570.
    return nHHMM / 100 * 60 + nHHMM % 100;
}

} // namespace

// Sets narrow starting ranges around a reference value; BuildIndexSeries and LoadStatPoint widen
// them when a value falls outside. Nothing changes when the tick kinds, the index key or readiness
// are lacking.
void CAdvPaneWnd::InitRanges(int nID, BOOL bIndex, BOOL bStat)
{
    int i0 = 0, i1 = 0, s0 = 0, s1 = 0;
    if (!GetTickKinds(&i0, &i1, &s0, &s1) || m_pStockKeyIndex == nullptr || !IsReady())
        return;
    CStockKey* pKey = m_pStockKeyIndex;
    const int nField6 = pKey->GetField(6) == MU_NOVALUE ? 0 : pKey->GetField(6);
    const double r6 = nField6 / GetPriceDivisor();
    const int R6 = nField6 / GetPriceScale();
    const int nIndexCount = pKey->GetTickCurrentIndex(i0);
    const BOOL bNoIndex = nIndexCount == 0;
    // Field of the newest index record, with 0 for both an empty list and a missing value. The
    // emptiness test comes first because the position would otherwise be -1.
    auto last = [&](int nField) {
        const int n = bNoIndex ? MU_NOVALUE : pKey->GetTickField(i0, nIndexCount - 1, nField);
        return n == MU_NOVALUE ? 0 : n;
    };
    const BOOL bNoStat = m_pStockKeyStat == nullptr || m_pStockKeyStat->GetTickCurrentIndex(s0) == 0;
    switch (nID) {
    case 1:
        if (bIndex) {
            m_dIndexRef = r6;
            m_dIndexMin = R6 - R6 * 0.02;
            m_dIndexMax = R6 + R6 * 0.02;
        }
        if (bNoIndex && m_dIndexRef == 0) {
            m_dIndexRef = 100.0;
            m_dIndexMin = 0.0;
            m_dIndexMax = 200.0;
        }
        // This block must follow the index part: without index records it centres the statistic
        // range on m_dIndexRef, which has just been set above.
        if (bStat) {
            if (bNoIndex) {
                m_dStatRef = m_dIndexRef;
                m_dStatMin = m_dStatRef - m_dStatRef * 0.0005;
                m_dStatMax = m_dStatRef + m_dStatRef * 0.0005;
            } else {
                m_dStatRef = last(48) / GetPriceDivisor();
                const int l = last(48) / GetPriceScale();
                m_dStatMin = l - l * 0.0003;
                m_dStatMax = l + l * 0.0003;
            }
        }
        break;
    case 7:
    case 8:
        if (bIndex && bNoIndex) {
            m_dIndexMin = 0.0;
            m_dIndexMax = 10000.0;
        }
        if (bStat) {
            if (bNoIndex) {
                m_dStatRef = 5000.0;
                m_dStatMin = 0.0;
                m_dStatMax = 10000.0;
            } else {
                const double v = last(nID == 7 ? 73 : 75);
                m_dStatRef = v;
                m_dStatMin = v - v * 0.0005;
                m_dStatMax = v + v * 0.0005;
            }
        }
        break;
    case 9:
    case 10:
        if (bNoStat && m_dIndexRef == 0) {
            m_dIndexRef = 100.0;
            m_dIndexMin = 0.0;
            m_dIndexMax = 200.0;
        }
        if (bStat) {
            if (bNoStat) {
                m_dStatRef = 50.0;
                m_dStatMin = 0.0;
                m_dStatMax = 100.0;
            } else {
                const double v = last(nID == 9 ? 165 : 166);
                if (v == 0) {
                    // The minimum lies above the maximum here, so one value between 0 and 10 moves
                    // both bounds in LoadStatPoint: 5 gives a maximum of 5.0015 and a minimum of
                    // 4.9985.
                    m_dStatMin = 10.0;
                    m_dStatMax = 0.0;
                } else if (v >= 10) {
                    m_dStatMin = v - v * 0.1;
                    m_dStatMax = v + v * 0.1;
                } else {
                    // Below 10 a tenth of the value would be less than 1, so the margin is fixed
                    // at 1: 4 gives 3 to 5. At 10 both rules agree on 9 to 11.
                    m_dStatMin = v - 1;
                    m_dStatMax = v + 1;
                }
            }
        }
        break;
    case 11:
    case 12:
        m_dIndexRef = r6;
        m_dIndexMin = r6 - r6 * 0.01;
        m_dIndexMax = r6 + r6 * 0.01;
        // A zero reference would make minimum and maximum equal, so fixed bounds replace it.
        if (r6 == 0) {
            m_dIndexRef = 100.0;
            m_dIndexMin = 0.0;
            m_dIndexMax = 200.0;
        }
        break;
    default:
        if (bNoIndex) {
            m_dIndexMin = 0.0;
            m_dIndexMax = 100.0;
        }
        if (m_pStockKeyStat != nullptr && m_pStockKeyStat->GetTickCurrentIndex(s0) == 0) {
            m_dStatRef = 1.0;
            ResetStatRange();
        }
        break;
    }
}

void CAdvPaneWnd::SetDefaultRanges()
{
    m_dIndexRef = m_dStatRef = 100.0;
    m_dStatMin = 100.0 - 100.0 * 0.0005;
    m_dStatMax = 100.0 + 100.0 * 0.0005;
    m_dStatBarMax = m_dIndexBarMax = m_dIndexMax = 100.0;
    m_dStatBarMin = m_dIndexBarMin = m_dIndexMin = 0.0;
}

// Returns the number of grid lines, 0 if none fit. nWhich 2 fits the main range and 1 the bar
// range. The main range is rounded outwards to whole numbers in either case, because the loops
// below move it in steps of 1 and test it as an integer.
int CAdvPaneWnd::CalcStatScale(int nHeight, int nWhich)
{
    CAdvModeData* pData = GetAdvModeData();
    const int n = GridCountForFont(pData, nHeight);
    if (n == 0)
        return 0;
    const long long half = (n - 1) / 2;
    const long long k = m_dStatMax - m_dStatMin > 1000 ? 10 : 1;
    m_dStatMax = std::ceil(m_dStatMax);
    m_dStatMin = std::floor(m_dStatMin);
    const int nID = pData->GetAdvID();
    if (nID >= 2 && nID <= 6)
        return n;
    long long A = static_cast<long long>(m_dStatRef);
    const long long q = m_dStatMax > 10000 ? 5 : 2;
    // A single grid line makes half 0 and so step 0, which the modulo below could not take.
    if (nWhich == 2 && n != 1) {
        // With a reference of 2001, five lines and bounds 1991 to 2009, A rises to 2002 and step
        // is 2 * 1 * 2 = 4. The minimum drops to 1990, 12 below A, and the maximum rises to 2010,
        // 8 above it. A is local, so m_dStatRef keeps its value.
        while (A % q != 0)
            ++A;
        const long long step = q * k * half;
        auto minVal = [this] { return static_cast<long long>(m_dStatMin); };
        auto maxVal = [this] { return static_cast<long long>(m_dStatMax); };
        while ((A - minVal()) % step != 0 && m_dStatMin > 0)
            m_dStatMin -= 1;
        while (maxVal() - A < half)
            m_dStatMax += 1;
        while (maxVal() - A <= 1 || maxVal() - A < step || (maxVal() - A) % step != 0)
            m_dStatMax += 1;
        if (nID == 1)
            BalanceStatRange(static_cast<int>(A));
    }
    if (nWhich == 1) {
        const long long step = m_dStatBarMax - m_dStatBarMin >= 100 ? 10 : 1;
        const long long r = step == 10 ? 50 : 5;
        m_dStatBarMax = std::ceil(m_dStatBarMax);
        if (n != 1) {
            // Five lines and a bar span of 30 give a unit of 1 * 5 * 4 = 20, so a maximum of 30
            // rises to 40.
            const long long unit = step * r * (n - 1);
            while (m_dStatBarMax < unit)
                m_dStatBarMax += 1;
            while (static_cast<long long>(m_dStatBarMax) % unit != 0)
                m_dStatBarMax += 1;
        }
    }
    return n;
}

// Stretches the shorter side until nBase sits in the middle: 1990 to 2010 around 2002 becomes 1990
// to 2014. A minimum of 0 is not pushed below zero, so such a range can stay uneven.
void CAdvPaneWnd::BalanceStatRange(int nBase)
{
    const int d1 = static_cast<int>(nBase - m_dStatMin);
    const int d2 = static_cast<int>(m_dStatMax - nBase);
    if (d1 < d2 && m_dStatMin != 0)
        m_dStatMin = nBase - d2;
    else if (d2 < d1)
        m_dStatMax = nBase + d1;
}

int CAdvPaneWnd::CalcIndexScale(int nHeight, int nWhich)
{
    CAdvModeData* pData = GetAdvModeData();
    const int n = GridCountForFont(pData, nHeight);
    if (n == 0)
        return 0;
    const long long half = (n - 1) / 2;
    const long long k = m_dIndexMax - m_dIndexMin > 1000 ? 10 : 1;
    for (double* pValue : {&m_dIndexMax, &m_dIndexMin})
        if (*pValue > 0 && *pValue != std::floor(*pValue))
            *pValue = std::floor(*pValue) + 1;
    const int nID = pData->GetAdvID();
    // These IDs plot percentages from Ratio, so their range is fixed and needs no fitting.
    if (nID >= 2 && nID <= 6) {
        m_dIndexMax = 100.0;
        m_dIndexMin = 0.0;
        return n;
    }
    long long o = 0;
    long long r = IsMainland(nID) ? 1 : (m_dIndexMax > 10000 ? 5 : 2);
    const int nRef = m_pStockKeyIndex != nullptr && IsKeyQuoteValid(m_pStockKeyIndex) && m_pStockKeyIndex->GetField(6) != MU_NOVALUE
        ? m_pStockKeyIndex->GetField(6) / GetPriceScale()
        : 0;
    if (nWhich == 2) {
        if (IsMainland(nID)) {
            o = nRef;
            // Without a reference the band has no meaning: the default ranges stay.
            if (o <= 0)
                return n;
            double w = 0;
            for (const AdvMinute& minute : m_arMinute)
                if (minute.dPrice != 0 && minute.dSecond != 0)
                    w = std::max({w, std::fabs(minute.dPrice - o) / o * 100, std::fabs(minute.dSecond - o) / o * 100});
            // w is the largest distance from o in percent. A fraction gains 1 here and loses its
            // decimals in the cast to int, so it rounds up: with o = 3000 a price of 3039 gives
            // 1.3, then 2.3, then 2, and the range becomes 2940 to 3060.
            if (w != std::floor(w))
                w += 1;
            // Prices exactly on the reference leave w at 0; one percent keeps the range from
            // collapsing.
            if (std::floor(w) == 0)
                w += 1;
            double hi = o + o * w / 100;
            double lo = o - o * w / 100;
            for (const AdvMinute& minute : m_arMinute) {
                if (minute.dPrice == 0 || minute.dSecond == 0)
                    continue;
                if (minute.dPrice > hi || minute.dPrice < lo || minute.dSecond > hi || minute.dSecond < lo) {
                    w += 1;
                    hi = o + o * w / 100;
                    lo = o - o * w / 100;
                }
            }
            m_nBandPercent = static_cast<int>(w);
            m_dIndexMax = static_cast<double>(o * m_nBandPercent / 100 + o);
            m_dIndexMin = static_cast<double>(o - o * m_nBandPercent / 100);
        } else {
            // IDs 7 to 10 keep o at 0, so their range is measured from zero. With five lines, a
            // maximum of 130 then rises to 132, the next multiple of 2 * 1 * 2.
            if (nID == 1)
                o = nRef;
            // half is 0 for a single line and serves as a divisor below.
            if (n != 1) {
                auto minVal = [this] { return static_cast<long long>(m_dIndexMin); };
                auto maxVal = [this] { return static_cast<long long>(m_dIndexMax); };
                while (o % r != 0)
                    ++o;
                while (((o - minVal()) / half) % (r * k) != 0 && m_dIndexMin > 0)
                    m_dIndexMin -= 1;
                while (maxVal() - o < half)
                    m_dIndexMax += 1;
                while (maxVal() - o <= 1 || maxVal() - o < r * k * half || (maxVal() - o) % (r * k * half) != 0)
                    m_dIndexMax += 1;
            }
        }
    }
    if (nWhich == 1) {
        if (m_dIndexBarMax != std::floor(m_dIndexBarMax))
            m_dIndexBarMax = std::floor(m_dIndexBarMax) + 1;
        if (IsMainland(nID)) {
            if (n != 1)
                m_dIndexBarMax = std::max(m_dIndexBarMax, 1.0);
        } else if (n != 1) {
            long long s = 1;
            // A small span uses multiples of 5 per grid interval: with five lines a maximum of 30
            // gives 30 / 4 = 7 and climbs to 40, where 40 / 4 = 10 divides by 5.
            if (m_dIndexBarMax - m_dIndexBarMin < 100) {
                s = 5;
                r = 1;
            }
            while (m_dIndexBarMax < static_cast<double>(r * s * (n - 1)))
                m_dIndexBarMax += 1;
            while ((static_cast<long long>(m_dIndexBarMax) / (n - 1)) % (r * s) != 0)
                m_dIndexBarMax += 1;
        }
    }
    return n;
}

// ID 1 splits its rectangles into two thirds for the line and one third for the bars, unless
// overlap gives the line the full height. IDs 11 and 12 have no statistic scale to fit. The others
// have no bars.
void CAdvPaneWnd::RecalcScales()
{
    CAdvModeData* pData = GetAdvModeData();
    if (pData == NULL)
        return;
    const int hS = m_rcStat.Height();
    const int hI = m_rcIndex.Height();
    const int nID = pData->GetAdvID();
    if (nID == 1) {
        const BOOL bOverlap = pData->GetOverlap() != 0;
        CalcStatScale(bOverlap ? hS : hS * 2 / 3, 2);
        CalcStatScale(hS / 3, 1);
        CalcIndexScale(bOverlap ? hI : hI * 2 / 3, 2);
        CalcIndexScale(hI / 3, 1);
    } else if (IsMainland(nID)) {
        CalcIndexScale(hI * 2 / 3, 2);
        CalcIndexScale(hI / 3, 1);
    } else {
        CalcStatScale(hS, 2);
        CalcIndexScale(hI, 2);
    }
}

// Linear mapping with larger values higher up, kept one pixel inside rc. With top 0, bottom 100
// and a range of 0 to 200, 50 gives 101 - 25 = 76. The limits are applied before the cast, so a
// value far outside cannot overflow the int. An empty range maps to the bottom.
int CAdvPaneWnd::ValueToY(double v, double dMin, double dMax, const CRect& rc)
{
    const double dSpan = dMax - dMin;
    const double y = dSpan == 0 ? rc.bottom - 1 : std::trunc((rc.bottom + 1) - rc.Height() * (v - dMin) / dSpan);
    if (y <= rc.top)
        return rc.top + 1;
    if (y >= rc.bottom)
        return rc.bottom - 1;
    return static_cast<int>(y);
}

BOOL CAdvPaneWnd::IsBarLabelShown(int nTop, int nBarTop, int fh)
{
    // fh - fh / 2 is half the font height rounded up: a height of 13 asks for a distance of at
    // least 7.
    return nTop >= nBarTop + fh - fh / 2;
}

// Spreads nFirst to nLast over the width inside the border. With rc from 0 to 104, item 5 of 0 to
// 10 lands on 1 + 5 * 100 / 10 = 51. A single item goes to the left edge, which also avoids
// dividing by zero.
int CAdvPaneWnd::IndexToX(int n, int nFirst, int nLast, const CRect& rc)
{
    CRect r = rc;
    r.DeflateRect(1, 0);
    if (nLast == nFirst)
        return r.left;
    return r.left + static_cast<int>(static_cast<long long>(n - nFirst) * (r.Width() - 2) / (nLast - nFirst));
}

// A trade time word holds the opening and closing times as two groups of four digits. For IDs 11
// and 12, 9301130 and 13001500 combine to 9301500: the opening is 34200 seconds and the closing
// 54000, or 54300 with bExtend. The opening ignores bExtend.
int CAdvPaneWnd::GetTradeSeconds(BOOL bOpen, BOOL bExtend)
{
    if (m_pStockKeyIndex == nullptr)
        return 0;
    int nWord = GetKeyTradeTime(0);
    if (IsMainland(GetAdvID()))
        nWord = (nWord / 10000) * 10000 + GetKeyTradeTime(1) % 10000;
    if (nWord == MU_NOVALUE || nWord <= 0)
        return 0;
    if (bOpen)
        return Minutes(nWord / 10000) * 60;
    return Minutes(nWord % 10000) * 60 + (bExtend ? 300 : 0);
}

int CAdvPaneWnd::GetTradePoints()
{
    if (m_pStockKeyIndex == nullptr)
        return 0;
    auto span = [this](int nSession) {
        const int nWord = GetKeyTradeTime(nSession);
        if (nWord == MU_NOVALUE || nWord <= 0)
            return 0;
        return std::max(Minutes(nWord % 10000) - Minutes(nWord / 10000), 0);
    };
    // Sessions of 120 minutes each give 120 + 1 + 120 = 241 points for IDs 11 and 12. Elsewhere
    // there are four points a minute: 390 minutes give 1561.
    if (IsMainland(GetAdvID()))
        return span(0) + 1 + span(1);
    return 4 * span(0) + 1;
}

// Signed bar length in pixels, five times the change's share of half the height. With a height of
// 200, a side of 40 and a range of 80, a change of 2 gives 25 and returns 24.
int CAdvPaneWnd::ChangeBarLength(double dChange, double dMin, double dMax, const CRect& rc) const
{
    const int h = rc.Height();
    const double dSide = dChange >= 0 ? dMax - m_dIndexRef : m_dIndexRef - dMin;
    if (dSide <= 0 || dMax == dMin)
        return dChange >= 0 ? -1 : 1;
    const int e = static_cast<int>((h / 2) * dChange / dSide);
    int v = 5 * e;
    const double dCap = h * dSide / (dMax - dMin);
    // dCap is the height of the side the bar grows into. In the same setting a change of 10 gives
    // 125, above the cap of 100, so it is cut to 99 and returns 98.
    if (e != 0 && dCap <= std::abs(v))
        v = (v < 0 ? -1 : 1) * static_cast<int>(dCap - 1);
    return v >= 0 ? v - 1 : v + 1;
}
