/*
 * Stores an offered width as the docking size before the base class lays out the pane, ignoring a
 * zero width so that the last real one survives.
 */
#include "frame/KWPane.h"

IMPLEMENT_DYNCREATE(CKWPane, CXTPDockingPane)

CKWPane::CKWPane() : m_nMinWidth(260), m_nLastWidth(10), m_bSkipStateExchange(FALSE), m_bHideAllowed(1) {}

void CKWPane::OnSizeParent(CWnd* pParent, CRect rect, LPVOID lpLayout)
{
    if (rect.Width() > 0)
        SetDockingSize(CSize(rect.Width(), GetDockingSize().cy));
    CXTPDockingPane::OnSizeParent(pParent, rect, lpLayout);
}
