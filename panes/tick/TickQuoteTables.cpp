/*
 * Paints the five bid and ask levels, with or without volume bars, and the table of buying and
 * selling brokers. Each table gets its column rectangles from PlaceColumns, draws a header as row
 * 0 and stops at the first row that would not fit. The bars are scaled to the result of
 * GetMaxLevelVolume, and the broker headers show the totals from SumBrokerVolumes. DrawLevelsNoBar
 * returns a vertical position, while DrawLevelsWithBar returns 0 on every path.
 */
#include "panes/tick/TickQuoteWnd.h"

#include "base/ColorSet.h"
#include "outside/muGraphic/Bar.h"
#include "outside/muStock/StockKey.h"
#include "panes/tick/HKRealtimeRights.h"
#include "panes/tick/QuoteColumnFit.h"
#include "panes/tick/TickModeData.h"

namespace {

constexpr UINT IDS_BROKER_NAME = 39141;
constexpr UINT IDS_BID = 39007;
constexpr UINT IDS_ASK = 39008;
// Pixels between a volume bar and the price next to it.
const int kBarGap = 15;

CString LoadText(UINT nID)
{
    CString strText;
    strText.LoadString(nID);
    return strText;
}

} // namespace

// Largest of the ten bid and ask volumes, or 0 when none has a value. Adding i relies on the field
// ids of the five levels being consecutive.
int CTickQuoteWnd::GetMaxLevelVolume()
{
    int nMax = 0;
    for (int i = 0; i < 5; ++i) {
        for (int nField : {MU_FIELD_BIDVOL1 + i, MU_FIELD_ASKVOL1 + i}) {
            CString strText;
            // Only the returned number matters; the text is thrown away.
            const int nValue = FormatFieldValue(nField, strText);
            if (nValue != MU_NOVALUE)
                nMax = std::max(nMax, nValue);
        }
    }
    return nMax;
}

// nRows counts the header, so 6 shows all five levels. Without room for a whole header nothing is
// drawn and the result is one row height below the top.
int CTickQuoteWnd::DrawLevelsNoBar(CDC* pDC, CRect rc, int nGap, int nFixedWidth, int nRows)
{
    const int h = GetRowHeight();
    if (h <= 0 || rc.top + h > rc.bottom)
        return rc.top + h;
    const int s = GetTextWidthCached(pDC, 1, ")", FALSE);
    const int anGaps[4] = {0, nGap, nGap, nGap};
    // The header holds captions; the level rows hold figures only.
    const int hLevel = m_szDigit.cy;
    int nTop = rc.top;
    // The first step is the header height and later ones the digit height: with h 20, hLevel 16
    // and a top of 100, rows start at 100, 120, 136 and so on. A level row may pass the bottom by
    // one pixel.
    for (int i = 0, r = h; i < nRows && nTop + r <= rc.bottom + 1; ++i, nTop += r, r = hLevel) {
        CRect columns[4];
        PlaceColumns(rc.left, nTop, nTop + r, m_anUpperWidth, anGaps, 4, nFixedWidth, columns);
        if (i == 0) {
            DrawFieldValue(pDC, columns[0], rc, 106, 2);
            DrawFieldTitle(pDC, columns[1], rc, MU_FIELD_BID1, 2, DT_RIGHT, TRUE);
            DrawFieldTitle(pDC, columns[2], rc, MU_FIELD_ASK1, 2, DT_RIGHT, TRUE);
            DrawFieldValue(pDC, columns[3], rc, 107, 2);
            continue;
        }
        // Insets the outer volume columns by the width of a bracket; the header above keeps the
        // full column.
        columns[0].DeflateRect(s, 0);
        columns[3].DeflateRect(s, 0);
        // Row 0 is the header, so row 1 is level 1 and the field offset is i - 1.
        DrawFieldValue(pDC, columns[0], rc, MU_FIELD_BIDVOL1 + i - 1, 2);
        DrawFieldValue(pDC, columns[1], rc, MU_FIELD_BID1 + i - 1, 2);
        DrawFieldValue(pDC, columns[2], rc, MU_FIELD_ASK1 + i - 1, 2);
        DrawFieldValue(pDC, columns[3], rc, MU_FIELD_ASKVOL1 + i - 1, 2);
    }
    // nTop is already past the last drawn row, so the result lies one more level height below it:
    // 216 when that row ends at 200.
    return nTop + hLevel;
}

int CTickQuoteWnd::DrawLevelsWithBar(CDC* pDC, CRect rc, int nGap, int nFixedWidth, int nRows)
{
    const int h = GetRowHeight();
    if (h <= 0 || rc.top + h > rc.bottom || m_pBoardColorSet == NULL)
        return 0;
    const int s = GetTextWidthCached(pDC, 1, ")", FALSE);
    CTickModeData* pData = GetModeData();
    const int c = pData != NULL ? GetTextHeight(pDC, 0, FALSE, FALSE) : h;
    const long long nMax = GetMaxLevelVolume();
    const COLORREF crBar = m_pBoardColorSet->GetColor(306);
    CStockKey* pKey = GetStockKey();
    // A Hong Kong book without real-time rights has no volumes to compare.
    const BOOL bBars = pKey != NULL && !IsHKWithoutRealtime(pKey->GetSymbolType(), pKey->GetExchID());
    // The columns are bid volume, bid bar, bid price, ask price, ask bar and ask volume, so the
    // wider gaps fall between the prices and their bars.
    const int anGaps[6] = {0, nGap, kBarGap, nGap, kBarGap, nGap};
    const int hLevel = m_szDigit.cy;
    int nTop = rc.top;
    for (int i = 0, r = h; i < nRows && nTop + r <= rc.bottom + 1; ++i, nTop += r, r = hLevel) {
        CRect columns[6];
        PlaceColumns(rc.left, nTop, nTop + r, m_anLowerWidth, anGaps, 6, nFixedWidth, columns);
        if (i == 0) {
            DrawFieldValue(pDC, columns[0], rc, 106, 2);
            DrawFieldTitle(pDC, columns[2], rc, MU_FIELD_BID1, 2, DT_RIGHT, TRUE);
            DrawFieldTitle(pDC, columns[3], rc, MU_FIELD_ASK1, 2, DT_RIGHT, TRUE);
            DrawFieldValue(pDC, columns[5], rc, 107, 2);
            continue;
        }
        const int nBidVolume = MU_FIELD_BIDVOL1 + i - 1;
        const int nAskVolume = MU_FIELD_ASKVOL1 + i - 1;
        for (int k : {1, 4}) {
            CRect rcBar = columns[k];
            // A bar column that starts beyond the right edge becomes empty here and is skipped
            // below.
            rcBar.right = std::min(rcBar.right, rc.right);
            // The bar is one pixel less than the text height and ends a pixel above the row's
            // bottom: with the bottom at 136 and c 12 it runs from 124 to 135.
            rcBar.top = rcBar.bottom - c;
            rcBar.bottom -= 1;
            CString strText;
            const int nValue = FormatFieldValue(k == 1 ? nBidVolume : nAskVolume, strText);
            if (bBars && !rcBar.IsRectEmpty())
                CBar::DrawBar(pDC, rcBar, nMax, nValue, crBar, k == 1 ? BAR_STYLE_TOWARD_RIGHT : BAR_STYLE_TOWARD_LEFT);
        }
        columns[0].DeflateRect(s, 0);
        columns[5].DeflateRect(s, 0);
        DrawFieldValue(pDC, columns[0], rc, nBidVolume, 2);
        DrawFieldValue(pDC, columns[2], rc, MU_FIELD_BID1 + i - 1, 2);
        DrawFieldValue(pDC, columns[3], rc, MU_FIELD_ASK1 + i - 1, 2);
        DrawFieldValue(pDC, columns[5], rc, nAskVolume, 2);
    }
    return 0;
}

// Either pointer may be NULL when only one side is wanted; a side with no brokers gives 0.
void CTickQuoteWnd::SumBrokerVolumes(double* pBuy, double* pSell)
{
    double dBuy = 0;
    double dSell = 0;
    for (int i = 0; i < m_nBuyBroker; ++i)
        dBuy += m_aBuyBroker[i].GetValue();
    for (int i = 0; i < m_nSellBroker; ++i)
        dSell += m_aSellBroker[i].GetValue();
    if (pBuy != NULL)
        *pBuy = dBuy;
    if (pSell != NULL)
        *pSell = dSell;
}

void CTickQuoteWnd::DrawBrokerTable(CDC* pDC, CRect rc, int nGap, int nFixedWidth)
{
    CStockKey* pKey = GetStockKey();
    const int h = GetRowHeight();
    if (pKey == NULL || m_pBoardColorSet == NULL || GetModeData() == NULL || h <= 0)
        return;
    double dBuy = 0;
    double dSell = 0;
    SumBrokerVolumes(&dBuy, &dSell);
    const COLORREF crText = m_pBoardColorSet->GetColor(91);
    const COLORREF crBack = m_pBoardColorSet->GetColor(20);
    const int anFixed[6] = {nFixedWidth, nFixedWidth, nFixedWidth, nFixedWidth, nFixedWidth, nFixedWidth};
    // A positive nFixedWidth replaces all six measured widths, which is why PlaceColumns gets 0
    // for it below.
    const int* pWidths = nFixedWidth > 0 ? anFixed : m_anBrokerWidth;
    const int anGaps[6] = {0, nGap, nGap, nGap, nGap, nGap};
    CRect columns[6];
    // Only the horizontal positions are used, so top and bottom are 0 here and set for each cell
    // in the loop.
    PlaceColumns(rc.left, 0, 0, pWidths, anGaps, 6, 0, columns);
    // The last column takes whatever width is left up to the right edge.
    columns[5].right = rc.right;
    const struct {
        const CTickInfoItem* pItems;
        int nCount;
        int nFirst;
        UINT nHeader;
        double dTotal;
    } sides[] = {{m_aBuyBroker, m_nBuyBroker, 0, IDS_BID, dBuy}, {m_aSellBroker, m_nSellBroker, 3, IDS_ASK, dSell}};
    // Each side fills three columns from nFirst and starts again at the top, so running out of
    // height on the buy side does not stop the sell side.
    for (const auto& side : sides) {
        // Row 0 is the header, drawn even for a side without brokers; broker row - 1 goes in each
        // later row.
        for (int row = 0; row <= side.nCount; ++row) {
            const int nTop = rc.top + row * h;
            // Rows must fit whole: with h 20 and 70 pixels of height, the header and two brokers
            // are drawn. The header total still includes the brokers left out.
            if (nTop + h > rc.bottom)
                break;
            CRect cells[3];
            for (int k = 0; k < 3; ++k) {
                cells[k] = columns[side.nFirst + k];
                cells[k].top = nTop;
                cells[k].bottom = nTop + h;
                cells[k].right = std::min(cells[k].right, rc.right);
            }
            if (row == 0) {
                CString strTotal;
                strTotal.Format("%.0f", side.dTotal);
                DrawBoardText(pDC, LoadText(IDS_BROKER_NAME), cells[0], 0, crText, crBack);
                DrawBoardText(pDC, LoadText(side.nHeader), cells[1], 0, crText, crBack);
                DrawBoardText(pDC, strTotal, cells[2], 1, crText, crBack);
                continue;
            }
            const CTickInfoItem& item = side.pItems[row - 1];
            CString astrTexts[4];
            item.GetTexts(astrTexts, FALSE, pKey);
            // The price starts with the table's colors, and GetColors is given both to change; the
            // other cells keep the table's own.
            COLORREF crPrice = crText;
            COLORREF crPriceBack = crBack;
            item.GetColors(m_pBoardColorSet, pKey, &crPrice, &crPriceBack);
            DrawBoardText(pDC, astrTexts[0], cells[0], 0, crText, crBack);
            DrawBoardText(pDC, item.GetPriceText(pKey), cells[1], 1, crPrice, crPriceBack);
            CString strVolume;
            strVolume.Format("%.0f", item.GetValue());
            DrawBoardText(pDC, strVolume, cells[2], 1, crText, crBack);
        }
    }
}
