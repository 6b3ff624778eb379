/*
 * Draws the selected items as ratio bars that set the latest figures beside a comparison reaching
 * back about 15 minutes. DrawItems picks a DrawItemKind method for each item; that method calls
 * BeginCell for title, key and last record, fills two rows of five values and ends in EndCell,
 * which hands them to DrawRatioBar for the bar and its tip. m_nCell ties the steps together: it
 * places the row, picks the tip cell and must be 0 when DrawItems starts.
 */
#include "panes/index/BarPaneWnd.h"

#include "base/TextUtil.h"
#include "base/FontRef.h"
#include "base/FontSelectGuard.h"
#include "outside/muStock/StockKey.h"
#include "panes/BarModeData.h"
#include "panes/index/IndexPaneRecord.h"
#include "quotedata/StockMgr.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <initializer_list>

namespace {

const int kTimeField = 47;
const int kPriceField = 48;
const int kVolumeField = 51;
const int kTradeList = 1;
const int kOrderList = 2;
const CString kWideChar = "國";

// Label ids: left then right.
const UINT kLabelsBidAsk[2] = {40151, 40152};
const UINT kLabelsAskBid[2] = {40154, 40153};
const UINT kLabelsBreadth[2] = {40156, 40155};

// Below and Above tell where the comparison row lies. DrawRatioBar passes the upper row's
// arguments first, so the format strings must keep that order.
const UINT kTipTwoBelow = 43128;
const UINT kTipTwoAboveInt = 43127;
const UINT kTipTwoAboveRatio = 43133;
const UINT kTipFiveAbove = 43131;
const UINT kTipFiveBelow = 43132;

// Positions past the list read as a record without time or fields.
int ReadField(CStockKey* pKey, int nList, int q, int nField)
{
    if (pKey == NULL || q < 0 || q >= pKey->GetTickCurrentIndex(nList))
        return 0;
    return pKey->GetTickField(nList, q, nField);
}

// Time in seconds, which FindTickMinutesBack divides by 60. Negative values become 0, the mark of
// a record without time.
int ReadTime(CStockKey* pKey, int nList, int q)
{
    return std::max(ReadField(pKey, nList, q, kTimeField), 0);
}

// A field's value as a count: the no-value mark counts 0.
int64_t ReadCount(CStockKey* pKey, int nList, int q, int nField)
{
    const int nValue = ReadField(pKey, nList, q, nField);
    return nValue == MU_NOVALUE ? 0 : nValue;
}

// A negative difference would wrap to a huge UINT and fill the bar, so it becomes 0.
UINT NonNegative(int64_t n)
{
    return n < 0 ? 0 : static_cast<UINT>(std::min<int64_t>(n, UINT32_MAX));
}

// Half-width columns of a text: a character beyond ASCII takes two.
int TextColumns(const CString& str)
{
    int nColumns = 0;
    for (int i = 0; i < str.GetLength(); ++i) {
        const unsigned char ch = static_cast<unsigned char>(str[i]);
        // A UTF-8 lead byte counts two columns and the continuation bytes, 0x80 to 0xBF, none:
        // "國A" gives 2 + 1 = 3.
        if (ch < 0x80)
            ++nColumns;
        else if ((ch & 0xC0) != 0x80)
            nColumns += 2;
    }
    return nColumns;
}

void SetRow(CUIntArray& row, std::initializer_list<UINT> values)
{
    int i = 0;
    for (UINT v : values)
        row[i++] = v;
}

} // namespace

// Measures the widest title of the selected items, so that all bars start at the same x, and sets
// m_nLayout on the way. BeginCell must therefore call it before reading m_nLayout.
int CBarPaneWnd::CalcTitleWidth(CDC* pDC)
{
    CBarModeData* pData = GetBarModeData();
    CFontRef* pFont = pData != NULL ? CFontRef::FromFont(pData->GetFont(0)) : NULL;
    if (pFont == NULL)
        return 0;
    const int u = pFont->CalcTextSizeCached(pDC, kWideChar).cx / 2;
    int nColumns = 0;
    const CUIntArray& select = pData->GetSelect();
    for (INT_PTR i = 0; i < select.GetSize(); ++i)
        nColumns = std::max(nColumns, TextColumns(LoadResString(GetItemTitleID(select[i]))));
    const int nTitleWidth = nColumns * u;
    CRect rcClient;
    GetClientRect(&rcClient);
    // With u = 8 and a title of 10 columns, one line needs 80 + 176 = 256 pixels; a client 255
    // wide goes to two lines.
    m_nLayout = nTitleWidth + 22 * u <= rcClient.Width() ? LAYOUT_ONE_LINE : LAYOUT_TWO_LINE;
    return nTitleWidth;
}

// The top follows from m_nCell. One-line and untitled cells take one row, two-line cells a title
// row and a bar row: with nHeight 16, cell 1 starts at 20 + 2 = 22 or at 2 * 18 + 2 = 38.
CRect CBarPaneWnd::CalcTitleRect(int nTitleWidth, int nHeight, int nLayout)
{
    CBarModeData* pData = GetBarModeData();
    CRect rc;
    if (pData == NULL)
        return rc;
    if (pData->GetShowTitle() == 0 || nLayout == LAYOUT_ONE_LINE) {
        rc.left = 0;
        rc.top = m_nCell * (nHeight + 4) + 2;
        rc.right = nTitleWidth;
    } else {
        CRect rcClient;
        GetClientRect(&rcClient);
        rc.left = 0;
        rc.top = 2 * m_nCell * (nHeight + 2) + 2;
        rc.right = rcClient.right;
    }
    rc.bottom = rc.top + nHeight;
    return rc;
}

// Keeps at least one wide character free on either side of the bar for the labels that
// DrawRatioBar writes there. Without mode data or font the rectangle is empty and DrawRatioBar
// draws nothing.
CRect CBarPaneWnd::CalcBarRect(const CRect& rcTitle, CFontRef* pFont, int nLayout, int nWidth, CDC* pDC)
{
    CRect rc;
    if (GetBarModeData() == NULL || pFont == NULL)
        return rc;
    const CSize sizeChar = pFont->CalcTextSizeCached(pDC, kWideChar);
    const int c = static_cast<int>(sizeChar.cx);
    if (nLayout == LAYOUT_ONE_LINE)
        return CRect(rcTitle.right + (3 * c) / 2 + 2, rcTitle.top, rcTitle.left + nWidth - c, rcTitle.bottom);
    if (nLayout == LAYOUT_TWO_LINE)
        return CRect(rcTitle.left + c + 2, rcTitle.bottom + 2, rcTitle.left + nWidth - c,
            rcTitle.bottom + static_cast<int>(sizeChar.cy));
    CRect rcClient;
    GetClientRect(&rcClient);
    return CRect(c + 2, rcTitle.top, rcClient.right - c - 2, rcTitle.bottom);
}

void CBarPaneWnd::DrawPane(CDC* pDC)
{
    CBarModeData* pData = GetBarModeData();
    if (pData == NULL)
        return;
    CFontSelectGuard font(pDC, pData->GetFont(0));
    CRect rcClient;
    GetClientRect(&rcClient);
    pDC->FillSolidRect(&rcClient, GetPaneColor(20, RGB(0, 0, 0)));
    DrawItems(pDC);
    // Without the reset the next DrawItems would find the count already at the size of the
    // selection and stop before drawing.
    m_nCell = 0;
}

void CBarPaneWnd::DrawItems(CDC* pDC)
{
    CBarModeData* pData = GetBarModeData();
    if (pData == NULL)
        return;
    CRect rcClient;
    GetClientRect(&rcClient);
    const CUIntArray& order = pData->GetBarIDs();
    const CUIntArray& select = pData->GetSelect();
    // The selection only filters this list, so rows keep the order of the bar IDs however they
    // were selected. A code of kind 0 takes no row.
    for (INT_PTR i = 0; i < order.GetSize(); ++i) {
        if (m_nCell == select.GetSize())
            break;
        const UINT nCode = order[i];
        const int nKind = GetItemKind(nCode);
        BOOL bShown = FALSE;
        for (INT_PTR k = 0; k < select.GetSize() && !bShown; ++k)
            bShown = select[k] == nCode;
        if (!bShown || nKind == 0)
            continue;
        const int nSymbol = GetItemSymbolIndex(nCode);
        const CString strTitle = LoadResString(GetItemTitleID(nCode));
        // List and two fields for kinds 5 to 10: kind 5 takes row 0, kind 10 row 5. A new kind
        // needs its own case, as nKind - 5 would leave the table.
        static const int kPairs[6][3] = {{8, 72, 74}, {8, 73, 75}, {19, 72, 74}, {19, 73, 75}, {20, 72, 74}, {20, 73, 75}};
        switch (nKind) {
        case 1: DrawItemKind1(pDC, rcClient, strTitle, pData, nSymbol); break;
        case 2: DrawItemKind2(pDC, rcClient, strTitle, pData, nSymbol); break;
        case 3: DrawItemKind3(pDC, rcClient, strTitle, pData, nSymbol); break;
        case 4: DrawItemKind4(pDC, rcClient, strTitle, pData, nCode); break;
        case 11: DrawItemKind11(pDC, rcClient, strTitle, pData, nSymbol); break;
        case 12: DrawItemKind12(pDC, rcClient, strTitle, pData, nSymbol); break;
        case 13: DrawItemKind13(pDC, rcClient, strTitle, pData, nSymbol); break;
        default: {
            const int* pPair = kPairs[nKind - 5];
            DrawItemKind5To10(pDC, pPair[0], pPair[1], pPair[2], rcClient, strTitle, pData, nSymbol);
        }
        }
        ++m_nCell;
    }
}

void CBarPaneWnd::DrawItemTitle(CDC* pDC, const CRect& rc, const CString& strTitle, int nLayout, int nSymbol)
{
    CBarModeData* pData = GetBarModeData();
    if (pData == NULL || pData->GetShowTitle() == 0)
        return;
    BOOL bAuthorized = TRUE;
    if (g_pStockMgr != NULL)
        g_pStockMgr->LookUpAuthorizedSymbolString(GetIndexSymbol(nSymbol), &bAuthorized);
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(bAuthorized ? GetPaneColor(21, RGB(255, 255, 0)) : GetPaneColor(25, RGB(128, 128, 128)));
    CRect rcText = rc;
    pDC->DrawText(strTitle, &rcText, nLayout == LAYOUT_TWO_LINE ? DT_CENTER : 0);
}

// Finds the nearest record at least nMinutes before p, comparing whole minutes. With p at 09:20:05
// (33605 s, minute 560) and 15 minutes, a record of 09:05:59 (minute 545) matches. Records without
// time are passed over. 0 means none was found; record 0 itself is not examined.
int CBarPaneWnd::FindTickMinutesBack(CStockKey* pKey, int p, int nList, int nMinutes)
{
    if (pKey == NULL || p <= 0)
        return 0;
    const int nMinuteNow = ReadTime(pKey, nList, p) / 60;
    for (int q = p; q >= 1; --q) {
        const int nTime = ReadTime(pKey, nList, q);
        if (nTime != 0 && nMinuteNow - nTime / 60 >= nMinutes)
            return q;
    }
    return 0;
}

// Start of the comparison when the list is shorter than the wanted span: the first timed record up
// to p with one of the fields above 0, or p + 1 when there is none.
int CBarPaneWnd::FindFirstTickWithData(CStockKey* pKey, int p, int nList, std::initializer_list<int> fields)
{
    if (pKey == NULL || p <= 0)
        return 0;
    for (int q = 0; q <= p; ++q) {
        if (ReadTime(pKey, nList, q) == 0)
            continue;
        for (int nField : fields)
            if (ReadField(pKey, nList, q, nField) > 0)
                return q;
    }
    return p + 1;
}

// Reads a level as of p: from a record without time it steps back to the nearest timed one, or to
// record 0 if there is none. Negative values come back as 0.
int CBarPaneWnd::GetLastTickField(int nList, int nField, int p, int nSymbol)
{
    CStockKey* pKey = GetSymbolKey(nSymbol);
    int q = std::max(p, 0);
    if (ReadTime(pKey, nList, q) <= 0) {
        while (q >= 1 && ReadTime(pKey, nList, q) <= 0)
            --q;
        q = std::max(q, 0);
    }
    return std::max(ReadField(pKey, nList, q, nField), 0);
}

// Growth of a running total from nFrom to p; at p = 0 the value itself. The 64-bit difference is
// kept within 0 to INT32_MAX, so a total that falls gives 0.
int CBarPaneWnd::GetTickFieldChange(int nList, int nField, int nSymbol, int p, int nFrom)
{
    CStockKey* pKey = GetSymbolKey(nSymbol);
    if (pKey == NULL)
        return 0;
    int64_t nChange = ReadCount(pKey, nList, p, nField);
    if (p > 0)
        nChange -= ReadCount(pKey, nList, nFrom, nField);
    return nChange < 0 ? 0 : static_cast<int>(std::min<int64_t>(nChange, INT32_MAX));
}

// With bNow the field's value at p; otherwise 100 times the growth since nFrom of field 40 over 41
// (for 117) or 42 over 43. If 40 grew by 300 and 41 by 120, the result is 250. When the divisor
// did not grow, the value at p is used. Item codes other than 4, 104 and 602 give 0.
double CBarPaneWnd::GetTickRatio(BOOL bNow, int p, int nFrom, int nSymbol, UINT nCode, int nField)
{
    p = std::max(p, 0);
    CStockKey* pKey = GetSymbolKey(nSymbol);
    if (pKey == NULL || (nCode != 4 && nCode != 104 && nCode != 602))
        return 0;
    double dValue = static_cast<double>(ReadCount(pKey, kOrderList, p, nField));
    if (!bNow) {
        const int nNum = nField == 117 ? 40 : 42;
        const int nDen = nField == 117 ? 41 : 43;
        const int64_t d = ReadCount(pKey, kOrderList, p, nDen) - ReadCount(pKey, kOrderList, nFrom, nDen);
        if (d > 0)
            dValue = static_cast<double>(ReadCount(pKey, kOrderList, p, nNum) - ReadCount(pKey, kOrderList, nFrom, nNum))
                * 100.0 / static_cast<double>(d);
    }
    return dValue < 0 ? 0 : dValue;
}

// Credits a record's volume by its price against the record before; an equal price counts for
// neither side. Prices 100, 101, 101, 99 with volumes 5, 3, 2, 4 give up 3 and down 4. Record 0
// has no predecessor and is left out.
void CBarPaneWnd::SumTickVolumeByDirection(int nFrom, int nTo, CStockKey* pKey, int* pUp, int* pDown)
{
    *pUp = 0;
    *pDown = 0;
    for (int q = nFrom; q <= nTo; ++q) {
        if (q <= 0)
            continue;
        const int nVolume = ReadField(pKey, kTradeList, q, kVolumeField);
        if (nVolume < 0)
            continue;
        const int nPrice = ReadField(pKey, kTradeList, q, kPriceField);
        const int nPrev = ReadField(pKey, kTradeList, q - 1, kPriceField);
        if (nPrice > nPrev)
            *pUp += nVolume;
        else if (nPrice < nPrev)
            *pDown += nVolume;
    }
}

// Prepares what the kinds share and draws the title. FALSE means no key or no records; rcBar is
// set by then, so the caller skips its values and EndCell still draws an empty bar.
BOOL CBarPaneWnd::BeginCell(CDC* pDC, const CString& strTitle, int nSymbol, int nList, CCellFrame* pFrame)
{
    CBarModeData* pData = GetBarModeData();
    pFrame->pFont = pData != NULL ? CFontRef::FromFont(pData->GetFont(0)) : NULL;
    const int h = pFrame->pFont != NULL ? pFrame->pFont->GetHeight() : 0;
    const int nTitleWidth = CalcTitleWidth(pDC);
    const BOOL bTitles = pData != NULL && pData->GetShowTitle() != 0;
    const int nLayout = bTitles ? m_nLayout : LAYOUT_NO_TITLE;
    const CRect rcTitle = CalcTitleRect(nTitleWidth, h, bTitles ? m_nLayout : LAYOUT_TWO_LINE);
    CRect rcClient;
    GetClientRect(&rcClient);
    pFrame->rcBar = CalcBarRect(rcTitle, pFrame->pFont, nLayout, rcClient.Width(), pDC);
    if (bTitles)
        DrawItemTitle(pDC, rcTitle, strTitle, m_nLayout, nSymbol);
    pFrame->pKey = GetSymbolKey(nSymbol);
    if (pFrame->pKey == NULL)
        return FALSE;
    pFrame->p = pFrame->pKey->GetTickCurrentIndex(nList) - 1;
    if (pFrame->p < 0)
        return FALSE;
    pFrame->p = FindTickMinutesBack(pFrame->pKey, pFrame->p, nList, 0);
    pFrame->pKey->GetTickFieldString(nList, pFrame->p, kTimeField, pFrame->strTime, 1);
    return TRUE;
}

void CBarPaneWnd::EndCell(CDC* pDC, const CCellFrame& frame, const CUIntArray& now, const CUIntArray& cmp, int nKind,
    const CString& strTitle)
{
    // Kinds 11 and 12 have five parts, the others two. The label pair must match the order in
    // which the kind method fills its row, left part first.
    const BOOL bFive = nKind == 11 || nKind == 12;
    const BOOL bCmpOnTop = nKind == 2 || nKind == 3 || nKind == 4 || nKind == 12 || nKind == 13;
    const UINT* pLabels = kLabelsAskBid;
    if (nKind == 1 || nKind == 2)
        pLabels = kLabelsBidAsk;
    else if (nKind >= 11)
        pLabels = kLabelsBreadth;
    DrawRatioBar(pDC, frame.pFont, frame.rcBar, now, cmp, bFive, bCmpOnTop, LoadResString(pLabels[0]),
        LoadResString(pLabels[1]), frame.strTime, strTitle, nKind);
}

namespace {

// Two rows of five zeros.
struct CRows {
    CRows()
    {
        // SetSize fills new elements with 0, so two-part kinds leave 0 in the last three.
        // CalcShares needs that, as it sums all five.
        now.SetSize(5);
        cmp.SetSize(5);
    }
    CUIntArray now;
    CUIntArray cmp;
};

} // namespace

void CBarPaneWnd::DrawItemKind1(CDC* pDC, CRect, CString strTitle, CBarModeData*, int nSymbol)
{
    const int nList = 4;
    CCellFrame frame;
    CRows rows;
    if (BeginCell(pDC, strTitle, nSymbol, nList, &frame)) {
        const int p = frame.p;
        SetRow(rows.now, {NonNegative(GetLastTickField(nList, 54, p, nSymbol)), NonNegative(GetLastTickField(nList, 55, p, nSymbol))});
        // The comparison is the level 15 minutes back or, on a shorter list, at the first record
        // with a value in either field.
        int g = FindTickMinutesBack(frame.pKey, p, nList, 15);
        if (g == 0)
            g = FindFirstTickWithData(frame.pKey, p, nList, {55, 54});
        SetRow(rows.cmp, {NonNegative(GetLastTickField(nList, 54, g, nSymbol)), NonNegative(GetLastTickField(nList, 55, g, nSymbol))});
    }
    EndCell(pDC, frame, rows.now, rows.cmp, 1, strTitle);
}

void CBarPaneWnd::DrawItemKind2(CDC* pDC, CRect, CString strTitle, CBarModeData*, int nSymbol)
{
    const int nList = 5;
    CCellFrame frame;
    CRows rows;
    if (BeginCell(pDC, strTitle, nSymbol, nList, &frame)) {
        const int p = frame.p;
        SetRow(rows.now, {NonNegative(GetLastTickField(nList, 14, p, nSymbol)), NonNegative(GetLastTickField(nList, 15, p, nSymbol))});
        if (p == 0) {
            rows.cmp.Copy(rows.now);
        } else {
            int g = FindTickMinutesBack(frame.pKey, p, nList, 15);
            if (g == 0)
                g = FindFirstTickWithData(frame.pKey, p, nList, {14, 15});
            // Unlike kind 1, this row holds what was added since g, not the level at g.
            SetRow(rows.cmp, {NonNegative(GetTickFieldChange(nList, 14, nSymbol, p, g)),
                                 NonNegative(GetTickFieldChange(nList, 15, nSymbol, p, g))});
        }
    }
    EndCell(pDC, frame, rows.now, rows.cmp, 2, strTitle);
}

void CBarPaneWnd::DrawItemKind3(CDC* pDC, CRect, CString strTitle, CBarModeData*, int nSymbol)
{
    const int nList = kOrderList;
    CCellFrame frame;
    CRows rows;
    if (BeginCell(pDC, strTitle, nSymbol, nList, &frame)) {
        const int p = frame.p;
        SetRow(rows.now, {NonNegative(GetLastTickField(nList, 42, p, nSymbol)), NonNegative(GetLastTickField(nList, 40, p, nSymbol))});
        // A result of 0 is kept here: the change then runs from record 0, whose own value is
        // subtracted unless p is 0 too.
        const int g = FindTickMinutesBack(frame.pKey, p, nList, 15);
        SetRow(rows.cmp, {NonNegative(GetTickFieldChange(nList, 42, nSymbol, p, g)),
                             NonNegative(GetTickFieldChange(nList, 40, nSymbol, p, g))});
    }
    EndCell(pDC, frame, rows.now, rows.cmp, 3, strTitle);
}

void CBarPaneWnd::DrawItemKind4(CDC* pDC, CRect, CString strTitle, CBarModeData*, UINT nCode)
{
    const int nSymbol = GetItemSymbolIndex(nCode);
    const int nList = kOrderList;
    CCellFrame frame;
    CRows rows;
    if (BeginCell(pDC, strTitle, nSymbol, nList, &frame)) {
        const int p = frame.p;
        // The cast cuts decimals: 250.9 becomes 250, which the tip shows divided by 100. nFrom has
        // no effect when bNow is TRUE.
        auto ratio = [&](BOOL bNow, int nFrom, int nField) {
            return static_cast<UINT>(GetTickRatio(bNow, p, nFrom, nSymbol, nCode, nField));
        };
        SetRow(rows.now, {ratio(TRUE, 0, 118), ratio(TRUE, 0, 117)});
        const int g = FindTickMinutesBack(frame.pKey, p, nList, 15);
        SetRow(rows.cmp, {ratio(FALSE, g, 118), ratio(FALSE, g, 117)});
    }
    EndCell(pDC, frame, rows.now, rows.cmp, 4, strTitle);
}

void CBarPaneWnd::DrawItemKind5To10(CDC* pDC, int nList, int nFieldA, int nFieldB, CRect, CString strTitle,
    CBarModeData*, int nSymbol)
{
    CCellFrame frame;
    CRows rows;
    // Rebuilds the kind from list and field: list 19 gives 7 and field 73 adds one, so 8. This
    // mapping and the table in DrawItems must change together.
    int nKind = 5;
    if (nList == 19)
        nKind = 7;
    else if (nList == 20)
        nKind = 9;
    if (nFieldA == 73)
        ++nKind;
    if (BeginCell(pDC, strTitle, nSymbol, nList, &frame)) {
        const int p = frame.p;
        SetRow(rows.now, {NonNegative(GetLastTickField(nList, nFieldB, p, nSymbol)),
                             NonNegative(GetLastTickField(nList, nFieldA, p, nSymbol))});
        int g = FindTickMinutesBack(frame.pKey, p, nList, 15);
        if (g == 0)
            g = FindFirstTickWithData(frame.pKey, p, nList, {nFieldA, nFieldB});
        SetRow(rows.cmp, {NonNegative(GetLastTickField(nList, nFieldB, g, nSymbol)),
                             NonNegative(GetLastTickField(nList, nFieldA, g, nSymbol))});
    }
    EndCell(pDC, frame, rows.now, rows.cmp, nKind, strTitle);
}

void CBarPaneWnd::DrawItemKind11(CDC* pDC, CRect, CString strTitle, CBarModeData*, int nSymbol)
{
    const int nList = 6;
    CCellFrame frame;
    CRows rows;
    if (BeginCell(pDC, strTitle, nSymbol, nList, &frame)) {
        // Up and down include their limit moves: the parts beside the limits
        // are the rest of them, never below 0.
        auto fill = [&](CUIntArray& row, int q) {
            const int64_t n60 = GetLastTickField(nList, 60, q, nSymbol);
            const int64_t n59 = GetLastTickField(nList, 59, q, nSymbol);
            // With field 57 at 300 and 60 at 20 the first two parts are 20 and 280; CalcShares
            // later adds them back to 300.
            SetRow(row, {NonNegative(n60), NonNegative(GetLastTickField(nList, 57, q, nSymbol) - n60),
                            NonNegative(GetLastTickField(nList, 58, q, nSymbol)),
                            NonNegative(GetLastTickField(nList, 56, q, nSymbol) - n59), NonNegative(n59)});
        };
        fill(rows.now, frame.p);
        int g = FindTickMinutesBack(frame.pKey, frame.p, nList, 15);
        if (g == 0)
            g = FindFirstTickWithData(frame.pKey, frame.p, nList, {59, 56, 58, 57, 60});
        fill(rows.cmp, g);
    }
    EndCell(pDC, frame, rows.now, rows.cmp, 11, strTitle);
}

void CBarPaneWnd::DrawItemKind12(CDC* pDC, CRect, CString strTitle, CBarModeData*, int nSymbol)
{
    const int nList = 7;
    CCellFrame frame;
    CRows rows;
    if (BeginCell(pDC, strTitle, nSymbol, nList, &frame)) {
        const int p = frame.p;
        auto fill = [](CUIntArray& row, const std::function<int64_t(int)>& value) {
            // Five parts as in kind 11, but the reader is passed in: the first row takes the
            // values at p, the second their change since g.
            const int64_t n64 = value(64);
            const int64_t n63 = value(63);
            SetRow(row, {NonNegative(n64), NonNegative(value(62) - n64), NonNegative(value(65)),
                            NonNegative(value(61) - n63), NonNegative(n63)});
        };
        fill(rows.now, [&](int nField) { return GetLastTickField(nList, nField, p, nSymbol); });
        if (p == 0) {
            rows.cmp.Copy(rows.now);
        } else {
            const int g = FindTickMinutesBack(frame.pKey, p, nList, 15);
            fill(rows.cmp, [&](int nField) { return GetTickFieldChange(nList, nField, nSymbol, p, g); });
        }
    }
    EndCell(pDC, frame, rows.now, rows.cmp, 12, strTitle);
}

void CBarPaneWnd::DrawItemKind13(CDC* pDC, CRect, CString strTitle, CBarModeData*, int nSymbol)
{
    CCellFrame frame;
    CRows rows;
    if (BeginCell(pDC, strTitle, nSymbol, kTradeList, &frame)) {
        int nUp = 0;
        int nDown = 0;
        // The first row covers the whole list up to p, the second only the records from g on. Both
        // sums are reset inside the call, so the variables can be reused.
        SumTickVolumeByDirection(0, frame.p, frame.pKey, &nUp, &nDown);
        SetRow(rows.now, {NonNegative(nDown), NonNegative(nUp)});
        const int g = FindTickMinutesBack(frame.pKey, frame.p, kTradeList, 15);
        SumTickVolumeByDirection(g, frame.p, frame.pKey, &nUp, &nDown);
        SetRow(rows.cmp, {NonNegative(nDown), NonNegative(nUp)});
    }
    EndCell(pDC, frame, rows.now, rows.cmp, 13, strTitle);
}

// Turns a row into shares of 10000. With two parts the second takes the remainder: 1 and 2 give
// 3333 and 6667. With five, shares 1 and 3 include the outer parts 0 and 4: 20, 280, 100, 560, 40
// give 200, 3000, 1000, 6000, 400, and shares 1 to 3 make the whole. A row without values stays 0.
void CBarPaneWnd::CalcShares(const UINT* pValues, BOOL bFivePart, int* pShares)
{
    double dTotal = 0;
    for (int i = 0; i < 5; ++i) {
        dTotal += pValues[i];
        pShares[i] = 0;
    }
    if (dTotal <= 0)
        return;
    const double x[5] = {double(pValues[0]), double(pValues[1]), double(pValues[2]), double(pValues[3]), double(pValues[4])};
    if (!bFivePart) {
        pShares[0] = static_cast<int>(x[0] * 10000.0 / dTotal);
        pShares[1] = 10000 - pShares[0];
        return;
    }
    const int s[5] = {static_cast<int>(x[0] * 100000.0 / dTotal), static_cast<int>((x[0] + x[1]) * 100000.0 / dTotal),
        static_cast<int>(x[2] * 100000.0 / dTotal), static_cast<int>((x[3] + x[4]) * 100000.0 / dTotal),
        static_cast<int>(x[4] * 100000.0 / dTotal)};
    for (int i = 0; i < 5; ++i)
        pShares[i] = (s[i] + 5) / 10;
    // The rounding error goes to the middle part whose cut digit lies
    // nearest to a half.
    int nChosen = -1;
    // A cut digit of 0 has distance 5 and is not chosen; ties go to the lower index. Values 0, 1,
    // 1, 1, 0 give shares of 3333 with sum 9999, so share 1 becomes 3334.
    int nBest = 5;
    for (int i = 1; i <= 3; ++i) {
        const int d = std::abs(5 - s[i] % 10);
        if (d < 5 && d < nBest) {
            nBest = d;
            nChosen = i;
        }
    }
    const int nSum = pShares[1] + pShares[2] + pShares[3];
    if (nSum != 10000 && nChosen >= 0)
        pShares[nChosen] += 10000 - nSum;
}

void CBarPaneWnd::DrawRatioBar(CDC* pDC, CFontRef* pFont, CRect rcBar, const CUIntArray& now, const CUIntArray& cmp,
    BOOL bFivePart, BOOL bCmpOnTop, CString strLeftLabel, CString strRightLabel, CString strTime, CString strTitle,
    int nKind)
{
    const CSize sizeChar = pFont != NULL ? pFont->CalcTextSizeCached(pDC, kWideChar) : CSize(0, 0);
    const int u = static_cast<int>(sizeChar.cx) / 2;
    // Also the way out without a font, when u is 0 and the rectangle empty.
    if (rcBar.Width() <= 2 * u)
        return;
    UINT values[2][5];
    double raw[2][5];
    for (int i = 0; i < 5; ++i) {
        values[0][i] = now[i];
        values[1][i] = cmp[i];
        raw[0][i] = now[i];
        raw[1][i] = cmp[i];
    }
    pDC->SetBkMode(TRANSPARENT);
    const int c = static_cast<int>(sizeChar.cx);
    pDC->FillSolidRect(&rcBar, GetPaneColor(301, RGB(24, 24, 36)));
    BOOL bAllZero = TRUE;
    for (int i = 0; i < 5; ++i)
        bAllZero = bAllZero && values[0][i] == 0;
    // Only the current row decides this; comparison segments are still drawn over the lighter
    // track.
    if (bAllZero) {
        CRect rcEmpty = rcBar;
        rcEmpty.InflateRect(1, 1);
        pDC->FillSolidRect(&rcEmpty, GetPaneColor(302, RGB(220, 220, 220)));
    }
    BarCell* pCell = m_pCells != nullptr && m_nCell < m_nCellCount && m_nCell < static_cast<int>(m_pCells->size())
        ? &(*m_pCells)[static_cast<size_t>(m_nCell)]
        : NULL;
    if (pCell != NULL)
        pCell->rcBar = rcBar;

    CRect d = rcBar;
    d.DeflateRect(1, 1);
    const int nWidth = d.Width();
    const int nParts = bFivePart ? 5 : 2;
    int shares[2][5];
    CRect seg[2][5];
    for (int r = 0; r < 2; ++r) {
        CalcShares(values[r], bFivePart, shares[r]);
        const int* x = shares[r];
        // Right edge of each part in ten-thousandths, undoing the overlap of the five shares: 200,
        // 3000, 1000, 6000, 400 give 200, 3000, 4000, 9600, 10000. Part 3 ends at 9600 because its
        // share includes part 4.
        const int cum[5] = {x[0], bFivePart ? x[1] : x[0] + x[1], x[1] + x[2], x[1] + x[2] + x[3] - x[4], x[1] + x[2] + x[3]};
        for (int i = 0; i < 5; ++i) {
            seg[r][i] = values[r][i] == 0 ? CRect(d.left, d.top, d.left, d.top) : d;
            if (i >= nParts || values[r][i] == 0)
                continue;
            seg[r][i].right = d.left + static_cast<int>(static_cast<int64_t>(nWidth) * cum[i] / 10000);
            if (i == 0)
                continue;
            // Looks for the nearest visible part to the left, else part 0, and starts one pixel
            // after it so that the track shows between them. With a width of 200 and shares 3333
            // and 6667, part 0 ends at 66 and part 1 starts at 67. After an empty part 0 the left
            // edge stays at d.left.
            int j = 0;
            for (int k = i - 1; k >= 1; --k)
                if (values[r][k] != 0 && seg[r][k].Width() >= 1) {
                    j = k;
                    break;
                }
            if (seg[r][j].right > d.left)
                seg[r][i].left = std::min(seg[r][j].right + 1, d.right);
        }
    }
    // The comparison row gets about a third of the height, one pixel apart from the other. In a
    // bar from 0 to 18, d runs from 1 to 17 and h3 is 6: a comparison on top takes 1 to 6 and the
    // current row 7 to 17; below, they take 12 to 17 and 1 to 11.
    const int h3 = rcBar.Height() / 3;
    for (int i = 0; i < 5; ++i) {
        if (bCmpOnTop) {
            const int y = d.top + h3;
            seg[1][i].top = d.top;
            seg[1][i].bottom = y - 1;
            seg[0][i].top = y;
            seg[0][i].bottom = d.bottom;
        } else {
            const int y = d.bottom - h3;
            seg[0][i].top = d.top;
            seg[0][i].bottom = y;
            seg[1][i].top = y + 1;
            seg[1][i].bottom = d.bottom;
        }
    }
    static const int kTwoColors[2] = {33, 28};
    static const int kFiveColors[5] = {304, 33, 303, 28, 305};
    static const COLORREF kDefaults[5] = {RGB(0, 96, 0), RGB(0, 80, 0), RGB(255, 255, 255), RGB(255, 0, 0), RGB(128, 0, 0)};
    CString sN[5];
    CString sC[5];
    for (int i = 0; i < 5; ++i) {
        sN[i].Format("%.2f", shares[0][i] / 100.0);
        sC[i].Format("%.2f", shares[1][i] / 100.0);
        if (i >= nParts)
            continue;
        const COLORREF cr = bFivePart ? GetPaneColor(kFiveColors[i], kDefaults[i])
                                      : GetPaneColor(kTwoColors[i], i == 0 ? RGB(0, 80, 0) : RGB(255, 0, 0));
        // A value too small for a pixel has a segment without width and is not drawn, but its
        // percentage still goes into the tip.
        for (int r = 1; r >= 0; --r)
            if (values[r][i] != 0 && seg[r][i].Width() >= 1)
                pDC->FillSolidRect(&seg[r][i], cr);
    }
    {
        CFontSelectGuard font(pDC, pFont != NULL ? pFont->GetFont() : NULL);
        pDC->SetTextColor(GetPaneColor(27, RGB(255, 255, 255)));
        CRect rcLeft(rcBar.left - c - 3, rcBar.top, rcBar.left - 1, rcBar.bottom + 2);
        CRect rcRight(rcBar.right + 1, rcBar.top, rcBar.right + c + 3, rcBar.bottom + 2);
        pDC->DrawText(strLeftLabel, &rcLeft, 0);
        pDC->DrawText(strRightLabel, &rcRight, 0);
    }
    if (pCell == NULL)
        return;
    const double* rv = raw[0];
    const double* rc = raw[1];
    // Converting a double above INT32_MAX straight to int is undefined, hence the step through 64
    // bits.
    auto n = [](double v) { return static_cast<int>(static_cast<int64_t>(v)); };
    CString strTip;
    if (!bFivePart && !bCmpOnTop) {
        strTip.Format(LoadResString(kTipTwoBelow), strTitle, strTime, strLeftLabel, n(rv[0]), strRightLabel, n(rv[1]),
            sN[0], sN[1], strLeftLabel, n(rc[0]), strRightLabel, n(rc[1]), sC[0], sC[1]);
    } else if (!bFivePart && nKind == 4) {
        // Kind 4 passes doubles, 250 as 2.5, so its format needs floating-point placeholders where
        // the other tips take integers.
        strTip.Format(LoadResString(kTipTwoAboveRatio), strTitle, strTime, strLeftLabel, rc[0] / 100.0, strRightLabel,
            rc[1] / 100.0, sC[0], sC[1], strLeftLabel, rv[0] / 100.0, strRightLabel, rv[1] / 100.0, sN[0], sN[1]);
    } else if (!bFivePart) {
        strTip.Format(LoadResString(kTipTwoAboveInt), strTitle, strTime, strLeftLabel, n(rc[0]), strRightLabel, n(rc[1]),
            sC[0], sC[1], strLeftLabel, n(rv[0]), strRightLabel, n(rv[1]), sN[0], sN[1]);
    } else {
        // a is the upper row, b the lower. The outer parts are added back as in CalcShares, so
        // counts and percentages agree: 20 and 280 are passed as 20 and 300.
        const double* a = bCmpOnTop ? rc : rv;
        const double* b = bCmpOnTop ? rv : rc;
        const CString* sa = bCmpOnTop ? sC : sN;
        const CString* sb = bCmpOnTop ? sN : sC;
        strTip.Format(LoadResString(bCmpOnTop ? kTipFiveAbove : kTipFiveBelow), strTitle, strTime, n(a[0]),
            n(a[0] + a[1]), n(a[2]), n(a[3] + a[4]), n(a[4]), sa[0], sa[1], sa[2], sa[3], sa[4], n(b[0]), n(b[0] + b[1]),
            n(b[2]), n(b[3] + b[4]), n(b[4]), sb[0], sb[1], sb[2], sb[3], sb[4]);
    }
    // One byte is kept for the terminator, which memcpy does not copy.
    const int nLength = CutTextLength(strTip, BarCell::TIP_SIZE - 1);
    memcpy(pCell->szTip, strTip.GetString(), static_cast<size_t>(nLength));
    pCell->szTip[nLength] = '\0';
}
