/*
 * Paints the pane's caption centred in a blinking frame and, on a click or Enter, posts a command
 * to its pane frame while the item's mode is 0. DrawCaption does the painting for normal drawing,
 * timer ticks and print output alike. The caption's font size is kept in m_nCaptionSize and
 * measured anew when the window is resized or the system fonts change, so a tick need not try the
 * sizes again. The timer flips m_bBlink, which only swaps the frame's two edge colours.
 */
#include "panes/UnassignedPaneWnd.h"

#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "base/FontMgr2.h"
#include "base/FontRef.h"
#include "base/FontSetting.h"
#include "base/MemDCCache.h"
#include "frame/MainFrame.h"
#include "pages/views/muView.h"
#include "pages/windows/PageViewWnd.h"
#include "panes/PaneFrame.h"
#include "panes/PaneItem.h"
#include "quotedata/DrawPrimitives.h"

IMPLEMENT_DYNCREATE(CUnassignedPaneWnd, CPaneWnd)

BEGIN_MESSAGE_MAP(CUnassignedPaneWnd, CPaneWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_TIMER()
    ON_WM_KEYDOWN()
    ON_WM_LBUTTONDOWN()
    ON_WM_SETCURSOR()
    ON_MESSAGE(WM_SYSTEM_FONTS_CHANGED, OnSystemFontsChanged)
    ON_MESSAGE(WM_COLORSET_CHANGED, OnColorSetChange)
END_MESSAGE_MAP()

namespace {

constexpr int kFillColor = 20;
constexpr int kTextColor = 21;
constexpr int kLightEdge = 50;
constexpr int kDarkEdge = 52;
constexpr UINT kChooseModeCommand = 6102;
constexpr int kCaptionBase = 36001;

// NULL when there is no font manager or it has no font of that size; callers then skip the size or
// the text.
CFont* DefaultFontOfSize(int nSize)
{
    CFontMgr2* pMgr = GetFontMgr2();
    CFontRef* pRef = NULL;
    if (pMgr == NULL || !pMgr->GetDefaultFontRef(nSize, &pRef) || pRef == NULL)
        return NULL;
    return pRef->GetFont();
}

} // namespace

int CUnassignedPaneWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CPaneWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // One tick a second drives the blinking in OnTimer.
    SetTimer(ID_BLINK_TIMER, 1000, NULL);
    return 0;
}

// The item's mode is the offset into the caption strings: mode 0 loads 36001, mode 15 loads 36016.
// Without an item the caption is empty.
CString CUnassignedPaneWnd::GetCaption()
{
    CPaneItem* pItem = GetPaneItem();
    CString strCaption;
    if (pItem != NULL)
        strCaption.LoadString(kCaptionBase + pItem->GetMode());
    return strCaption;
}

// Picks the largest of three table sizes whose caption fills at most two thirds of the width. At
// width 300 the limit is 200: captions measuring 120, 180 and 260 give the middle size. The result
// is 0 without a pane item, and 10 when no size fits.
int CUnassignedPaneWnd::PickCaptionFont(CDC* pDC)
{
    if (GetPaneItem() == NULL)
        return 0;
    const CString strCaption = GetCaption();
    CRect rc;
    GetClientRect(&rc);
    const int nLimit = rc.Width() * 2 / 3;
    const std::array<int, 15>& sizes = CFontSetting::GetSizeTable();
    CClientDC dcClient(this);
    // Text extents depend on the device, so a caller's DC is measured in place of the screen when
    // given.
    CDC* pMeasure = pDC != NULL ? pDC : &dcClient;
    int nPicked = 10;
    for (const int nSize : {sizes.front(), sizes[8], sizes.back()}) {
        CFont* pFont = DefaultFontOfSize(nSize);
        if (pFont == NULL)
            continue;
        CFont* pOld = pMeasure->SelectObject(pFont);
        const int cx = pMeasure->GetTextExtent(strCaption).cx;
        pMeasure->SelectObject(pOld);
        // Stopping at the first size too wide relies on the sizes growing along the table.
        if (cx > nLimit)
            break;
        nPicked = nSize;
    }
    return nPicked;
}

void CUnassignedPaneWnd::OnSize(UINT nType, int cx, int cy)
{
    CPaneWnd::OnSize(nType, cx, cy);
    m_nCaptionSize = PickCaptionFont(NULL);
}

LRESULT CUnassignedPaneWnd::OnSystemFontsChanged(WPARAM, LPARAM)
{
    m_nCaptionSize = PickCaptionFont(NULL);
    Invalidate();
    return 0;
}

LRESULT CUnassignedPaneWnd::OnColorSetChange(WPARAM, LPARAM)
{
    Invalidate();
    return 0;
}

void CUnassignedPaneWnd::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != ID_BLINK_TIMER) {
        CPaneWnd::OnTimer(nIDEvent);
        return;
    }
    // While the page view is tracking, neither the phase nor the screen changes, and blinking
    // resumes where it stopped.
    CPageViewWnd* pView = GetPageViewOf(this);
    if (pView != NULL && pView->IsTracking())
        return;
    m_bBlink = !m_bBlink;
    // Draws straight to the client area, without waiting for a paint message.
    CClientDC dc(this);
    DrawCaption(&dc, m_bBlink);
}

// Does nothing until the application has finished starting, or when the pane is not interactive,
// has no item or already has a mode other than 0. The command is posted, so the key or mouse
// handler returns before it runs.
void CUnassignedPaneWnd::RequestModeChoice()
{
    IAppContext* pApp = GetAppContext();
    CPaneFrame* pFrame = GetPaneFrameOf(this);
    CPaneItem* pItem = GetPaneItem();
    if (pApp == NULL || !pApp->IsAppInitDone() || !IsInteractive() || pItem == NULL)
        return;
    if (pItem->GetMode() == 0 && pFrame->IsActivePaneFrame())
        pFrame->PostMessage(WM_COMMAND, kChooseModeCommand, 0);
}

void CUnassignedPaneWnd::OnKeyDown(UINT nChar, UINT, UINT)
{
    if (nChar == VK_RETURN)
        RequestModeChoice();
}

void CUnassignedPaneWnd::OnLButtonDown(UINT, CPoint)
{
    IAppContext* pApp = GetAppContext();
    if (pApp == NULL || !pApp->IsAppInitDone())
        return;
    // The request tests for an active frame, so it comes before ActivateFrame: a click on an
    // inactive pane only activates it. In the other order that same click could also post the
    // command.
    RequestModeChoice();
    ActivateFrame();
}

BOOL CUnassignedPaneWnd::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    HCURSOR hCursor = ::LoadCursor(NULL, IDC_HAND);
    if (hCursor == NULL)
        return CPaneWnd::OnSetCursor(pWnd, nHitTest, message);
    ::SetCursor(hCursor);
    // TRUE ends the cursor handling, so no later handler replaces the hand.
    return TRUE;
}

void CUnassignedPaneWnd::DrawPane(CDC* pDC)
{
    DrawCaption(pDC, FALSE);
}

void CUnassignedPaneWnd::DrawCaption(CDC* pDC, BOOL bBlink)
{
    CColorSet* pColors = GetColorSetOf(this);
    if (pDC == NULL || pColors == NULL)
        return;
    CRect rc;
    GetClientRect(&rc);
    // The background is filled even when there is no item or font to draw a caption with.
    pDC->FillSolidRect(&rc, pColors->GetColor(kFillColor));
    if (GetPaneItem() == NULL)
        return;
    // Printed output is measured on its own DC; otherwise the kept size serves, with 10 standing
    // in while it is still 0.
    int nSize = pDC->IsPrinting() ? PickCaptionFont(pDC) : m_nCaptionSize;
    if (nSize == 0)
        nSize = 10;
    CFont* pFont = DefaultFontOfSize(nSize);
    if (pFont == NULL)
        return;
    const CString strCaption = GetCaption();
    CFont* pOld = pDC->SelectObject(pFont);
    const CSize text = pDC->GetTextExtent(strCaption);
    // One wide character sets the margin between text and frame. In a 200 by 100 client area, text
    // of 80 by 16 and a cell of 16 by 16 put the text at 60, 42 and the frame from 44, 26 to 156,
    // 74.
    const CSize cell = pDC->GetTextExtent("國");
    const int x = (rc.Width() - text.cx) / 2;
    const int y = (rc.Height() - text.cy) / 2;
    pDC->SetTextColor(pColors->GetColor(kTextColor));
    // ETO_OPAQUE paints the whole of rc in this colour again, so the frame must be drawn after the
    // text.
    pDC->SetBkColor(pColors->GetColor(kFillColor));
    ::ExtTextOut(pDC->GetSafeHdc(), x, y, ETO_CLIPPED | ETO_OPAQUE, &rc, strCaption,
        static_cast<UINT>(strCaption.GetLength()), NULL);
    CRect rcFrame(x - cell.cx, y - cell.cy, x - cell.cx + text.cx + 2 * cell.cx, y + text.cy + cell.cy);
    const COLORREF crA = pColors->GetColor(kLightEdge);
    const COLORREF crB = pColors->GetColor(kDarkEdge);
    const COLORREF crTopLeft = bBlink ? crA : crB;
    const COLORREF crBottomRight = bBlink ? crB : crA;
    pDC->Draw3dRect(&rcFrame, crTopLeft, crBottomRight);
    // A second rectangle one pixel further out makes the frame two pixels thick.
    rcFrame.InflateRect(1, 1);
    pDC->Draw3dRect(&rcFrame, crTopLeft, crBottomRight);
    pDC->SelectObject(pOld);
}

void CUnassignedPaneWnd::PrintAt(CDC* pDC, int nScale, int, CRect, int, int)
{
    Print(pDC, nScale);
}

// Draws the caption in its resting phase through a memory DC of the client area's size; the scale
// is not used, and the result is 0 on every path.
int CUnassignedPaneWnd::Print(CDC* pDC, int)
{
    if (pDC == NULL)
        return 0;
    // One cache serves all panes of this class, since it is static.
    static CMemDCCache s_cache;
    BOOL bPreview = FALSE;
    if (CMainFrame* pMain = GetMainFrameOf(this))
        if (CmuView* pView = pMain->GetActivePageView())
            bPreview = pView->IsPrintPreview();
    CRect rc;
    GetClientRect(&rc);
    CDC* pMem = s_cache.GetMemDC(rc.Width(), rc.Height(), !bPreview);
    // Without a memory DC the caption is drawn directly on the target.
    if (pMem == NULL) {
        DrawCaption(pDC, FALSE);
        return 0;
    }
    DrawCaption(pMem, FALSE);
    PaintFromMemDC(pDC, pMem, rc, bPreview);
    return 0;
}
