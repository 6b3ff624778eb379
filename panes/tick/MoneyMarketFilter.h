// The money-market deal filter a detail page hands over as text: the term
// part, the category part and the kind part joined by "-", each decimal
// numbers joined by ","; the term part's second and third numbers are the
// smallest and largest term in days. The text comes from a web page: a part
// that cannot be read filters nothing rather than being indexed blindly.
#pragma once

#include "platform/mfc.h"

#define MM_CATEGORIES 5
#define MM_KINDS 2

class CMoneyMarketFilter {
public:
    // Everything shown, terms from 1 to 30 days.
    CMoneyMarketFilter();

    // FALSE, the filter unchanged, for a text that is not three parts.
    BOOL Parse(const CString& strText);
    // No term bound, no category or kind shown.
    void Reset();
    // Bit i shows category i + 1; higher bits are ignored.
    void SetCategoryBits(UINT nBits);

    // 1 shown, 0 not, -1 for an index outside 0-4 (0-1 for kinds).
    int IsCategoryShown(int nIndex) const;
    int IsKindShown(int nIndex) const;
    // An upper bound of -1 is open.
    BOOL IsTermInRange(int nDays) const;
    // A deal's category 1-5, kind 1-2 and term pass.
    BOOL Accepts(int nCategory, int nKind, int nTerm) const;

    int GetMinTerm() const { return m_nMinTerm; }
    int GetMaxTerm() const { return m_nMaxTerm; }

    // The decimal numbers between separators; FALSE when a piece is not one.
    static BOOL SplitNumberList(const CString& strText, CUIntArray* pOut, char cSeparator);
    static void SplitTextList(const CString& strText, CStringArray* pOut, char cSeparator);

private:
    void ReadTerms(const CString& strPart);
    // Numbers 1 to nCount set their flags; too many numbers or junk show all.
    static void ReadFlags(const CString& strPart, int* pFlags, int nCount);

    int m_bCategory[MM_CATEGORIES];
    int m_bKind[MM_KINDS];
    int m_nMinTerm;
    int m_nMaxTerm;
};

// The page view that holds a money-market chart or list and its filter.
class CMoneyMarketFilterHost {
public:
    virtual ~CMoneyMarketFilterHost() = default;
    virtual const CMoneyMarketFilter& GetDealFilter() const = 0;
};
