#include "pages/windows/PageViewWnd.h"

#include "base/AppContext.h"
#include "base/ColorSet.h"

#include <map>

namespace {

// By the colour set's style: 0, 1 and any other.
const UINT kSyncCursors[] = {996, 997, 998};

} // namespace

BOOL CPageViewWnd::GetSyncAssignCursor(HCURSOR* pCursor)
{
    if (!m_bSyncAssign || pCursor == NULL)
        return FALSE;
    CColorSet* pColors = GetColorSetOf(this);
    const int nStyle = pColors != NULL ? pColors->GetStyle() : 0;
    const UINT nID = kSyncCursors[nStyle == 0 || nStyle == 1 ? nStyle : 2];
    // Loaded once: the panes ask on every mouse move.
    static std::map<UINT, HCURSOR> s_cursors;
    HCURSOR& hCursor = s_cursors[nID];
    if (hCursor == NULL)
        hCursor = ::LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(nID));
    if (hCursor == NULL)
        return FALSE;
    *pCursor = hCursor;
    return TRUE;
}
