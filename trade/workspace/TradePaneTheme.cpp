#include "trade/workspace/TradePaneTheme.h"

#include "trade/workspace/PaneTabPaintManager.h"
#include "platform/kit/XTPDockingPaneCaptionButton.h"

namespace {

const int kCaptionHeight = 18;
const int kSplitterStyle = 3;

// A question mark whose hook starts at pt.
void DrawQuestionMark(CDC* pDC, CPoint pt, COLORREF clr)
{
    const POINT points[] = {{pt.x - 1, pt.y - 2}, {pt.x, pt.y - 3}, {pt.x + 2, pt.y - 3}, {pt.x + 3, pt.y - 2},
        {pt.x + 3, pt.y - 1}, {pt.x + 1, pt.y + 1}, {pt.x + 1, pt.y + 3}};
    CPen pen(PS_SOLID, 1, clr);
    CPen* pOld = pDC->SelectObject(&pen);
    ::Polyline(pDC->GetSafeHdc(), points, static_cast<int>(sizeof(points) / sizeof(points[0])));
    pDC->SelectObject(pOld);
    pDC->SetPixel(pt.x + 1, pt.y + 4, clr);
}

} // namespace

CTradePaneTheme::CTradePaneTheme()
{
    SetTabPaintManager(new CPaneTabPaintManager);
    CTradePaneTheme::RefreshMetrics();
}

void CTradePaneTheme::RefreshMetrics()
{
    CXTPDockingPaneOffice2003Theme::RefreshMetrics();
    SetSplitterStyle(kSplitterStyle);
    SetCaptionHeight(kCaptionHeight);
    CXTPTabPaintManager* pTabs = GetTabPaintManager();
    if (pTabs == NULL)
        return;
    pTabs->SetAppearance(xtpTabAppearanceFlat);
    pTabs->SetColor(xtpTabColorCustom);
    pTabs->SetLayout(xtpTabLayoutSizeToFit);
    pTabs->m_bUseOwnFont = TRUE;
    pTabs->m_bHotTracking = FALSE;
    pTabs->m_bBoldSelected = FALSE;
    pTabs->m_bFillBackground = FALSE;
    pTabs->SetPosition(xtpTabPositionBottom);
    pTabs->RefreshMetrics();
}

void CTradePaneTheme::DrawCaptionButton(CDC* pDC, CXTPDockingPaneCaptionButton* pButton, COLORREF clrButton)
{
    // The kit's own face of a button it does not know would fill the whole
    // button and box the glyph: the help button is drawn here alone.
    if (pButton->GetID() != ID_TRADEPANE_HELP) {
        CXTPDockingPaneOffice2003Theme::DrawCaptionButton(pDC, pButton, clrButton);
        return;
    }
    CRect rc = pButton->GetRect();
    const CPoint ptCentre = rc.CenterPoint();
    if (rc.Height() > m_nCaptionHeight) {
        rc.top = ptCentre.y - (m_nCaptionHeight / 2 + 1);
        rc.bottom = ptCentre.y + (m_nCaptionHeight / 2 + 1);
    }
    for (BOOL bPressed : {FALSE, TRUE}) {
        if (bPressed ? !pButton->IsPressed() : !pButton->IsSelected())
            continue;
        CBrush brush(bPressed ? m_clrPressedButton : m_clrSelectedButton);
        CPen pen(PS_SOLID, 1, XTPPaintManager()->GetXtremeColor(XPCOLOR_MENUBAR_BORDER));
        CBrush* pOldBrush = pDC->SelectObject(&brush);
        CPen* pOldPen = pDC->SelectObject(&pen);
        ::RoundRect(pDC->GetSafeHdc(), rc.left, rc.top, rc.right, rc.bottom, 6, 6);
        pDC->SelectObject(pOldPen);
        pDC->SelectObject(pOldBrush);
    }
    DrawQuestionMark(pDC, CPoint(ptCentre.x - 2, ptCentre.y - 1), clrButton);
    DrawQuestionMark(pDC, CPoint(ptCentre.x - 1, ptCentre.y - 1), clrButton);
}

void CTradePaneTheme::DrawSplitter(CDC* pDC, CXTPDockingPaneSplitterWnd* pSplitter)
{
    CXTPDockingPanePaintManager::DrawSplitter(pDC, pSplitter);
}
