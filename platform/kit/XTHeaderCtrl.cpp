/*
 * Takes over the painting, clicks, drags and cursor of a header control, and hands what it does
 * not settle itself to the control through Default. A button press is hit-tested and remembered as
 * either a pressed item or a dragged divider; later moves, the release and a loss of capture read
 * or clear that state. OnPaint passes a memory DC with the caption font to the theme, which reads
 * the pressed item and sorted column back from here. The arrow and the last click each keep their
 * own column and direction, and SetSortImage sets both alike.
 */
#include "platform/kit/XTHeaderCtrl.h"

#include "platform/controls/ControlWindow.h"
#include "platform/kit/XTMemDC.h"
#include "platform/mfc/DC.h"
#include "platform/user/Input.h"
#include "platform/user/Window.h"

IMPLEMENT_DYNAMIC(CXTHeaderCtrl, CHeaderCtrl)

BEGIN_MESSAGE_MAP(CXTHeaderCtrl, CHeaderCtrl)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONDBLCLK()
ON_WM_LBUTTONUP()
ON_WM_MOUSEMOVE()
ON_WM_RBUTTONUP()
ON_WM_SETCURSOR()
ON_WM_CAPTURECHANGED()
END_MESSAGE_MAP()

CXTHeaderCtrl::CXTHeaderCtrl() : m_pTheme(std::make_unique<CXTHeaderTheme>()) {}

CXTHeaderCtrl::~CXTHeaderCtrl() = default;

void CXTHeaderCtrl::SetTheme(CXTHeaderTheme* pTheme)
{
    m_pTheme.reset(pTheme != nullptr ? pTheme : new CXTHeaderTheme);
    if (m_hWnd != nullptr)
        Invalidate();
}

void CXTHeaderCtrl::SetSortImage(int nCol, BOOL bAsc)
{
    m_nSortedCol = nCol;
    m_bSortAsc = bAsc;
    // The click state follows the arrow, so the next left click on this column reverses the
    // direction shown.
    m_nClickedCol = nCol;
    m_bAscending = bAsc;
    if (m_hWnd != nullptr)
        Invalidate();
}

int CXTHeaderCtrl::GetSortedCol(BOOL* pbAscending) const
{
    if (pbAscending != nullptr)
        *pbAscending = m_bSortAsc;
    return m_nSortedCol;
}

void CXTHeaderCtrl::FreezeColumn(int nCol)
{
    m_frozen.insert(nCol);
}

void CXTHeaderCtrl::UnfreezeColumn(int nCol)
{
    m_frozen.erase(nCol);
    m_bAllFrozen = FALSE;
}

void CXTHeaderCtrl::FreezeAllColumns()
{
    m_bAllFrozen = TRUE;
}

void CXTHeaderCtrl::UnfreezeAllColumns()
{
    m_frozen.clear();
    m_bAllFrozen = FALSE;
}

BOOL CXTHeaderCtrl::IsColFrozen(int nCol) const
{
    return m_bAllFrozen || m_frozen.count(nCol) != 0;
}

void CXTHeaderCtrl::InitializeHeader(BOOL bBoldFont)
{
    m_bBoldFont = bBoldFont;
    // Dropped so that GetCaptionFont builds the bold face again from the font the header has by
    // then.
    m_fontBold.DeleteObject();
    m_pTheme->RefreshMetrics();
    if (m_hWnd != nullptr)
        Invalidate();
}

CFont* CXTHeaderCtrl::GetCaptionFont()
{
    HFONT hFont = ZulControlFont(m_hWnd != nullptr ? reinterpret_cast<HFONT>(SendMessage(WM_GETFONT)) : nullptr);
    if (!m_bBoldFont)
        return CFont::FromHandle(hFont);
    // The bold face is made on first use and kept, since captions need it at each paint.
    if (m_fontBold.GetSafeHandle() == nullptr) {
        LOGFONT lf = {};
        ::GetObject(hFont, sizeof(lf), &lf);
        lf.lfWeight = FW_BOLD;
        m_fontBold.CreateFontIndirect(&lf);
    }
    return &m_fontBold;
}

int CXTHeaderCtrl::HitTest(CPoint pt, UINT* pFlags) const
{
    HDHITTESTINFO info = {};
    info.pt = pt;
    int item = static_cast<int>(::SendMessage(m_hWnd, HDM_HITTEST, 0, reinterpret_cast<LPARAM>(&info)));
    if (pFlags != nullptr)
        *pFlags = info.flags;
    return item;
}

void CXTHeaderCtrl::OnPaint()
{
    CPaintDC dc(this);
    CRect rcClient;
    GetClientRect(&rcClient);
    CXTMemDC memDC(&dc, rcClient);
    CFont* pOldFont = memDC.SelectObject(GetCaptionFont());
    m_pTheme->DrawHeader(&memDC, this);
    // The caption font must be out of the DC before the DC ends, as m_fontBold outlives it.
    memDC.SelectObject(pOldFont);
}

BOOL CXTHeaderCtrl::OnEraseBkgnd(CDC*)
{
    // Reports the background as erased; OnPaint covers the whole client area, so erasing first
    // would only flicker.
    return TRUE;
}

void CXTHeaderCtrl::OnLButtonDown(UINT, CPoint point)
{
    UINT flags = 0;
    int item = HitTest(point, &flags);
    if (item >= 0 && flags == HHT_ONDIVIDER) {
        // Without Default the control never sees the press, so no drag of a frozen column can
        // begin.
        if (IsColFrozen(item))
            return;
        HDITEM hdi = {};
        hdi.mask = HDI_WIDTH;
        GetItem(item, &hdi);
        // OnMouseMove works out the width from these three values, so they are taken before the
        // control starts the drag.
        m_nTracking = item;
        m_nTrackX = point.x;
        m_nTrackWidth = hdi.cxy;
    } else if (item >= 0 && (GetStyle() & HDS_BUTTONS) != 0) {
        m_nPressed = item;
    }
    Default();
    // The parent may have refused the drag.
    if (m_hWnd != nullptr && ::GetCapture() != m_hWnd) {
        m_nTracking = -1;
        m_nPressed = -1;
    }
}

void CXTHeaderCtrl::OnLButtonDblClk(UINT, CPoint point)
{
    UINT flags = 0;
    int item = HitTest(point, &flags);
    if (item >= 0 && flags == HHT_ONDIVIDER && IsColFrozen(item))
        return;
    Default();
}

void CXTHeaderCtrl::OnLButtonUp(UINT, CPoint point)
{
    const int pressed = m_nPressed;
    m_nPressed = -1;
    m_nTracking = -1;
    UINT flags = 0;
    // A click needs press and release on the same item, off its divider. The first click on column
    // 2 gives ascending, the next one there descending.
    if (pressed >= 0 && HitTest(point, &flags) == pressed && flags == HHT_ONHEADER) {
        // Settled before the control tells the click, so that its handler reads it.
        m_bAscending = pressed == m_nClickedCol ? !m_bAscending : TRUE;
        m_nClickedCol = pressed;
    }
    Default();
}

void CXTHeaderCtrl::OnMouseMove(UINT nFlags, CPoint point)
{
    // Holds the drag at the minimum width. With a width of 80, a drag begun at x 200 and a minimum
    // of 30, a move to 140 would give 20, so x becomes 150.
    if (m_nTracking >= 0 && m_nTrackWidth + point.x - m_nTrackX < m_nMinSize) {
        point.x = m_nTrackX + m_nMinSize - m_nTrackWidth;
        // Default would pass on the message as it came, with the old point, so the changed one is
        // sent directly.
        DefWindowProc(WM_MOUSEMOVE, nFlags, MAKELPARAM(static_cast<WORD>(point.x), static_cast<WORD>(point.y)));
        return;
    }
    Default();
}

void CXTHeaderCtrl::OnRButtonUp(UINT, CPoint point)
{
    UINT flags = 0;
    int item = HitTest(point, &flags);
    if (item >= 0 && flags == HHT_ONHEADER) {
        NMHEADER note = {};
        note.iItem = item;
        note.iButton = 1;
        ZulNotifyParentOf(m_hWnd, HDN_ITEMCLICK, &note.hdr);
        // The parent's handler may have destroyed the header, and then there is no window left for
        // Default.
        if (m_hWnd == nullptr)
            return;
    }
    Default();
}

BOOL CXTHeaderCtrl::OnSetCursor(CWnd*, UINT, UINT)
{
    POINT pt;
    ::GetCursorPos(&pt);
    ::ScreenToClient(m_hWnd, &pt);
    UINT flags = 0;
    int item = HitTest(CPoint(pt), &flags);
    // A frozen divider shows the plain arrow, not the sizing cursor, as it cannot be dragged.
    if (item >= 0 && flags == HHT_ONDIVIDER && IsColFrozen(item)) {
        ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
        return TRUE;
    }
    return static_cast<BOOL>(Default());
}

void CXTHeaderCtrl::OnCaptureChanged(CWnd*)
{
    // Once capture is gone the release may never arrive here, so the press and drag end now.
    m_nTracking = -1;
    m_nPressed = -1;
    Default();
}
