/*
 * Saves and moves the origin at construction and restores it at destruction, so the DC must
 * outlive the object.
 */
#include "panes/PrintOriginShift.h"

CPrintOriginShift::CPrintOriginShift(CDC* pDC, CWnd* pParent, CWnd* pChild, int nScale) : m_pDC(pDC)
{
    CRect rc;
    pChild->GetWindowRect(&rc);
    pParent->ScreenToClient(&rc);
    m_size = rc.Size();
    m_ptOld = pDC->SetViewportOrg(0, 0);
    // With nScale 2, a child at 30, 40 moves an origin of 100, 100 to 160, 180.
    pDC->SetViewportOrg(m_ptOld.x + nScale * rc.left, m_ptOld.y + nScale * rc.top);
}

CPrintOriginShift::~CPrintOriginShift()
{
    m_pDC->SetViewportOrg(m_ptOld.x, m_ptOld.y);
}
