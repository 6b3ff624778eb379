/*
 * Puts a one-pixel frame around the headline window and keeps the list out of its way: the list is
 * shrunk once the base has laid it out, and the title column gives up a pixel when a width is
 * passed in. On screen the frame is drawn through the pane's buffer, in print over the base's
 * output. A symbol change reloads at once, without the base's test that the window is shown.
 */
#include "panes/tick/TickNewsHKModuleWnd.h"

#include "base/ColorSet.h"

IMPLEMENT_DYNCREATE(CTickNewsHKModuleWnd, CTickNewsWnd)

BEGIN_MESSAGE_MAP(CTickNewsHKModuleWnd, CTickNewsWnd)
    ON_WM_MOUSEMOVE()
    ON_MESSAGE(WM_ZUL_TOOLLISTCHANGE, OnToolDataChanged)
END_MESSAGE_MAP()

namespace {

constexpr int kBackColor = 20;
constexpr int kFrameColor = 70;
// The scroll bar beside an uncovered strip is drawn with it.
constexpr int kBarStrip = 16;

} // namespace

void CTickNewsHKModuleWnd::DrawContent(CDC* pDC)
{
    CColorSet* pColors = GetHeadlineColors();
    if (pDC == NULL || GetModeData() == NULL || pColors == NULL || GetTickPaneOf(NULL) == NULL)
        return;
    CRect rcClient;
    GetClientRect(&rcClient);
    auto* pPaint = dynamic_cast<CPaintDC*>(pDC);
    // Only a paint DC carries an update rectangle; with another DC the whole client is filled and
    // the frame is left out.
    CRect rcUpdate = pPaint != NULL ? CRect(pPaint->m_ps.rcPaint) : rcClient;
    const COLORREF crBack = pColors->GetColor(kBackColor);
    pDC->FillSolidRect(&rcUpdate, crBack);
    if (pPaint == NULL)
        return;
    rcUpdate.right += kBarStrip;
    CDC* pBuffer = NULL;
    CDC* pDraw = GetPaintTarget(pDC, &pBuffer);
    pDraw->FillSolidRect(&rcUpdate, crBack);
    DrawFrame(pDraw);
    CopyFromBuffer(pDC, pBuffer, rcUpdate);
}

void CTickNewsHKModuleWnd::DrawFrame(CDC* pDC)
{
    CColorSet* pColors = GetHeadlineColors();
    if (pColors == NULL)
        return;
    CRect rc;
    GetClientRect(&rc);
    const COLORREF crFrame = pColors->GetColor(kFrameColor);
    pDC->Draw3dRect(&rc, crFrame, crFrame);
}

void CTickNewsHKModuleWnd::OnSymbolChange()
{
    Reload();
}

void CTickNewsHKModuleWnd::Print(CDC* pDC, int nScale)
{
    CTickNewsWnd::Print(pDC, nScale);
    if (pDC != NULL)
        DrawFrame(pDC);
}

void CTickNewsHKModuleWnd::LayoutChildren(int cx, int cy)
{
    CTickNewsWnd::LayoutChildren(cx, cy);
    CTickHeadlineListWnd* pList = GetList();
    if (pList->GetSafeHwnd() == NULL)
        return;
    CRect rc;
    pList->GetWindowRect(&rc);
    ScreenToClient(&rc);
    // The right edge stays put: a list of 0,0,184,100 becomes 1,1,184,99. The base moves the list
    // back to the corner first, so repeated layouts don't shrink it further.
    rc.DeflateRect(1, 1, 0, 1);
    pList->MoveWindow(&rc, TRUE);
}

BOOL CTickNewsHKModuleWnd::CalcColumnWidths(CUIntArray* pWidths, int cx)
{
    // -1 asks for the client's width, which the base measures.
    return CTickNewsWnd::CalcColumnWidths(pWidths, cx == -1 ? -1 : cx - 1);
}

void CTickNewsHKModuleWnd::OnMouseMove(UINT, CPoint)
{
    ::SetCursor(::LoadCursor(NULL, IDC_ARROW));
}

LRESULT CTickNewsHKModuleWnd::OnToolDataChanged(WPARAM, LPARAM)
{
    return 0;
}
