// CXTSortClass: sorts a list control's rows by the text of one column, read as
// text, integer, decimal or date (xtSort* in XTDefines.h).
#pragma once

#include "platform/core/Types.h"

class CListCtrl;

class CXTSortClass {
public:
    CXTSortClass(CListCtrl* pListCtrl, int nCol);
    virtual ~CXTSortClass() = default;
    CXTSortClass(const CXTSortClass&) = delete;
    CXTSortClass& operator=(const CXTSortClass&) = delete;

    // Rows with equal keys keep their order, in either direction; a row's item
    // data, state and other texts move with it. Cells that do not read as the
    // type asked rank below every value, in their own order.
    virtual void Sort(BOOL bAsc, int eType);

protected:
    CListCtrl* m_pListCtrl;
    int m_nCol;
};
