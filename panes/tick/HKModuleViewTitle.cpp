/*
 * Draws the header of the embedded Hong Kong page, handles the mouse on it and prints the view.
 * The symbol's name is drawn as a link: GetTitleRect gives the one rectangle used for drawing,
 * hover, click and the context menu, so these agree on where it lies. IsHKSymbol decides whether
 * the page or a notice fills the space under the header, on screen and on paper. PrintPage sets up
 * scale and margins and then calls PrintTo, which moves the origin for each part and puts it back
 * afterwards.
 */
#include "panes/tick/HKModuleViewWnd.h"

#include "base/TextUtil.h"
#include "base/SymbolInput.h"
#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "base/FontMgr2.h"
#include "base/FontRef.h"
#include "base/FontSelectGuard.h"
#include "charts/tools/ToolPaneBase.h"
#include "frame/MainFrame.h"
#include "outside/muStock/StockKey.h"
#include "pages/document/muDoc.h"
#include "panes/tick/TickChildWnd.h"
#include "panes/tick/TickKHKModuleWnd.h"
#include "panes/tick/module/TickChartHKModuleWnd.h"
#include "platform/kit/XTPCommandBars.h"
#include "quotedata/StockList.h"
#include "quotedata/SymbolTextUtil.h"

namespace {

constexpr int kBackColor = 20;
constexpr int kNoticeColor = 21;
constexpr int kPrintTextColor = 46;
constexpr UINT kNotHKNotice = 35082;
constexpr UINT kAddToListText = 40031;
constexpr UINT kPageOfPages = 47021;
constexpr UINT kAddToList = 6118;
constexpr UINT kOpenTrade = 6121;
constexpr UINT kPaneMenu = 7510;
// The menu commands of the pane kinds follow on from this one in order: kind 1 is 7516 and kind 24
// is 7539.
constexpr UINT kFirstKindCommand = 7516;
constexpr int kKindCount = 46;
constexpr int kMainBoard = 2;

} // namespace

// Inside an outer pane the height follows that pane's larger font, otherwise the view's own font.
// Without a font it is 0, and the header rectangle built from it is empty.
int CHKModuleViewWnd::GetTitleFontHeight()
{
    CTickPaneWnd* pOuter = m_pStockAttr != NULL ? GetOuterTickPane() : NULL;
    CModeData* pData = pOuter != NULL ? pOuter->GetModeData(1) : NULL;
    CFontRef* pFont = NULL;
    if (m_pStockAttr != NULL)
        pFont = pData != NULL ? CFontRef::FromFont(pData->GetLargerFont(0)) : NULL;
    else
        pFont = m_font.GetFont(0, FALSE);
    return pFont != NULL ? pFont->GetHeight() : 0;
}

CRect CHKModuleViewWnd::GetHeaderRect(CDC* pDC)
{
    // The DC is only tested; the rectangle comes from the client area, so screen and printer get
    // the same header in client units.
    if (pDC == NULL)
        return CRect();
    CRect rc;
    GetClientRect(&rc);
    rc.bottom = rc.top + 2 * GetTitleFontHeight();
    return rc;
}

// The name's rectangle starts 3 pixels in and is as wide as the name, but at most a quarter of the
// header. In a header 800 wide, a name of 260 is cut to 200 and one of 120 keeps its width.
// Without a page or a font the whole header is returned.
CRect CHKModuleViewWnd::GetTitleRect()
{
    CClientDC dc(this);
    CRect rc = GetHeaderRect(&dc);
    CTickModeData* pData = m_page.GetModeData(1);
    CFont* pFont = GetPageWnd() != NULL ? pData->GetLargerFont(0) : NULL;
    if (pFont == NULL)
        return rc;
    CString strSymbol;
    pData->GetSymbolID(&strSymbol);
    const CString strName = GetSymbolDisplayName(strSymbol, "", TRUE);
    // Measured in the font DrawTitle uses, otherwise the link area would not match the drawn name.
    // The old font goes back before the DC is released.
    CFont* pOld = dc.SelectObject(pFont);
    const int nWidth = dc.GetTextExtent(strName).cx;
    dc.SelectObject(pOld);
    const int nQuarter = rc.Width() / 4;
    rc.left += 3;
    rc.right = rc.left + std::min(nWidth, nQuarter);
    return rc;
}

void CHKModuleViewWnd::InvalidateTitle()
{
    CClientDC dc(this);
    CRect rc = GetHeaderRect(&dc);
    rc.right = rc.left + rc.Width() / 4;
    InvalidateRect(&rc, TRUE);
}

BOOL CHKModuleViewWnd::IsHKStockKey(CStockKey* pKey)
{
    if (pKey == NULL)
        return FALSE;
    // A Hong Kong stock whose board the quote server leaves unset (0) counts
    // as one of the main board.
    const int nSubType = pKey->GetSubType() == 0 ? kMainBoard : pKey->GetSubType();
    return CTickPaneWnd::IsModuleSymbol(pKey->GetSymbolType(), nSubType);
}

// More than a test: for a symbol of another market it also releases the drawing tool of the two
// module chart windows. Painting and printing both call it, so it has to stay cheap and
// repeatable.
BOOL CHKModuleViewWnd::IsHKSymbol()
{
    CStockKey* pKey = GetPageWnd() != NULL ? m_page.GetStockKey() : NULL;
    if (pKey == NULL)
        return FALSE;
    if (IsHKStockKey(pKey))
        return TRUE;
    CWnd* pDraw = m_page.GetDrawToolWnd();
    if (dynamic_cast<CTickChartHKModuleWnd*>(pDraw) != NULL || dynamic_cast<CTickKHKModuleWnd*>(pDraw) != NULL)
        dynamic_cast<CToolPaneBase*>(pDraw)->ReleaseTool();
    return FALSE;
}

void CHKModuleViewWnd::OnPaint()
{
    // CPaintDC validates the update region; without it Windows would go on sending WM_PAINT.
    CPaintDC dc(this);
    DrawHeader(&dc);
    if (!IsHKSymbol())
        DrawNotHKNotice(&dc);
}

void CHKModuleViewWnd::DrawHeader(CDC* pDC)
{
    DrawTitle(pDC, GetHeaderRect(pDC));
}

// Puts the line just under vertically centred text of height c, but not below the title's last
// pixel row. For a title from 0 to 36, a height of 18 gives 28, while 40 would give 39 and is held
// at 35.
int CHKModuleViewWnd::UnderlineY(const CRect& rcTitle, int c)
{
    const int y = rcTitle.top + rcTitle.Height() / 2 + c / 2 + 1;
    return y < rcTitle.bottom - 1 ? y : rcTitle.bottom - 1;
}

void CHKModuleViewWnd::DrawTitle(CDC* pDC, const CRect& rcHeader)
{
    CColorSet* pColors = GetColorSetOf(this);
    if (pDC == NULL || pColors == NULL || GetPageWnd() == NULL)
        return;
    CTickModeData* pData = m_page.GetModeData(1);
    CString strSymbol;
    pData->GetSymbolID(&strSymbol);
    const CString strName = GetSymbolDisplayName(strSymbol, "", TRUE);
    CFont* pFont = pData->GetLargerFont(0);
    if (pFont == NULL)
        return;
    pDC->FillSolidRect(&rcHeader, pColors->GetColor(kBackColor));
    CFontSelectGuard font(pDC, pFont);
    const COLORREF crSymbol = GetSymbolColor(strSymbol, pColors);
    const COLORREF crOld = pDC->SetTextColor(crSymbol);
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    // Taken from the view's own client area, not from pDC, so a printed name is cut at the same
    // width as on screen.
    CRect rcTitle = GetTitleRect();
    pDC->DrawText(strName, &rcTitle, DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
    // The underline has the symbol's colour and spans the cut width, not the full length of the
    // name.
    if (m_bHover) {
        const int c = pDC->GetTextExtent(strName).cy;
        pDC->FillSolidRect(rcTitle.left, UnderlineY(rcTitle, c), rcTitle.Width(), 1, crSymbol);
    }
    pDC->SetBkMode(nOldMode);
    pDC->SetTextColor(crOld);
}

void CHKModuleViewWnd::DrawNotHKNotice(CDC* pDC)
{
    CColorSet* pColors = GetColorSetOf(this);
    if (pColors == NULL)
        return;
    CRect rc;
    GetClientRect(&rc);
    // Starting under the header keeps the fill from wiping out the title drawn just before.
    rc.top = GetHeaderRect(pDC).bottom;
    pDC->FillSolidRect(&rc, pColors->GetColor(kBackColor));
    if (CFont* pFont = m_page.GetModeData(1)->GetFont(0))
        CTickChildWnd::DrawCentredText(pDC, pFont, pColors->GetColor(kNoticeColor), LoadResString(kNotHKNotice), rc,
            DT_CENTER);
}

// Keeps m_bHover in step with the mouse position and repaints only when it changes. Both mouse
// moves and cursor messages lead here.
void CHKModuleViewWnd::UpdateHover(CPoint point)
{
    TRACKMOUSEEVENT track = {};
    track.cbSize = sizeof(track);
    // Windows drops a leave request once it has been delivered, so it is made again on every call.
    // Without it the underline would stay when the mouse leaves the window quickly.
    track.dwFlags = TME_LEAVE;
    track.hwndTrack = GetSafeHwnd();
    track.dwHoverTime = 1;
    ::TrackMouseEvent(&track);
    const BOOL bKey = m_page.GetStockKey() != NULL;
    // Without a stock key there is no link, and the empty rectangle contains no point.
    const CRect rcTitle = bKey ? GetTitleRect() : CRect();
    const BOOL bHover = bKey && rcTitle.PtInRect(point);
    // Leaving early avoids a repaint for every pixel the mouse moves.
    if (bHover == m_bHover)
        return;
    m_bHover = bHover;
    InvalidateRect(&rcTitle, TRUE);
    UpdateWindow();
}

BOOL CHKModuleViewWnd::HandleSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    // The arrow is a shared system cursor and must not be destroyed. The base class gets the
    // message only if the arrow cannot be loaded.
    HCURSOR hCursor = ::LoadCursor(NULL, IDC_ARROW);
    const BOOL bResult = hCursor != NULL ? TRUE : CChildViewWnd::OnSetCursor(pWnd, nHitTest, message);
    if (hCursor != NULL)
        ::SetCursor(hCursor);
    // The message also comes for child windows; only the view's own area can change the hover
    // state.
    if (pWnd == this) {
        CPoint point;
        ::GetCursorPos(&point);
        // GetCursorPos gives screen coordinates, while the title rectangle is in client
        // coordinates.
        ScreenToClient(&point);
        UpdateHover(point);
    }
    return bResult;
}

BOOL CHKModuleViewWnd::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    return HandleSetCursor(pWnd, nHitTest, message);
}

void CHKModuleViewWnd::OnMouseMove(UINT nFlags, CPoint point)
{
    UpdateHover(point);
    CChildViewWnd::OnMouseMove(nFlags, point);
}

void CHKModuleViewWnd::OnMouseLeave()
{
    // With no underline showing there is nothing to erase.
    if (!m_bHover)
        return;
    m_bHover = FALSE;
    InvalidateTitle();
    UpdateWindow();
}

void CHKModuleViewWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    CWnd* pHost = GetParent();
    // The outer tick pane is the parent of this view's host window, two levels up; the cast gives
    // NULL when the view sits elsewhere.
    auto* pOuter = dynamic_cast<CTickPaneWnd*>(pHost != NULL ? pHost->GetParent() : NULL);
    if (auto* pDraw = pOuter != NULL ? dynamic_cast<CToolPaneBase*>(pOuter->GetDrawToolWnd()) : NULL) {
        // A click anywhere in the view ends the outer pane's current tool, and the immediate
        // repaint shows that before the click is handled further.
        pDraw->ReleaseTool();
        pDraw->Invalidate(FALSE);
        pDraw->UpdateWindow();
    }
    CChildViewWnd::OnLButtonDown(nFlags, point);
    CString strSymbol;
    // The link opens only for a click on the name and only when the mode data supplies a symbol.
    if (m_page.GetStockKey() != NULL && GetTitleRect().PtInRect(point) && m_page.GetModeData(1)->GetSymbolID(&strSymbol))
        m_page.OpenSymbolLink(strSymbol, FALSE);
}

// Shows the symbol menu on the name and the pane menu elsewhere. The two differ in ownership: the
// pane popup belongs to the local menu object and goes with it, while the symbol menu is a heap
// object that this method deletes.
void CHKModuleViewWnd::OnContextMenu(CWnd*, CPoint point)
{
    const CRect rcTitle = GetTitleRect();
    CPoint ptClient = point;
    ScreenToClient(&ptClient);
    CMenu menu;
    CMenu* pPopup = NULL;
    CMenu* pSymbolMenu = NULL;
    CMainFrame* pMain = GetMainFrameOf(this);
    if (!rcTitle.PtInRect(ptClient)) {
        CWnd* pHost = GetParent();
        auto* pOuter = dynamic_cast<CTickPaneWnd*>(pHost != NULL ? pHost->GetParent() : NULL);
        if (m_pStockAttr == NULL || pOuter == NULL || !::IsWindow(pOuter->GetSafeHwnd()))
            return;
        if (!menu.LoadMenu(kPaneMenu) || pOuter->GetModeData(1) == NULL)
            return;
        pPopup = menu.GetSubMenu(0);
        FilterKindMenu(pPopup);
    } else if (GetPageWnd() != NULL && m_page.GetStockKey() != NULL && pMain != NULL) {
        pSymbolMenu = pMain->CreateSymbolPopupMenu(m_page.GetStockKey());
        if (pSymbolMenu == NULL)
            return;
        // The stock list is made on first need, and without one the menu is given up, since
        // SelectStock takes the list as an argument.
        if (m_page.GetStockList() == NULL)
            m_page.CreateStockList();
        if (m_page.GetStockList() == NULL) {
            // This early return has to free the menu itself, as it does not reach the delete at
            // the end.
            delete pSymbolMenu;
            return;
        }
        m_page.SelectStock(m_page.GetStockKey(), m_page.GetStockList(), 0, "");
        // The menu opens at the lower left corner of the name instead of at the mouse. The
        // tracking call takes screen coordinates, hence the conversion.
        point = CPoint(rcTitle.left, rcTitle.bottom);
        ClientToScreen(&point);
        m_page.SetMenuSymbol("");
        pSymbolMenu->AppendMenu(MF_STRING, kAddToList, LoadResString(kAddToListText));
        pPopup = pSymbolMenu;
    }
    if (pPopup != NULL && pMain != NULL) {
        if (m_pStockAttr != NULL)
            FilterSystemMenu(pPopup);
        CXTPCommandBars::TrackPopupMenu(pPopup, TPM_RIGHTBUTTON, point.x, point.y, pMain);
    }
    // The pointer is still NULL on the pane menu path, where delete does nothing.
    delete pSymbolMenu;
}

// Strikes from the third submenu the pane kinds that the outer pane does not offer. If the pane or
// the submenu is missing, the menu stays complete.
void CHKModuleViewWnd::FilterKindMenu(CMenu* pPopup)
{
    CMenu* pKinds = pPopup != NULL ? pPopup->GetSubMenu(2) : NULL;
    CWnd* pHost = GetParent();
    auto* pOuter = dynamic_cast<CTickPaneWnd*>(pHost != NULL ? pHost->GetParent() : NULL);
    if (pOuter == NULL || !::IsWindow(pOuter->GetSafeHwnd()) || pKinds == NULL)
        return;
    BOOL offered[kKindCount] = {};
    for (int i = 0; i < pOuter->GetPaneKindCount(); ++i) {
        const UINT nKind = pOuter->GetPaneKindAt(i);
        // Kinds run from 1 and the array from 0; the range check keeps an unexpected kind from
        // writing outside it.
        if (nKind >= 1 && nKind <= static_cast<UINT>(kKindCount))
            offered[nKind - 1] = TRUE;
    }
    for (int i = 0; i < kKindCount; ++i) {
        // Removing by command rather than by position matters, since positions shift with each
        // removal.
        if (!offered[i])
            pKinds->RemoveMenu(kFirstKindCommand + static_cast<UINT>(i), MF_BYCOMMAND);
    }
}

// Takes the trade command out of the menu unless the host document has a system page address.
// Without such a document the menu is left alone.
void CHKModuleViewWnd::FilterSystemMenu(CMenu* pPopup)
{
    auto* pDoc = dynamic_cast<CmuDoc*>(m_page.GetHostDocument());
    if (pPopup != NULL && pDoc != NULL && !pDoc->IsSystemPageAddress())
        pPopup->RemoveMenu(kOpenTrade, MF_BYCOMMAND);
}

void CHKModuleViewWnd::PrintPage(CDC* pDC, int nOrientation, int nPage, int nPages)
{
    if (pDC == NULL)
        return;
    const int Hz = pDC->GetDeviceCaps(HORZRES);
    const int V = pDC->GetDeviceCaps(VERTRES);
    CRect rcClient;
    GetClientRect(&rcClient);
    // At least 1, because both sizes are divisors below.
    const int W = std::max(1, rcClient.Width());
    const int H = std::max(1, rcClient.Height());
    // The tighter direction sets a whole-number scale, less its margin. For a sheet of 4800 by
    // 6600 and a client area of 800 by 600, 11 is not below 6, so the width decides: 4500 / 800
    // gives 5.
    int s = V / H < Hz / W ? (V - 400) / H : (Hz - 300) / W;
    if (s < 1)
        s = 1;
    const BOOL bPaper = nOrientation == 1 || nOrientation == 2;
    // Centres the scaled view across the sheet: 4800 - 800 * 5 leaves 800, so it starts at 400.
    const int dx = bPaper ? (Hz - W * s) / 2 : 0;
    const int dy = bPaper ? 200 : 0;
    if (nPages != 0) {
        const int nOldMode = pDC->SetMapMode(MM_ISOTROPIC);
        // In the isotropic mode the window extent has to be set before the viewport extent, as
        // Windows adjusts the viewport to fit it.
        pDC->SetWindowExt(W, H);
        // One unit is two device pixels here, whatever the page scale, so the rectangles below are
        // given in half pixels of the sheet. On a width of 4800 the right edge 2325 lands at 4650.
        pDC->SetViewportExt(2 * W, 2 * H);
        PrintHeaderLine(pDC, CRect(75, 0, (Hz - 150) / 2, 100), nPage, nPages);
        PrintFooterLine(pDC, CRect(75, (V - 100) / 2, (Hz - 150) / 2, V / 2));
        pDC->SetMapMode(nOldMode);
    }
    pDC->SetMapMode(MM_ISOTROPIC);
    pDC->SetWindowExt(W, H);
    // From here on one client pixel covers s device pixels, so the screen drawing code serves the
    // printer unchanged.
    pDC->SetViewportExt(W * s, H * s);
    CHKPageWnd::OffsetOrigin(pDC, dx, dy);
    PrintTo(pDC, s);
    // Undoes the shift so that it does not add up over several pages on the same DC.
    CHKPageWnd::OffsetOrigin(pDC, -dx, -dy);
}

// Draws in client units on a DC that the caller has already scaled by nScale. The origin shifts
// are multiplied by that scale: a header 36 high at scale 5 moves the page down by 180.
void CHKModuleViewWnd::PrintTo(CDC* pDC, int nScale)
{
    if (pDC == NULL || GetColorSetOf(this) == NULL)
        return;
    const CRect rcHeader = GetHeaderRect(pDC);
    DrawTitle(pDC, rcHeader);
    // The header windows are printed only along with a real page; the notice stands alone under
    // the title.
    if (IsHKSymbol()) {
        PrintHeaderWindows(pDC, nScale);
        CHKPageWnd::OffsetOrigin(pDC, 0, rcHeader.Height() * nScale);
        m_page.Print(pDC, nScale);
        CHKPageWnd::OffsetOrigin(pDC, 0, -rcHeader.Height() * nScale);
    } else {
        CHKPageWnd::OffsetOrigin(pDC, rcHeader.left * nScale, rcHeader.top * nScale);
        DrawNotHKNotice(pDC);
        CHKPageWnd::OffsetOrigin(pDC, -rcHeader.left * nScale, -rcHeader.top * nScale);
    }
}

// Prints the header windows at the places they have on screen, so they must exist and be laid out;
// those without a window are skipped.
void CHKModuleViewWnd::PrintHeaderWindows(CDC* pDC, int nScale)
{
    for (CTickChildWnd* pStrip : m_pHeader) {
        if (pStrip == NULL || !::IsWindow(pStrip->GetSafeHwnd()))
            continue;
        CRect rc;
        pStrip->GetWindowRect(&rc);
        // Window rectangles are in screen coordinates and are made relative to this view before
        // they serve as print offsets.
        ScreenToClient(&rc);
        CHKPageWnd::OffsetOrigin(pDC, rc.left * nScale, rc.top * nScale);
        pStrip->Print(pDC, nScale);
        CHKPageWnd::OffsetOrigin(pDC, -rc.left * nScale, -rc.top * nScale);
    }
}

CString CHKModuleViewWnd::FormatFooterTime(const SYSTEMTIME& time)
{
    // The 24-hour hour: a 12-hour one without am or pm reads 15:05 as 03:05.
    CString strText;
    // Only the time is padded to two digits: hour 9 prints as 09, while month 3 stays 3.
    strText.Format("%d/%d/%d %0.2d:%0.2d:%0.2d", time.wYear, time.wMonth, time.wDay, time.wHour, time.wMinute,
        time.wSecond);
    return strText;
}

// Runs draw with the print font and colours selected and restores them afterwards. If the font or
// the colour set is missing, draw is not called and the line is left out.
void CHKModuleViewWnd::DrawPrintLine(CDC* pDC, const std::function<void()>& draw)
{
    CFontMgr2* pFonts = GetFontMgr2();
    CFontRef* pFont = NULL;
    CColorSet* pColors = GetColorSetOf(this);
    if (pFonts == NULL || !pFonts->GetDefaultFontRef(pFonts->GetMaxFontSize(), &pFont) || pFont == NULL
        || pColors == NULL)
        return;
    CFontSelectGuard font(pDC, pFont->GetFont());
    const COLORREF crOldText = pDC->SetTextColor(pColors->GetColor(kPrintTextColor));
    const COLORREF crOldBack = pDC->SetBkColor(RGB(255, 255, 255));
    // Called before this method returns, so the callers' lambdas may capture their locals by
    // reference.
    draw();
    pDC->SetBkColor(crOldBack);
    pDC->SetTextColor(crOldText);
}

void CHKModuleViewWnd::PrintHeaderLine(CDC* pDC, const CRect& rc, int nPage, int nPages)
{
    DrawPrintLine(pDC, [&] {
        CString strCaption;
        if (CMainFrame* pMain = GetMainFrameOf(this))
            pMain->GetWindowText(strCaption);
        // Caption and page number share one rectangle, aligned left and right, so a very long
        // caption can run into the number.
        CRect rcText = rc;
        pDC->DrawText(strCaption, &rcText, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
        CString strPages;
        strPages.Format(LoadResString(kPageOfPages), nPage, nPages);
        pDC->DrawText(strPages, &rcText, DT_RIGHT | DT_SINGLELINE | DT_NOPREFIX);
    });
}

void CHKModuleViewWnd::PrintFooterLine(CDC* pDC, const CRect& rc)
{
    DrawPrintLine(pDC, [&] {
        // The time is read as the footer is drawn, so pages of one job can show different seconds.
        SYSTEMTIME now = {};
        ::GetLocalTime(&now);
        CRect rcText = rc;
        pDC->DrawText(FormatFooterTime(now), &rcText, DT_RIGHT | DT_SINGLELINE | DT_NOPREFIX);
    });
}
