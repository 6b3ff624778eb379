// The quote lines of the spot and the futures right of the product
// selector: name, price with its state mark or tick arrow, change with its
// triangle and percentage, each part only while it fits.
#include "panes/option/OptionPaneWnd.h"

#include "base/ColorSet.h"
#include "base/FontRef.h"
#include "frame/MainFrame.h"
#include "outside/muStock/StockKey.h"
#include "outside/muStock/muStockConstants.h"
#include "outside/muUtil/ExchAuthUtil.h"
#include "panes/option/OptionModeData.h"
#include "quotedata/DrawPrimitives.h"
#include "quotedata/QuoteCellColors.h"
#include "quotedata/SymbolTextUtil.h"

#include <algorithm>

namespace {

const int kPartGap = 12;
// The constants from here to kClosedColor are indexes into the colour set, to be passed through
// GetColor, not colours themselves.
const int kLineBack = 20;
const int kLineText = 21;
const int kFlatColor = 27;
const int kUpColor = 28;
const int kDownColor = 29;
const int kAlertColor = 470;
const int kHeldColor = 474;
const int kDelayColor = 545;
const int kEndOfDayColor = 546;
const int kClosedColor = 547;
const int kFieldState = 5;
const int kFieldTick = 82;
const int kFieldChange = 78;
const int kFieldPercent = 79;
const int kFieldAuth = 714;
const int kFuturesLineGap = 16;

// Zero counts as a value here. Where a zero means nothing to show, as with the price, the caller
// tests for it separately.
BOOL HasValue(int n)
{
    return n != MU_NOVALUE;
}

CString FieldText(CStockKey* pKey, int nField, int nStyle)
{
    CString str;
    pKey->GetFieldString(nField, str, nStyle);
    return str;
}

int Width(CDC* pDC, CFont* pFont, const CString& str)
{
    return COptionPaneWnd::MeasureTextWidth(pDC, pFont, str);
}

// The triangle's box before the change: as wide as the digit font's wide
// letter, centred on the line, squared keeping its right edge.
CRect TriangleBox(CFont* pDigit, int x, const CRect& rcLine)
{
    CFontRef* pRef = CFontRef::FromFont(pDigit);
    const int h = pRef != NULL ? pRef->GetWideWidth() : 0;
    CRect rc(x, rcLine.top + (rcLine.Height() - h) / 2 + 1, x + h, 0);
    rc.bottom = std::min(rc.top + h, static_cast<int>(rcLine.bottom));
    const int s = std::min(rc.Width(), rc.Height());
    if (rc.Width() > s) {
        rc.left = rc.right - s;
    } else if (rc.Height() > s) {
        const int nCut = (rc.Height() - s) / 2;
        rc.top += nCut;
        rc.bottom = rc.top + s;
    }
    return rc;
}

} // namespace

// Returns where the text would end even when it was left out or clipped, so the caller sees the
// overflow and stops. At x 80 with a right edge of 100, a text 30 wide is skipped, or clipped to
// 20 with bAlways, and 110 comes back either way. The font must already be selected, since the
// width is measured with it.
int COptionPaneWnd::DrawTextAt(CDC* pDC, CRect rc, int x, int, CString* pText, BOOL bAlways)
{
    const int nWidth = pDC->GetTextExtent(*pText).cx;
    if (bAlways || x + nWidth <= rc.right) {
        rc.left = x;
        rc.right = std::min(static_cast<int>(rc.right), x + nWidth);
        pDC->DrawText(*pText, &rc, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    }
    return x + nWidth;
}

void COptionPaneWnd::DrawQuoteLines(CDC* pDC, const CRect*)
{
    if (pDC == NULL)
        return;
    // Only the spot line asks for the "*" and "#" state marks; the futures line passes FALSE for
    // them.
    DrawQuoteLine(pDC, m_rcSpotLine, m_poolUnderlying.GetPoolStockKey(m_strRefSymbolID), NULL, TRUE);
    DrawFuturesLine(pDC, NULL);
}

void COptionPaneWnd::DrawFuturesLine(CDC* pDC, const CRect*)
{
    if (pDC == NULL || m_rcFuturesLine.IsRectEmpty())
        return;
    CStockKey* pKey = m_poolUnderlying.GetPoolStockKey(m_bShowArbitrage ? m_strMonthFuturesID : m_strFuturesID);
    if (pKey == NULL)
        return;
    // The futures may name another key to read their values from. The name is then still drawn
    // from pKey while the numbers come from that key; with arbitrage on this is not looked up.
    CStockKey* pValueKey = NULL;
    CString strReadID;
    if (!m_bShowArbitrage && pKey->GetReadID(strReadID) != 0 && !strReadID.IsEmpty())
        pValueKey = m_poolUnderlying.GetPoolStockKey(strReadID);
    DrawQuoteLine(pDC, m_rcFuturesLine, pKey, pValueKey, FALSE);
}

// Draws left to right from x: name, price and mark, change, percentage. A part that doesn't fit
// ends the line, so a later, shorter part never appears without the ones before it. The old font
// has to be selected back on every way out, because the DC is the caller's.
void COptionPaneWnd::DrawQuoteLine(CDC* pDC, CRect rc, CStockKey* pKey, CStockKey* pValueKey, BOOL bStateMarks)
{
    COptionModeData* pData = GetOptionModeData();
    CColorSet* pColors = GetColorSet();
    CFont* pText = pData != NULL ? pData->GetLargerFont(0) : NULL;
    CFont* pDigit = pData != NULL ? pData->GetLargerFont(2) : NULL;
    // Everything needed is checked before the background is filled, so a missing font or key
    // leaves the line as it was instead of blank.
    if (pDC == NULL || rc.IsRectEmpty() || pKey == NULL || pColors == NULL || pText == NULL || pDigit == NULL)
        return;
    CStockKey* pV = pValueKey != NULL ? pValueKey : pKey;
    pDC->FillSolidRect(&rc, pColors->GetColor(kLineBack));
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(pColors->GetColor(kLineText));
    CFont* pOld = pDC->SelectObject(pText);
    int x = rc.left;
    // Steps over the gap to the next part and tells whether any room is left there. After a part
    // that did not fit it refuses at once.
    auto next = [&](BOOL bStop) -> BOOL {
        if (bStop)
            return FALSE;
        x += kPartGap;
        return x < rc.right;
    };
    // A negative colour index keeps the text colour now set in the DC.
    auto drawIn = [&](CFont* pFont, int nColor, CString str, BOOL bAlways) {
        pDC->SelectObject(pFont);
        if (nColor >= 0)
            pDC->SetTextColor(pColors->GetColor(nColor));
        x = DrawTextAt(pDC, rc, x, 0, &str, bAlways);
    };

    // The name, underlined while its line is hot.
    CString strName = pKey->GetName();
    CString strID;
    pKey->GetID(strID, 0);
    const COLORREF crName = GetSymbolColor(strID, pColors);
    // A rect that overlaps the spot line is taken for the spot, any other for the futures, so the
    // two laid out lines must not overlap.
    const CRect& rcName = CRect().IntersectRect(&rc, &m_rcSpotLine) ? m_rcSpotName : m_rcFuturesName;
    pDC->SelectObject(pText);
    // Both tests are needed: OnMouseMove empties the name rects when the pointer is on the line
    // but off the name, while m_nHotQuoteLine stays set.
    if (!rcName.IsRectEmpty() && m_nHotQuoteLine != 0) {
        const CSize size = pDC->GetTextExtent(strName);
        const int y = rc.top + (rc.Height() - size.cy) / 2 + size.cy + 1;
        pDC->FillSolidRect(x, y, std::min(static_cast<int>(size.cx), m_rcSpotLine.Width()), 1, crName);
    }
    pDC->SetTextColor(crName);
    // The name is the one part drawn even when it is too long; it is then clipped at the right
    // edge.
    x = DrawTextAt(pDC, rc, x, 0, &strName, TRUE);
    if (!next(FALSE)) {
        pDC->SelectObject(pOld);
        return;
    }

    // The price and its mark.
    const int nPrice = pV->GetField(MU_FIELD_LAST);
    // A last price of 0 counts as no price, so "--" is shown without any mark.
    const BOOL bPrice = HasValue(nPrice) && nPrice != 0;
    const int nState = pV->GetField(kFieldState);
    const CString strPrice = bPrice ? FieldText(pV, MU_FIELD_LAST, 0) : CString("--");
    // Room for the mark is claimed before the price is drawn. A price that would fit only without
    // its mark is left out, and the line ends there.
    const int nMark = !bPrice ? 0 : Width(pDC, pDigit, nState == '1' ? "s" : "9");
    BOOL bStop = x + nMark + Width(pDC, bPrice ? pDigit : pText, strPrice) > rc.right;
    if (!bStop) {
        const int nRef = pV->GetField(MU_FIELD_REF);
        // Coloured against the reference price; an equal or missing reference gives the flat
        // colour.
        const int nColor = bPrice && HasValue(nRef) && nRef != nPrice ? (nPrice > nRef ? kUpColor : kDownColor) : kFlatColor;
        drawIn(bPrice ? pDigit : pText, nColor, strPrice, FALSE);
        if (bPrice) {
            const int nExch = pV->GetExchID();
            const int nAuth = pV->GetField(kFieldAuth);
            const BOOL bTrading = CExchAuthUtil::IsInTradingTime(nState);
            const int nTick = pV->GetField(kFieldTick);
            // The order decides which single mark is shown. The "e", "d" and "c" marks come first,
            // but only in trading time; then the state marks, and only then the comparison with
            // the tick price.
            if (bTrading && CExchAuthUtil::IsEOD(nExch, nAuth))
                drawIn(pDigit, kEndOfDayColor, "e", FALSE);
            else if (bTrading && CExchAuthUtil::IsDelay(nExch, nAuth).first)
                drawIn(pDigit, kDelayColor, "d", FALSE);
            else if (bTrading && CExchAuthUtil::IsTWClose(nExch, nAuth))
                drawIn(pDigit, kClosedColor, "c", FALSE);
            else if (nState == '1')
                drawIn(pDigit, kLineText, "s", FALSE);
            else if (nState == '2')
                drawIn(pDigit, kAlertColor, "!", FALSE);
            else if (nState == '4' || nState == '5') {
                // Without bStateMarks these two states show nothing at all. The test sits inside
                // the branch so that they don't fall through to the tick arrow.
                if (bStateMarks)
                    drawIn(pDigit, kHeldColor, nState == '4' ? "*" : "#", FALSE);
            } else if (nTick == nPrice) {
                drawIn(pDigit, kLineText, "=", FALSE);
            } else {
                const int nBox = Width(pDC, pDigit, "9");
                const BOOL bUp = nPrice > nTick;
                DrawUpDownArrow(pDC, bUp, pColors->GetColor(bUp ? kUpColor : kDownColor), x, rc.top, nBox, rc.Height(),
                    rc.Height());
                // The arrow is no text, so x is moved by hand over the width of a "9", the same
                // width nMark reserved.
                x += nBox;
            }
        }
    }
    if (!next(bStop)) {
        pDC->SelectObject(pOld);
        return;
    }

    // The change with its triangle.
    const int nChange = pV->GetField(kFieldChange);
    if (!HasValue(nChange)) {
        drawIn(pText, kFlatColor, "--", FALSE);
    } else if (nChange == 0) {
        drawIn(pDigit, kFlatColor, "0.00", FALSE);
    } else {
        const CString strChange = FieldText(pV, kFieldChange, 1);
        const CRect rcBox = TriangleBox(pDigit, x, rc);
        const int s = rcBox.Width();
        // Triangle, a gap of 2 and the text stand or fall together: from x 200 with a box of 10
        // and a text of 40, the right edge must be at 252 or beyond. Otherwise none of it is
        // drawn, nor the percentage.
        bStop = x + s + Width(pDC, pDigit, strChange) + 2 > rc.right;
        if (!bStop) {
            const BOOL bUp = nChange > 0;
            DrawUpDownTriangle(pDC, rcBox, pColors->GetColor(bUp ? kUpColor : kDownColor), bUp);
            x += s + 2;
            drawIn(pDigit, bUp ? kUpColor : kDownColor, strChange, FALSE);
        }
    }
    if (!next(bStop)) {
        pDC->SelectObject(pOld);
        return;
    }

    // The percentage.
    if (!HasValue(pV->GetField(kFieldPercent))) {
        // Keeps the colour the change was drawn in.
        drawIn(pText, -1, "--", FALSE);
    } else {
        pDC->SelectObject(pDigit);
        pDC->SetTextColor(GetChangeColor(pKey, GetColorSet()));
        CString strPercent = FieldText(pV, kFieldPercent, 0);
        x = DrawTextAt(pDC, rc, x, 0, &strPercent, FALSE);
    }
    pDC->SelectObject(pOld);
}

// Adds up the same parts in the same order as DrawQuoteLine, so a change to fonts, gaps or marks
// there has to be made here too, or the line gets too narrow. Returns 0 when something needed is
// missing, and the width so far when a part has no room.
int COptionPaneWnd::MeasureQuoteLine(CStockKey* pKey)
{
    COptionModeData* pData = GetOptionModeData();
    CDC* pDC = GetPaintDC(1, 1, FALSE);
    CFont* pText = pData != NULL ? pData->GetLargerFont(0) : NULL;
    CFont* pDigit = pData != NULL ? pData->GetLargerFont(2) : NULL;
    if (pKey == NULL || pDC == NULL || pText == NULL || pDigit == NULL)
        return 0;
    const int nRight = m_rcTopLine.right;
    int w = Width(pDC, pText, pKey->GetName()) + kPartGap;
    const int nPrice = pKey->GetField(MU_FIELD_LAST);
    const BOOL bPrice = HasValue(nPrice) && nPrice != 0;
    const int nState = pKey->GetField(kFieldState);
    const CString strPrice = bPrice ? FieldText(pKey, MU_FIELD_LAST, 0) : CString("--");
    const int nPriceWidth = Width(pDC, bPrice ? pDigit : pText, strPrice);
    const int nMark = !bPrice ? 0 : Width(pDC, pDigit, nState == '1' ? "s" : "9");
    if (w + nMark + nPriceWidth > nRight)
        return w;
    w += nPriceWidth;
    // A "9" stands in for every other mark and for the arrow, whose box is just that wide.
    if (bPrice)
        w += Width(pDC, pDigit, nState == '1' ? "s" : pKey->GetField(kFieldTick) == nPrice ? "=" : "9");
    w += kPartGap;
    const int nChange = pKey->GetField(kFieldChange);
    if (!HasValue(nChange)) {
        w += Width(pDC, pText, "--");
    } else if (nChange == 0) {
        w += Width(pDC, pDigit, "0.00");
    } else {
        const int nTextWidth = Width(pDC, pDigit, FieldText(pKey, kFieldChange, 1));
        const int s = TriangleBox(pDigit, 0, m_rcSpotLine).Width();
        if (w + s + nTextWidth + 2 > nRight)
            return w;
        w += s + 2 + nTextWidth;
    }
    w += kPartGap;
    const BOOL bPercent = HasValue(pKey->GetField(kFieldPercent));
    w += Width(pDC, bPercent ? pDigit : pText, bPercent ? FieldText(pKey, kFieldPercent, 0) : CString("--"));
    // For example, a name of 60, price 50, mark 8, triangle 10 and 2, change 40 and percentage 45,
    // with four gaps of 12, make 263.
    return w + kPartGap;
}

void COptionPaneWnd::LayoutSpotLine(CStockKey* pKey)
{
    if (pKey == NULL)
        pKey = m_poolUnderlying.GetPoolStockKey(m_strRefSymbolID);
    // The full strip must be set before measuring, because MeasureQuoteLine sizes the triangle by
    // the height of m_rcSpotLine.
    m_rcSpotLine = m_rcTopLine;
    if (m_rcSpotLine.IsRectEmpty())
        return;
    const int nWidth = std::max(MeasureQuoteLine(pKey), 0);
    m_rcSpotLine.right = std::min(m_rcSpotLine.left + nWidth, static_cast<int>(m_rcTopLine.right));
    // The futures line is placed from the spot line's right edge, so it has to come after.
    LayoutFuturesLine(NULL);
}

// Without a key the old rect is left standing; show type 4 empties it.
void COptionPaneWnd::LayoutFuturesLine(CStockKey* pKey)
{
    if (m_nShowType == 4) {
        m_rcFuturesLine.SetRectEmpty();
        return;
    }
    if (pKey == NULL && !m_strFuturesID.IsEmpty())
        pKey = m_poolUnderlying.GetPoolStockKey(m_strFuturesID);
    if (pKey == NULL)
        return;
    m_rcFuturesLine = m_rcTopLine;
    if (m_rcFuturesLine.IsRectEmpty())
        return;
    if (m_bShowArbitrage) {
        CRect rcCombo;
        if (m_cboFutures.GetSafeHwnd() != NULL) {
            m_cboFutures.GetWindowRect(&rcCombo);
            ScreenToClient(&rcCombo);
        }
        // With arbitrage on, the line starts behind the futures combo box. Without a usable box
        // its place is worked out from the strike column and the combo width.
        m_rcFuturesLine.left = rcCombo.Width() > 0 ? rcCombo.right + kFuturesLineGap
                                                   : m_rcStrikeCol.right + m_nComboWidth + kFuturesLineGap;
        m_rcFuturesLine.right = std::max(m_rcFuturesLine.right, m_rcFuturesLine.left);
        return;
    }
    const int w = std::max(MeasureQuoteLine(pKey), 0);
    // The free space is split in half so that the futures stand in its middle: a strip of 1000
    // with a spot of 300 and futures of 400 leaves 150 on each side. When the two don't fit, the
    // negative gap becomes 0 and the futures follow the spot directly.
    const int nGap = m_rcSpotLine.Width() > 0 ? (m_rcTopLine.Width() - m_rcSpotLine.Width() - w) / 2
                                              : m_rcStrikeCol.right - m_rcTopLine.left;
    m_rcFuturesLine.left = m_rcSpotLine.right + std::max(nGap, 0);
    m_rcFuturesLine.right = m_rcTopLine.right;
    if (m_rcFuturesLine.left >= m_rcFuturesLine.right)
        m_rcFuturesLine.SetRectEmpty();
}

// Sets the hot line and measures the name of that line only; the other name rect is emptied. The
// rect covers the name, while the hit test covers the line, so callers still have to test the
// point against it.
void COptionPaneWnd::HitTestQuoteName(CRect* pOut, int x, int y)
{
    m_nHotQuoteLine = HitTestQuoteLine(x, y);
    CStockKey* pKey = m_nHotQuoteLine == 1 ? m_poolUnderlying.GetPoolStockKey(m_strRefSymbolID)
        : m_nHotQuoteLine == 2             ? m_poolUnderlying.GetPoolStockKey(m_strFuturesID)
                                           : NULL;
    CRect rcName;
    COptionModeData* pData = GetOptionModeData();
    if (pKey != NULL && pData != NULL && GetSafeHwnd() != NULL) {
        CClientDC dc(this);
        const CRect& rcLine = m_nHotQuoteLine == 1 ? m_rcSpotLine : m_rcFuturesLine;
        rcName.SetRect(rcLine.left, rcLine.top, rcLine.left + Width(&dc, pData->GetLargerFont(0), pKey->GetName()),
            rcLine.bottom);
    }
    m_rcSpotName = m_nHotQuoteLine == 1 ? rcName : CRect();
    m_rcFuturesName = m_nHotQuoteLine == 2 ? rcName : CRect();
    if (pOut != NULL)
        *pOut = rcName;
}

// Asking for the key also moves the hot state to this point, without repainting.
CStockKey* COptionPaneWnd::GetHotQuoteKey(CPoint point)
{
    CRect rcName;
    HitTestQuoteName(&rcName, point.x, point.y);
    if (!rcName.PtInRect(point))
        return NULL;
    return m_poolUnderlying.GetPoolStockKey(m_nHotQuoteLine == 1 ? m_strRefSymbolID : m_strFuturesID);
}

void COptionPaneWnd::OnMouseMove(UINT nFlags, CPoint point)
{
    // Windows ends leave tracking once it has sent WM_MOUSELEAVE, so it is asked for again on each
    // move.
    TRACKMOUSEEVENT tme = {};
    tme.cbSize = sizeof(tme);
    tme.dwFlags = TME_LEAVE;
    tme.hwndTrack = GetSafeHwnd();
    tme.dwHoverTime = 1;
    ::TrackMouseEvent(&tme);
    // Copies, since the hit test overwrites both members and the comparison below needs the old
    // state.
    const CRect rcWasSpot = m_rcSpotName;
    const CRect rcWasFutures = m_rcFuturesName;
    CRect rcName;
    HitTestQuoteName(&rcName, point.x, point.y);
    if (rcName.PtInRect(point)) {
        m_nMenuItemID = OPTION_MENU_QUOTE_LINE;
    } else {
        m_rcSpotName.SetRectEmpty();
        m_rcFuturesName.SetRectEmpty();
    }
    // The strip repaints only as the hot name comes or goes.
    if (rcWasSpot != m_rcSpotName || rcWasFutures != m_rcFuturesName)
        InvalidateRect(&m_rcTopLine, TRUE);
    if (m_bShowQuote && m_bSplitterDown) {
        m_bSplitterDrag = 1;
        DragSplitter(point.x, point.y);
        SetSplitterCursor(point.x, point.y);
    }
    CWnd::OnMouseMove(nFlags, point);
}

// Without the repaint the underline would stay after the pointer has left the pane.
LRESULT COptionPaneWnd::OnMouseLeave(WPARAM, LPARAM)
{
    m_nHotQuoteLine = 0;
    m_rcSpotName.SetRectEmpty();
    m_rcFuturesName.SetRectEmpty();
    InvalidateRect(&m_rcTopLine, TRUE);
    return 1;
}

void COptionPaneWnd::PostQuoteLineLink(CStockKey* pKey)
{
    if (CMainFrame* pMain = GetMainFrameOf(this))
        pMain->PostLinkCommand(OPTION_SYMBOL_LINK_KIND, GetSymbolLinkText(pKey, NULL, TRUE));
}
