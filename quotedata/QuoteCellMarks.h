// The marks and bars a quote cell carries: the state letter or tick arrow
// beside a price, the limit arrows, arrows in place of trend letters, the
// ratio bar, and spread two-character names.
// Each takes the rectangle it may use and, where it takes room from the
// text, returns the narrowed one.
#pragma once

#include "platform/mfc.h"

class IQuoteCellValues;
class CColorSet;
class CFontRef;
class CStockKey;

// The field kind of DrawQuoteStateMark for the second state set's price.
constexpr int kTradeSideFieldKind = 228;

// One mark at the right of rc (the data's kind "e", "d" or "c", the state's
// "s", "!", "*" or "#", or the tick arrow of nPrice against nComparePrice);
// rc comes back without the mark's room, unchanged when it does not fit.
// Without pFont the DC's font measures and draws.
CRect DrawQuoteStateMark(CDC* pDC, CFontRef* pFont, CColorSet* pColors, CRect rc, int nState, int nFlag, int nPrice,
                         int nComparePrice, COLORREF crNormal, COLORREF crUp, COLORREF crDown, int nExchID, int nAuth,
                         BOOL bValidPrice, BOOL bMarkFlag, int nFieldKind);
// The earlier form the option and list cells draw with: the data's kind
// only in trading hours, "*" and "#" of states 4, 8, 5 and 9 only with
// bMarkFlag (their room taken either way), and this system's own arrows,
// measured without the font's cache.
CRect DrawQuoteStateMark2(CDC* pDC, CFontRef* pFont, CColorSet* pColors, CRect rc, int nState, int nPrice,
                          int nComparePrice, COLORREF crNormal, COLORREF crUp, COLORREF crDown, int nExchID, int nAuth,
                          int nUnused, BOOL bMarkFlag);
// The side flag's arrow ('1' down, '2' up) at the right of rc unless the data
// or the state already carries a mark.
CRect DrawLimitArrow(CDC* pDC, CFontRef* pFont, CRect rc, int nState, COLORREF crNormal, COLORREF crUp,
                     COLORREF crDown, int nExchID, int nAuth, int nFlag);
// The marks of the second state set's fields 228 and 848 and their limit
// backgrounds.
CRect DrawStateFieldMarks(CStockKey* pKey, BOOL bShowMarks, int nFieldID, CDC* pDC, CFontRef* pFont, CRect rc,
                          CColorSet* pColors, CString* pText, int nValue, BOOL bMarkFlag);
// Arrows for 'D' and 'U' and the unchanged mark for 'E', one a mark's width
// each, the last twelve at the right of rc; the letters are never drawn, so
// the result is always empty.
CString DrawTrendMarks(CDC* pDC, CFontRef* pFont, CRect rc, const CString& strText, COLORREF crNormal,
                       COLORREF crUp, COLORREF crDown);
// DrawTrendMarks measured without the cache and drawn with this system's
// own arrows and unchanged mark.
CString DrawTrendMarks2(CDC* pDC, CFontRef* pFont, CRect rc, const CString& strText, COLORREF crNormal,
                        COLORREF crUp, COLORREF crDown);
// A bar split at dLeftPct between crLeft and crRight inside a crBack border;
// both shares 0 fill it with crBack unless bNoBackFill.
void DrawRatioBar(CDC* pDC, CRect rc, COLORREF crLeft, double dLeftPct, COLORREF crRight, double dRightPct,
                  COLORREF crBack, BOOL bNoBackFill);
// DrawRatioBar with its border a one-pixel frame of crBack.
void DrawRatioBar2(CDC* pDC, CRect rc, COLORREF crLeft, double dLeftPct, COLORREF crRight, double dRightPct,
                   COLORREF crBack, BOOL bNoBackFill);
// Field 161's bar against the largest change magnitude the service's rows
// hold: negative values from the left in crNeg, positive ones in crPos, on
// crBack; "-" or "+" for a value beyond the range.
void DrawSignedBarCell(CDC* pDC, IQuoteCellValues* pCalc, CRect rc, COLORREF crPos, COLORREF crNeg, int nValue,
                       COLORREF crBack);
// Field 160's bar as the share of the rows' upper bound; the whole cell for a
// value outside the rows' range or an upper bound of 0, with "-" or "+"
// outside it.
void DrawRangeBarCell(CDC* pDC, IQuoteCellValues* pCalc, CRect rc, COLORREF crBar, COLORREF crOther, int nValue);
// The background of a cell the calculation service marks: colour 35 over rc.
void FillCellBackground(CWnd* pWnd, CDC* pDC, CColorSet* pColors, CFontRef* pFont, CStockKey* pKey, CRect rc);
// The name in rc with the alignment; a name of exactly two full-width
// characters of the share and index types gets an ideographic space between
// them when bSpread, and keeps it in pText.
void DrawSymbolName(CDC* pDC, CStockKey* pKey, int nFieldID, CRect rc, CString* pText, int nAlign, BOOL bSpread);
