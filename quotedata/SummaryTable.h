// A panel of labelled figures above an account report's grid: items in three
// column groups, each a title, a colon, a value and optionally a second value
// in brackets, in the item's colour; a narrow panel pulls the later groups
// left and shortens what no longer fits to "." or "..".
#pragma once

#include "platform/mfc.h"

// The single-line DT_CALCRECT size of a text in pFont (the DC's own when NULL).
CRect CalcSummaryTextRect(CDC* pDC, CFont* pFont, const CString& strText);

class CSummaryTable : public CObject {
public:
    // Callers use (3, 6, 2) and (3, 8, 1).
    BOOL SetDims(int nGroups, int nItems, int nValueCols);
    // Any of the three may be NULL; at least three items and groups are kept.
    BOOL SetTexts(const CString* pValues, const CString* pExtras, const COLORREF* pColors);
    // Titles are the strings nFirstTitleID onwards.
    virtual BOOL Draw(RECT rcBounds, CDC* pDC, CFont* pTitleFont, CFont* pValueFont, UINT nFirstTitleID);
    virtual BOOL DrawItem(const CRect& rcBounds, CDC* pDC, CFont* pTitleFont, CFont* pValueFont, CRect* prcTitle,
        CRect* prcColon, CRect* prcValue, CRect* prcExtra, const CRect& rcParen, const CRect& rcWide, int nItem);

    const CStringArray& GetTitles() const { return m_arrTitles; }

protected:
    // The string resource of a title.
    virtual CString LoadTitle(UINT nID);

    CStringArray m_arrTitles;
    CStringArray m_arrValues;
    CStringArray m_arrExtras;
    CArray<CRect, const CRect&> m_arrTitleCols;
    CArray<CRect, const CRect&> m_arrValueCols;
    CArray<CRect, const CRect&> m_arrExtraCols;
    CArray<CRect, const CRect&> m_arrTitleRects;
    CArray<CRect, const CRect&> m_arrValueRects;
    CArray<CRect, const CRect&> m_arrExtraRects;
    CArray<COLORREF, COLORREF> m_arrColors;
    int m_nValueCols = 1;
    int m_nGroups = 3;
    int m_nItems = 0;
    int m_nGap2 = 0;
    int m_nGap3 = 0;
    BOOL m_bNoValues = TRUE;
    BOOL m_bNoExtras = TRUE;

private:
    struct CLayout;
    void LayoutGroup(CLayout& l, int nKind);
};
