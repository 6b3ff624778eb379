/*
 * Runs a strip of radio buttons and labels, and lays them out from measured text instead of fixed
 * sizes. OnCreate makes the controls with empty rectangles; CalcLayout later takes the fonts from
 * the host's settings, measures the texts and moves the controls, either on WM_SIZE or when called
 * directly. A button press records the index and passes it to the parent through CPeriodStripHost.
 * The background brush is shared by the colour handler and the colour change, and printing redraws
 * the controls by hand from their window texts and positions.
 */
#include "panes/tick/btnWnd.h"

#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "base/FontSelectGuard.h"
#include "base/GdiObjectSelectGuard.h"
#include "base/RadioMark.h"
#include "base/MemDCCache.h"
#include "frame/MainFrame.h"
#include "pages/views/muView.h"
#include "panes/ModeData.h"
#include "platform/mfc/DialogNavigation.h"
#include "quotedata/DrawPrimitives.h"

#include <algorithm>
#include <vector>

namespace {
const UINT kPromptText = 60203;
const UINT kFirstPeriodText = 60204;
const UINT kLastPeriodText = 60208;
const UINT kDateText = 60323;
const UINT kTitleText = 60324;
const int kBackColor = 20;
const int kTextColor = 21;
const int kButtonPad = 20;
const char kNoDate[] = "--/--/--";
// Measured in the current font, so the spacing between controls grows with the text.
const char kGap[] = "22";
const char kDateProbe[] = "9999/99/99";

CSize TextSize(CDC& dc, const CString& strText)
{
    return dc.GetTextExtent(strText);
}
} // namespace

IMPLEMENT_DYNCREATE(CbtnWnd, CWnd)

BEGIN_MESSAGE_MAP(CbtnWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_ERASEBKGND()
    ON_WM_CTLCOLOR()
    ON_WM_PAINT()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CbtnWnd* CbtnWnd::SetSelected(int nIndex)
{
    m_nSelected = nIndex;
    return this;
}

int CbtnWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    const CRect rcEmpty(0, 0, 0, 0);
    for (int i = 0; i < BTNWND_PERIODS; ++i) {
        // Only the first button opens a group, so the five act as one set and clicking one clears
        // the others.
        const DWORD dwStyle = WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON | (i == 0 ? WS_GROUP : 0);
        m_btnPeriod[i].Create(LoadResString(kFirstPeriodText + static_cast<UINT>(i)), dwStyle, rcEmpty, this,
            BTNWND_FIRST_PERIOD_ID + static_cast<UINT>(i));
    }
    const DWORD dwLabel = WS_CHILD | WS_VISIBLE | SS_CENTERIMAGE;
    if (!m_stcPrompt.Create(LoadResString(kPromptText), dwLabel, rcEmpty, this, BTNWND_PROMPT_ID)
        || !m_stcDate.Create(LoadResString(kDateText) + kNoDate, dwLabel, rcEmpty, this, BTNWND_DATE_ID)
        || !m_stcTitle.Create(LoadResString(kTitleText), dwLabel, rcEmpty, this, BTNWND_TITLE_ID))
        return -1;
    // The check can only be set once the button exists; an index outside 0 to 4 leaves all five
    // unchecked.
    if (m_nSelected >= 0 && m_nSelected < BTNWND_PERIODS && m_btnPeriod[m_nSelected].GetSafeHwnd() != NULL)
        m_btnPeriod[m_nSelected].SetCheck(BST_CHECKED);
    CColorSet* pColors = GetColorSetOf(this);
    if (pColors == NULL)
        return -1;
    // The old brush has to go first: a CBrush that still owns a handle can't take a new one.
    m_brBack.DeleteObject();
    m_brBack.CreateSolidBrush(pColors->GetColor(kBackColor));
    return 0;
}

void CbtnWnd::OnDestroy()
{
    for (CWnd* pLabel : {static_cast<CWnd*>(&m_stcPrompt), static_cast<CWnd*>(&m_stcDate),
             static_cast<CWnd*>(&m_stcTitle)})
        if (pLabel->GetSafeHwnd() != NULL)
            pLabel->DestroyWindow();
    for (CButton& button : m_btnPeriod)
        if (button.GetSafeHwnd() != NULL)
            button.DestroyWindow();
    m_brBack.DeleteObject();
    CWnd::OnDestroy();
}

void CbtnWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    CalcLayout(CRect(0, 0, cx, cy), TRUE);
}

BOOL CbtnWnd::OnEraseBkgnd(CDC*)
{
    // Nothing is erased here because OnPaint fills the whole client area itself; erasing as well
    // would flicker.
    return FALSE;
}

HBRUSH CbtnWnd::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    CColorSet* pColors = GetColorSetOf(this);
    // Radio buttons ask for their colours as CTLCOLOR_STATIC, so this one test covers labels and
    // buttons alike. The brush is a member because Windows uses the returned handle after the call
    // ends.
    if (pColors == NULL || (nCtlColor != CTLCOLOR_EDIT && nCtlColor != CTLCOLOR_STATIC)
        || m_brBack.GetSafeHandle() == NULL)
        return CWnd::OnCtlColor(pDC, pWnd, nCtlColor);
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(pColors->GetColor(kTextColor));
    return static_cast<HBRUSH>(m_brBack.GetSafeHandle());
}

BOOL CbtnWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT nID = LOWORD(wParam);
    if (nID < BTNWND_FIRST_PERIOD_ID || nID >= BTNWND_FIRST_PERIOD_ID + BTNWND_PERIODS)
        return CWnd::OnCommand(wParam, lParam);
    // IDs 11036 to 11040 give indices 0 to 4. The automatic radio button has already changed its
    // own check, so only the index is stored before the host is told.
    m_nSelected = static_cast<int>(nID - BTNWND_FIRST_PERIOD_ID);
    if (auto* pHost = dynamic_cast<CPeriodStripHost*>(GetParent()))
        pHost->OnPeriodSelected(m_nSelected);
    return TRUE;
}

void CbtnWnd::DrawBackground(CDC* pDC)
{
    CColorSet* pColors = GetColorSetOf(this);
    if (pColors == NULL || pDC == NULL)
        return;
    CRect rc;
    GetClientRect(&rc);
    pDC->FillSolidRect(rc, pColors->GetColor(kBackColor));
}

void CbtnWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect rc;
    GetClientRect(&rc);
    CDC memDC;
    CBitmap bitmap;
    if (!memDC.CreateCompatibleDC(&dc) || !bitmap.CreateCompatibleBitmap(&dc, std::max(1, rc.Width()),
            std::max(1, rc.Height()))) {
        DrawBackground(&dc);
        return;
    }
    CGdiObjectSelectGuard guard(&memDC, &bitmap);
    DrawBackground(&memDC);
    dc.BitBlt(0, 0, rc.Width(), rc.Height(), &memDC, 0, 0, SRCCOPY);
}

void CbtnWnd::OnColorSetChange()
{
    CColorSet* pColors = GetColorSetOf(this);
    if (pColors == NULL)
        return;
    m_brBack.DeleteObject();
    m_brBack.CreateSolidBrush(pColors->GetColor(kBackColor));
}

void CbtnWnd::SetDateText(CString strDate)
{
    if (m_stcDate.GetSafeHwnd() == NULL)
        return;
    const CString strText = LoadResString(kDateText) + strDate;
    CString strShown;
    // Setting the same text again would repaint the label for nothing, so the shown text is
    // compared first.
    m_stcDate.GetWindowText(strShown);
    if (strShown != strText)
        m_stcDate.SetWindowText(strText);
}

CModeData* CbtnWnd::GetParentModeData()
{
    // A parent that doesn't implement CPeriodStripHost gives NULL here, and CalcLayout then
    // returns an empty rectangle and moves nothing.
    auto* pHost = dynamic_cast<CPeriodStripHost*>(GetParent());
    return pHost != NULL ? pHost->GetModeData() : NULL;
}

void CbtnWnd::ApplyFonts(CFont* pText, CFont* pLarge)
{
    if (pText == NULL || pText->GetSafeHandle() == NULL)
        return;
    if (pLarge == NULL || pLarge->GetSafeHandle() == NULL)
        pLarge = pText;
    // Each SetFont passes FALSE to hold back the redraw; the loops at the end invalidate the
    // controls once they have their new fonts.
    if (GetSafeHwnd() != NULL)
        SetFont(pText, FALSE);
    for (CWnd* pWnd : {static_cast<CWnd*>(&m_stcPrompt), static_cast<CWnd*>(&m_stcDate)})
        if (pWnd->GetSafeHwnd() != NULL)
            pWnd->SetFont(pText, FALSE);
    if (m_stcTitle.GetSafeHwnd() != NULL)
        m_stcTitle.SetFont(pLarge, FALSE);
    for (CButton& button : m_btnPeriod)
        if (button.GetSafeHwnd() != NULL)
            button.SetFont(pText, FALSE);
    for (CWnd* pWnd : {static_cast<CWnd*>(&m_stcPrompt), static_cast<CWnd*>(&m_stcDate),
             static_cast<CWnd*>(&m_stcTitle)})
        if (pWnd->GetSafeHwnd() != NULL)
            pWnd->Invalidate();
    for (CButton& button : m_btnPeriod)
        if (button.GetSafeHwnd() != NULL)
            button.Invalidate();
}

// Measures and places with the same arithmetic, so the size asked for beforehand matches the later
// placement in the same area. Even with bMove FALSE the fonts are applied and m_rcWork is
// replaced.
CRect CbtnWnd::CalcLayout(CRect area, BOOL bMove)
{
    CModeData* pData = GetParentModeData();
    if (pData == NULL || GetSafeHwnd() == NULL)
        return CRect(0, 0, 0, 0);
    if (pData->GetFontSize() < 1)
        pData->Validate();
    CFont* pText = pData->GetFont(0);
    CFont* pLarge = pData->GetLargerFont(0);
    if (pText != NULL && pLarge != NULL)
        ApplyFonts(pText, pLarge);
    const int W = area.Width();
    CClientDC dc(this);
    m_rcWork = area;
    int y = 0;
    {
        CFontSelectGuard large(&dc, pLarge != NULL && pLarge->GetSafeHandle() != NULL ? pLarge : NULL);
        CString strTitle;
        if (m_stcTitle.GetSafeHwnd() != NULL)
            m_stcTitle.GetWindowText(strTitle);
        const CSize t = TextSize(dc, strTitle);
        const CSize g = TextSize(dc, kGap);
        y = g.cy / 2;
        const int nTitleHeight = t.cy + t.cy / 2;
        CRect rcTitle(area.left, y, area.right, y + nTitleHeight);
        // The title is centred when it fits: with W 400, a text of 100 and a gap of 20, it spans
        // 140 to 240. In a narrower strip it takes the full width.
        if (W >= t.cx + g.cx) {
            const int x0 = (W - t.cx - g.cx) / 2;
            rcTitle = CRect(x0, y, x0 + t.cx, y + nTitleHeight);
        }
        if (bMove && m_stcTitle.GetSafeHwnd() != NULL)
            m_stcTitle.MoveWindow(rcTitle);
        y += nTitleHeight;
    }
    CFontSelectGuard text(&dc, pText != NULL && pText->GetSafeHandle() != NULL ? pText : NULL);
    const CSize g = TextSize(dc, kGap);
    // A fixed sample date is measured instead of the real one, so the label keeps its place when
    // the date changes.
    const CSize d = TextSize(dc, LoadResString(kDateText) + kDateProbe);
    const CSize p = TextSize(dc, LoadResString(kPromptText));
    const CSize b = TextSize(dc, LoadResString(kLastPeriodText));
    const int nDateHeight = d.cy + d.cy / 2;
    CRect rcDate(area.left, y, area.right, y + nDateHeight);
    if (W >= d.cx + g.cx)
        rcDate = CRect(area.right - d.cx - g.cx, y, area.right - g.cx / 2, y + nDateHeight);
    if (bMove && m_stcDate.GetSafeHwnd() != NULL)
        m_stcDate.MoveWindow(rcDate);
    y += nDateHeight;
    const int nRowHeight = b.cy + b.cy / 2;
    if (bMove && m_stcPrompt.GetSafeHwnd() != NULL)
        m_stcPrompt.MoveWindow(g.cx, y, g.cx / 2 + p.cx, nRowHeight);
    int x = g.cx + p.cx + g.cx;
    for (CButton& button : m_btnPeriod) {
        // Each button takes the last label's width plus the pad, and wraps to a new row when it
        // would overrun. With W 400, gap 20, prompt 80 and label 60, the buttons start at 120, 210
        // and 300; the fourth would need 480, so it goes to 20 on the next row and the fifth to
        // 110.
        if (W < x + b.cx + g.cx / 2 + kButtonPad) {
            x = g.cx;
            y += nRowHeight;
        }
        if (bMove && button.GetSafeHwnd() != NULL)
            button.MoveWindow(x, y, b.cx + kButtonPad, nRowHeight);
        x += g.cx / 2 + b.cx + kButtonPad;
    }
    return CRect(area.left, area.top, W, y + nRowHeight);
}

void CbtnWnd::Print(CDC* pDC, int)
{
    if (pDC == NULL || GetSafeHwnd() == NULL)
        return;
    static CMemDCCache s_cache;
    CRect rc;
    GetClientRect(&rc);
    CMainFrame* pMain = GetMainFrameOf(this);
    CmuView* pView = pMain != NULL ? pMain->GetActivePageView() : NULL;
    const BOOL bPreview = pView != NULL && pView->IsPrintPreview();
    CDC* pDraw = s_cache.GetMemDC(rc.Width(), rc.Height(), !bPreview);
    if (pDraw == NULL)
        pDraw = pDC;
    DrawBackground(pDraw);
    DrawControls(pDraw);
    if (pDraw != pDC)
        PaintFromMemDC(pDC, pDraw, rc, bPreview);
}

// The labels and buttons as they show, drawn from their texts and places:
// a printer DC takes no window's own painting.
void CbtnWnd::DrawControls(CDC* pDC)
{
    CColorSet* pColors = GetColorSetOf(this);
    const COLORREF crText = pColors != NULL ? pColors->GetColor(kTextColor) : RGB(0, 0, 0);
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF crOld = pDC->SetTextColor(crText);
    CFont* pOldFont = pDC->GetCurrentFont();
    CPen pen(PS_SOLID, 1, crText);
    CBrush brushMark(crText);
    CPen* pOldPen = pDC->SelectObject(&pen);
    std::vector<CWnd*> controls = {&m_stcTitle, &m_stcDate, &m_stcPrompt};
    for (CButton& button : m_btnPeriod)
        controls.push_back(&button);
    for (CWnd* pControl : controls) {
        if (pControl->GetSafeHwnd() == NULL)
            continue;
        CRect rc;
        // Window rectangles come in screen coordinates and are turned into the strip's own, the
        // same ones the background is filled in.
        pControl->GetWindowRect(&rc);
        ScreenToClient(&rc);
        if (CFont* pFont = pControl->GetFont())
            pDC->SelectObject(pFont);
        CString strText;
        pControl->GetWindowText(strText);
        if (auto* pButton = dynamic_cast<CButton*>(pControl))
            rc.left += DrawRadioMark(pDC, rc, pButton->GetCheck() == BST_CHECKED, &brushMark);
        pDC->DrawText(strText, &rc, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    // The pen is a local object and must leave the DC before it is destroyed; the font, colour and
    // mode are put back for the caller.
    pDC->SelectObject(pOldPen);
    pDC->SelectObject(pOldFont);
    pDC->SetTextColor(crOld);
    pDC->SetBkMode(nOldMode);
}

void CbtnWnd::SelectNextButton()
{
    CWnd* pFocus = CWnd::GetFocus();
    if (pFocus == NULL)
        return;
    // The ID below the first button is subtracted, so k is already the next index: from 11036 it
    // is 1, and from 11040 it is 5, which wraps to 0.
    const int k = pFocus->GetDlgCtrlID() - static_cast<int>(BTNWND_FIRST_PERIOD_ID - 1);
    // C++'s remainder takes the dividend's sign: below the first button
    // nothing is chosen.
    const int t = k % BTNWND_PERIODS;
    if (t < 0)
        return;
    CButton& next = m_btnPeriod[t];
    if (next.GetSafeHwnd() == NULL)
        return;
    // SetCheck doesn't clear the rest of the group as a click does, so the old button is unchecked
    // by hand.
    if (m_nSelected >= 0 && m_nSelected < BTNWND_PERIODS && m_btnPeriod[m_nSelected].GetSafeHwnd() != NULL)
        m_btnPeriod[m_nSelected].SetCheck(BST_UNCHECKED);
    next.SetFocus();
    next.SetCheck(BST_CHECKED);
    m_nSelected = t;
}

BOOL CbtnWnd::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_CHAR && pMsg->wParam == VK_SPACE)
        return ::IsDialogMessage(GetSafeHwnd(), pMsg);
    // Returning TRUE consumes the Tab, so the focused control never receives it.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_TAB) {
        SelectNextButton();
        return TRUE;
    }
    return FALSE;
}
