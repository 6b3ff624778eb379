/*
 * Draws the odd-lot parts of the chart: bars for the price difference above and below a reference
 * line, and the odd-lot price line through DrawMinuteBuckets. SetOddDifRect has to run before
 * DoDrawOddPriceDif, because it fixes the band and can move m_nRefLineY, from which the bars grow.
 * MergeOddLotSessions stands apart from painting and extends the trading session arrays with later
 * odd-lot sessions.
 */
#include "panes/tick/TickChartWnd.h"

#include "base/QuoteFieldUtil.h"
#include "base/ColorSet.h"
#include "outside/muStock/StockKey.h"
#include "panes/tick/TickModeData.h"

#include <algorithm>
#include <cstdlib>

namespace {

const int kColorDifUp = 76;
const int kColorDifDown = 77;
const int kOddLeadIn = 10;

} // namespace

BOOL CTickChartWnd::FindOddPriceIndex(CStockKey* pKey, int* pSeconds, int* pIndex)
{
    return FindMinuteEntry(pKey, MU_TICKLIST_ODDPRICE, TRUE, pSeconds, pIndex);
}

BOOL CTickChartWnd::FindOddDifIndex(CStockKey* pKey, int* pSeconds, int* pIndex)
{
    return FindMinuteEntry(pKey, MU_TICKLIST_ODDDIF, TRUE, pSeconds, pIndex);
}

void CTickChartWnd::SetOddDifRect(CRect rcPanel, CRect rcVol, CRect rcPrice)
{
    CTickModeData* pData = GetModeData();
    m_rcRefLabel.left = rcPanel.left;
    m_rcRefLabel.right = rcPanel.right;
    int nHalf = 0;
    if (pData != NULL && pData->GetVolume() == 2) {
        m_nRefLineY = rcVol.top;
        nHalf = rcVol.Height() / 2;
    } else {
        // Half the distance to the nearer price edge keeps the band inside the plot: with a plot
        // from 0 to 200 and the line at 80, nHalf is 40 and the band runs from 40 to 120.
        nHalf = std::min(rcPrice.bottom - m_nRefLineY, m_nRefLineY - rcPrice.top) / 2;
    }
    m_rcRefLabel.top = m_nRefLineY - nHalf;
    m_rcRefLabel.bottom = m_nRefLineY + nHalf;
}

int CTickChartWnd::ValueToBarY(double dValue, CRect rc, double dMaxAbs)
{
    const int h = rc.Height();
    if (dValue == 0 || dMaxAbs <= 0)
        return rc.top + h / 2;
    // A value equal to dMaxAbs moves half the height. With rc from 0 to 100 and dMaxAbs 50, +25
    // maps to y 24 and -25 to y 75.
    const int nStep = static_cast<int>(h * std::abs(dValue) / (2 * dMaxAbs));
    if (dValue > 0)
        return std::max(rc.top, (rc.bottom - 1) - h / 2 - nStep);
    return std::min(rc.bottom - 1, rc.top + h / 2 + nStep);
}

void CTickChartWnd::DoDrawOddPriceDif(CDC* pDC, CRect rcStrip)
{
    CStockKey* pKey = GetStockKey();
    CColorSet* pColors = GetColorSet();
    CTickModeData* pData = GetModeData();
    if (pDC == NULL || pKey == NULL || pColors == NULL || pData == NULL)
        return;
    rcStrip.left += kOddLeadIn;
    const int n = GetTickCurrentIndex(pKey, MU_TICKLIST_ODDDIF);
    int nMax = 0;
    for (int i = 0; i < n; ++i) {
        const int d = GetTickField(pKey, MU_TICKLIST_ODDDIF, i, MU_FIELD_ODDDIF);
        if (d != MU_NOVALUE)
            nMax = std::max(nMax, std::abs(d));
    }
    // Zero means there are no entries, or just zero and missing differences, so no bar is due.
    if (nMax == 0)
        return;
    // With the volume in its own half the reference is the volume plot's top edge, kept clear.
    const int nGap = pData->GetVolume() == 2 ? 1 : 0;
    for (int i = 0; i < n; ++i) {
        const int t = GetTickField(pKey, MU_TICKLIST_ODDDIF, i, MU_FIELD_TIME);
        const int d = GetTickField(pKey, MU_TICKLIST_ODDDIF, i, MU_FIELD_ODDDIF);
        if (!IsValidDaySeconds(t) || d == MU_NOVALUE || d == 0)
            continue;
        const int x = TimeToX(rcStrip.left, rcStrip.top, rcStrip.right, rcStrip.bottom, t, FALSE);
        int y = ValueToBarY(d, rcStrip, nMax);
        if (d > 0) {
            // The upper bound leaves a bar at least one pixel tall even for a tiny difference.
            // With the line at 100 and a gap of 1, y 60 fills rows 60 to 98, and a falling bar
            // begins at row 101.
            y = std::min(std::max(y, static_cast<int>(rcStrip.top)), m_nRefLineY - 1 - nGap);
            pDC->FillSolidRect(x, y, 1, m_nRefLineY - nGap - y, pColors->GetColor(kColorDifUp));
        } else {
            y = std::max(std::min(y, static_cast<int>(rcStrip.bottom)), m_nRefLineY + 1 + nGap);
            pDC->FillSolidRect(x, m_nRefLineY + nGap, 1, y - m_nRefLineY - nGap, pColors->GetColor(kColorDifDown));
        }
    }
}

void CTickChartWnd::DoDrawOddPriceData(CDC* pDC, const TickPriceMapping& map, int nCount)
{
    DrawMinuteBuckets(pDC, GetStockKey(), MU_TICKLIST_ODDPRICE, map.rcUpper, map.rcLower, map.nHigh, map.nLow,
        map.nBase, nCount, map.bSingle, LineOddLot);
}

void CTickChartWnd::MergeOddLotSessions()
{
    CStockKey* pKey = GetStockKey();
    CTickModeData* pData = GetModeData();
    if (pKey == NULL || pData == NULL)
        return;
    const int ext = GetCloseExtension(pKey, pData);
    std::vector<std::pair<UINT, UINT>> odd;
    for (int j = 0; j < 4; ++j) {
        const int w = pKey->GetOddTradeTime(j);
        // Packed as start HHMM then end HHMM, both turned into seconds of the day: 13001500 gives
        // 46800 and 54000. The extension is in minutes and moves the end alone.
        if (w > 0)
            odd.emplace_back(static_cast<UINT>(w / 1000000 * 3600 + w / 10000 % 100 * 60),
                static_cast<UINT>(w % 10000 / 100 * 3600 + (ext + w % 100) * 60));
    }
    auto listed = [this](const std::pair<UINT, UINT>& session) {
        for (INT_PTR k = 0; k < m_arrTradeStart.GetSize(); ++k)
            if (m_arrTradeStart[k] == session.first && m_arrTradeEnd[k] == session.second)
                return TRUE;
        return FALSE;
    };
    // Sessions appended meanwhile are walked too.
    for (INT_PTR i = 0; i < m_arrTradeStart.GetSize(); ++i) {
        for (const auto& session : odd) {
            // The listed check adds a pair at most once, which also lets this growing loop finish.
            // Both arrays must grow together, since they share an index.
            if (m_arrTradeEnd[i] < session.first && !listed(session)) {
                m_arrTradeStart.Add(session.first);
                m_arrTradeEnd.Add(session.second);
            }
        }
    }
}
