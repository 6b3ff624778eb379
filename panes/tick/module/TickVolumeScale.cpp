/*
 * Turns the stock's trade list into one volume bar per minute and works out the labels of the
 * volume axis. BuildMinuteVolumes fills two parallel arrays, CalcMaxVolume takes the largest bar
 * from them, CalcLabels spaces round values under that maximum, and CalcLabelWidth converts those
 * values to their shown unit and measures them. Each step reads what the one before left in the
 * members, so they have to run in that order, after Attach.
 */
#include "panes/tick/module/TickVolumeScale.h"

#include "base/FontRef.h"
#include "outside/muStock/StockKey.h"
#include "panes/tick/TickModeData.h"
#include "quotedata/QuoteFieldFormat.h"

#include <algorithm>
#include <new>

namespace {

const int kTradeList = 1;
const int kBarBlock = 100;
const int kLabelSteps[] = {1, 2, 3, 5, 10, 15, 20, 25};

int PowerOfTen(int n)
{
    int v = 1;
    while (n-- > 0)
        v *= 10;
    return v;
}

int DigitCount(int n)
{
    int k = 1;
    for (; n >= 10; n /= 10)
        ++k;
    return k;
}

} // namespace

void CTickVolumeScale::Attach(CStockKey* pKey, CTickModeData* pSettings)
{
    CTickChartPart::Attach(pKey, pSettings);
    m_layout.Attach(pKey, pSettings);
}

// A trade is merged with the last bar alone, so the list must be in time order for a minute to get
// a single bar. Returns FALSE with both arrays empty when there are no trades or memory runs out,
// but TRUE with no bars when every trade was skipped.
BOOL CTickVolumeScale::BuildMinuteVolumes()
{
    m_arrTimes.RemoveAll();
    m_arrVolumes.RemoveAll();
    const int n = m_pKey != NULL ? m_pKey->GetTickCurrentIndex(kTradeList) : 0;
    if (n <= 0)
        return FALSE;
    try {
        m_arrTimes.SetSize(kBarBlock);
        m_arrVolumes.SetSize(kBarBlock);
        int i = -1;
        for (int j = 0; j < n; ++j) {
            const int t = m_pKey->GetTickField(kTradeList, j, MU_FIELD_TIME);
            const int v = m_pKey->GetTickField(kTradeList, j, MU_FIELD_TICKVOL);
            if (t == 0 || v <= 0)
                continue;
            // Integer division drops the seconds: 34265 / 60 is 571, and 571 * 60 gives 34260.
            const UINT nMinute = static_cast<UINT>(t / 60 * 60);
            if (i >= 0 && m_arrTimes[i] == nMinute) {
                m_arrVolumes[i] += static_cast<UINT>(v);
                continue;
            }
            if (i + 1 >= m_arrTimes.GetSize()) {
                m_arrTimes.SetSize(m_arrTimes.GetSize() + kBarBlock);
                m_arrVolumes.SetSize(m_arrVolumes.GetSize() + kBarBlock);
            }
            ++i;
            m_arrTimes[i] = nMinute;
            m_arrVolumes[i] = static_cast<UINT>(v);
        }
        // Cuts off the unused tail of the last block; i is still -1 if nothing was kept, which
        // leaves size 0.
        m_arrTimes.SetSize(i + 1);
        m_arrVolumes.SetSize(i + 1);
    } catch (const std::bad_alloc&) {
        m_arrTimes.RemoveAll();
        m_arrVolumes.RemoveAll();
        return FALSE;
    }
    return TRUE;
}

BOOL CTickVolumeScale::CalcMaxVolume(BOOL* pbChanged)
{
    const int nOld = m_nMaxVolume;
    m_nMaxVolume = 0;
    for (INT_PTR i = 0; i < m_arrVolumes.GetSize(); ++i)
        m_nMaxVolume = std::max(m_nMaxVolume, static_cast<int>(m_arrVolumes[i]));
    if (pbChanged != NULL)
        *pbChanged = m_nMaxVolume != nOld;
    return m_arrVolumes.GetSize() > 0;
}

void CTickVolumeScale::GetLabels(int anLabels[TICK_VOLUME_LABELS]) const
{
    std::copy(std::begin(m_nLabels), std::end(m_nLabels), anLabels);
}

void CTickVolumeScale::GetMinuteArrays(CUIntArray* pTimes, CUIntArray* pVolumes) const
{
    pTimes->Copy(m_arrTimes);
    pVolumes->Copy(m_arrVolumes);
}

BOOL CTickVolumeScale::FindMinute(int* pnTime, int* pnIndex) const
{
    *pnIndex = -1;
    *pnTime = *pnTime / 60 * 60;
    for (INT_PTR i = 0; i < m_arrTimes.GetSize(); ++i) {
        if (m_arrTimes[i] == static_cast<UINT>(*pnTime)) {
            *pnIndex = static_cast<int>(i);
            return TRUE;
        }
    }
    return FALSE;
}

BOOL CTickVolumeScale::IsVolumeScaleOne(BOOL* pbOne) const
{
    if (m_pSettings == NULL)
        return FALSE;
    *pbOne = m_pSettings->GetVolumeScale() == 1;
    return TRUE;
}

// Picks a step so that about three of them reach the maximum plus a fifth. For 730, a is 876 with
// three digits, c becomes 87, c / 4 is 21, the first larger entry is 25, and the step is 250. A
// maximum of 0 gives 2, so callers can divide by the result.
int CTickVolumeScale::FirstStep(int nMax)
{
    // The product needs long long, as nMax * 12 passes the int range above roughly 178 million.
    const int a = static_cast<int>(static_cast<long long>(nMax) * 12 / 10);
    const int k = DigitCount(a);
    int c = a == 0 ? 6 : a < 5 ? a + 1 : a;
    if (k > 2)
        c /= PowerOfTen(k - 2);
    int nStep = kLabelSteps[std::size(kLabelSteps) - 1];
    for (int s : kLabelSteps) {
        if (s > c / 4) {
            nStep = s;
            break;
        }
    }
    return nStep * PowerOfTen(std::max(k - 2, 0));
}

BOOL CTickVolumeScale::GetMaxAndStep(CDC*, CRect, BOOL bFlag, int* pnMax, int* pnStep) const
{
    *pnMax = m_nMaxVolume;
    if (!bFlag || m_nMaxVolume < 0)
        return FALSE;
    *pnStep = FirstStep(m_nMaxVolume);
    return TRUE;
}

// Slot 0 stays 0 and the labels start at slot 1. TRUE can still mean no labels, when each
// candidate lies too close to the base line.
BOOL CTickVolumeScale::CalcLabels(CDC* pDC, CWnd* pWnd)
{
    std::fill(std::begin(m_nLabels), std::end(m_nLabels), 0);
    BOOL bOne = FALSE;
    if (!IsVolumeScaleOne(&bOne))
        return FALSE;
    m_layout.Attach(m_pKey, m_pSettings);
    CRect rc;
    int h = 0;
    int nMax = 0;
    int nStep = 0;
    if (!m_layout.GetVolumeRect(pDC, pWnd, &rc) || !GetLabelRowHeight(pDC, &h)
        || !GetMaxAndStep(pDC, rc, TRUE, &nMax, &nStep))
        return FALSE;
    rc.top += h / 2;
    const int nRows = (rc.Height() - 1) / (h + 1);
    if (nRows <= 0)
        return FALSE;
    if (nMax / nStep / nRows > 2)
        nStep *= nMax / nStep / nRows;
    const int y0 = CTickTimeMap::VolumeToY(0, rc, TRUE, nMax);
    // Slots 1 to 3 hold three multiples at most, so the step doubles until no more than that fit.
    while (nMax / nStep > 3)
        nStep *= 2;
    int nSlot = 1;
    for (int j = 0; j <= nMax / nStep && nSlot < TICK_VOLUME_LABELS; ++j) {
        const int y = CTickTimeMap::VolumeToY(nStep * j, rc, TRUE, nMax);
        // Drops a label less than a row above the zero line; this also discards j = 0.
        if (y0 - y > h)
            m_nLabels[nSlot++] = nStep * j;
    }
    return TRUE;
}

// Rewrites m_nLabels in place with the shown values, so a second run without CalcLabels in between
// would convert them again.
BOOL CTickVolumeScale::CalcLabelWidth(CDC* pDC)
{
    CFontRef* pFont = NULL;
    if (m_pKey == NULL || !GetFont(&pFont, FALSE))
        return FALSE;
    CString strID;
    m_pKey->GetID(strID, 0);
    const int nScale = m_pKey->GetField(MU_FIELD_UNIT);
    const int nMul = m_pKey->GetField(MU_FIELD_MULTIPLIER);
    int nWidth = 0;
    double dFirst = 0;
    double dPrevious = 0;
    for (int i = 0; i < TICK_VOLUME_LABELS; ++i) {
        CString strText;
        double dShown = 0;
        FormatQuoteFieldValue(strID, m_pKey->GetSymbolType(), m_pKey->GetSubType(), &strText, m_nLabels[i],
            MU_FIELD_TICKVOL, nScale, nMul, &dShown, FALSE);
        if (i == 0)
            dFirst = dShown;
        else
            // Labels that read alike once shown in their unit collapse to the first.
            m_nLabels[i] = dShown == dPrevious ? m_nLabels[0] : static_cast<int>(dShown + 0.0001);
        // Unused slots hold 0 like slot 0, so they add nothing to the width.
        if (i == 0 || dShown != dFirst)
            nWidth = std::max(nWidth, static_cast<int>(pFont->DoCalcTextSize(pDC, strText).cx));
        dPrevious = dShown;
    }
    m_nLabelWidth = nWidth;
    return TRUE;
}
