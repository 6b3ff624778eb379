/*
 * Fills the navigation grid with a lone placeholder caption, and compares its present contents
 * with new ones so that a caller can skip a rebuild.
 */
#include "pages/views/NavGridHostWnd.h"

#include "base/TextUtil.h"

namespace {
const UINT kPlaceholder = 47263;
} // namespace

CNavGridHostWnd::CNavGridHostWnd() : CLinkGridHostWnd(std::make_unique<CNavGridWnd>()) {}

void CNavGridHostWnd::ShowPlaceholder(LPCSTR pszText)
{
    // Clearing ends an earlier placeholder, so the flag is set again last.
    ClearTexts();
    ClearLinks();
    CString strText = pszText != NULL && *pszText != 0 ? CString(pszText) : LoadResString(kPlaceholder);
    AddText(strText);
    GetNavGrid().SetPlaceholder();
}

BOOL CNavGridHostWnd::IsSameContents(const CStringArray& texts, const CStringArray& links) const
{
    const auto& mine = GetGrid().GetTexts();
    const auto& myLinks = GetGrid().GetLinks();
    // Equal sizes first: the loops below index both sides by one counter.
    if (static_cast<INT_PTR>(mine.size()) != texts.GetSize() || static_cast<INT_PTR>(myLinks.size()) != links.GetSize())
        return FALSE;
    for (size_t i = 0; i < mine.size(); ++i) {
        if (mine[i] != texts[static_cast<INT_PTR>(i)])
            return FALSE;
    }
    for (size_t i = 0; i < myLinks.size(); ++i) {
        if (myLinks[i] != links[static_cast<INT_PTR>(i)])
            return FALSE;
    }
    return TRUE;
}
