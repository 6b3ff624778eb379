/*
 * Draws the user's orders and fills as arrows with text, and price alerts as labelled horizontal
 * lines. DrawDealMarks splits each stored group into buys and sells and passes them to
 * DrawDealMarkGroup, which looks for a free placement and records the rectangles it used, so later
 * groups at the same spot can avoid them. DrawAlertLines converts the alert texts to scaled prices
 * and leaves the caption to DrawPriceLineLabel. Fonts, colours and clipping changed for text are
 * undone through CSavedDC.
 */
#include "panes/tick/TickChartWnd.h"

#include "base/ColorSet.h"
#include "charts/tools/SavedDC.h"
#include "outside/muStock/StockKey.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/OrderUtil.h"
#include "outside/muUtil/StrUtil.h"
#include "panes/tick/TickModeData.h"
#include "quotedata/DrawPrimitives.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <utility>

namespace {

const int kColorShadow = 41;
const int kColorText = 74;
const COLORREF kAlertColor = RGB(255, 0, 128);
const UINT kAlertCaption = 47357;
const UINT kTextFormat = DT_SINGLELINE | DT_VCENTER;
const int kLayoutAttempts = 5;

// Clips to a rectangle and writes transparently in a colour, until the saved DC is given back.
void BeginDealDrawing(CDC* pDC, CRect rcClip, COLORREF crText)
{
    pDC->IntersectClipRect(&rcClip);
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(crText);
}

// State 4 is always marked. State 1 is marked only with result 1 and while some quantity is open:
// of 10, with 4 matched and none cancelled it shows; with 4 matched and 6 cancelled it does not.
BOOL IsMarked(const COrder& deal)
{
    if (deal.m_nDeal == 4)
        return TRUE;
    return deal.m_nDeal == 1 && deal.m_nMatchQty + deal.m_nCancelQty != deal.GetQuantity() && deal.m_nResult == 1;
}

BOOL Overlaps(const std::vector<CRect>& rects, const std::vector<CRect>& taken)
{
    for (const CRect& rc : rects)
        for (const CRect& other : taken) {
            CRect common;
            // IntersectRect fails for an empty rectangle, so the empty boxes of deals without room
            // never count as a collision. Boxes that merely touch do not either.
            if (common.IntersectRect(&rc, &other))
                return TRUE;
        }
    return FALSE;
}

} // namespace

void CTickChartWnd::DrawDealMarks(CDC* pDC, CRect rcPanel, CRect rcPrice)
{
    CDealMgr* pMgr = DealMgr();
    CTickModeData* pData = GetModeData();
    if (pDC == NULL || pMgr == NULL || pMgr->GetTradeCenter() == NULL || GetStockKey() == NULL || pData == NULL
        || !pData->GetShowMOPrice())
        return;
    // Orders and fills of one minute and price are groups of their own at one spot.
    std::map<std::pair<long, long>, std::vector<CRect>> taken;
    for (const auto& entry : m_mapDealMarks) {
        std::vector<COrder*> buys;
        std::vector<COrder*> sells;
        for (COrder* pDeal : entry.second) {
            if (pDeal == NULL || !IsMarked(*pDeal))
                continue;
            if (pDeal->GetSide() == 'B')
                buys.push_back(pDeal);
            else if (pDeal->GetSide() == 'S')
                sells.push_back(pDeal);
        }
        if (buys.empty() && sells.empty())
            continue;
        const BOOL bBoth = !buys.empty() && !sells.empty();
        // The first deal stands for the whole group's spot. The reference stays valid while the
        // map grows, and buys are drawn first, so the sells already see their rectangles.
        std::vector<CRect>& spot = taken[GetDealSpot(GetStockKey(), *(buys.empty() ? sells : buys).front())];
        if (!buys.empty())
            DrawDealMarkGroup(pDC, rcPanel, rcPrice, buys, TRUE, bBoth, &spot);
        if (!sells.empty())
            DrawDealMarkGroup(pDC, rcPanel, rcPrice, sells, FALSE, bBoth, &spot);
    }
}

void CTickChartWnd::DrawDealMarkGroup(CDC* pDC, CRect rcPanel, CRect rcPrice, const std::vector<COrder*>& deals,
    BOOL bBuy, BOOL bBothSides, std::vector<CRect>* pTaken)
{
    CStockKey* pKey = GetStockKey();
    CColorSet* pColors = GetColorSet();
    CFont* pTextFont = NULL;
    CFont* pDigitFont = NULL;
    if (pKey == NULL || pColors == NULL || !GetChartFont(&pTextFont, TRUE) || !GetChartFont(&pDigitFont, FALSE))
        return;
    CSavedDC saved(pDC);
    BeginDealDrawing(pDC, rcPrice, pColors->GetColor(kColorText));
    // Buys open below their price and sells above; a side that does not fit tries the other ways.
    BOOL bLeft = !bBuy;
    BOOL bAbove = !bBuy;
    std::vector<CRect> rects;
    BOOL bPlaced = FALSE;
    // A placement over another group's marks of the spot would hide them: it is kept only when nothing else fits.
    std::vector<CRect> covering;
    BOOL bCoveringAbove = FALSE;
    // bAbove flips after each failure and bLeft after the second. A buy tries bLeft FALSE with
    // bAbove FALSE, then TRUE, and then the same two with bLeft TRUE. If the group has both sides,
    // it stops after two tries and so stays off the horizontal side where the other one starts.
    for (int n = 0; n < kLayoutAttempts && !bPlaced; ++n) {
        bPlaced = LayoutDealMarks(pDC, rcPanel, rcPrice, deals, &rects, bLeft, bAbove, pTextFont, pDigitFont);
        if (bPlaced && pTaken != NULL && Overlaps(rects, *pTaken)) {
            // Only the first covering placement is kept, as it is the closest to the preferred
            // one.
            if (covering.empty()) {
                covering = rects;
                bCoveringAbove = bAbove;
            }
            bPlaced = FALSE;
        }
        if (bPlaced)
            break;
        bAbove = !bAbove;
        if (n == 1) {
            bLeft = !bLeft;
            if (bBothSides)
                break;
        }
    }
    if (!bPlaced && !covering.empty()) {
        rects = covering;
        // bAbove has been flipped since that attempt, and the arrow's direction is taken from it,
        // so it must be restored together with the rectangles.
        bAbove = bCoveringAbove;
        bPlaced = TRUE;
    }
    // The layout is one arrow box followed by a side box and a price box for each deal: three
    // deals need 7 rectangles, and deal q uses 2q + 1 and 2q + 2.
    if (!bPlaced || rects.size() != 2 * deals.size() + 1)
        return;
    if (pTaken != NULL)
        for (const CRect& rc : rects)
            if (!rc.IsRectEmpty())
                pTaken->push_back(rc);
    for (size_t q = 0; q < deals.size(); ++q) {
        const COrder& deal = *deals[q];
        COLORREF cr = pColors->GetColor(kColorText);
        GetDealSideColor(deal.GetSide(), deal.m_nDeal, &cr);
        pDC->SetTextColor(cr);
        // The group shares one arrow, in the colour of its first deal.
        if (q == 0) {
            const CRect& rcMark = rects[0];
            DrawUpDownArrow(pDC, !bAbove, cr, rcMark.left, rcMark.top, rcMark.Width(), rcMark.Height(),
                rcMark.Height());
        }
        int nPrice = GetDealPrice(pKey, deal);
        CString strPrice;
        GetDealPriceText(pKey, &nPrice, deal.GetPriceType(), deal.m_nPriceFormat, &strPrice);
        CString strSide = GetDealSideText(deal.GetSide(), deal.m_nDeal);
        // The next deal found no room: this box says there are more.
        if (2 * q + 4 < rects.size() && rects[2 * q + 4].IsRectEmpty()) {
            strSide.Empty();
            strPrice = "...";
        }
        CFont* pOld = pDC->SelectObject(pTextFont);
        // The shadow goes first so that the plain text lands on top of it.
        DrawEmbossedText(pDC, strSide, rects[2 * q + 1], pColors->GetColor(kColorShadow), kTextFormat);
        pDC->DrawText(strSide, rects[2 * q + 1], kTextFormat);
        pDC->SelectObject(pDigitFont);
        DrawEmbossedText(pDC, strPrice, rects[2 * q + 2], pColors->GetColor(kColorShadow), kTextFormat);
        pDC->DrawText(strPrice, rects[2 * q + 2], kTextFormat);
        pDC->SelectObject(pOld);
    }
}

void CTickChartWnd::DrawAlertLines(CDC* pDC, CRect rcPrice)
{
    CTickModeData* pData = GetModeData();
    CStockKey* pKey = GetStockKey();
    int nState = 0;
    int nType = 0;
    TickPriceMapping map;
    // The state and type values are not used here; GetScaleState only has to succeed. Highest and
    // lowest price both 0 means there is no scale to place a line on.
    if (pDC == NULL || pData == NULL || !pData->GetShowAlertPrice() || pKey == NULL
        || (m_nMaxPrice == 0 && m_nMinPrice == 0) || !GetScaleState(pKey, &nState, &nType)
        || !GetPriceMapping(pKey, rcPrice, &map))
        return;
    const CString strCaption = CStrUtil::LoadResourceString(kAlertCaption);
    const double dScale = std::pow(10.0, pKey->GetDecimalPt());
    for (INT_PTR i = 0; i < m_arrAlertPrices.GetSize(); ++i) {
        // Alerts are kept as decimal text, while the scale works in integers: with two decimals,
        // "123.45" becomes 12345.
        const int nPrice = COrderUtil::Double2Long(dScale * std::atof(m_arrAlertPrices[i]));
        // An alert outside the visible range is left out, not pinned to the edge.
        if (nPrice < map.nLow || nPrice > map.nHigh)
            continue;
        const int y = map.ToY(nPrice);
        pDC->FillSolidRect(rcPrice.left + 1, y, rcPrice.Width() - 2, 1, kAlertColor);
        DrawPriceLineLabel(pDC, pKey, rcPrice, y, nPrice, kAlertColor, strCaption);
    }
}

// Writes caption and price side by side at the right end of a line at height y, above it if there
// is room and otherwise below.
void CTickChartWnd::DrawPriceLineLabel(
    CDC* pDC, CStockKey* pKey, CRect rcPlot, int y, long nPrice, COLORREF cr, CString strCaption)
{
    CFont* pTextFont = NULL;
    CFont* pDigitFont = NULL;
    if (pDC == NULL || pKey == NULL || nPrice == MU_NOVALUE || !GetChartFont(&pTextFont, TRUE)
        || !GetChartFont(&pDigitFont, FALSE))
        return;
    CSavedDC saved(pDC);
    BeginDealDrawing(pDC, rcPlot, cr);
    CString strPrice;
    pKey->GetPriceString(static_cast<int>(nPrice), strPrice, 1);
    CFont* pOld = pDC->SelectObject(pTextFont);
    // Each text is measured in the font it is drawn with; the taller one sets the height of both
    // boxes.
    const CSize szCaption = pDC->GetTextExtent(strCaption);
    pDC->SelectObject(pDigitFont);
    const CSize szPrice = pDC->GetTextExtent(strPrice);
    const int h = std::max(szCaption.cy, szPrice.cy);
    // With y = 100 and a height of 12 the label covers 87 to 99, provided the plot starts above
    // 87; otherwise its top is 101.
    const BOOL bAbove = rcPlot.top < y - h - 1;
    const int top = bAbove ? y - h - 1 : y + 1;
    // A caption wider than the plot is clipped to it, never drawn past it.
    CRect rcCaption(std::max(rcPlot.left, rcPlot.right - (szCaption.cx + szPrice.cx + 5)), top,
        rcPlot.right - szPrice.cx - 5, top + h);
    // With the plot's right edge at 500, a price 40 wide and a caption 60 wide, the caption takes
    // 395 to 455 and the price 455 to 495.
    CRect rcPriceText(rcPlot.right - szPrice.cx - 5, top, rcPlot.right - 5, top + h);
    // A label that does not fit vertically is omitted whole; the caller's line stays.
    if (rcCaption.top > rcPlot.top && rcCaption.bottom < rcPlot.bottom) {
        pDC->SelectObject(pTextFont);
        pDC->DrawText(strCaption, rcCaption, kTextFormat);
        pDC->SelectObject(pDigitFont);
        pDC->DrawText(strPrice, rcPriceText, kTextFormat);
    }
    pDC->SelectObject(pOld);
}
