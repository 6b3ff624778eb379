/*
 * Specialises the order/cancel ranking for single orders: it names the rank symbols, sets the
 * columns and formats the time and price cells. Other cells and titles fall through to the base
 * class. Prices arrive as scaled integers, so the share's own decimals are looked up before they
 * are printed.
 */
#include "panes/level2/SingleOrderCancelRank.h"

#include "outside/muStock/StockKey.h"
#include "quotedata/StockMgr.h"

#include <cmath>
#include <memory>

IMPLEMENT_DYNCREATE(CSingleOrderCancelRank, CAccOrderCancelRank)

CSingleOrderCancelRank::CSingleOrderCancelRank()
{
    SetColumns({RANKCOL_NUMBER, RANKCOL_SYMBOL, RANKCOL_TIME, RANKCOL_VALUE, RANKCOL_PRICE});
}

// Choice 0 with list 0 gives "03AB.SH", choice 1 with list 1 gives "03BA.SH"; any nonzero number
// counts as the second one.
CString CSingleOrderCancelRank::GetRankCode(int nChoice, int nList)
{
    CString strCode;
    strCode.Format("03%c%c.SH", nChoice == 0 ? 'A' : 'B', nList == 0 ? 'B' : 'A');
    return strCode;
}

CString CSingleOrderCancelRank::GetColumnTitle(int nKind, int nPart)
{
    switch (nKind) {
    case RANKCOL_TIME:
        return LoadKnownText(62545, {62545});
    case RANKCOL_VALUE:
        return LoadKnownText(62546, {62546});
    case RANKCOL_PRICE:
        return LoadKnownText(62547, {62547});
    case 257:
        return LoadKnownText(62552, {62552});
    default:
        return CAccOrderCancelRank::GetColumnTitle(nKind, nPart);
    }
}

CString CSingleOrderCancelRank::GetListTitle(int nList)
{
    return LoadKnownText(nList == 1 ? 62608 : nList == 2 ? 62609 : 0, {62608, 62609});
}

void CSingleOrderCancelRank::FormatScaledValue(long nValue, int nBase, int nDecimals, int nPrecision, CString& str)
{
    // The step that drops the surplus digits: 12345678 with 4 decimals cut to 2 has step 100,
    // becomes 12345600 and prints as 1,234.56. The 0.0001 keeps a power that comes out just under
    // 100 from truncating to 99. With fewer decimals than the precision the step is 0 and nothing
    // is cut.
    const long nStep = static_cast<long>(std::pow(static_cast<double>(nBase), nDecimals - nPrecision) + 0.0001);
    if (nStep > 0)
        nValue -= nValue % nStep;
    double x = static_cast<double>(nValue);
    if (nDecimals > 0 && nDecimals <= 9)
        x /= std::pow(10.0, nDecimals);
    // At two decimals the nudge is far below the last place printed, so it cannot undo the cut.
    str.Format("%.*f", nPrecision, x >= 0 ? x + 0.000001 : x - 0.000001);
    str = GroupThousands(str);
}

CString CSingleOrderCancelRank::GetCellText(int nList, int r, int nKind, int* pnFont, int* pnColor, UINT* pnAlign)
{
    if (nKind != RANKCOL_TIME && nKind != RANKCOL_PRICE)
        return CAccOrderCancelRank::GetCellText(nList, r, nKind, pnFont, pnColor, pnAlign);
    *pnFont = 1;
    *pnColor = 27;
    *pnAlign = nKind == RANKCOL_TIME ? DT_LEFT : DT_RIGHT;
    CStockKey* pKey = GetListKey(nList);
    if (pKey == NULL || r >= GetListRowCount(nList))
        return "--";
    // The displayed row is mapped to its index in the rank key; fields are read by that index, not
    // by r.
    const int nIndex = m_arrRowIndex[nList][static_cast<size_t>(r)];
    CString strText = "--";
    if (nKind == RANKCOL_TIME) {
        pKey->GetTickFieldString(1, nIndex, RANKCOL_TIME, strText, 0);
        *pnColor = 74;
        return strText;
    }
    // The price needs its share's decimals: a key of its own for the moment.
    const CString strSymbol = GetRowSymbol(nList, r);
    CStockKey* pShare = NULL;
    if (strSymbol.IsEmpty() || g_pStockMgr == NULL || !g_pStockMgr->CreateStockKey(strSymbol, &pShare, TRUE)
        || pShare == NULL)
        return CString();
    // Takes ownership of the new key, so it is released on return. A price that is 0 or has no
    // value leaves the "--".
    std::unique_ptr<CStockKey> share(pShare);
    *pnColor = 364;
    const int nPrice = pKey->GetTickField(1, nIndex, RANKCOL_PRICE);
    if (nPrice != 0 && nPrice != MU_NOVALUE)
        FormatScaledValue(nPrice, 10, share->GetDecimalPt(), 2, strText);
    return strText;
}
