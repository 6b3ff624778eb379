// The credit summary's panel: eight titled figures in groups of three, two
// and three, one value each, the later groups pulled left to fit.
#pragma once

#include "platform/mfc.h"

class CCreditSummaryTable : public CObject {
public:
    BOOL SetDims(int nGroups, int nItems, int nValueCols);
    BOOL SetTexts(const CString* pValues, const COLORREF* pColors);
    // Item 5's value is red unless bItem5Normal.
    virtual BOOL Draw(RECT rcBounds, CDC* pDC, CFont* pTitleFont, CFont* pValueFont, UINT nFirstTitleID,
        BOOL bItem5Normal);

protected:
    virtual CString LoadTitle(UINT nID);

    CStringArray m_arrTitles;
    CStringArray m_arrValues;
    CArray<CRect, const CRect&> m_arrTitleCols;
    CArray<CRect, const CRect&> m_arrValueCols;
    CArray<COLORREF, COLORREF> m_arrColors;
    int m_nValueCols = 1;
    int m_nGroups = 3;
    int m_nItems = 8;
    int m_nGap2 = 0;
    int m_nGap3 = 0;
    BOOL m_bNoValues = TRUE;
};
