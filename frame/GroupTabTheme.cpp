/*
 * Paints bar buttons as ribbon context tabs. A button control goes through the shared
 * DrawGroupThemeButton, which for captioned styles calls back into DrawControlEntry for the tab
 * face and the separators; other control types keep the ribbon theme's drawing. Both images are
 * loaded once, in the constructor, and a missing one just leaves its part unpainted.
 */
#include "frame/GroupTabTheme.h"

#include "frame/GroupThemeButton.h"

IMPLEMENT_DYNAMIC(CGroupTabTheme, CXTPRibbonTheme)

namespace {

const int kTabStates = 5;
const int kSelectedState = 3;
const int kCheckedState = 4;

CString ContextTabName(LPCTSTR pszColour)
{
    CString strName;
    strName.Format("CONTEXTTAB%s", pszColour);
    return strName;
}

// The next control the bar shows after pControl; NULL for the last one.
CXTPControl* NextVisible(CXTPControl* pControl)
{
    CXTPControls* pControls = pControl->GetControls();
    if (pControls == NULL)
        return NULL;
    for (int i = pControls->IndexOf(pControl) + 1; i < pControls->GetCount(); ++i)
        if (pControls->GetAt(i)->IsVisible())
            return pControls->GetAt(i);
    return NULL;
}

} // namespace

CGroupTabTheme::CGroupTabTheme()
    : m_pTabImage(CXTPOffice2007Image::Load(ContextTabName("BLUE"))),
      m_pSeparatorImage(CXTPOffice2007Image::Load("CONTEXTTABSEPARATOR"))
{
}

CGroupTabTheme::~CGroupTabTheme() = default;

CSize CGroupTabTheme::DrawControlToolBarParent(CDC* pDC, CXTPControl* pControl, BOOL bDraw)
{
    if (pControl->GetType() != xtpControlButton)
        return CXTPRibbonTheme::DrawControlToolBarParent(pDC, pControl, bDraw);
    return DrawGroupThemeButton(this, pDC, pControl, bDraw, FALSE);
}

void CGroupTabTheme::DrawControlEntry(CDC* pDC, CXTPControl* pControl)
{
    CRect rc = pControl->GetRect();
    // Negative amounts shrink, so (10, 5, 60, 25) becomes (10, 4, 59, 24): one pixel up at the
    // top, one in at the right and bottom.
    rc.InflateRect(0, 1, -1, -1);
    const BOOL bSelected = pControl->GetSelected();
    const BOOL bChecked = pControl->GetChecked();
    if ((bSelected || bChecked) && m_pTabImage != NULL) {
        // A checked button has the checked face whatever else holds; a merely selected one gets it
        // only with the focus.
        const int nState = bChecked || (bSelected && pControl->IsFocused()) ? kCheckedState : kSelectedState;
        m_pTabImage->DrawImage(pDC, rc, m_pTabImage->GetSource(nState, kTabStates), CRect(5, 5, 5, 5));
    }
    if (pControl->GetBeginGroup() || pControl->GetWrap())
        DrawSeparator(pDC, rc.left, rc);
    CXTPControl* pNext = NextVisible(pControl);
    // The right line is drawn at the end of the bar or where the next visible control starts a
    // group or row. That neighbour also draws its own left line.
    if (pNext == NULL || pNext->GetBeginGroup() || pNext->GetWrap())
        DrawSeparator(pDC, rc.right - 1, rc);
}

void CGroupTabTheme::DrawSeparator(CDC* pDC, int x, const CRect& rc) const
{
    if (m_pSeparatorImage == NULL)
        return;
    m_pSeparatorImage->DrawImage(pDC, CRect(x, rc.top, x + 1, rc.bottom - 1), m_pSeparatorImage->GetSource(0, 1),
        CRect(0, 0, 0, 0));
}

CSize CGroupTabTheme::DrawCommandBarGripper(CDC*, CXTPCommandBar*, BOOL)
{
    return CSize(0, 0);
}

CRect CGroupTabTheme::GetCommandBarBorders(CXTPCommandBar*)
{
    return CRect(3, 3, 3, 0);
}
