// The grid box of the navigation views, over a column-ordered grid.
#pragma once

#include "pages/views/LinkGridHostWnd.h"
#include "pages/views/NavGridWnd.h"

class CNavGridHostWnd : public CLinkGridHostWnd {
public:
    CNavGridHostWnd();

    // One caption, pszText or the "nothing to show" text, that takes no click or key.
    void ShowPlaceholder(LPCSTR pszText);
    // The same captions and links in the same order.
    BOOL IsSameContents(const CStringArray& texts, const CStringArray& links) const;
    CNavGridWnd& GetNavGrid() const { return static_cast<CNavGridWnd&>(GetGrid()); }
};
