/*
 * Fills the quote list's hooks for the comparison kind: which fields it has, in what order they
 * are dropped, and which symbols it lists.
 */
#include "panes/tick/TickCompareWnd.h"

#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNProxyConstants.h"

#include <cstring>

IMPLEMENT_DYNCREATE(CTickCompareWnd, CTickQuoteListWnd)

namespace {

// Where a base-attribute record holds its code, and how long the code is.
constexpr size_t kCodeOffset = 2;
constexpr size_t kCodeSize = 20;

} // namespace

void CTickCompareWnd::DrawContent(CDC* pDC)
{
    // Only an empty list is drawn here, as a placeholder with the kind's name.
    if (GetSymbols().empty())
        DrawTickKindPlaceholder(this, pDC, TICK_KIND_TICKCOMPAREWND);
}

const std::vector<int>& CTickCompareWnd::GetFields() const
{
    static const std::vector<int> fields = {2, 48, 78, 79, 51, 52, 47};
    return fields;
}

const std::vector<int>& CTickCompareWnd::GetDropOrder() const
{
    static const std::vector<int> order = {6, 2, 4, 5, 3};
    return order;
}

std::vector<CString> CTickCompareWnd::ReadSymbols(const CString& strList) const
{
    std::vector<CString> symbols;
    char* pRecords = NULL;
    int nCount = 0;
    if (strList.IsEmpty() || !ZNGetBaseAttrs(strList, &pRecords, &nCount, TRUE) || pRecords == NULL)
        return symbols;
    for (int i = 0; i < nCount; ++i) {
        const char* pCode = pRecords + static_cast<size_t>(i) * ZN_BASEATTR_SIZE + kCodeOffset;
        // The length is bounded by the field, since a code filling all 20 bytes may have no
        // terminator. Record 1's code starts at ZN_BASEATTR_SIZE + 2.
        CString strCode(pCode, static_cast<int>(strnlen(pCode, kCodeSize)));
        if (!strCode.IsEmpty())
            symbols.push_back(strCode);
    }
    // The codes were copied into CString objects, so the record buffer can be released.
    ZNFreeBuffer(pRecords);
    return symbols;
}
