/*
 * Draws a row of blocks and moves or fills its highlight. Requests arrive as PCEM messages, which
 * WindowProc hands to OnControlMessage, or as direct calls. While an animation runs, a worker
 * thread posts PCEM_STEP at each interval; Step then changes m_nPos on the window's thread and
 * invalidates the control. OnPaint draws everything into an off-screen bitmap and copies it over.
 * The atomic m_bRunning tells the thread to end, and StopAnimation joins it before the control
 * goes away.
 */
#include "base/ProgressCtrlEx.h"

#include <algorithm>

BEGIN_MESSAGE_MAP(CProgressCtrlEx, CStatic)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
    ON_WM_SYSCOLORCHANGE()
END_MESSAGE_MAP()

CProgressCtrlEx::CProgressCtrlEx(int nBlocks, int nPos)
    : m_nBlocks(nBlocks), m_nPos(nPos), m_nTotalSteps(nBlocks * 5), m_crBackground(::GetSysColor(COLOR_BTNFACE))
{
}

// A thread still running would read the control after it went.
CProgressCtrlEx::~CProgressCtrlEx()
{
    StopAnimation();
    ReleaseOffscreen();
}

BOOL CProgressCtrlEx::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID, CCreateContext* /*pContext*/)
{
    BOOL bCreated = CWnd::Create("STATIC", "ProgressCtrlEx", dwStyle, rect, pParentWnd, nID);
    RecalcLayout();
    return bCreated;
}

// An item taken over by subclassing never passes through Create, so its layout is computed here.
void CProgressCtrlEx::PreSubclassWindow()
{
    CStatic::PreSubclassWindow();
    RecalcLayout();
}

void CProgressCtrlEx::RecalcLayout()
{
    // Read from the window only while still empty; later sizes arrive through OnSize.
    if (m_rcControl.IsRectEmpty() && GetSafeHwnd() != NULL)
        GetClientRect(&m_rcControl);
    if (m_nBlocks <= 0)
        return;
    // Each block gives up one gap: width 110 with 10 blocks and a gap of 1 leaves (110 - 10) / 10
    // = 10 per block. The check above keeps a count of 0 from dividing.
    const double dWidth = m_rcControl.Width() - m_nBlocks * m_nGap;
    m_dBlockWidth = dWidth / m_nBlocks;
    m_dBlockHeight = m_rcControl.Height();
}

CRect CProgressCtrlEx::GetBlockRect(int nBlock) const
{
    // With a block width of 10 and a gap of 1, block 2 runs from 22 to 32. The sum stays a double
    // until the end, so that rounding does not add up along the row.
    double dLeft = 0;
    for (int i = 0; i < nBlock; ++i)
        dLeft += m_nGap + m_dBlockWidth;
    return CRect(static_cast<int>(dLeft), 0, static_cast<int>(dLeft + m_dBlockWidth), static_cast<int>(m_dBlockHeight));
}

void CProgressCtrlEx::Repaint()
{
    if (GetSafeHwnd() != NULL)
        Invalidate(FALSE);
}

// The turn or wrap is prepared first and the move follows, so each case sets the value from which
// one step lands right. Mode 2 skips this and moves without a limit.
void CProgressCtrlEx::Step()
{
    if (m_nMode == 1) {
        // The number of positions: whole blocks for the moving block, sub-steps for the growing
        // fill.
        const int n = m_nFillStyle == 1 ? m_nBlocks : m_nFillStyle == 2 ? m_nTotalSteps : 0;
        switch (m_nAnimationStyle) {
        case 1:
            // With 10 positions the block turns at 9, and this same step takes it to 8.
            if (m_nPos >= n - 1)
                m_nDirection = -1;
            else if (m_nPos <= 0)
                m_nDirection = 1;
            break;
        case 2:
            // From the last position, -1 plus the step forward gives 0.
            if (m_nPos + 1 == n)
                m_nPos = -1;
            break;
        case 4:
            // From 0, the position n plus the step backward gives n - 1. This relies on the
            // direction being -1.
            if (m_nPos == 0)
                m_nPos = n;
            break;
        default:
            break;
        }
    }
    m_nPos += m_nDirection;
    Repaint();
}

void CProgressCtrlEx::ResetPosition()
{
    m_nPos = 0;
    m_nDirection = 1;
    // A backward run starts one past the end, so its first step reaches the last position. The
    // total is multiplied out here because SetFillStyle calls this before it updates
    // m_nTotalSteps.
    if (m_nMode == 1 && m_nAnimationStyle == 4) {
        m_nPos = m_nFillStyle == 2 ? m_nBlocks * m_nSubSteps : m_nBlocks;
        m_nDirection = -1;
    }
}

void CProgressCtrlEx::SetMode(int nMode)
{
    StopAnimation();
    if (m_nMode == 1 || m_nMode == 2) {
        m_nMode = nMode;
        // A backward direction left from an animation would make Step count a value down.
        if (nMode == 2)
            m_nDirection = 1;
    }
}

void CProgressCtrlEx::SetAnimationStyle(int nStyle)
{
    // Style 1 keeps the present direction; Step turns it at the ends.
    m_nAnimationStyle = nStyle;
    if (m_nMode == 1 && nStyle == 2)
        m_nDirection = 1;
    else if (m_nMode == 1 && nStyle == 4)
        m_nDirection = -1;
}

void CProgressCtrlEx::SetFillStyle(int nStyle)
{
    if (m_nMode != 1)
        return;
    m_nFillStyle = nStyle;
    ResetPosition();
    if (nStyle == 2)
        m_nTotalSteps = m_nBlocks * m_nSubSteps;
}

void CProgressCtrlEx::SetSubSteps(int nSubSteps)
{
    m_nSubSteps = nSubSteps;
    // Setting the same fill style again restarts the position and, for style 2, recomputes the
    // total: 10 blocks of 4 sub-steps make 40. In mode 2 the number is only stored.
    SetFillStyle(m_nFillStyle);
}

void CProgressCtrlEx::UseSystemBackground(BOOL bUse)
{
    m_bSystemBackground = bUse;
    if (bUse)
        m_crBackground = ::GetSysColor(COLOR_BTNFACE);
    Repaint();
}

void CProgressCtrlEx::StartAnimation()
{
    if (m_nMode != 1)
        return;
    // At most one thread runs for a control; a second start replaces the first.
    if (m_pThread != NULL || m_bRunning.load())
        StopAnimation();
    // Set before the thread runs, so that a stop right after the start ends it.
    m_bRunning.store(true);
    // Created suspended so that m_bAutoDelete can be cleared before the thread runs. Otherwise the
    // thread object could delete itself, and StopAnimation would wait on a handle that is gone.
    m_pThread = AfxBeginThread(AnimationThreadProc, this, THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
    if (m_pThread == NULL) {
        m_bRunning.store(false);
        return;
    }
    m_pThread->m_bAutoDelete = FALSE;
    m_pThread->ResumeThread();
}

// Returns only when the thread has ended. A PCEM_STEP it posted earlier may still be in the queue
// and move the position once more.
void CProgressCtrlEx::StopAnimation()
{
    m_bRunning.store(false);
    if (m_pThread == NULL)
        return;
    // A thread that did not see the flag within two intervals is still
    // joined: it only ever sleeps and posts.
    if (::WaitForSingleObject(m_pThread->m_hThread, static_cast<DWORD>(2 * m_nInterval)) != WAIT_OBJECT_0)
        ::WaitForSingleObject(m_pThread->m_hThread, INFINITE);
    // The object is deleted here because auto-delete is off. The NULL makes IsAnimating answer
    // FALSE and lets a new start go ahead.
    delete m_pThread;
    m_pThread = NULL;
}

// The thread only posts the step: the window's own thread moves the
// position and paints.
UINT CProgressCtrlEx::AnimationThreadProc(LPVOID pParam)
{
    auto* pThis = static_cast<CProgressCtrlEx*>(pParam);
    if (pThis == NULL)
        return static_cast<UINT>(-1);
    // Taken once for the whole run, so the window must exist before the animation starts.
    const HWND hWnd = pThis->GetSafeHwnd();
    while (pThis->m_bRunning.load()) {
        ::PostMessage(hWnd, PCEM_STEP, 0, 0);
        ::Sleep(static_cast<DWORD>(pThis->m_nInterval));
    }
    return 0;
}

void CProgressCtrlEx::ReleaseOffscreen()
{
    if (m_dcOffscreen.GetSafeHdc() != NULL) {
        // A bitmap cannot be deleted while it is selected into a DC, so the previous one goes back
        // first.
        if (m_hOldBitmap != NULL)
            ::SelectObject(m_dcOffscreen.GetSafeHdc(), m_hOldBitmap);
        m_hOldBitmap = NULL;
        m_dcOffscreen.DeleteDC();
    }
    m_bmpOffscreen.DeleteObject();
}

void CProgressCtrlEx::OnPaint()
{
    // Constructed before the early return: it validates the update region, without which WM_PAINT
    // would keep coming.
    CPaintDC dc(this);
    CWnd* pParent = GetParent();
    if (pParent != NULL && pParent->IsIconic())
        return;
    // Built at the first paint and again after OnSize has released it, so the bitmap has the
    // current size. It is made compatible with the paint DC because a new memory DC is monochrome.
    if (m_dcOffscreen.GetSafeHdc() == NULL) {
        m_dcOffscreen.CreateCompatibleDC(&dc);
        m_bmpOffscreen.CreateCompatibleBitmap(&dc, m_rcControl.Width(), m_rcControl.Height());
        m_hOldBitmap = ::SelectObject(m_dcOffscreen.GetSafeHdc(), m_bmpOffscreen.GetSafeHandle());
    }
    DrawBackground(&m_dcOffscreen, m_rcControl);
    DrawBlocks(&m_dcOffscreen);
    dc.BitBlt(0, 0, m_rcControl.Width(), m_rcControl.Height(), &m_dcOffscreen, m_rcControl.left, m_rcControl.top,
        SRCCOPY);
}

BOOL CProgressCtrlEx::OnEraseBkgnd(CDC* /*pDC*/)
{
    // OnPaint covers the control with its own background; erasing before it would only flicker.
    return TRUE;
}

void CProgressCtrlEx::DrawBlocks(CDC* pDC)
{
    CPen pen(PS_SOLID, 0, m_crBlockBorder);
    CBrush brush(m_crBlockFill);
    CPen* pOldPen = pDC->SelectObject(&pen);
    CBrush* pOldBrush = pDC->SelectObject(&brush);
    int nLast = -1;
    int nPartial = 0;
    // Mode 2 fills whatever the fill style says.
    bool bFill = m_nMode == 2 || m_nFillStyle == 2;
    if (bFill) {
        double dRatio = 0;
        if (m_nMode == 1 && m_nTotalSteps != 0)
            dRatio = static_cast<double>(m_nPos) / m_nTotalSteps;
        else if (m_nMode != 1 && m_nMax != m_nMin)
            dRatio = static_cast<double>(m_nPos) / (m_nMax - m_nMin);
        // Ten blocks at 35 of a range 0 to 100 give 3.5 filled. nLast becomes 2, so blocks 0 to 2
        // are highlighted, and the fraction 0.5 of a block 10 wide gives nPartial 5 in block 3. An
        // empty range or a total of 0 leaves the ratio at 0.
        const double dFilled = m_nBlocks * dRatio;
        nLast = static_cast<int>(dFilled) - 1;
        const double dFraction = dFilled - 1 - nLast;
        nPartial = static_cast<int>(dFraction * m_dBlockWidth);
    }
    // In mode 1 with any other fill style only the background shows.
    if (m_nMode == 2 || m_nFillStyle == 1 || m_nFillStyle == 2) {
        for (int i = 0; i < m_nBlocks; ++i) {
            const CRect rcBlock = GetBlockRect(i);
            if (!bFill) {
                if (i == m_nPos)
                    DrawHighlightBlock(pDC, rcBlock);
                else
                    DrawBlock(pDC, rcBlock);
                continue;
            }
            if (i <= nLast) {
                DrawHighlightBlock(pDC, rcBlock);
                continue;
            }
            DrawBlock(pDC, rcBlock);
            if (i == nLast + 1 && nPartial != 0)
                DrawPartialBlock(pDC, rcBlock, nPartial);
        }
    }
    pDC->SelectObject(pOldPen);
    pDC->SelectObject(pOldBrush);
}

void CProgressCtrlEx::DrawBackground(CDC* pDC, const CRect& rect)
{
    pDC->FillSolidRect(rect, m_crBackground);
}

void CProgressCtrlEx::DrawBlock(CDC* pDC, const CRect& rect)
{
    pDC->Rectangle(rect);
}

void CProgressCtrlEx::DrawHighlightBlock(CDC* pDC, const CRect& rect)
{
    CPen pen(PS_SOLID, 0, m_crHighlightBorder);
    CBrush brush(m_crHighlightFill);
    CPen* pOldPen = pDC->SelectObject(&pen);
    CBrush* pOldBrush = pDC->SelectObject(&brush);
    pDC->Rectangle(rect);
    pDC->SelectObject(pOldPen);
    pDC->SelectObject(pOldBrush);
}

void CProgressCtrlEx::DrawPartialBlock(CDC* pDC, const CRect& rect, int nWidth)
{
    CRect rcFill = rect;
    // Keeps inside the border that DrawBlock has just drawn. A block from 33 to 43 with nWidth 5
    // is filled from 34 to 39, and never beyond 42.
    rcFill.DeflateRect(1, 1);
    rcFill.right = std::min(rcFill.left + nWidth, rect.right - 1);
    pDC->FillSolidRect(rcFill, m_crHighlightFill);
}

void CProgressCtrlEx::OnSize(UINT nType, int cx, int cy)
{
    CStatic::OnSize(nType, cx, cy);
    GetClientRect(&m_rcControl);
    ReleaseOffscreen();
}

void CProgressCtrlEx::OnSysColorChange()
{
    Default();
    // A colour set by PCEM_SETBKCOLOR is replaced here as well, unless UseSystemBackground was
    // turned off.
    if (m_bSystemBackground)
        m_crBackground = ::GetSysColor(COLOR_BTNFACE);
    Repaint();
}

LRESULT CProgressCtrlEx::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The test relies on the PCEM numbers being contiguous; a new message must lie between these
    // two or the range must be widened.
    if (message >= PCEM_SETBLOCKS && message <= PCEM_SYSBACKGROUND) {
        OnControlMessage(message, wParam, lParam);
        return 0;
    }
    return CStatic::WindowProc(message, wParam, lParam);
}

void CProgressCtrlEx::OnControlMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    const int nValue = static_cast<int>(wParam);
    const COLORREF cr = static_cast<COLORREF>(wParam);
    // Cases that break share the repaint at the end. Those that return either leave it to the
    // method called or, like a new range, show at the next paint.
    switch (message) {
    case PCEM_SETBLOCKS: m_nBlocks = nValue; RecalcLayout(); break;
    case PCEM_SETPOS: m_nPos = nValue; break;
    case PCEM_SETGAP: m_nGap = nValue; RecalcLayout(); break;
    case PCEM_SETINTERVAL: m_nInterval = nValue; return;
    case PCEM_SETRANGE: SetRange(nValue, static_cast<int>(lParam)); return;
    case PCEM_SETMODE: SetMode(nValue); return;
    case PCEM_START: StartAnimation(); return;
    case PCEM_STOP: StopAnimation(); return;
    case PCEM_STEP: Step(); return;
    case PCEM_SETANIMSTYLE: SetAnimationStyle(nValue); return;
    case PCEM_SETFILLSTYLE: SetFillStyle(nValue); return;
    case PCEM_SETSUBSTEPS: SetSubSteps(nValue); return;
    case PCEM_SETBKCOLOR: m_crBackground = cr; break;
    case PCEM_SETBLOCKCOLOR: m_crBlockFill = cr; break;
    case PCEM_SETBLOCKBORDER: m_crBlockBorder = cr; break;
    case PCEM_SETHIGHLIGHTCOLOR: m_crHighlightFill = cr; break;
    case PCEM_SETHIGHLIGHTBORDER: m_crHighlightBorder = cr; break;
    case PCEM_RECALC: RecalcLayout(); return;
    case PCEM_RESET: ResetPosition(); return;
    case PCEM_SYSBACKGROUND: UseSystemBackground(wParam != 0); return;
    default: return;
    }
    Repaint();
}
