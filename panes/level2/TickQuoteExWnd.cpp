/*
 * Chooses a display type for the symbol and draws the quote board from a table of field lists.
 * InitQDTTable fills that table, GetQDTType maps the symbol to a type, and DrawAll sends type 8 to
 * DrawQDT8 and other types to the inherited drawing. Titles and values of the extra quote fields
 * are made here, while the base class handles the remaining fields.
 */
#include "panes/level2/TickQuoteExWnd.h"

#include "outside/muStock/StockKey.h"
#include "panes/tick/TickQuoteTexts.h"
#include "quotedata/QuoteFieldFormat.h"
#include "quotedata/SymbolTextUtil.h"

#include <iterator>

IMPLEMENT_DYNCREATE(CTickQuoteExWnd, CTickQuoteWnd)

namespace {

// An entry begins with the table rows that share it, followed by the upper and the lower field
// list. The last one is row 1's upper list with 260 and 259 put in after 225, and 252 and 251 at
// the end.
const CTickQuoteWnd::CTemplateRow kTemplate[] = {
    {{1}, {48, 78, 79, 8, 9, 77, 225, 47, 51, 52, 13, 6, 7, 158}, {}},
    {{2}, {48, 78, 79, 8, 9, 77, 96, 47, 51, 52, 13, 6, 7, 1000}, {56, 57, 58, 40, 42, 97, 14, 15, 117, 118, 119}},
    {{3, 4}, {48, 78, 79, 8, 9, 77, 47, 51, 52, 13, 6, 7}, {54, 55, 58, 56, 57, 59, 14, 15, 65, 61, 62, 60}},
    {{6}, {48, 78, 79, 66, 8, 9, 77, 40, 41, 117, 47, 51, 52, 13, 37, 6, 7, 42, 43, 118}, {}},
    {{7, 10, 14}, {48, 78, 79, 8, 47, 6, 7, 9}, {}},
    {{8}, {48, 78, 79, 66, 8, 9, 77, 47, 51, 52, 13, 37, 6, 7}, {}},
    {{9}, {48, 78, 79, 114, 8, 9, 77, 40, 41, 117, 47, 51, 52, 13, 37, 6, 7, 42, 43, 118}, {}},
    {{11}, {48, 78, 79, 8, 9, 77, 47, 51, 52, 13, 6, 7}, {54, 55, 58, 56, 57, 40, 14, 15, 65, 61, 62, 42}},
    {{12, 15, 26, 27}, {48, 78, 79, 8, 9, 77, 47, 51, 52, 13, 6, 7}, {}},
    {{13}, {48, 49, 78, 79, 66, 8, 9, 77, 47, 50, 51, 52, 13, 37, 6, 7}, {}},
    {{16}, {48, 78, 79, 8, 9, 77, 22, 47, 51, 52, 13, 6, 7, 32}, {17, 22}},
    {{17}, {48, 49, 78, 79, 104, 8, 9, 77, 47, 50, 99, 51, 52, 13, 6, 7}, {}},
    {{18}, {48, 49, 78, 79, 66, 8, 9, 77, 22, 47, 50, 51, 52, 13, 37, 6, 7, 32}, {}},
    {{19}, {48, 78, 79, 8, 9, 47, 6, 7}, {}},
    {{QDT_EXTRA_ROW}, {48, 78, 79, 8, 9, 77, 225, 260, 259, 47, 51, 52, 13, 6, 7, 158, 252, 251}, {}},
};

BOOL IsExtraPrice(int nField)
{
    return nField == 251 || nField == 252;
}

BOOL IsExtraVolume(int nField)
{
    return nField == 259 || nField == 260;
}

} // namespace

void CTickQuoteExWnd::InitQDTTable()
{
    // Has to run first, since the two writes below fill places in row 16 beyond the counted part
    // of its list.
    LoadTemplateRows(kTemplate, std::size(kTemplate));
    // Row 16's lower list counts two; its third and fourth places still hold the asks.
    m_aQDTField[16][QDT_LOWER_FIRST + 2] = 27;
    m_aQDTField[16][QDT_LOWER_FIRST + 3] = 32;
}

// The result points into the member table: upper fields start at place 0, lower ones at
// QDT_LOWER_FIRST. nRow is not checked, so the caller must pass a valid row.
const int* CTickQuoteExWnd::GetTemplate(int nRow, int* pnUpper, int* pnLower) const
{
    *pnUpper = m_aQDTCount[nRow][0];
    *pnLower = m_aQDTCount[nRow][1];
    return m_aQDTField[nRow];
}

// FALSE means no symbol; a type not listed returns TRUE with display type 0.
BOOL CTickQuoteExWnd::GetQDTType(CStockAttr* pAttr, int* pType)
{
    *pType = 0;
    if (pAttr == NULL)
        return FALSE;
    switch (pAttr->GetSymbolType()) {
    case 1: case 6: case 9:
        *pType = 4;
        break;
    case 2: case 3: case 4: case 11:
        *pType = 3;
        break;
    case 15:
        *pType = pAttr->GetSubType() == 1 || pAttr->GetSubType() == 2 ? 3 : 1;
        break;
    case 13:
        *pType = 2;
        break;
    case 12:
        *pType = 5;
        break;
    // The entitlement is looked up for exchange 8 alone; futures of other exchanges get type 6
    // straight away.
    case 16:
        *pType = pAttr->GetExchID() == 8 && CheckExchangeLoginLevel(8) ? 8 : 6;
        break;
    case 27:
        *pType = 7;
        break;
    case 7: case 8: case 10: case 14: case 17: case 18: case 19: case 26:
        *pType = 1;
        break;
    default:
        break;
    }
    return TRUE;
}

void CTickQuoteExWnd::DrawAll(CDC* pDC, CRect rcClient, CRect)
{
    CStockKey* pKey = GetStockKey();
    int nType = 0;
    if (pKey == NULL || !IsBoardSymbol(pKey) || !GetQDTType(pKey, &nType))
        return;
    if (nType == 8)
        DrawQDT8(pDC, rcClient, pKey);
    else
        DrawDisplayType(pDC, rcClient, pKey, nType, FALSE);
}

// Works in three passes over the same column widths: reset and measure, fit to the width, draw
// from top to bottom. The attribute s picks what follows the field rows: four lower fields for 1,
// nothing for 0, the extra rows for other values.
void CTickQuoteExWnd::DrawQDT8(CDC* pDC, CRect rc, CStockAttr* pAttr)
{
    if (pDC == NULL || pAttr == NULL)
        return;
    const int* pFields = m_aQDTField[QDT_EXTRA_ROW];
    const int n = m_aQDTCount[QDT_EXTRA_ROW][0];
    const int nLower = m_aQDTCount[QDT_EXTRA_ROW][1];
    CString strLevelAttr;
    const int s = GetExtAttrV1(8, GetStockKey(), &strLevelAttr);
    int nGap = 5;
    ResetUpperWidths(FALSE);
    CalcTitleWidths(pDC, n, pFields);
    CalcValueWidthsFrom(pDC, 0, n, pFields);
    if (s == 1) {
        CalcValueWidthsFrom(pDC, QDT_LOWER_FIRST, 4, pFields);
    } else {
        CalcLevelHeaderWidths(pDC);
        CalcLevelPriceWidths(pDC);
    }
    CalcExtraWidths(pDC, pAttr);
    // Must follow all measuring, as it settles the columns from the widths gathered so far and may
    // change the gap, which starts at 5.
    const int nFixed = FitUpperColumns(rc, &nGap);
    const int h = GetRowHeight();
    // Multiplying before halving keeps the half row of an odd result: 17 with a row height of 20
    // moves y by 170, not 160.
    int y = rc.top + h * DrawFieldRows(pDC, 0, n, rc, pFields, nGap, nFixed, s == 0 || s == 1) / 2;
    const CRect rcRest(rc.left, y, rc.right, rc.bottom);
    if (s == 1) {
        // Four fields from the lower place, but the row counts none: no height is added.
        DrawLowerOrBest(pDC, rcRest, pAttr, pFields, 4, nGap, nFixed);
        y += h * nLower / 2;
    } else if (s != 0) {
        y += DrawExtraRows(pDC, rcRest, pAttr, nGap, nFixed);
    }
    DrawBarAndLevels(pDC, rc, y, pAttr, s, strLevelAttr);
}

CString CTickQuoteExWnd::GetFieldTitle(int nField)
{
    const int nID = nField == 251 ? 62533 : nField == 252 ? 62534 : nField == 259 ? 62511 : nField == 260 ? 62522 : 0;
    if (nID == 0)
        return CTickQuoteWnd::GetFieldTitle(nField);
    CString strTitle;
    if (GetStockKey() != NULL)
        strTitle.LoadString(static_cast<UINT>(nID));
    return strTitle;
}

// The returned number stays raw, because DrawFieldValue compares it with the reference price;
// formatting changes the text alone. Prices keep the text the key supplies, volumes are formatted
// again with the multiplier.
int CTickQuoteExWnd::FormatFieldValue(int nField, CString& strText)
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL || (!IsExtraPrice(nField) && !IsExtraVolume(nField)))
        return CTickQuoteWnd::FormatFieldValue(nField, strText);
    const int nValue = pKey->GetFieldString(nField, strText);
    if (nValue == 0 || nValue == MU_NOVALUE) {
        strText = IsExtraPrice(nField) ? "--" : "0";
        return nValue;
    }
    if (IsExtraVolume(nField)) {
        CString strID;
        pKey->GetID(strID, 0);
        FormatQuoteFieldValue(strID, pKey->GetSymbolType(), pKey->GetSubType(), &strText, nValue, nField,
                              pKey->GetField(13), pKey->GetField(MU_FIELD_MULTIPLIER), NULL, FALSE);
    }
    return nValue;
}
