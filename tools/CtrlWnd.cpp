/*
 * Runs a panel with a title, a date, a label and a row of radio buttons, and can draw the same
 * picture for printing. A click or the Tab key ends in OnCommand, which records the choice and
 * then tells the parent. RecalcLayout places the controls from their measured texts, and
 * DrawControls later reads those positions and texts back from the windows. The panel owns its
 * fonts and brush, which the controls go on using between calls.
 */
#include "tools/CtrlWnd.h"

#include "base/TextUtil.h"
#include "base/FontMgr2.h"
#include "base/RadioMark.h"
#include "base/MemDCCache.h"
#include "frame/MainFrame.h"
#include "pages/views/muView.h"
#include "quotedata/DrawPrimitives.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CCtrlWnd, CWnd)

namespace {
const UINT kTitleText = 60201;
const UINT kDateText = 60202;
const UINT kLabelText = 60203;
const UINT kFirstChoiceText = 60204;
const int kFontPoints = 120;
const int kSide = 20;
const int kTitleTop = 20;
const int kDateGap = 30;
const int kChoicesGap = 40;
const int kExtraWidth = 25;
const int kExtraHeight = 2;
const int kBottomGap = 10;
const char kWidestDate[] = "9999/99/99";

// One cache serves all panels; it is made at the first print and lasts until the program ends.
CMemDCCache* GetPrintCache()
{
    static CMemDCCache s_cache;
    return &s_cache;
}
} // namespace

BEGIN_MESSAGE_MAP(CCtrlWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

int CCtrlWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    const CRect rcEmpty(0, 0, 0, 0);
    const DWORD dwStatic = WS_CHILD | WS_VISIBLE;
    if (!m_wndTitle.Create(LoadResString(kTitleText), dwStatic, rcEmpty, this, CTRLWND_TITLE_ID)
        || !m_wndDate.Create(LoadResString(kDateText), dwStatic | SS_ENDELLIPSIS, rcEmpty, this, CTRLWND_DATE_ID)
        || !m_wndLabel.Create(LoadResString(kLabelText), dwStatic, rcEmpty, this, CTRLWND_LABEL_ID))
        return -1;
    for (int i = 0; i < CTRLWND_CHOICES; ++i) {
        // WS_GROUP on the first button opens the group within which the automatic radio buttons
        // clear one another.
        DWORD dwStyle = WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON | (i == 0 ? WS_GROUP : 0);
        if (!m_btnChoices[i].Create(LoadResString(kFirstChoiceText + static_cast<UINT>(i)), dwStyle, rcEmpty, this,
                CTRLWND_FIRST_CHOICE_ID + static_cast<UINT>(i)))
            return -1;
    }
    // OnCtlColor hands this brush to the controls, so it has to exist before they first paint.
    m_brushBack.CreateSolidBrush(m_crBack);
    CFontMgr2* pFonts = GetFontMgr2();
    const CString strFace = pFonts != NULL ? pFonts->GetDefaultFace() : CString();
    m_fontTitle.CreatePointFont(kFontPoints, strFace);
    m_fontControl.CreatePointFont(kFontPoints, strFace);
    m_nChoice = 0;
    m_btnChoices[0].SetCheck(BST_CHECKED);
    return 0;
}

// Copies the font's description into a font of the panel's own, so the caller may delete pFrom
// afterwards. A missing or unreadable font changes nothing. The controls are not moved; their
// sizes follow at the next RecalcLayout.
void CCtrlWnd::SetFontOf(CFont& font, CFont* pFrom, CWnd* const* ppControls, int nCount)
{
    LOGFONT lf = {};
    if (pFrom == NULL || pFrom->GetSafeHandle() == NULL || pFrom->GetLogFont(&lf) == 0)
        return;
    font.DeleteObject();
    font.CreateFontIndirect(&lf);
    for (int i = 0; i < nCount; ++i) {
        if (ppControls[i]->GetSafeHwnd() != NULL)
            ppControls[i]->SetFont(&font, TRUE);
    }
}

void CCtrlWnd::SetTitleFont(CFont* pFont)
{
    CWnd* controls[] = {&m_wndTitle};
    SetFontOf(m_fontTitle, pFont, controls, 1);
}

void CCtrlWnd::SetControlFont(CFont* pFont)
{
    CWnd* controls[] = {&m_wndDate, &m_wndLabel, &m_btnChoices[0], &m_btnChoices[1], &m_btnChoices[2],
        &m_btnChoices[3], &m_btnChoices[4]};
    SetFontOf(m_fontControl, pFont, controls, static_cast<int>(sizeof(controls) / sizeof(controls[0])));
}

void CCtrlWnd::SetBkColor(COLORREF cr)
{
    m_crBack = cr;
    // MFC expects the object to be empty before a new brush is created in it.
    m_brushBack.DeleteObject();
    m_brushBack.CreateSolidBrush(cr);
    if (GetSafeHwnd() != NULL)
        Invalidate(TRUE);
}

void CCtrlWnd::SetTextColor(COLORREF cr)
{
    m_crText = cr;
    if (GetSafeHwnd() != NULL)
        Invalidate();
}

void CCtrlWnd::SetDateText(CString strDate)
{
    // The caption is put in front again each time, so callers pass only the date. Before the
    // window exists the date is dropped, not kept.
    if (m_wndDate.GetSafeHwnd() != NULL)
        m_wndDate.SetWindowText(LoadResString(kDateText) + strDate);
}

CSize CCtrlWnd::TextExtent(CWnd& control, CFont& font, const CString& strText)
{
    CClientDC dc(&control);
    // Without a created font the text is measured in the device context's default one.
    CFont* pOld = font.GetSafeHandle() != NULL ? dc.SelectObject(&font) : NULL;
    CSize size = dc.GetTextExtent(strText);
    // The font goes back out before dc is released, as the panel still owns it.
    if (pOld != NULL)
        dc.SelectObject(pOld);
    return size;
}

void CCtrlWnd::RecalcLayout()
{
    if (GetSafeHwnd() == NULL)
        return;
    CRect rcClient;
    GetClientRect(&rcClient);
    const int W = rcClient.Width();
    CString strTitle;
    m_wndTitle.GetWindowText(strTitle);
    const CSize sizeTitle = TextExtent(m_wndTitle, m_fontTitle, strTitle);
    m_wndTitle.MoveWindow((W - sizeTitle.cx) / 2, kTitleTop, sizeTitle.cx, sizeTitle.cy);
    const int T = sizeTitle.cy;
    // Measured with the widest date rather than the current one, so the field stays put when the
    // date changes.
    const CSize sizeDate = TextExtent(m_wndDate, m_fontControl, LoadResString(kDateText) + kWidestDate);
    const int D = std::min(static_cast<int>(sizeDate.cy), W);
    m_wndDate.MoveWindow(W - sizeDate.cx - kSide, T + kDateGap, sizeDate.cx, D);
    int x = kSide;
    // With a title and a date each 16 high, the title covers 20 to 36, the date starts at 46 and
    // ends at 62, and the choices start at 72, so 10 pixels separate each pair.
    int y = T + D + kChoicesGap;
    int nLineHeight = 0;
    CWnd* controls[] = {&m_wndLabel, &m_btnChoices[0], &m_btnChoices[1], &m_btnChoices[2], &m_btnChoices[3],
        &m_btnChoices[4]};
    for (CWnd* pControl : controls) {
        CString strText;
        pControl->GetWindowText(strText);
        CSize size = TextExtent(*pControl, m_fontControl, strText);
        // The extra width makes room for the radio mark beside the text; the label gets it too,
        // which spaces it from the first button.
        size.cx += kExtraWidth;
        size.cy += kExtraHeight;
        // In a panel 300 wide, a control of 90 at 220 would reach 310 and moves to the next line.
        // The second test keeps one that is wider than the panel on its line, where wrapping would
        // only leave an empty line.
        if (x + size.cx > W && x > kSide) {
            x = kSide;
            y += size.cy;
        }
        pControl->MoveWindow(x, y, size.cx, size.cy);
        x += size.cx;
        nLineHeight = size.cy;
    }
    m_rcLayout = rcClient;
    // The bottom is that of the content, which can lie below or above the window's own.
    m_rcLayout.bottom = y + nLineHeight + kBottomGap;
    Invalidate(TRUE);
}

void CCtrlWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    RecalcLayout();
}

BOOL CCtrlWnd::OnCommand(WPARAM wParam, LPARAM)
{
    const UINT nID = LOWORD(wParam);
    if (nID >= CTRLWND_FIRST_CHOICE_ID && nID < CTRLWND_FIRST_CHOICE_ID + CTRLWND_CHOICES) {
        // The choice is recorded before the parent hears of it, so a parent that asks back gets
        // the new one.
        Choose(static_cast<int>(nID - CTRLWND_FIRST_CHOICE_ID));
        if (CWnd* pParent = GetParent())
            pParent->SendMessage(WM_COMMAND, nID, 0);
    }
    return FALSE;
}

void CCtrlWnd::Choose(int nChoice)
{
    m_nChoice = nChoice;
    // SetCheck sends no click notification, so this cannot call OnCommand again.
    for (int i = 0; i < CTRLWND_CHOICES; ++i)
        m_btnChoices[i].SetCheck(i == nChoice ? BST_CHECKED : BST_UNCHECKED);
}

BOOL CCtrlWnd::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_TAB) {
        // The remainder wraps around: with five choices, 4 is followed by 5 % 5 = 0.
        m_nChoice = (m_nChoice + 1) % CTRLWND_CHOICES;
        CButton& button = m_btnChoices[m_nChoice];
        // A simulated press and release makes the button report a click, so Tab takes the same
        // path through OnCommand as the mouse.
        button.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, 0);
        button.SendMessage(WM_LBUTTONUP, 0, 0);
    }
    return CWnd::PreTranslateMessage(pMsg);
}

BOOL CCtrlWnd::OnEraseBkgnd(CDC*)
{
    // Claims the erasing as done; OnPaint fills the whole client area, and erasing first would
    // flicker.
    return TRUE;
}

void CCtrlWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect rc;
    GetClientRect(&rc);
    CDC memDC;
    CBitmap bitmap;
    // If the off-screen bitmap cannot be made, the background is filled directly on screen.
    if (!memDC.CreateCompatibleDC(&dc) || !bitmap.CreateCompatibleBitmap(&dc, rc.Width(), rc.Height())) {
        dc.FillSolidRect(&rc, m_crBack);
        return;
    }
    CBitmap* pOld = memDC.SelectObject(&bitmap);
    memDC.FillSolidRect(&rc, m_crBack);
    dc.BitBlt(0, 0, rc.Width(), rc.Height(), &memDC, 0, 0, SRCCOPY);
    // The bitmap must be out of memDC before both are destroyed.
    memDC.SelectObject(pOld);
}

HBRUSH CCtrlWnd::OnCtlColor(CDC* pDC, CWnd*, UINT)
{
    // Transparent text over the panel's own brush lets the controls blend into its background.
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(m_crText);
    return static_cast<HBRUSH>(m_brushBack.GetSafeHandle());
}

// The platform's controls draw only on screen: the panel draws their texts
// and marks itself, where they stand.
void CCtrlWnd::DrawControls(CDC* pDC)
{
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF crOld = pDC->SetTextColor(m_crText);
    CFont* pOldFont = pDC->GetCurrentFont();
    CWnd* controls[] = {&m_wndTitle, &m_wndDate, &m_wndLabel, &m_btnChoices[0], &m_btnChoices[1], &m_btnChoices[2],
        &m_btnChoices[3], &m_btnChoices[4]};
    CPen pen(PS_SOLID, 1, m_crText);
    CBrush brushMark(m_crText);
    CPen* pOldPen = pDC->SelectObject(&pen);
    for (CWnd* pControl : controls) {
        CRect rc;
        pControl->GetWindowRect(&rc);
        // Window rectangles come in screen coordinates, while the drawing starts at the client
        // corner.
        ScreenToClient(&rc);
        if (CFont* pFont = pControl->GetFont())
            pDC->SelectObject(pFont);
        else
            pDC->SelectObject(pControl == &m_wndTitle ? &m_fontTitle : &m_fontControl);
        CString strText;
        pControl->GetWindowText(strText);
        // Only the choices are buttons; their text starts after the width DrawRadioMark returns.
        if (auto* pButton = dynamic_cast<CButton*>(pControl))
            rc.left += DrawRadioMark(pDC, rc, pButton->GetCheck() == BST_CHECKED, &brushMark);
        pDC->DrawText(strText, &rc, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    }
    // The pen is local, so the old one must be back in pDC before it is destroyed.
    pDC->SelectObject(pOldPen);
    pDC->SelectObject(pOldFont);
    pDC->SetTextColor(crOld);
    pDC->SetBkMode(nOldMode);
}

void CCtrlWnd::Print(CDC* pDC)
{
    if (pDC == NULL || GetSafeHwnd() == NULL)
        return;
    CRect rc;
    GetClientRect(&rc);
    CMainFrame* pMain = GetMainFrameOf(this);
    CmuView* pView = pMain != NULL ? pMain->GetActivePageView() : NULL;
    // Without a main window or an active page view this counts as real printing, not as a preview.
    const BOOL bPreview = pView != NULL && pView->IsPrintPreview();
    CDC* pMemDC = GetPrintCache()->GetMemDC(rc.Width(), rc.Height(), !bPreview);
    // With no memory context to be had, the panel draws straight onto the target and the copy at
    // the end is skipped.
    CDC* pTarget = pMemDC != NULL ? pMemDC : pDC;
    pTarget->FillSolidRect(&rc, m_crBack);
    DrawControls(pTarget);
    if (pMemDC != NULL)
        PaintFromMemDC(pDC, pMemDC, rc, bPreview);
}
