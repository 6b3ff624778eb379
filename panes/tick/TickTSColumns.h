// What the two time-and-sales lists share: the six column layouts by symbol
// type and their titles, the fitting of a text to its cell, the colours of
// prices and volumes, and the unit and price-text option of a marked trade.
#pragma once

#include "outside/muStock/muStockConstants.h"
#include "platform/mfc.h"

#include <functional>

class CFlatScrollbar;
class CStockAttr;
class CStockKey;
class CTickChildWnd;

#define TS_LAYOUT_COUNT 6
#define TS_MAX_COLUMNS 7
#define TS_MARKET_PRICE 999999999

// Colour-set slots of the lists.
#define TS_COLOR_BACK 20
#define TS_COLOR_MARK 21
#define TS_COLOR_EVEN 27
#define TS_COLOR_UP 28
#define TS_COLOR_DOWN 29
#define TS_COLOR_LIMITUP_BACK 31
#define TS_COLOR_LIMITDOWN_BACK 33
#define TS_COLOR_TITLE 92
#define TS_COLOR_LIMITUP_TEXT 347
#define TS_COLOR_LIMITDOWN_TEXT 348

class CTickTSColumns {
public:
    // The layouts' fields and counts into a list's own table.
    static void CopyLayouts(int anFields[TS_LAYOUT_COUNT][TS_MAX_COLUMNS], int anCounts[TS_LAYOUT_COUNT]);
    static int GetLayoutOfSymbolType(int nSymbolType);
    // The fields of a layout's columns, left to right, 0 after the last.
    static const int* GetLayoutFields(int nLayout);
    static int GetLayoutColumnCount(int nLayout);
    // Empty for a field no column shows; the price column's title is empty without a symbol.
    static CString GetColumnTitle(int nField, CStockAttr* pAttr);
    // Space between columns: what the widths leave of nWidth, 10 to 70.
    static int GetColumnGap(int nWidth, const int* pnWidths, int nColumns);
    // TRUE when the text fits rc or will do cut with an ellipsis; FALSE when
    // even a digit or a character and the dots would not, the text then the
    // overflow string.
    static BOOL FitText(CDC* pDC, CString& strText, const CRect& rc, BOOL bDigits);
    // A cell's text fitted and drawn right-aligned in pFont; the cell is
    // filled first when its background is not the list's (bFill); TRUE when
    // it was drawn whole.
    static BOOL DrawCellText(CDC* pDC, CFont* pFont, CRect rc, int nClipRight, CString strText, COLORREF crText,
        COLORREF crBack, BOOL bFill, BOOL bDigits);
    // The colour slots of a price cell: limit prices on their own
    // backgrounds, else up, down or even against the reference. No price
    // shows the no-price string; with bMarketMark a market-price bid or ask
    // shows its marker. The reference and limits are the board lot's quote
    // fields unless others are named (the odd lots' own).
    static void GetPriceColors(CStockKey* pKey, int nValue, BOOL bMarketMark, CString* pText, int* pnText, int* pnBack,
        int nRefField = MU_FIELD_REF, int nUpField = MU_FIELD_LIMITUP, int nDownField = MU_FIELD_LIMITDOWN);
    // The colour slot of a trade's volume: for index-like types by its price
    // against the trade before, for others by its side.
    static int GetVolumeColor(int nSymbolType, int nPrice, int nPrevPrice, int nSide);
    static BOOL IsPriceMovedVolumeType(int nSymbolType);
    // The lot size, but 1 for the volume of a trade of sub type 2 marked
    // "D", "M" or "P".
    static int GetVolumeUnit(CStockKey* pKey, int nField, const CString& strMark);
    // 3 for the price of a trade of sub type 2 marked "P", else 0.
    static int GetPriceOption(CStockKey* pKey, int nField, const CString& strMark);

    // The scroll code of an arrow or page key; FALSE for another key.
    static BOOL ScrollCodeOfKey(UINT nChar, UINT* pnCode);
    // The position a scroll request moves to: lines by one, pages by a page
    // less a row, within the range.
    static int ScrolledPos(const SCROLLINFO& si, UINT nSBCode);
    // Sets a list's bar to rows 0 to nLastRow, nPage a page, and returns the
    // position it took: the newest end (the top when bNewestFirst) on a
    // symbol change or refresh (reasons 1 and 5), kept at the end or where it
    // was, within the range, on a font, data or size change (2 to 4), and
    // for a turned order (6) the newest end from the top or the end.
    static int SetFollowingRange(CFlatScrollbar* pBar, int nReason, int nLastRow, int nPage, BOOL bNewestFirst);
    // The same with pages of a whole page and the thumb at nPos.
    static int PagedPos(const SCROLLINFO& si, UINT nSBCode, UINT nPos);
    // A paint of pWnd's clip box (*pClip: pDC's clip box within the client
    // area) through the pane's buffer (*ppBuffer, NULL without one) on the
    // list's background; the DC to draw into, NULL for none.
    static CDC* BeginClipPaint(CTickChildWnd* pWnd, CDC* pDC, CRect* pClip, CDC** ppBuffer);
    // Paints rc of a list through the pane's buffer, on the list's
    // background; draw gets the DC to draw into, rc at the list's own place.
    static void PaintBuffered(CTickChildWnd* pWnd, CDC* pDC, const CRect& rc, const std::function<void(CDC*)>& draw);
};
