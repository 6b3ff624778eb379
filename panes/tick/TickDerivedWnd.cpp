#include "panes/tick/TickDerivedWnd.h"

IMPLEMENT_DYNCREATE(CTickDerivedWnd, CTickQuoteListWnd)

void CTickDerivedWnd::DrawContent(CDC* pDC)
{
    if (GetSymbols().empty())
        DrawTickKindPlaceholder(this, pDC, TICK_KIND_TICKDERIVEDWND);
}

const std::vector<int>& CTickDerivedWnd::GetFields() const
{
    static const std::vector<int> fields = {2, 48, 78, 79, 121, 51, 52, 47};
    return fields;
}

const std::vector<int>& CTickDerivedWnd::GetDropOrder() const
{
    static const std::vector<int> order = {7, 2, 5, 6, 4, 3};
    return order;
}

std::vector<CString> CTickDerivedWnd::ReadSymbols(const CString& strList) const
{
    std::vector<CString> symbols;
    int nPos = 0;
    for (CString strPart = strList.Tokenize(",", nPos); nPos >= 0; strPart = strList.Tokenize(",", nPos)) {
        strPart.Trim();
        if (!strPart.IsEmpty())
            symbols.push_back(strPart);
    }
    return symbols;
}
