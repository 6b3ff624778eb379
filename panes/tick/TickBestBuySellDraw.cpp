/*
 * Paints the bid/ask ladder and notes where each value went. DrawContent and Print both lead to
 * DrawBody, which picks a ladder by symbol type; DrawLadderTable then measures the columns and
 * settles on six columns with volume bars or four without. Each value cell runs through
 * DrawFieldValue, which gets text and raw value from FormatFieldValue, chooses the colours and
 * hands over to DrawCellText. The width arrays are shared state that must be filled before a row
 * is drawn, and m_arrFieldArea, filled along the way, is what the mouse handlers search later.
 */
#include "panes/tick/TickBestBuySellWnd.h"

#include "base/QuoteFieldUtil.h"
#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "base/FontRef.h"
#include "base/FontSelectGuard.h"
#include "base/PenSelectGuard.h"
#include "panes/tick/CellFontFit.h"
#include "panes/tick/CellTextScope.h"
#include "outside/muGraphic/Bar.h"
#include "outside/muStock/StockKey.h"
#include "panes/tick/QuoteColumnFit.h"
#include "panes/tick/TickModeData.h"
#include "panes/tick/TickQuoteTexts.h"
#include "quotedata/QuoteCellDraw.h"
#include "quotedata/QuoteFieldFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr UINT IDS_BID = 39007;
constexpr UINT IDS_ASK = 39008;
const int kLevelRows = 6;
const int kBarGap = 15;

// Bid and ask prices each take five consecutive field ids, one a level, so a level's field is the
// first id plus 0 to 4. IsVolume relies on the same layout.
BOOL IsPrice(int nField)
{
    return (nField >= MU_FIELD_BID1 && nField <= MU_FIELD_BID1 + 4) || (nField >= MU_FIELD_ASK1 && nField <= MU_FIELD_ASK1 + 4);
}

BOOL IsVolume(int nField)
{
    return (nField >= MU_FIELD_BIDVOL1 && nField <= MU_FIELD_BIDVOL1 + 4)
        || (nField >= MU_FIELD_ASKVOL1 && nField <= MU_FIELD_ASKVOL1 + 4);
}

BOOL IsTotal(int nField)
{
    return nField == 106 || nField == 107;
}

CString FormatWithMultiplier(CStockKey* pKey, int nField, double dValue, long nMultiplier)
{
    CString strID;
    pKey->GetID(strID, 0);
    CString strText;
    FormatQuoteFieldValue(strID, pKey->GetSymbolType(), pKey->GetSubType(), &strText, dValue, nField,
                          pKey->GetField(13), static_cast<int>(nMultiplier), NULL, FALSE);
    return strText;
}


} // namespace

void CTickBestBuySellWnd::DrawContent(CDC* pDC)
{
    if (pDC == NULL)
        return;
    // Both lists are emptied ahead of the returns below, so a paint that stops at IsPaneReady()
    // leaves no cells of an earlier one for HitTestField to find.
    m_arrFieldArea.clear();
    m_arrFigure.clear();
    CRect rcClient;
    GetClientRect(&rcClient);
    CDC* pBuffer = GetBufferDC(rcClient.Width(), rcClient.Height(), FALSE);
    // Only a paint brings the clip box this draws and copies.
    if (dynamic_cast<CPaintDC*>(pDC) == NULL)
        return;
    CRect rcClip;
    ::GetClipBox(pDC->GetSafeHdc(), &rcClip);
    if (!IsPaneReady())
        return;
    CDC* pDraw = pBuffer != NULL ? pBuffer : pDC;
    CColorSet* pColors = GetColorSetOf(this);
    if (pColors != NULL)
        pDraw->FillSolidRect(&rcClip, pColors->GetColor(20));
    CRect rcInner = rcClient;
    rcInner.DeflateRect(1, 1);
    CRect rcShown;
    // A clip box that touches just the one-pixel edge skips the body; the background filled above
    // is still copied out.
    if (rcShown.IntersectRect(&rcInner, &rcClip))
        DrawBody(pDraw, rcInner, rcClip);
    // Just the clip box was filled with background, so only that part of the buffer is copied to
    // the screen.
    if (pBuffer != NULL)
        pDC->BitBlt(rcClip.left, rcClip.top, rcClip.Width(), rcClip.Height(), pBuffer, rcClip.left, rcClip.top,
                    SRCCOPY);
}

// Draws straight to the given DC with no buffer, and the whole client area stands in for the clip
// box.
void CTickBestBuySellWnd::Print(CDC* pDC, int)
{
    if (pDC == NULL)
        return;
    CRect rcClient;
    GetClientRect(&rcClient);
    if (CColorSet* pColors = GetColorSetOf(this))
        pDC->FillSolidRect(&rcClient, pColors->GetColor(20));
    if (!IsPaneReady())
        return;
    CRect rcInner = rcClient;
    rcInner.DeflateRect(1, 1);
    DrawBody(pDC, rcInner, rcClient);
}

// The clip rectangle is not used: the table is laid out whole. Kind 0, which GetDrawKind gives for
// the types it doesn't list, draws nothing.
void CTickBestBuySellWnd::DrawBody(CDC* pDC, CRect rc, CRect)
{
    CStockKey* pKey = GetStockKey();
    int nKind = 0;
    if (pKey == NULL || !IsLadderSymbol(pKey) || !GetDrawKind(pKey, &nKind))
        return;
    if (nKind == 1)
        DrawStockLadder(pDC, rc, pKey);
    else if (nKind == 2)
        DrawType16Ladder(pDC, rc, pKey);
}

void CTickBestBuySellWnd::DrawLadderTable(CDC* pDC, CRect rc, int nRows)
{
    int nGap = 5;
    // The order matters: the Calc methods only raise widths, so both arrays start from zero, and
    // CalcLevelColumnWidths copies the upper widths into the lower array before CalcLevelBarWidths
    // adds prices and bars.
    ResetUpperWidths();
    ResetLowerWidths();
    CalcLevelColumnWidths(pDC);
    CalcLevelBarWidths(pDC);
    int nFixed = FitLowerColumns(rc, &nGap);
    // Tested after the fit, as the bar columns start at 50 or more and it is the fitted width that
    // counts. Without a positive volume there is nothing to scale the bars by, so the plain table
    // is drawn.
    if (m_anLowerWidth[1] >= 50 && m_anLowerWidth[4] >= 50 && GetMaxLevelVolume() > 0) {
        DrawLevelsWithBar(pDC, rc, nGap, nFixed, nRows);
        return;
    }
    // The four-column layout is measured afresh, this time with the price texts, which the first
    // pass put into the lower array alone. nGap goes on as the first fit left it.
    ResetUpperWidths();
    CalcLevelHeaderWidths(pDC);
    CalcLevelPriceWidths(pDC);
    nFixed = FitUpperColumns(rc, &nGap);
    DrawLevelsNoBar(pDC, rc, nGap, nFixed, nRows);
}

void CTickBestBuySellWnd::DrawStockLadder(CDC* pDC, CRect rc, CStockAttr* pAttr)
{
    if (pDC == NULL || pAttr == NULL)
        return;
    const int nType = pAttr->GetSymbolType();
    if (nType != 1 && nType != 6 && nType != 9 && nType != 12)
        return;
    DrawLadderTable(pDC, rc, kLevelRows);
}

// The row count comes from the extended attribute. A result of 1 draws nothing; an empty text
// gives the full six rows; otherwise a result of 3 gives 4 rows, the header and three levels, and
// 7 is capped at 5 and gives 6. Zero or less with a text draws nothing.
void CTickBestBuySellWnd::DrawType16Ladder(CDC* pDC, CRect rc, CStockAttr* pAttr)
{
    if (pDC == NULL || pAttr == NULL)
        return;
    CString strText;
    const int n = GetExtAttrV1(8, GetStockKey(), &strText);
    if (n == 1)
        return;
    if (strText.IsEmpty())
        DrawLadderTable(pDC, rc, kLevelRows);
    else if (n > 0)
        DrawLadderTable(pDC, rc, std::min(n, 5) + 1);
}

void CTickBestBuySellWnd::DrawLevelsNoBar(CDC* pDC, CRect rc, int nGap, int nFixedWidth, int nRows)
{
    CPen pen;
    // The pen is declared before its guard, so the guard is destroyed first, while the pen still
    // exists.
    CPenSelectGuard penGuard(pDC, MakeTablePen(&pen));
    const int hD = GetTextHeight(pDC, 1, FALSE, TRUE);
    // The header row mixes captions in font 0 with totals in font 1 and takes the taller of the
    // two; the level rows hold font 1 only and use hD.
    const int h = std::max(hD, GetTextHeight(pDC, 0, FALSE, TRUE));
    if (h <= 0 || rc.top + h > rc.bottom)
        return;
    const int s = GetTextWidth(pDC, 1, ")", FALSE);
    const int anGaps[4] = {0, nGap, nGap, nGap};
    int nTop = rc.top;
    int nHeight = h;
    // A row may run one pixel past the bottom. With top 1, h 18 and hD 16 the six rows end at 19,
    // 35, 51, 67, 83 and 99, so a bottom of 98 still shows them all, while 97 drops the last.
    for (int i = 0; i < nRows && nTop + nHeight <= rc.bottom + 1; ++i) {
        CRect columns[4];
        PlaceColumns(rc.left, nTop, nTop + nHeight, m_anUpperWidth, anGaps, 4, nFixedWidth, columns);
        if (i == 0) {
            DrawFieldValue(pDC, columns[0], rc, 106, 2);
            DrawFieldTitle(pDC, columns[1], rc, 40, 2, DT_RIGHT, TRUE);
            DrawFieldTitle(pDC, columns[2], rc, 42, 2, DT_RIGHT, TRUE);
            DrawFieldValue(pDC, columns[3], rc, 107, 2);
        } else if (GetStockKey() != NULL) {
            // The totals in the header stand in brackets. Moving the volumes in by the width of
            // ")" puts their last digit under the total's last digit rather than under the
            // bracket.
            columns[0].DeflateRect(s, 0);
            columns[3].DeflateRect(s, 0);
            DrawFieldValue(pDC, columns[0], rc, MU_FIELD_BIDVOL1 + i - 1, 2);
            DrawFieldValue(pDC, columns[1], rc, MU_FIELD_BID1 + i - 1, 2);
            DrawFieldValue(pDC, columns[2], rc, MU_FIELD_ASK1 + i - 1, 2);
            DrawFieldValue(pDC, columns[3], rc, MU_FIELD_ASKVOL1 + i - 1, 2);
        }
        nTop += nHeight;
        nHeight = hD;
    }
}

void CTickBestBuySellWnd::DrawLevelsWithBar(CDC* pDC, CRect rc, int nGap, int nFixedWidth, int nRows)
{
    CPen pen;
    CPenSelectGuard penGuard(pDC, MakeTablePen(&pen));
    const int hD = GetTextHeight(pDC, 1, FALSE, TRUE);
    const int h = std::max(hD, GetTextHeight(pDC, 0, FALSE, TRUE));
    CColorSet* pColors = GetColorSetOf(this);
    if (h <= 0 || rc.top + h > rc.bottom)
        return;
    const int s = GetTextWidth(pDC, 1, ")", FALSE);
    // One maximum scales the bars of both sides and all levels, so their lengths can be compared
    // with each other.
    const long long nMax = GetMaxLevelVolume();
    const int c = GetTextHeight(pDC, 0, FALSE, FALSE);
    const int anGaps[6] = {0, nGap, kBarGap, nGap, kBarGap, nGap};
    int nTop = rc.top;
    int nHeight = h;
    for (int i = 0; i < nRows && nTop + nHeight <= rc.bottom + 1; ++i) {
        CRect columns[6];
        PlaceColumns(rc.left, nTop, nTop + nHeight, m_anLowerWidth, anGaps, 6, nFixedWidth, columns);
        if (i == 0) {
            // The header leaves the bar columns 1 and 4 blank; the captions stand over the price
            // columns 2 and 3.
            DrawFieldValue(pDC, columns[0], rc, 106, 2);
            DrawFieldTitle(pDC, columns[2], rc, 40, 2, DT_RIGHT, TRUE);
            DrawFieldTitle(pDC, columns[3], rc, 42, 2, DT_RIGHT, TRUE);
            DrawFieldValue(pDC, columns[5], rc, 107, 2);
        } else if (GetStockKey() != NULL) {
            const int nBidVolume = MU_FIELD_BIDVOL1 + i - 1;
            const int nAskVolume = MU_FIELD_ASKVOL1 + i - 1;
            for (int k : {1, 4}) {
                CRect rcBar = columns[k];
                // The bar sits at the foot of the row, one pixel clear of its bottom, and is c - 1
                // high: with a row bottom of 35 and c of 12 it spans 23 to 34.
                rcBar.top = rcBar.bottom - c;
                rcBar.bottom -= 1;
                CString strText;
                // The bar needs the raw value only, the text is dropped. A missing volume counts
                // as 0, so that the marker value never reaches the scale.
                const long nValue = FormatFieldValue(k == 1 ? nBidVolume : nAskVolume, &strText);
                if (pColors != NULL)
                    CBar::DrawBar(pDC, rcBar, nMax, nValue == MU_NOVALUE ? 0 : nValue, pColors->GetColor(306),
                                  k == 1 ? BAR_STYLE_TOWARD_RIGHT : BAR_STYLE_TOWARD_LEFT);
            }
            columns[0].DeflateRect(s, 0);
            columns[5].DeflateRect(s, 0);
            DrawFieldValue(pDC, columns[0], rc, nBidVolume, 2);
            DrawFieldValue(pDC, columns[2], rc, MU_FIELD_BID1 + i - 1, 2);
            DrawFieldValue(pDC, columns[3], rc, MU_FIELD_ASK1 + i - 1, 2);
            DrawFieldValue(pDC, columns[5], rc, nAskVolume, 2);
        }
        nTop += nHeight;
        nHeight = hD;
    }
}

CPen* CTickBestBuySellWnd::MakeTablePen(CPen* pPen)
{
    CColorSet* pColors = GetColorSetOf(this);
    // NULL also comes back when CreatePen fails. The pen belongs to the caller and must outlive
    // its selection.
    return pColors != NULL && pPen->CreatePen(PS_SOLID, 1, pColors->GetColor(28)) ? pPen : NULL;
}

long CTickBestBuySellWnd::GetMaxLevelVolume()
{
    // Starting from 0 keeps negative values out, and a result of 0 is what makes DrawLadderTable
    // choose the layout without bars.
    long nMax = 0;
    for (int i = 0; i < 5; ++i) {
        for (int nField : {MU_FIELD_BIDVOL1 + i, MU_FIELD_ASKVOL1 + i}) {
            CString strText;
            const long nValue = FormatFieldValue(nField, &strText);
            if (nValue != MU_NOVALUE)
                nMax = std::max(nMax, nValue);
        }
    }
    return nMax;
}

CString CTickBestBuySellWnd::GetFieldTitle(int nField)
{
    CString strTitle;
    if (GetStockKey() == NULL)
        return strTitle;
    // Each caption answers to two ids: the header row asks with 40 and 42, the width calculation
    // with the first price fields. Both must give the same text, or the columns would be measured
    // for another caption.
    if (nField == MU_FIELD_BID1 || nField == 40)
        strTitle.LoadString(IDS_BID);
    else if (nField == MU_FIELD_ASK1 || nField == 42)
        strTitle.LoadString(IDS_ASK);
    return strTitle;
}

// Works on the text already in *pText, so the caller must have read the field into it first, and
// the key must not be NULL. On FALSE the text is left as it was.
BOOL CTickBestBuySellWnd::FormatScaledText(int nField, long nRaw, CString* pText)
{
    CStockKey* pKey = GetStockKey();
    const long nMultiplier = GetRefPrice(pKey);
    if (nRaw == MU_NOVALUE || nMultiplier == MU_NOVALUE)
        return FALSE;
    double dValue = nRaw;
    // For these symbols the value is taken from the text and not from nRaw: "12.5" with a
    // multiplier of 100 gives 1250, and any fraction left is cut off.
    if (pKey->GetSymbolType() == 12 || IsExchange12Type16(pKey))
        dValue = std::trunc(std::atof(*pText) * nMultiplier);
    *pText = FormatWithMultiplier(pKey, nField, dValue, nMultiplier);
    return TRUE;
}

// Text and return value can differ on purpose: an invalid price reads "--" while its raw value
// still comes back, so callers test the raw value and not the text. Without a key *pText stays
// untouched.
long CTickBestBuySellWnd::FormatFieldValue(int nField, CString* pText)
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL)
        return MU_NOVALUE;
    if (IsPrice(nField)) {
        const long nRaw = pKey->GetFieldString(nField, *pText);
        if (!IsValidPrice(nRaw, pKey->GetSymbolType(), pKey->GetSubType()))
            *pText = "--";
        return nRaw;
    }
    if (IsVolume(nField)) {
        *pText = "--";
        const long nRaw = pKey->GetFieldString(nField, *pText);
        FormatScaledText(nField, nRaw, pText);
        return nRaw;
    }
    if (IsTotal(nField)) {
        const long nRaw = pKey->GetFieldString(nField, *pText);
        // A total of zero or none reads "0". Type 12 keeps the key's own text; the others are
        // formatted with field 128 as the multiplier.
        if (nRaw == 0 || nRaw == MU_NOVALUE)
            *pText = "0";
        else if (pKey->GetSymbolType() != 12)
            *pText = FormatWithMultiplier(pKey, nField, nRaw, pKey->GetField(128));
        return nRaw;
    }
    // Fields outside the three groups have no text here and count as missing.
    pText->Empty();
    return MU_NOVALUE;
}

void CTickBestBuySellWnd::DrawCellText(CDC* pDC, CString strText, CRect rcCell, UINT nAlign, CFont* pFont,
                                       int nField)
{
    if (rcCell.IsRectEmpty() || strText.IsEmpty() || pFont == NULL)
        return;
    CFontRef* pFitted = NULL;
    {
        CFontSelectGuard font(pDC, pFont);
        // Measured in the normal font first; a smaller one is looked for only when the text is
        // wider than the cell. The inner block ends this guard before the font finally chosen is
        // selected.
        if (pDC->GetTextExtent(strText).cx > rcCell.Width())
            pFitted = CCellFontFit::FitFont(pDC, GetModeData(), strText, rcCell.Width(), 1);
    }
    CFont* pDraw = pFitted != NULL ? pFitted->GetFont() : pFont;
    CFontSelectGuard font(pDC, pDraw);
    // Kept from before the fitting, so that the figure recorded below holds the full text and can
    // tell whether what was drawn still equals it.
    const CString strFull = strText;
    int nFormat = static_cast<int>(nAlign);
    FitCellTextToRect(pDC, static_cast<HFONT>(pDraw->GetSafeHandle()), strText, &nFormat, rcCell, nField);
    // A format of 0 falls back to the alignment asked for. DT_LEFT is itself 0, so for
    // left-aligned text this changes nothing.
    if (nFormat == 0)
        nFormat = static_cast<int>(nAlign);
    pDC->DrawText(strText, &rcCell, static_cast<UINT>(nFormat) | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
    m_arrFigure.push_back({strFull, rcCell, strText == strFull && pDC->GetTextExtent(strText).cx <= rcCell.Width()});
}

void CTickBestBuySellWnd::DrawFieldTitle(CDC* pDC, CRect rcCell, CRect rcArea, int nField, int, UINT nFormat, BOOL)
{
    CTickModeData* pData = GetModeData();
    CColorSet* pColors = GetColorSetOf(this);
    if (GetStockKey() == NULL || pData == NULL || pColors == NULL)
        return;
    const CString strTitle = GetFieldTitle(nField);
    if (strTitle.IsEmpty())
        return;
    rcCell.right = std::min(rcCell.right, rcArea.right);
    if (rcCell.IsRectEmpty())
        return;
    // Slot 91 is in no shipped colour set; captions take the label colour, as on the quote board.
    CCellTextScope scope(pDC, pData->GetFont(0), pColors->GetColor(21), pColors->GetColor(20));
    pDC->DrawText(strTitle, &rcCell, nFormat | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
}

void CTickBestBuySellWnd::DrawFieldValue(CDC* pDC, CRect rcCell, CRect rcArea, int nField, int nAlign)
{
    // The cell is recorded as passed in, before the narrowing below, so the field's mouse area is
    // its whole column cell and not just the text. It is recorded even if no value can be drawn.
    m_arrFieldArea.emplace_back(rcCell, nField);
    CStockKey* pKey = GetStockKey();
    CTickModeData* pData = GetModeData();
    CColorSet* pColors = GetColorSetOf(this);
    if (pKey == NULL || pData == NULL || pColors == NULL)
        return;
    CFont* pFont = pData->GetFont(1);
    if (pFont == NULL)
        return;
    rcCell.bottom += 1;
    CString strText;
    const long nRaw = FormatFieldValue(nField, &strText);
    const long nRef = pKey->GetField(MU_FIELD_REF);
    int nColor = 21;
    int nBack = 20;
    BOOL bLimit = FALSE;
    {
        CFontSelectGuard font(pDC, pFont);
        // Unless field 12 is '0', an ask price's cell shrinks from the left to its text: a cell
        // from 100 to 180 with a text 35 wide starts at 145. The maximum keeps the old edge when
        // the text is wider than the cell.
        if (nField >= MU_FIELD_ASK1 && nField <= MU_FIELD_ASK1 + 4 && pKey->GetField(12) != '0')
            rcCell.left = std::max(rcCell.left, rcCell.right - GetTextWidth(pDC, 1, strText, FALSE));
    }
    if (IsPrice(nField)) {
        // The order of the tests decides the colour: missing prices first, then the special value,
        // then the limits, and only then the comparison with the reference. With a reference of
        // 1000, 1010 takes colour 28, 990 takes 29 and 1000 takes 27.
        if (nRaw == 0 || nRaw == MU_NOVALUE) {
            strText = "--";
            nColor = 27;
        } else if (nRaw == 999999999) {
            nColor = 21;
        } else if (nRaw == pKey->GetField(MU_FIELD_LIMITUP) || nRaw == pKey->GetField(MU_FIELD_LIMITDOWN)) {
            // If both limits are equal, the upper one's colours win. The cell is cut down to the
            // text so that the coloured background covers the figure alone.
            const BOOL bUpper = nRaw == pKey->GetField(MU_FIELD_LIMITUP);
            nBack = bUpper ? 31 : 33;
            nColor = bUpper ? 347 : 348;
            bLimit = TRUE;
            if (nAlign == 2)
                rcCell.left = std::max(rcCell.left, rcCell.right - GetTextWidth(pDC, 1, strText, FALSE));
        } else {
            nColor = nRaw > nRef ? 28 : nRaw < nRef ? 29 : 27;
        }
    } else if (IsTotal(nField)) {
        // Read again because FormatFieldValue has already formatted strText, while
        // FormatScaledText may need the key's own text to parse. The brackets are added only when
        // the scaling succeeds; otherwise that text is shown in colour 21.
        const long nTotal = pKey->GetFieldString(nField, strText);
        if (FormatScaledText(nField, nTotal, &strText)) {
            nColor = 27;
            if (!strText.IsEmpty())
                strText = "(" + strText + ")";
        }
    } else if (IsVolume(nField)) {
        nColor = 27;
    }
    rcCell.right = std::min(rcCell.right, rcArea.right);
    if (rcCell.IsRectEmpty())
        return;
    // The limit prices show on their own background whatever mode the shared buffer is in.
    if (bLimit)
        pDC->FillSolidRect(&rcCell, pColors->GetColor(nBack));
    CCellTextScope scope(pDC, pFont, pColors->GetColor(nColor), pColors->GetColor(nBack));
    DrawCellText(pDC, strText, rcCell, bLimit ? DT_LEFT : DT_RIGHT, pFont, nField);
}
