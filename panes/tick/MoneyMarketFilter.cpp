/*
 * Turns a page's filter text into term bounds and shown flags, then tests deals against them.
 * Parse splits the text at "-", resets everything and lets ReadTerms and ReadFlags fill in one
 * part each; Accepts combines the three tests. The constructor and SetCategoryBits set the same
 * state without any text.
 */
#include "panes/tick/MoneyMarketFilter.h"

#include <cstdlib>

namespace {
const int kFirstTerm = 1;
const int kLastTerm = 30;
const int kOpen = -1;
const int kParts = 3;
// The term part's first number belongs to the page.
const int kTermNumbers = 3;
// Beyond any real term in days: a longer number is junk, not a term.
const int kMaxDigits = 6;

BOOL IsDecimal(const CString& strPiece)
{
    // The length limit also keeps the later atoi within int range; signs are refused, so no parsed
    // number can equal kOpen.
    if (strPiece.IsEmpty() || strPiece.GetLength() > kMaxDigits)
        return FALSE;
    for (int i = 0; i < strPiece.GetLength(); ++i)
        if (strPiece[i] < '0' || strPiece[i] > '9')
            return FALSE;
    return TRUE;
}
} // namespace

CMoneyMarketFilter::CMoneyMarketFilter() : m_nMinTerm(kFirstTerm), m_nMaxTerm(kLastTerm)
{
    for (int& b : m_bCategory)
        b = 1;
    for (int& b : m_bKind)
        b = 1;
}

void CMoneyMarketFilter::Reset()
{
    m_nMinTerm = m_nMaxTerm = kOpen;
    for (int& b : m_bCategory)
        b = 0;
    for (int& b : m_bKind)
        b = 0;
}

void CMoneyMarketFilter::SetCategoryBits(UINT nBits)
{
    for (int i = 0; i < MM_CATEGORIES; ++i)
        m_bCategory[i] = (nBits & (1u << i)) != 0 ? 1 : 0;
}

void CMoneyMarketFilter::SplitTextList(const CString& strText, CStringArray* pOut, char cSeparator)
{
    pOut->RemoveAll();
    int nStart = 0;
    while (nStart <= strText.GetLength()) {
        int nEnd = strText.Find(cSeparator, nStart);
        if (nEnd < 0)
            nEnd = strText.GetLength();
        // Empty pieces are dropped, so "1,,2" gives two pieces and later numbers move up a place.
        if (nEnd > nStart)
            pOut->Add(strText.Mid(nStart, nEnd - nStart));
        nStart = nEnd + 1;
    }
}

BOOL CMoneyMarketFilter::SplitNumberList(const CString& strText, CUIntArray* pOut, char cSeparator)
{
    CStringArray pieces;
    SplitTextList(strText, &pieces, cSeparator);
    pOut->RemoveAll();
    BOOL bAll = TRUE;
    for (INT_PTR i = 0; i < pieces.GetSize(); ++i) {
        CString strPiece = pieces[i];
        strPiece.Trim();
        if (!IsDecimal(strPiece))
            bAll = FALSE;
        // A bad piece still takes its place in the list, so callers must check the result before
        // using the numbers.
        pOut->Add(static_cast<UINT>(std::atoi(strPiece)));
    }
    return bAll;
}

BOOL CMoneyMarketFilter::Parse(const CString& strText)
{
    CStringArray parts;
    SplitTextList(strText, &parts, '-');
    // "0,7,30-1,3-2" gives terms 7 to 30, categories 1 and 3 and kind 2. An empty part is dropped
    // by the split, so "0,7,30--2" counts as two parts and is refused before Reset can touch the
    // filter.
    if (parts.GetSize() != kParts)
        return FALSE;
    Reset();
    ReadTerms(parts[0]);
    ReadFlags(parts[1], m_bCategory, MM_CATEGORIES);
    ReadFlags(parts[2], m_bKind, MM_KINDS);
    return TRUE;
}

void CMoneyMarketFilter::ReadTerms(const CString& strPart)
{
    CUIntArray numbers;
    // Returning early leaves both bounds open, as Reset set them in Parse.
    if (!SplitNumberList(strPart, &numbers, ',') || numbers.GetSize() > kTermNumbers)
        return;
    const int nMin = numbers.GetSize() > 1 ? static_cast<int>(numbers[1]) : kOpen;
    const int nMax = numbers.GetSize() > 2 ? static_cast<int>(numbers[2]) : kOpen;
    // Reversed bounds such as 30 and 7 would match no deal, so both stay open.
    if (nMin != kOpen && nMax != kOpen && nMin > nMax)
        return;
    m_nMinTerm = nMin;
    m_nMaxTerm = nMax;
}

void CMoneyMarketFilter::ReadFlags(const CString& strPart, int* pFlags, int nCount)
{
    CUIntArray numbers;
    if (!SplitNumberList(strPart, &numbers, ',') || numbers.GetSize() > nCount) {
        for (int i = 0; i < nCount; ++i)
            pFlags[i] = 1;
        return;
    }
    for (INT_PTR i = 0; i < numbers.GetSize(); ++i) {
        const int n = static_cast<int>(numbers[i]);
        // Numbers outside the range are skipped, and a repeated number just sets its flag again.
        if (n >= 1 && n <= nCount)
            pFlags[n - 1] = 1;
    }
}

int CMoneyMarketFilter::IsCategoryShown(int nIndex) const
{
    return nIndex >= 0 && nIndex < MM_CATEGORIES ? m_bCategory[nIndex] : -1;
}

int CMoneyMarketFilter::IsKindShown(int nIndex) const
{
    return nIndex >= 0 && nIndex < MM_KINDS ? m_bKind[nIndex] : -1;
}

BOOL CMoneyMarketFilter::IsTermInRange(int nDays) const
{
    // An open lower bound needs no case of its own: it is compared as -1, which every term from 0
    // up passes.
    if (m_nMaxTerm == kOpen)
        return nDays >= m_nMinTerm;
    return nDays >= m_nMinTerm && nDays <= m_nMaxTerm;
}

BOOL CMoneyMarketFilter::Accepts(int nCategory, int nKind, int nTerm) const
{
    // Deals count from 1 and the flags from 0. The comparison with 1 matters because an index out
    // of range yields -1, which would otherwise pass as true.
    return IsTermInRange(nTerm) && IsCategoryShown(nCategory - 1) == 1 && IsKindShown(nKind - 1) == 1;
}
