/*
 * Draws the view on a printer or preview DC, as the whole page or as the active pane alone. For a
 * pane that is split over pages BeginPrinting stores the page count in the print info, and Print
 * later reads it back and picks PrintPage or PrintActivePane. Both work out a placement, print
 * header and footer in a mapping of their own, and draw between BeginScaled and EndScaled, where
 * one logical unit is a screen pixel enlarged by the scale. Viewport origins are in device units,
 * so offsets are multiplied by that scale.
 */
#include "pages/windows/PageViewWnd.h"

#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "base/FontMgr2.h"
#include "pages/views/muView.h"
#include "pages/windows/PageSplitWnd.h"
#include "pages/windows/TabBarWnd.h"
#include "panes/PaneFrame.h"
#include "panes/PaneItem.h"
#include "panes/PaneWnd.h"
#include "platform/core/TimeFunctions.h"
#include "servers/MsgWnd.h"

#include <algorithm>

namespace {

CFont* LargestTextFont()
{
    CFontRef* pFont = GetFontMgr2()->GetLargestTextFont();
    return pFont != NULL ? pFont->GetFont() : NULL;
}

CPoint ViewportOrg(CDC* pDC)
{
    CPoint pt;
    ::GetViewportOrgEx(pDC->GetSafeHdc(), &pt);
    return pt;
}

// Margins in device units. PlacementOf places the drawing by them, and BeginPrinting takes them
// off the paper on both sides, so page count and drawing agree.
const int kPrintLeft = 150;
const int kPrintTop = 200;
const int kColorActiveFrame = 1;
const int kColorFrame = 2;
const int kColorHeader = 46;
const UINT kPageOfPages = 47021;
const int kNewsMode = 11;
const int kQuoteMode = 4;
const int kPortrait = 1;
const int kLandscape = 2;

struct CPrintPlacement {
    int nScale;
    int x;
    int y;
};

// Uses the pane's own scale when it is above 0 and otherwise the scale that fits cx by cy to the
// paper. With 4800 device units across, a width of 1000 and a fitted scale of 4, x is (4800 -
// 4000) / 2 = 400. For a mode that is neither portrait nor landscape the origin stays where it is.
CPrintPlacement PlacementOf(CDC* pDC, int nMode, int cx, int cy, int nPaneScale)
{
    int nHorzRes = pDC->GetDeviceCaps(HORZRES);
    CPrintPlacement place = {nPaneScale, 0, 0};
    int nScale = CmuView::PrintScale(nHorzRes, pDC->GetDeviceCaps(VERTRES), cx, cy);
    if (place.nScale <= 0)
        place.nScale = nScale;
    if (nMode == kPortrait || nMode == kLandscape) {
        // A pane at its own scale laid its pages out for the paper within the
        // margins: centring its frame would push them off the paper's edge.
        place.x = nPaneScale > 0 ? kPrintLeft : (nHorzRes - cx * nScale) / 2;
        place.y = kPrintTop;
    }
    return place;
}

// The page in screen pixels, enlarged for the device; undone by EndScaled.
void BeginScaled(CDC* pDC, int cx, int cy, const CPrintPlacement& place)
{
    // The map mode has to be set first, since the extents can be set freely only in such a mode.
    // The origin is moved from where it stands, so EndScaled must be given the same placement to
    // move it back.
    pDC->SetMapMode(MM_ANISOTROPIC);
    pDC->SetWindowExt(cx, cy);
    pDC->SetViewportExt(cx * place.nScale, cy * place.nScale);
    CPoint ptOrg = ViewportOrg(pDC);
    pDC->SetViewportOrg(ptOrg.x + place.x, ptOrg.y + place.y);
}

void EndScaled(CDC* pDC, const CPrintPlacement& place)
{
    CPoint ptOrg = ViewportOrg(pDC);
    pDC->SetViewportOrg(ptOrg.x - place.x, ptOrg.y - place.y);
}

// Runs print at an origin moved by (x, y) times the scale.
template <typename Print>
void PrintAtOffset(CDC* pDC, int x, int y, int nScale, Print print)
{
    // The saved origin is put back as it was and not computed back, so a change that print makes
    // to it does not reach the next pane.
    CPoint ptOrg = ViewportOrg(pDC);
    pDC->SetViewportOrg(ptOrg.x + x * nScale, ptOrg.y + y * nScale);
    print();
    pDC->SetViewportOrg(ptOrg.x, ptOrg.y);
}

BOOL ShowsNotice(CPaneFrame* pFrame)
{
    CMsgWnd* pMsg = pFrame->GetMessageWnd();
    return pMsg != NULL && pMsg->GetSafeHwnd() != NULL && !pMsg->IsTextEmpty();
}
} // namespace

CString CPageViewWnd::FooterText(const SYSTEMTIME& time)
{
    CString strText;
    strText.Format("%d/%d/%d %0.2d:%0.2d:%0.2d", time.wYear, time.wMonth, time.wDay, time.wHour % 12, time.wMinute,
        time.wSecond);
    return strText;
}

void CPageViewWnd::Print(CDC* pDC, int nKind, int nMode, CPrintInfo* pInfo)
{
    // Without print info both numbers are 0, and a page count of 0 makes PrintHeaderFooter draw
    // nothing.
    int nPage = pInfo != NULL ? static_cast<int>(pInfo->m_nCurPage) : 0;
    int nPages = pInfo != NULL ? static_cast<int>(pInfo->GetMaxPage()) : 0;
    BOOL bPreview = pInfo != NULL && pInfo->m_bPreview;
    // A zoomed page shows one pane, so it prints as kind 3, the active pane, whatever was asked
    // for.
    if (IsZoomed())
        nKind = 3;
    if (nKind == 3)
        PrintActivePane(pDC, nMode, nPage, nPages, bPreview);
    else
        PrintPage(pDC, nMode, nPage, nPages);
}

// Logical units of half a device unit; the DC's mapping comes back as it was.
void CPageViewWnd::PrintHeaderFooter(CDC* pDC, int cx, int cy, int nPage, int nPages)
{
    if (nPages == 0 || cx <= 0 || cy <= 0)
        return;
    // The mapping is saved because the caller's drawing must not depend on whether a header was
    // printed.
    int nOldMode = pDC->GetMapMode();
    CSize oldWindow;
    CSize oldViewport;
    ::GetWindowExtEx(pDC->GetSafeHdc(), &oldWindow);
    ::GetViewportExtEx(pDC->GetSafeHdc(), &oldViewport);
    pDC->SetMapMode(MM_ANISOTROPIC);
    pDC->SetWindowExt(cx, cy);
    // The viewport is twice the window in both directions, so one unit is 2 device units whatever
    // cx and cy are.
    pDC->SetViewportExt(2 * cx, 2 * cy);
    int nHorzRes = pDC->GetDeviceCaps(HORZRES);
    int nVertRes = pDC->GetDeviceCaps(VERTRES);
    // Coordinates are halved to match. With 4800 device units across, the right edge is (4800 -
    // 150) / 2 = 2325 units, or 4650 on the device, which leaves 150 free; the left edge at 75
    // units leaves 150 as well.
    PrintHeader(pDC, CRect(75, 15, (nHorzRes - 150) / 2, 100), nPage, nPages);
    PrintFooter(pDC, CRect(75, (nVertRes - 100) / 2, (nHorzRes - 150) / 2, nVertRes / 2));
    // The mode is restored before the extents, because setting a mode can replace the extents.
    pDC->SetMapMode(nOldMode);
    pDC->SetWindowExt(oldWindow.cx, oldWindow.cy);
    pDC->SetViewportExt(oldViewport.cx, oldViewport.cy);
}

void CPageViewWnd::PrintHeader(CDC* pDC, CRect rc, int nPage, int nPages)
{
    CColorSet* pColors = GetColorSetOf(this);
    CFont* pOldFont = pDC->SelectObject(LargestTextFont());
    COLORREF crOldBack = pDC->SetBkColor(RGB(255, 255, 255));
    pDC->SetTextColor(pColors != NULL ? pColors->GetColor(kColorHeader) : RGB(0, 0, 0));
    CString strTitle;
    if (CWnd* pMain = GetTopLevelParent())
        pMain->GetWindowText(strTitle);
    CString strPages;
    strPages.Format(LoadResString(kPageOfPages), nPage, nPages);
    DrawHeaderLine(pDC, rc, strTitle, strPages);
    pDC->SetBkColor(crOldBack);
    pDC->SelectObject(pOldFont);
}

void CPageViewWnd::PrintFooter(CDC* pDC, CRect rc)
{
    CColorSet* pColors = GetColorSetOf(this);
    CFont* pOldFont = pDC->SelectObject(LargestTextFont());
    COLORREF crOldBack = pDC->SetBkColor(RGB(255, 255, 255));
    pDC->SetTextColor(pColors != NULL ? pColors->GetColor(kColorHeader) : RGB(0, 0, 0));
    SYSTEMTIME now = {};
    ::GetLocalTime(&now);
    CString strText = FooterText(now);
    CRect rcText = rc;
    // Measures the text without drawing it. When the font is taller than the footer, the top moves
    // up and the bottom edge stays, so the text does not run off the lower end.
    pDC->DrawText(strText, &rcText, DT_RIGHT | DT_SINGLELINE | DT_NOPREFIX | DT_CALCRECT);
    if (rcText.Height() > rc.Height())
        rc.top = rc.bottom - rcText.Height();
    pDC->DrawText(strText, &rc, DT_RIGHT | DT_SINGLELINE | DT_NOPREFIX);
    pDC->SetBkColor(crOldBack);
    pDC->SelectObject(pOldFont);
}

void CPageViewWnd::PrintPage(CDC* pDC, int nMode, int nPage, int nPages)
{
    CRect rcView;
    GetClientRect(&rcView);
    CPrintPlacement place = PlacementOf(pDC, nMode, rcView.Width(), rcView.Height(), 0);
    if (place.nScale == 0)
        return;
    // Printed before BeginScaled, as it sets and restores a mapping of its own.
    PrintHeaderFooter(pDC, rcView.Width(), rcView.Height(), nPage, nPages);
    BeginScaled(pDC, rcView.Width(), rcView.Height(), place);
    DrawSeparator(pDC);
    if (CTabBarWnd* pTabBar = GetTabBar()) {
        if (pTabBar->GetSafeHwnd() != NULL)
            PrintAtOffset(pDC, m_rcTabBar.left, m_rcTabBar.top, place.nScale, [&]() { pTabBar->DrawTo(pDC); });
    }
    CColorSet* pColors = GetColorSetOf(this);
    for (int i = 0; i < GetPaneFrameCount(); ++i) {
        CPaneFrame* pFrame = GetPaneFrame(i);
        if (pFrame == NULL || pFrame->GetSafeHwnd() == NULL)
            continue;
        CRect rc;
        pFrame->GetWindowRect(&rc);
        // View coordinates serve directly as logical units here, since the window extent is the
        // size of the client area.
        ScreenToClient(&rc);
        COLORREF cr = pColors != NULL ? pColors->GetColor(pFrame == GetActivePaneFrame() ? kColorActiveFrame : kColorFrame)
                                      : RGB(128, 128, 128);
        pDC->Draw3dRect(&rc, cr, cr);
        // The frame gets its place in device units along with the scale, while its border above is
        // drawn in logical units.
        pFrame->PrintFrame(pDC, place.nScale, rc.left * place.nScale, rc.top * place.nScale);
        CPaneWnd* pPane = pFrame->GetActivePaneWnd();
        // A frame that shows a notice prints without its pane, and so does one whose pane has no
        // window.
        if (ShowsNotice(pFrame) || pPane == NULL || pPane->GetSafeHwnd() == NULL)
            continue;
        CRect rcPane;
        pPane->GetWindowRect(&rcPane);
        ScreenToClient(&rcPane);
        PrintAtOffset(pDC, rcPane.left, rcPane.top, place.nScale, [&]() { pPane->Print(pDC, place.nScale); });
    }
    EndScaled(pDC, place);
}

void CPageViewWnd::BeginPrinting(CDC* pDC, CPrintInfo* pInfo)
{
    auto* pView = dynamic_cast<CmuView*>(GetParent());
    // This has to pick kind 3 for a zoomed page just as Print does, or the page count would be
    // worked out for another kind of printout.
    const int nKind = IsZoomed() ? 3 : pView != NULL ? pView->GetPrintMode() : 0;
    CPaneFrame* pFrame = GetActivePaneFrame();
    if (nKind != 3 || pDC == NULL || pInfo == NULL || pFrame == NULL || pFrame->GetSafeHwnd() == NULL)
        return;
    CPaneWnd* pPane = pFrame->GetActivePaneWnd();
    CPaneItem* pItem = pFrame->GetActiveItem();
    if (pPane == NULL || pPane->GetSafeHwnd() == NULL || pItem == NULL || pItem->GetMode() != kQuoteMode)
        return;
    CRect rcFrame;
    pFrame->GetWindowRect(&rcFrame);
    const int nHorzRes = pDC->GetDeviceCaps(HORZRES);
    const int nVertRes = pDC->GetDeviceCaps(VERTRES);
    int nScale = 0;
    // A pane without a usable scale of its own is paged at the scale that fits its frame to the
    // paper.
    if (!pPane->GetPrintScale(&nScale) || nScale <= 0)
        nScale = CmuView::PrintScale(nHorzRes, nVertRes, rcFrame.Width(), rcFrame.Height());
    // The pages are the paper within its margins, not the pane's frame on the screen.
    CFontMgr2* pFonts = GetFontMgr2();
    // For paper of 4800 by 6400 device units the area is 4800 - 300 = 4500 by 6400 - 400 = 6000.
    // The scale is kept at 1 or more.
    const int nPages = pPane->CalcPrintPages(std::max(nScale, 1), kPrintLeft, kPrintTop, nHorzRes - 2 * kPrintLeft,
        nVertRes - 2 * kPrintTop, pInfo->m_bPreview, pFonts != NULL ? (LPCSTR)pFonts->GetTextFace() : NULL);
    // Print reads this number back through GetMaxPage and hands it on as nPages.
    pInfo->SetMaxPage(static_cast<UINT>(nPages));
}

void CPageViewWnd::PrintActivePane(CDC* pDC, int nMode, int nPage, int nPages, BOOL bPreview)
{
    CPaneFrame* pFrame = GetActivePaneFrame();
    if (pFrame == NULL || pFrame->GetSafeHwnd() == NULL)
        return;
    CRect rcFrame;
    pFrame->GetWindowRect(&rcFrame);
    ScreenToClient(&rcFrame);
    CPaneWnd* pPane = pFrame->GetActivePaneWnd();
    CPaneItem* pItem = pFrame->GetActiveItem();
    int nPaneScale = 0;
    // The pane's own scale counts only when there is a page count. It is set back to 0 on failure,
    // so that PlacementOf falls back to the fitted scale.
    if (nPages != 0 && pPane != NULL && !pPane->GetPrintScale(&nPaneScale))
        nPaneScale = 0;
    CPrintPlacement place = PlacementOf(pDC, nMode, rcFrame.Width(), rcFrame.Height(), nPaneScale);
    if (place.nScale == 0)
        return;
    PrintHeaderFooter(pDC, rcFrame.Width(), rcFrame.Height(), nPage, nPages);
    if (pPane == NULL || pPane->GetSafeHwnd() == NULL || pItem == NULL)
        return;
    BeginScaled(pDC, rcFrame.Width(), rcFrame.Height(), place);
    // With a page count, a pane of this mode prints through PrintHtml, which is not given the DC.
    // A preview needs the drawing on the DC, so it takes the last branch.
    if (pItem->GetMode() == kNewsMode && !bPreview) {
        if (nPages != 0)
            pPane->PrintHtml();
        else
            pPane->Print(pDC, place.nScale);
    } else if (pItem->GetMode() == kQuoteMode && nPages == 0) {
        pPane->Print(pDC, place.nScale);
    } else {
        // The pane at its place in its frame, which is at the origin here.
        CRect rcPane;
        pPane->GetWindowRect(&rcPane);
        // Relative to the frame and not to the view, so the pane lands on the paper by its place
        // in the frame, wherever the frame stands on the page.
        pFrame->ScreenToClient(&rcPane);
        pPane->PrintAt(pDC, place.nScale, nPage, rcFrame, rcPane.left * place.nScale, rcPane.top * place.nScale);
    }
    EndScaled(pDC, place);
}
