/*
 * Prints the header and footer lines around a content window's page. The bands are set in device
 * units and converted to a mapping where one logical unit covers two device units. In the header
 * the title gives way to the page text, and in the footer a tall font gets more room.
 */
#include "pages/views/ChildViewWnd.h"

#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "base/FontMgr2.h"
#include "pages/windows/PageViewWnd.h"

#include <algorithm>

namespace {
const UINT kPageOfPages = 47021;
const int kColorHeader = 46;
} // namespace

void CChildViewWnd::DrawHeaderLine(CDC* pDC, CRect rc, const CString& strTitle, const CString& strPages)
{
    CRect rcPages = rc;
    pDC->DrawText(strPages, &rcPages, DT_RIGHT | DT_SINGLELINE | DT_NOPREFIX | DT_CALCRECT);
    pDC->DrawText(strPages, &rc, DT_RIGHT | DT_SINGLELINE | DT_NOPREFIX);
    // A long title would run into the page text: it ends in an ellipsis a space before it.
    CRect rcTitle = rc;
    // With a line from 0 to 500, a page text 80 wide and a space of 5, the title ends at 415. The
    // maximum keeps the right edge from passing the left one when the page text fills the line.
    rcTitle.right = std::max(rc.left, rc.right - rcPages.Width() - pDC->GetTextExtent(" ").cx);
    pDC->DrawText(strTitle, &rcTitle, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
}

void CChildViewWnd::PrintHeaderFooter(CDC* pDC, int w, int h, CPrintInfo* pInfo)
{
    CFontMgr2* pFonts = GetFontMgr2();
    CFontRef* pFont = NULL;
    // Without a font the method leaves before it has changed anything in the device context.
    if (pFonts == NULL || !pFonts->GetDefaultFontRef(pFonts->GetMaxFontSize(), &pFont) || pFont == NULL)
        return;
    int nHorz = pDC->GetDeviceCaps(HORZRES);
    int nVert = pDC->GetDeviceCaps(VERTRES);
    int nOldMode = pDC->SetMapMode(MM_ISOTROPIC);
    CSize oldWindow = pDC->SetWindowExt(w, h);
    CSize oldViewport = pDC->SetViewportExt(2 * w, 2 * h);
    CFont* pOld = pDC->SelectObject(pFont->GetFont());
    CColorSet* pColors = GetColorSetOf(this);
    pDC->SetTextColor(pColors != NULL ? pColors->GetColor(kColorHeader) : RGB(0, 0, 0));
    COLORREF crOldBack = pDC->SetBkColor(RGB(255, 255, 255));
    CRect rcHeader(150, 0, nHorz - 150, 200);
    CRect rcFooter(150, nVert - 100, nHorz - 150, nVert);
    // The conversion needs the mapping set above: on a device with square pixels the side margin
    // of 150 becomes 75 logical units.
    pDC->DPtoLP(&rcHeader);
    pDC->DPtoLP(&rcFooter);
    CString strCaption;
    if (CWnd* pMain = GetTopLevelParent())
        pMain->GetWindowText(strCaption);
    CString strPages;
    strPages.Format(LoadResString(kPageOfPages), pInfo->m_nCurPage, pInfo->GetMaxPage());
    DrawHeaderLine(pDC, rcHeader, strCaption, strPages);
    SYSTEMTIME now = {};
    ::GetLocalTime(&now);
    const CString strFooter = CPageViewWnd::FooterText(now);
    // A font taller than the band grows the band upward.
    CRect rcText = rcFooter;
    pDC->DrawText(strFooter, &rcText, DT_RIGHT | DT_SINGLELINE | DT_NOPREFIX | DT_CALCRECT);
    // A footer band 50 units high with text 60 high starts 10 units higher, so its bottom stays at
    // the page's edge.
    if (rcText.Height() > rcFooter.Height())
        rcFooter.top = rcFooter.bottom - rcText.Height();
    pDC->DrawText(strFooter, &rcFooter, DT_RIGHT | DT_SINGLELINE | DT_NOPREFIX);
    pDC->SetBkColor(crOldBack);
    pDC->SelectObject(pOld);
    pDC->SetMapMode(nOldMode);
    pDC->SetWindowExt(oldWindow.cx, oldWindow.cy);
    pDC->SetViewportExt(oldViewport.cx, oldViewport.cy);
}
