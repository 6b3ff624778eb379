// The single order/cancel ranking: the order/cancel ranking's two lists of
// the "03" rank codes, with the order's time, its volume and its price cut
// to two decimals.
#pragma once

#include "panes/level2/AccOrderCancelRank.h"

#define RANKCOL_TIME 258
#define RANKCOL_PRICE 48

class CSingleOrderCancelRank : public CAccOrderCancelRank {
    DECLARE_DYNCREATE(CSingleOrderCancelRank)
public:
    CSingleOrderCancelRank();

    CString GetRankCode(int nChoice, int nList) override;
    CString GetColumnTitle(int nKind, int nPart) override;
    CString GetListTitle(int nList) override;
    CString GetCellText(int nList, int r, int nKind, int* pnFont, int* pnColor, UINT* pnAlign) override;

    // A scaled integer as text with at most nPrecision decimals, cut, not
    // rounded, and grouped by thousands.
    static void FormatScaledValue(long nValue, int nBase, int nDecimals, int nPrecision, CString& str);

protected:
    int GetCellInset() const override { return 2; }
};
