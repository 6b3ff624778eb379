/*
 * Runs a print preview whose zoom is one of ten numbered states. On creation it swaps placeholder
 * controls of the preview bar for a zoom list, icon buttons and their tips. Clicks on a page,
 * choices in the list and the whole-page button meet in ChangeState, which sets the state through
 * the base class and then brings the list in line with it. SetScaledSize turns the current state
 * into the page's rectangle and the scroll sizes. The setup and print commands close the preview
 * and hand the work on to the previewed view.
 */
#include "pages/views/MUPreviewView.h"

#include "base/TextUtil.h"
#include "pages/views/muView.h"
#include "platform/mfc/PrintPreviewState.h"

IMPLEMENT_DYNCREATE(CMUPreviewView, CPreviewView)

namespace {
// Ten consecutive string IDs, 47001 to 47010, in the order of the list rather than of the states.
const UINT kFirstZoomText = 47001;
const int kMargin = 8;
const int kPageGap = 3;
const int kDropHeight = 150;
const UINT kButtonBitmap = 1006;
const int kButtonImage = 16;
const COLORREF kButtonMask = RGB(192, 192, 192);
const UINT kCmdPreview = 6007;
const UINT kCmdPrint = ID_FILE_PRINT;

// Image -1 is none.
struct PreviewButton {
    UINT nID;
    UINT nCaption;
    int nImage;
    UINT nTip;
};
const PreviewButton kButtons[MUPREVIEW_BUTTONS] = {
    {AFX_ID_PREVIEW_PRINT, 47050, 0, 47045},
    {AFX_ID_PREVIEW_CLOSE, 47051, -1, 47048},
    {MUPREVIEW_SETUP, 47052, 2, 47046},
    {MUPREVIEW_PAGES, 47053, 1, 47047},
};
const UINT kZoomListTip = 47044;

// Indexed by state, so the order must match the state macros: state 0 is 5/10, the steps grow up
// to 5/1 at state 8, and the smallest, 25/100, stands last as state 9.
const SIZE kScales[MUPREVIEW_STATES] = {
    {5, 10}, {75, 100}, {1, 1}, {125, 100}, {15, 10}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {25, 100},
};

// Multiplies in 64 bits before dividing, so a large page cannot overflow the product; the result
// drops its fraction, as 1001 at 5/10 gives 500.
int Scaled(int nValue, const CSize& scale)
{
    return static_cast<int>(static_cast<long long>(nValue) * scale.cx / scale.cy);
}
} // namespace

BEGIN_MESSAGE_MAP(CMUPreviewView, CPreviewView)
    ON_WM_CREATE()
    ON_WM_LBUTTONDOWN()
    ON_WM_RBUTTONDOWN()
    ON_WM_SETCURSOR()
    ON_CBN_SELENDOK(MUPREVIEW_ZOOMLIST, OnZoomListChosen)
    ON_COMMAND(MUPREVIEW_PAGES, OnPagesButton)
    ON_COMMAND(MUPREVIEW_SETUP, OnPrintSetup)
    ON_COMMAND(AFX_ID_PREVIEW_PRINT, OnPrintFromPreview)
END_MESSAGE_MAP()

CMUPreviewView::CMUPreviewView() = default;

CSize CMUPreviewView::ScaleOf(int nState)
{
    // A state outside 0 to 9 takes the whole-page scale instead of reading past the table.
    return kScales[nState >= 0 && nState < MUPREVIEW_STATES ? nState : MUPREVIEW_WHOLEPAGE];
}

int CMUPreviewView::StateAfterLeftClick(int nState)
{
    // The remainder joins the ends of the table: from 9 (25/100) the next step is 10 % 10 = 0
    // (5/10). State 8 stays put, or it would jump to the smallest.
    return nState == MUPREVIEW_LARGEST ? nState : (nState + 1) % MUPREVIEW_STATES;
}

int CMUPreviewView::StateAfterRightClick(int nState)
{
    // Adding 9 modulo 10 is one step back without a negative value: 5 gives 14 % 10 = 4, and 0
    // gives 9, the smallest.
    return nState == MUPREVIEW_SMALLEST ? nState : (nState + MUPREVIEW_STATES - 1) % MUPREVIEW_STATES;
}

// The bar's placeholder gives way to the zoom list, with room to drop down.
int CMUPreviewView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // The controls made below are children of the bar, so creation fails without one.
    if (CPreviewView::OnCreate(lpCreateStruct) == -1 || m_pToolBar == NULL)
        return -1;
    CRect rc;
    if (!TakePlace(MUPREVIEW_ZOOMLIST, rc))
        return -1;
    // A drop-down combo box counts its opened list in the height given to Create.
    rc.bottom += kDropHeight;
    if (!m_zoomList.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST, rc, m_pToolBar, MUPREVIEW_ZOOMLIST))
        return -1;
    if (CFont* pFont = m_pToolBar->GetFont())
        m_zoomList.SetFont(pFont);
    // The list has no sort style, so AddString keeps this order and a position can be computed
    // from a state: the whole page, state 0, is at position 1.
    for (int i = 0; i < MUPREVIEW_STATES; ++i)
        m_zoomList.AddString(LoadResString(kFirstZoomText + i));
    m_zoomList.SetCurSel(ListPositionOf(MUPREVIEW_WHOLEPAGE));
    // The tips are tied to window handles, so the buttons have to exist first.
    if (!CreateButtons() || !CreateTips())
        return -1;
    m_pToolBar->CheckDlgButton(MUPREVIEW_PAGES, BST_CHECKED);
    return 0;
}

// The tools relay their own mouse messages: the bar is no frame's.
BOOL CMUPreviewView::CreateTips()
{
    if (!m_tips.Create(m_pToolBar, TTS_ALWAYSTIP))
        return FALSE;
    const auto AddTip = [this](CWnd* pWnd, UINT nTip) {
        CString strTip = LoadResString(nTip);
        TOOLINFO ti = {};
        ti.cbSize = sizeof(ti);
        ti.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        ti.hwnd = m_pToolBar->GetSafeHwnd();
        ti.uId = reinterpret_cast<UINT_PTR>(pWnd->GetSafeHwnd());
        ti.lpszText = strTip.GetBuffer();
        const BOOL bAdded = static_cast<BOOL>(m_tips.SendMessage(TTM_ADDTOOL, 0, reinterpret_cast<LPARAM>(&ti)));
        strTip.ReleaseBuffer();
        return bAdded;
    };
    BOOL bAdded = AddTip(&m_zoomList, kZoomListTip);
    // AddTip stands before the && so that one failed tip does not keep the later ones from being
    // added; the result is still FALSE.
    for (int i = 0; i < MUPREVIEW_BUTTONS; ++i)
        bAdded = AddTip(&m_buttons[i], kButtons[i].nTip) && bAdded;
    m_tips.Activate(TRUE);
    return bAdded;
}

CString CMUPreviewView::GetTipOf(UINT nID) const
{
    CString strTip;
    CWnd* pControl = m_pToolBar != NULL && m_tips.GetSafeHwnd() != NULL ? m_pToolBar->GetDlgItem(static_cast<int>(nID)) : NULL;
    if (pControl != NULL)
        m_tips.GetText(strTip, pControl);
    return strTip;
}

// Call it before creating the new control, which takes over the same ID. rc comes back in the
// bar's client coordinates, ready for Create, and is left alone when the bar has no such control.
BOOL CMUPreviewView::TakePlace(UINT nID, CRect& rc)
{
    CWnd* pPlace = m_pToolBar->GetDlgItem(static_cast<int>(nID));
    if (pPlace == NULL)
        return FALSE;
    pPlace->GetWindowRect(&rc);
    m_pToolBar->ScreenToClient(&rc);
    pPlace->DestroyWindow();
    return TRUE;
}

BOOL CMUPreviewView::CreateButtons()
{
    CFont* pFont = m_pToolBar->GetFont();
    for (int i = 0; i < MUPREVIEW_BUTTONS; ++i) {
        const PreviewButton& button = kButtons[i];
        CRect rc;
        CString strCaption = LoadResString(button.nCaption);
        // TakePlace runs first because it fills rc for Create. A failure leaves the loop at once,
        // and OnCreate then gives up the window.
        if (!TakePlace(button.nID, rc)
            || !m_buttons[i].Create(strCaption, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | BS_CHECKBOX, rc, m_pToolBar,
                button.nID))
            return FALSE;
        // The caption beside the picture, as the bar's own buttons had it.
        m_buttons[i].SetStyle(MUUI_ICONBUTTON_TEXT, FALSE);
        if (pFont != NULL)
            m_buttons[i].SetFont(pFont);
        if (button.nImage >= 0)
            m_buttons[i].SetBitmap(kButtonBitmap, kButtonImage, kButtonImage, button.nImage, kButtonMask);
        // Closing hands the focus back to the page.
        m_buttons[i].SetNoFocus(button.nID == AFX_ID_PREVIEW_CLOSE);
    }
    return TRUE;
}

// Example: a page of 800 by 1100 at 5/10 gives a rectangle from 8 to 400 + 8 + 3 = 411 across, so
// 403 wide.
void CMUPreviewView::SetScaledSize(UINT nPage)
{
    PAGE_INFO& info = m_pPageInfo[nPage];
    CSize scale = ScaleOf(GetZoomState());
    info.sizeScaleRatio = scale;
    CSize windowSize = CalcPageDisplaySize();
    CRect& rc = info.rectScreen;
    rc.SetRect(kMargin, kMargin, Scaled(info.sizeUnscaled.cx, scale) + kMargin + kPageGap,
        Scaled(info.sizeUnscaled.cy, scale) + kMargin + kPageGap);
    // The whole page is centred: in a window 1000 wide, the 403 wide rectangle shifts by (1000 -
    // 403) / 2 - 1 = 297. Page index 1 moves further right to stand beside the first.
    if (GetZoomState() == MUPREVIEW_WHOLEPAGE) {
        rc.OffsetRect((windowSize.cx - rc.Width()) / 2 - 1, (windowSize.cy - rc.Height()) / 2 - 1);
        if (nPage == 1)
            rc.OffsetRect(m_nSecondPageOffset, 0);
    } else {
        // The scroll area is the page with a margin on both sides; a scroll by one page moves by
        // the window's size.
        SetScrollSizes(MM_TEXT, rc.Size() + CSize(2 * kMargin, 2 * kMargin), windowSize);
    }
}

void CMUPreviewView::ChangeState(int nState, UINT nPage, CPoint point)
{
    // The list is set from the state read back after the change. Setting its selection in code
    // sends no notification, so OnZoomListChosen is not entered again.
    SetZoomState(static_cast<UINT>(nState), nPage, point);
    if (m_zoomList.GetSafeHwnd() != NULL)
        m_zoomList.SetCurSel(ListPositionOf(GetZoomState()));
}

void CMUPreviewView::OnLButtonDown(UINT, CPoint point)
{
    UINT nPage = 0;
    // A click beside the pages changes nothing.
    if (FindPageRect(point, nPage))
        ChangeState(StateAfterLeftClick(GetZoomState()), nPage, point);
}

void CMUPreviewView::OnRButtonDown(UINT, CPoint point)
{
    UINT nPage = 0;
    if (FindPageRect(point, nPage))
        ChangeState(StateAfterRightClick(GetZoomState()), nPage, point);
}

BOOL CMUPreviewView::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    if (nHitTest != HTCLIENT)
        return CScrollView::OnSetCursor(pWnd, nHitTest, message);
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    UINT nPage = 0;
    // The magnifier shows only where a left click would still zoom in.
    if (GetZoomState() != MUPREVIEW_LARGEST && FindPageRect(point, nPage)) {
        // Loaded on first use and kept; if loading fails, the system's cross stands in.
        if (m_hMagnifyCursor == NULL)
            m_hMagnifyCursor = ::LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(AFX_IDC_MAGNIFY));
        ::SetCursor(m_hMagnifyCursor != NULL ? m_hMagnifyCursor : ::LoadCursor(NULL, IDC_CROSS));
    } else {
        ::SetCursor(::LoadCursor(NULL, IDC_ARROW));
    }
    return TRUE;
}

void CMUPreviewView::OnZoomListChosen()
{
    // The selection is negative when nothing is chosen, and StateAtPosition would turn that into a
    // valid state.
    if (m_zoomList.GetSafeHwnd() != NULL && m_zoomList.GetCurSel() >= 0)
        ChangeState(StateAtPosition(m_zoomList.GetCurSel()), 0, CPoint(0, 0));
}

void CMUPreviewView::OnPagesButton()
{
    ChangeState(MUPREVIEW_WHOLEPAGE, 0, CPoint(0, 0));
}

void CMUPreviewView::OnPrintSetup()
{
    auto* pView = dynamic_cast<CmuView*>(m_pPrintView);
    if (pView == NULL || !pView->RunPreviewPrintSetup(this))
        return;
    // When this call returns TRUE the preview is only closed, not opened again.
    if (pView->PrintNewsPane(TRUE)) {
        PostMessage(WM_COMMAND, AFX_ID_PREVIEW_CLOSE, 0);
        return;
    }
    // Closing destroys this preview, so from here on only the local pView may be used. The command
    // is posted, so the new preview starts after this handler has returned.
    OnPreviewClose();
    pView->PostMessage(WM_COMMAND, kCmdPreview, 0);
}

void CMUPreviewView::OnPrintFromPreview()
{
    // Copied before closing, since the member goes away with the preview.
    CView* pView = m_pPrintView;
    OnPreviewClose();
    if (pView != NULL)
        pView->SendMessage(WM_COMMAND, kCmdPrint, 0);
}
