/*
 * Gives the base paint manager a fixed palette in place of the system colours, underlines the
 * caption and shades splitters with a gradient.
 */
#include "platform/kit/XTPDockingPaneOffice2003Theme.h"

#include "platform/kit/XTPDockingPaneSplitterWnd.h"
#include "platform/kit/XTPDockingPaneTabbedContainer.h"
#include "platform/kit/XTPDrawHelpers.h"
#include "platform/mfc/DC.h"

CXTPDockingPaneOffice2003Theme::CXTPDockingPaneOffice2003Theme()
{
    // The base constructor has filled in the system colours and cannot reach this override, so the
    // palette is set here.
    CXTPDockingPaneOffice2003Theme::RefreshMetrics();
}

void CXTPDockingPaneOffice2003Theme::RefreshMetrics()
{
    // The base goes first; run last, it would overwrite the palette.
    CXTPDockingPanePaintManager::RefreshMetrics();
    m_clrActiveCaption = RGB(255, 213, 140);
    m_clrNormalCaption = RGB(196, 218, 250);
    m_clrActiveCaptionText = RGB(0, 0, 0);
    m_clrNormalCaptionText = RGB(0, 0, 0);
    m_clrBackground = RGB(227, 239, 255);
    m_clrBorder = RGB(0, 45, 150);
    m_clrSelectedButton = RGB(255, 238, 194);
    m_clrPressedButton = RGB(254, 128, 62);
}

void CXTPDockingPaneOffice2003Theme::DrawCaption(CDC* pDC, CXTPDockingPaneTabbedContainer* pPane, CRect rcCaption)
{
    CXTPDockingPanePaintManager::DrawCaption(pDC, pPane, rcCaption);
    // The line under the caption that sets it off from the pane.
    pDC->FillSolidRect(rcCaption.left, rcCaption.bottom - 1, rcCaption.Width(), 1, m_clrBorder);
}

void CXTPDockingPaneOffice2003Theme::DrawSplitter(CDC* pDC, CXTPDockingPaneSplitterWnd* pSplitter)
{
    CRect rc;
    pSplitter->GetClientRect(&rc);
    // A bar 4 wide and 200 high passes true, a 200 by 4 one false.
    CXTPDrawHelpers::GradientFill(pDC, &rc, m_clrBackground, m_clrNormalCaption, rc.Width() < rc.Height());
}
