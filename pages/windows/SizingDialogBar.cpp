/*
 * Creates dialog bars that dock at the bottom or float in a CMuDockFrame, and answers the
 * framework's size questions from two remembered sizes, docked and floating. Derived bars place
 * their controls in LayoutControls, which runs on each answer for a floating bar and on each real
 * resize.
 */
#include "pages/windows/SizingDialogBar.h"

#include "base/TextUtil.h"
#include "html/MuDockFrame.h"

namespace {
// The dialog template every bar of this kind is made from.
const UINT kBarTemplate = 9486;
const UINT kBarStyle = CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM | CBRS_SIZE_DYNAMIC;
}

IMPLEMENT_DYNAMIC(CSizingDialogBar, CDockDialogBar)

BEGIN_MESSAGE_MAP(CSizingDialogBar, CDockDialogBar)
    ON_WM_SIZE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CSizingDialogBar::CSizingDialogBar() : m_sizeDocked(0, 0), m_sizeFloating(0, 0), m_bFollowFloating(FALSE) {}

CSizingDialogBar::~CSizingDialogBar() {}

BOOL CSizingDialogBar::CreateBar(CFrameWnd* pFrame, UINT nTitleID, UINT nBarID, CFont* pFont)
{
    // The frame window has to exist, as it becomes the bar's parent.
    if (pFrame == NULL || pFrame->GetSafeHwnd() == NULL)
        return FALSE;
    if (!CDialogBar::Create(pFrame, kBarTemplate, kBarStyle, nBarID))
        return FALSE;
    SetWindowText(LoadResString(nTitleID));
    if (pFont != NULL)
        SetFont(pFont, FALSE);
    return TRUE;
}

BOOL CSizingDialogBar::CreateBottomBar(CFrameWnd* pFrame, UINT nTitleID, UINT nBarID, CFont* pFont)
{
    if (!CreateBar(pFrame, nTitleID, nBarID, pFont))
        return FALSE;
    EnableDocking(CBRS_ALIGN_BOTTOM);
    pFrame->DockControlBar(this, AFX_IDW_DOCKBAR_BOTTOM);
    pFrame->ShowControlBar(this, FALSE, FALSE);
    const CRect rcWork = GetWorkAreaOf(pFrame);
    // Set after docking, replacing the template's size: a work area of 1920 by 1040 gives 1920 by
    // 208.
    m_sizeFloating = CSize(rcWork.Width(), rcWork.Height() / 5);
    m_bFollowFloating = FALSE;
    m_sizeDefault = m_sizeFloating;
    m_sizeDocked = m_sizeDefault;
    return TRUE;
}

BOOL CSizingDialogBar::CreateFloatingBar(
    CFrameWnd* pFrame, UINT nTitleID, UINT nBarID, CFont* pFont, CSize sizeNum, CSize sizeDen)
{
    if (!CreateBar(pFrame, nTitleID, nBarID, pFont))
        return FALSE;
    m_bFollowFloating = TRUE;
    // At this point m_sizeDefault is the size of the dialog template, which stays in force when no
    // work area is found.
    m_sizeDocked = m_sizeDefault;
    m_sizeFloating = m_sizeDocked;
    const CRect rcWork = GetWorkAreaOf(pFrame);
    // Both parts of sizeDen must be non-zero. With 1/2 and 1/3, a work area of 1920 by 1040 gives
    // 960 by 346.
    if (!rcWork.IsRectEmpty())
        m_sizeFloating = CSize(rcWork.Width() * sizeNum.cx / sizeDen.cx, rcWork.Height() * sizeNum.cy / sizeDen.cy);
    return CMuDockFrame::FloatBar(pFrame, this) != NULL;
}

CRect CSizingDialogBar::GetWorkAreaOf(CWnd* pWnd)
{
    MONITORINFO mi = {};
    mi.cbSize = sizeof(mi);
    HMONITOR hMonitor = ::MonitorFromWindow(pWnd->GetSafeHwnd(), MONITOR_DEFAULTTONEAREST);
    if (hMonitor == NULL || !::GetMonitorInfo(hMonitor, &mi))
        return CRect(0, 0, 0, 0);
    return CRect(mi.rcWork);
}

CSize CSizingDialogBar::CalcSizingLayout(int nLength, DWORD dwMode)
{
    if ((dwMode & (LM_HORZDOCK | LM_VERTDOCK)) != 0) {
        // Stretched means a very large length along the docking edge, which the framework cuts to
        // the room there is.
        if ((dwMode & LM_STRETCH) != 0)
            return (dwMode & LM_HORZ) != 0 ? CSize(32767, m_sizeDocked.cy) : CSize(m_sizeDocked.cx, 32767);
        FitToView();
        return m_sizeDocked;
    }
    // The framework asks for the last used size, so nothing is changed here.
    if ((dwMode & LM_MRUWIDTH) != 0) {
        LayoutControls(m_sizeFloating.cx, m_sizeFloating.cy);
        return m_sizeFloating;
    }
    // LM_LENGTHY says that nLength is a height; without it nLength is a width.
    if ((dwMode & LM_LENGTHY) != 0) {
        m_sizeFloating.cy = nLength;
        if (m_bFollowFloating)
            m_sizeDocked.cy = nLength;
    } else {
        m_sizeFloating.cx = nLength;
        if (m_bFollowFloating)
            m_sizeDocked.cx = nLength;
    }
    LayoutControls(m_sizeFloating.cx, m_sizeFloating.cy);
    return m_sizeFloating;
}

void CSizingDialogBar::FitDockedWidthTo(CWnd* pView)
{
    if (pView == NULL || pView->GetSafeHwnd() == NULL)
        return;
    CRect rcView;
    pView->GetWindowRect(&rcView);
    m_sizeDocked.cx = rcView.Width();
    LayoutControls(m_sizeDocked.cx, m_sizeDocked.cy);
}

void CSizingDialogBar::OnSize(UINT nType, int cx, int cy)
{
    CDockDialogBar::OnSize(nType, cx, cy);
    // A minimized or empty bar keeps the controls where they were.
    if (nType != SIZE_MINIMIZED && cx != 0 && cy != 0)
        LayoutControls(cx, cy);
}

CMuDockFrame* CSizingDialogBar::GetDockFrame() const
{
    return m_hWnd != NULL ? DYNAMIC_DOWNCAST(CMuDockFrame, GetDockingFrame()) : NULL;
}

void CSizingDialogBar::OnDestroy()
{
    CMuDockFrame* pFrame = GetDockFrame();
    // The frame may hold another bar by now; it is cleared only of this one, and while this window
    // still exists to find the frame.
    if (pFrame != NULL && pFrame->GetBar() == this)
        pFrame->SetBar(NULL);
    CDockDialogBar::OnDestroy();
}
