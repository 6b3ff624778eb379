#include "pages/controls/TradeBookBar.h"

#include "base/TextUtil.h"
#include "base/FrameServices.h"
#include "html/MuDockFrame.h"

namespace {
const DWORD kBarStyle = CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM | CBRS_SIZE_DYNAMIC;
}

IMPLEMENT_DYNAMIC(CTradeBookBar, CDockDialogBar)

BEGIN_MESSAGE_MAP(CTradeBookBar, CDockDialogBar)
    ON_WM_SIZE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CRect GetNearestWorkArea(const CRect& rect, BOOL* pbFromMonitor)
{
    MONITORINFO mi = {};
    mi.cbSize = sizeof(mi);
    HMONITOR hMonitor = ::MonitorFromRect(&rect, MONITOR_DEFAULTTONEAREST);
    const BOOL bFromMonitor = hMonitor != NULL && ::GetMonitorInfo(hMonitor, &mi);
    if (pbFromMonitor != NULL)
        *pbFromMonitor = bFromMonitor;
    return bFromMonitor ? CRect(mi.rcWork) : rect;
}

CTradeBookBar::CTradeBookBar() : m_sizeDocked(0, 0), m_sizeFloat(0, 0) {}

CTradeBookBar::~CTradeBookBar() = default;

BOOL CTradeBookBar::Create(CFrameWnd* pParent, UINT nCaptionID, UINT nID)
{
    if (pParent == NULL || !CDialogBar::Create(pParent, TRADEBOOKBAR_IDD, kBarStyle, nID))
        return FALSE;
    if (!m_book.Create(this))
        return FALSE;
    SetWindowText(LoadResString(nCaptionID));
    if (dynamic_cast<IFrameServices*>(pParent) == NULL)
        return FALSE;
    // The sizes come before the float, whose first layout asks for them.
    m_sizeDocked = m_sizeDefault;
    m_sizeFloat = m_sizeDocked;
    CRect rcParent;
    pParent->GetWindowRect(&rcParent);
    BOOL bFromMonitor = FALSE;
    const CRect rcWork = GetNearestWorkArea(rcParent, &bFromMonitor);
    if (bFromMonitor)
        m_sizeFloat = CSize(rcWork.Width() * 4 / 5, rcWork.Height() * 2 / 3);
    m_pDockFrame = CMuDockFrame::FloatBar(pParent, this);
    if (m_pDockFrame == NULL)
        return FALSE;
    ::SetWindowLong(m_hWnd, GWL_EXSTYLE, WS_EX_TRANSPARENT);
    m_pDockFrame->SetWindowPos(NULL, rcWork.left + rcWork.Width() / 10, rcWork.top + rcWork.Height() / 4, 0, 0,
        SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return TRUE;
}

CSize CTradeBookBar::CalcDynamicLayout(int, DWORD dwMode)
{
    if ((dwMode & (LM_VERTDOCK | LM_HORZDOCK)) == 0) {
        if ((dwMode & LM_MRUWIDTH) != 0)
            m_book.Fit(m_sizeFloat.cx, m_sizeFloat.cy);
        return m_sizeFloat;
    }
    if ((dwMode & LM_STRETCH) != 0)
        return (dwMode & LM_HORZ) != 0 ? CSize(32767, m_sizeDocked.cy) : CSize(m_sizeDocked.cx, 32767);
    return m_sizeDocked;
}

void CTradeBookBar::OnSize(UINT nType, int cx, int cy)
{
    CDockDialogBar::OnSize(nType, cx, cy);
    if (nType != SIZE_MINIMIZED)
        m_book.Fit(cx, cy);
}

void CTradeBookBar::OnDestroy()
{
    // Asked anew: the frame may be going first.
    CMuDockFrame* pFrame = DYNAMIC_DOWNCAST(CMuDockFrame, GetDockingFrame());
    if (pFrame != NULL && pFrame->GetBar() == this)
        pFrame->SetBar(NULL);
    m_pDockFrame = NULL;
    m_book.Destroy();
    CDockDialogBar::OnDestroy();
}
