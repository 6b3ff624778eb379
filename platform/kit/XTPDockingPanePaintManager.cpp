/*
 * Draws docking pane containers in flat colours held in member fields, so a theme can restyle them
 * by changing colours or by overriding single steps. DrawPane works from back to front:
 * background, border, caption, then the visible buttons in the caption's text colour. No layout
 * happens here; the caption and button rectangles are read from the container and its buttons,
 * which must have been placed before.
 */
#include "platform/kit/XTPDockingPanePaintManager.h"

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/SysColors.h"
#include "platform/kit/XTPDockingPaneCaptionButton.h"
#include "platform/kit/XTPDockingPaneSplitterWnd.h"
#include "platform/kit/XTPDockingPaneTabbedContainer.h"
#include "platform/kit/XTPTabPaintManager.h"
#include "platform/mfc/DC.h"
#include "platform/mfc/Pen.h"

#include <algorithm>

CXTPDockingPanePaintManager::CXTPDockingPanePaintManager()
    : m_clrActiveCaption(0), m_clrNormalCaption(0), m_clrActiveCaptionText(0), m_clrNormalCaptionText(0),
      m_clrBackground(0), m_clrBorder(0), m_clrSelectedButton(0), m_clrPressedButton(0), m_nCaptionHeight(18),
      m_nSplitterStyle(0)
{
    CXTPDockingPanePaintManager::RefreshMetrics();
}

// Defaulted here and not in the header, because the unique_ptr needs the full CXTPTabPaintManager
// type to delete it.
CXTPDockingPanePaintManager::~CXTPDockingPanePaintManager() = default;

// The colours are read once and kept, so this has to run again after the system colours change.
void CXTPDockingPanePaintManager::RefreshMetrics()
{
    m_clrActiveCaption = ::GetSysColor(COLOR_ACTIVECAPTION);
    m_clrNormalCaption = ::GetSysColor(COLOR_3DFACE);
    m_clrActiveCaptionText = ::GetSysColor(COLOR_CAPTIONTEXT);
    m_clrNormalCaptionText = ::GetSysColor(COLOR_BTNTEXT);
    m_clrBackground = ::GetSysColor(COLOR_3DFACE);
    m_clrBorder = ::GetSysColor(COLOR_3DSHADOW);
    m_clrSelectedButton = ::GetSysColor(COLOR_3DLIGHT);
    m_clrPressedButton = ::GetSysColor(COLOR_3DSHADOW);
}

void CXTPDockingPanePaintManager::DrawPane(CDC* pDC, CXTPDockingPaneTabbedContainer* pPane, CRect rc)
{
    pDC->FillSolidRect(&rc, m_clrBackground);
    pDC->Draw3dRect(&rc, m_clrBorder, m_clrBorder);
    CRect rcCaption = pPane->GetCaptionRect();
    // An empty caption rectangle means no caption: only background and border are drawn, and no
    // buttons.
    if (rcCaption.IsRectEmpty())
        return;
    DrawCaption(pDC, pPane, rcCaption);
    const COLORREF clrButton = pPane->IsActive() ? m_clrActiveCaptionText : m_clrNormalCaptionText;
    for (const auto& pButton : pPane->GetCaptionButtons())
        if (pButton->IsVisible())
            DrawCaptionButton(pDC, pButton.get(), clrButton);
}

void CXTPDockingPanePaintManager::DrawCaption(CDC* pDC, CXTPDockingPaneTabbedContainer* pPane, CRect rcCaption)
{
    const BOOL bActive = pPane->IsActive();
    pDC->FillSolidRect(&rcCaption, bActive ? m_clrActiveCaption : m_clrNormalCaption);
    CRect rcText = rcCaption;
    rcText.left += 4;
    // The text ends 2 pixels before the leftmost visible button, in whatever order they come.
    // Buttons starting at 180 and 162 give a right edge of 160.
    for (const auto& pButton : pPane->GetCaptionButtons())
        if (pButton->IsVisible())
            rcText.right = std::min(rcText.right, pButton->GetRect().left - 2);
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(bActive ? m_clrActiveCaptionText : m_clrNormalCaptionText);
    HGDIOBJ hOld = ::SelectObject(pDC->GetSafeHdc(), ::GetStockObject(DEFAULT_GUI_FONT));
    pDC->DrawText(pPane->GetTitle(), &rcText, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
    ::SelectObject(pDC->GetSafeHdc(), hOld);
}

void CXTPDockingPanePaintManager::DrawCaptionButton(CDC* pDC, CXTPDockingPaneCaptionButton* pButton, COLORREF clrButton)
{
    CRect rc = pButton->GetRect();
    // Pressed wins over selected; a button that is neither leaves the caption colour showing
    // through.
    if (pButton->IsPressed())
        pDC->FillSolidRect(&rc, m_clrPressedButton);
    else if (pButton->IsSelected())
        pDC->FillSolidRect(&rc, m_clrSelectedButton);
    CPen pen(PS_SOLID, 1, clrButton);
    CPen* pOld = pDC->SelectObject(&pen);
    const CPoint c = rc.CenterPoint();
    switch (pButton->GetID()) {
    case XTP_IDS_DOCKINGPANE_CLOSE:
        // Two crossing diagonals of 7 rows, each doubled one pixel to the right, which makes the
        // cross 8 wide and 7 high.
        for (int i = -3; i <= 3; ++i) {
            pDC->SetPixel(c.x + i, c.y + i, clrButton);
            pDC->SetPixel(c.x + i, c.y - i, clrButton);
            pDC->SetPixel(c.x + i + 1, c.y + i, clrButton);
            pDC->SetPixel(c.x + i + 1, c.y - i, clrButton);
        }
        break;
    case XTP_IDS_DOCKINGPANE_AUTOHIDE:
        pDC->MoveTo(c.x - 4, c.y);
        pDC->LineTo(c.x - 1, c.y);
        {
            CRect rcHead(c.x - 1, c.y - 3, c.x + 4, c.y + 3);
            pDC->Draw3dRect(&rcHead, clrButton, clrButton);
        }
        pDC->MoveTo(c.x - 1, c.y - 4);
        pDC->LineTo(c.x - 1, c.y + 4);
        break;
    case XTP_IDS_DOCKINGPANE_MENU:
        // LineTo leaves out its end point, so the rows are 7, 5, 3 and 1 pixels wide: a triangle
        // pointing down.
        for (int i = 0; i < 4; ++i) {
            pDC->MoveTo(c.x - 3 + i, c.y - 1 + i);
            pDC->LineTo(c.x + 4 - i, c.y - 1 + i);
        }
        break;
    case XTP_IDS_DOCKINGPANE_RESTORE:
        {
            // Two windows, the front one lower left.
            CRect rcBack(c.x - 2, c.y - 4, c.x + 5, c.y + 2);
            CRect rcFront(c.x - 4, c.y - 1, c.x + 3, c.y + 5);
            pDC->Draw3dRect(&rcBack, clrButton, clrButton);
            pDC->Draw3dRect(&rcFront, clrButton, clrButton);
        }
        break;
    default:
        {
            CRect rcBox(c.x - 4, c.y - 4, c.x + 5, c.y + 4);
            pDC->Draw3dRect(&rcBox, clrButton, clrButton);
            // An ID without a case of its own gets the plain box; maximize adds a second line
            // under the top edge.
            if (pButton->GetID() == XTP_IDS_DOCKINGPANE_MAXIMIZE) {
                pDC->MoveTo(rcBox.left, rcBox.top + 1);
                pDC->LineTo(rcBox.right, rcBox.top + 1);
            }
        }
        break;
    }
    // The pen is deleted on return and must not be selected in the device context then, so the
    // former one goes back first.
    pDC->SelectObject(pOld);
}

void CXTPDockingPanePaintManager::DrawSplitter(CDC* pDC, CXTPDockingPaneSplitterWnd* pSplitter)
{
    CRect rc;
    pSplitter->GetClientRect(&rc);
    // Read straight from the system, so changing m_clrBackground does not recolour the splitters;
    // a theme has to override this method.
    pDC->FillSolidRect(&rc, ::GetSysColor(COLOR_3DFACE));
}

void CXTPDockingPanePaintManager::SetTabPaintManager(CXTPTabPaintManager* pTabPaintManager)
{
    // The former manager is deleted, so pointers obtained earlier from GetTabPaintManager become
    // invalid. Null leaves none set.
    m_pTabPaintManager.reset(pTabPaintManager);
}
