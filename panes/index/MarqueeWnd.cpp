#include "panes/index/MarqueeWnd.h"

#include "base/AppContext.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {
const UINT kTickPeriodMs = 20;
const UINT_PTR kTickTimerID = 123;
const int kRowGap = 20;
const UINT kBarCursor = 995;
const UINT kItemCursor = 992;

int DecodeRow(int nCode) { return nCode / 10000; }
int DecodeIndex(int nCode) { return (nCode % 10000) / 10; }
int DecodePart(int nCode) { return nCode % 10; }
}

BEGIN_MESSAGE_MAP(CMarqueeWnd, CWnd)
    ON_WM_DESTROY()
    ON_WM_TIMER()
    ON_WM_PAINT()
    ON_WM_SETCURSOR()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_CONTEXTMENU()
    ON_WM_SIZE()
    ON_WM_CANCELMODE()
    ON_WM_ERASEBKGND()
    ON_WM_RBUTTONDOWN()
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTA, 0, 0xFFFF, OnToolTipNotify)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, OnToolTipNotify)
    ON_MESSAGE(WM_MARQUEE_TICK, OnTick)
    ON_WM_MOUSELEAVE()
END_MESSAGE_MAP()

CMarqueeWnd::CMarqueeWnd()
    : m_nRowWidth{}, m_nRowCount(0), m_nOffset(0), m_nHoverCode(0), m_nPressCode(0), m_bDragging(FALSE),
      m_bHold(FALSE), m_hItemCursor(NULL), m_hBarCursor(NULL), m_ptDrag(0, 0), m_bReady(FALSE), m_nRunState(0),
      m_bPaused(FALSE), m_nTick(0)
{
}

// Cursors here are shared resources that live as long as their module.
CMarqueeWnd::~CMarqueeWnd()
{
    for (int nRow = 0; nRow <= m_nRowCount && nRow < MARQUEE_ROWS; ++nRow)
        DeleteItems(m_arRows[nRow]);
}

BOOL CMarqueeWnd::Create(CWnd* pParent, UINT nID)
{
    if (!CWnd::Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 1, 1), pParent, nID))
        return FALSE;
    if (!m_timer.Start(this, WM_MARQUEE_TICK, kTickPeriodMs))
        return FALSE;
    EnableToolTips(TRUE);
    return TRUE;
}

BOOL CMarqueeWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style |= WS_CLIPCHILDREN;
    if (cs.lpszClass == NULL)
        cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(NULL, IDC_ARROW), NULL, NULL);
    return CWnd::PreCreateWindow(cs);
}

void CMarqueeWnd::Pause(BOOL bPause)
{
    if (bPause && !m_bPaused) {
        m_timer.Suspend();
        m_bPaused = TRUE;
    } else if (!bPause && m_bPaused) {
        m_timer.Resume();
        m_bPaused = FALSE;
    }
}

BOOL CMarqueeWnd::SetHold(BOOL bHold)
{
    const BOOL bOld = m_bHold;
    m_bHold = bHold;
    return bOld;
}

void CMarqueeWnd::ClearAll()
{
    for (int nRow = 0; nRow <= m_nRowCount && nRow < MARQUEE_ROWS; ++nRow) {
        DeleteItems(m_arRows[nRow]);
        m_arRows[nRow].RemoveAll();
    }
    m_nRowCount = 1;
    CWnd* pParent = GetParent();
    if (pParent != NULL) {
        CRect rcParent;
        pParent->GetClientRect(&rcParent);
        m_nOffset = -rcParent.Width();
    }
    std::fill(std::begin(m_nRowWidth), std::end(m_nRowWidth), 0);
    if (m_hWnd != NULL)
        Invalidate();
}

void CMarqueeWnd::Print(CDC* pDC)
{
    SetHold(TRUE);
    CRect rcClient;
    GetClientRect(&rcClient);
    CClientDC dcScreen(NULL);
    CDC dcMem;
    CBitmap bitmap;
    if (dcMem.CreateCompatibleDC(&dcScreen)
        && bitmap.CreateCompatibleBitmap(&dcScreen, rcClient.Width(), rcClient.Height())) {
        CBitmap* pOld = dcMem.SelectObject(&bitmap);
        dcMem.SetMapMode(dcScreen.GetMapMode());
        dcMem.SelectClipRgn(NULL);
        DrawAll(&dcMem);
        pDC->BitBlt(rcClient.left, rcClient.top, rcClient.Width(), rcClient.Height(), &dcMem, 0, 0, SRCCOPY);
        dcMem.SelectObject(pOld);
    } else {
        DrawAll(pDC);
    }
    SetHold(FALSE);
}

int CMarqueeWnd::HitTest(CPoint pt)
{
    const int nTotal = GetTotalWidth();
    int x = (pt.x + m_nOffset) % nTotal;
    const int y = pt.y - GetTopMargin();
    for (int nRow = 0; nRow < m_nRowCount && nRow < MARQUEE_ROWS; ++nRow) {
        const CMarqueeItemArray& row = m_arRows[nRow];
        for (int i = 0; i < row.GetSize(); ++i) {
            CMarqueeItem* pItem = row[i];
            if (pItem == NULL)
                continue;
            const int nPart = pItem->HitTest(x, y);
            if (nPart != 0)
                return nRow * 10000 + i * 10 + nPart;
            x -= pItem->GetWidth();
        }
        x -= kRowGap;
    }
    return 0;
}

int CMarqueeWnd::GetTotalWidth() const
{
    int nTotal = 0;
    for (int nRow = 0; nRow <= m_nRowCount && nRow < MARQUEE_ROWS; ++nRow)
        nTotal += m_nRowWidth[nRow];
    return nTotal > 0 ? nTotal : 1;
}

int CMarqueeWnd::GetTopMargin()
{
    CRect rcClient;
    GetClientRect(&rcClient);
    const int nItem = GetMaxItemHeight();
    int nMargin = (rcClient.Height() - nItem) / 2;
    if (nMargin <= 0)
        nMargin = 1;
    return std::min(nMargin, nItem);
}

int CMarqueeWnd::GetMaxItemHeight() const
{
    int nMax = 0;
    for (int nRow = 0; nRow <= m_nRowCount && nRow < MARQUEE_ROWS; ++nRow) {
        const CMarqueeItemArray& row = m_arRows[nRow];
        for (int i = 0; i < row.GetSize(); ++i) {
            if (row[i] != NULL)
                nMax = std::max(nMax, row[i]->GetSpacing());
        }
    }
    return nMax;
}

void CMarqueeWnd::ScrollBy(int nOld, int nNew)
{
    if (nOld == nNew)
        return;
    CRect rcClient;
    GetClientRect(&rcClient);
    ScrollWindow(nOld - nNew, 0, rcClient, rcClient);
    UpdateWindow();
}

void CMarqueeWnd::DrawAll(CDC* pDC)
{
    DrawBackground(pDC);
    CRect rcClient;
    GetClientRect(&rcClient);
    DrawContent(pDC, rcClient);
}

// The content periods that meet rcArea (client coordinates).
void CMarqueeWnd::DrawContent(CDC* pDC, const CRect& rcArea)
{
    CFont* pFont = GetFont(0);
    CFont* pOldFont = pFont != NULL ? pDC->SelectObject(pFont) : NULL;
    pDC->SetWindowOrg(m_nOffset, 0);
    CRect rcClip = rcArea;
    rcClip.OffsetRect(m_nOffset, 0);
    const int nTotal = GetTotalWidth();
    const int nFirst = static_cast<int>(std::max<LONG>(rcClip.left, 0)) / nTotal;
    const int nLast = static_cast<int>(std::max<LONG>(rcClip.right, 0)) / nTotal;
    for (int i = nFirst; i <= nLast; ++i)
        DrawRows(pDC, rcClip, i * nTotal);
    pDC->SetWindowOrg(0, 0);
    if (pOldFont != NULL)
        pDC->SelectObject(pOldFont);
}

void CMarqueeWnd::RefillItems()
{
    TrimItems(m_arRows[0]);
    AppendItems(m_arRows[0]);
    MeasureRow(0);
}

void CMarqueeWnd::CopyItems(CMarqueeItemArray& dst, const CMarqueeItemArray& src)
{
    if (!CreateItems(dst, static_cast<int>(src.GetSize())))
        return;
    for (int i = 0; i < dst.GetSize(); ++i) {
        if (dst[i] != NULL && src[i] != NULL)
            dst[i]->CopyFrom(*src[i]);
    }
}

void CMarqueeWnd::DeleteItems(CMarqueeItemArray& arr)
{
    for (int i = 0; i < arr.GetSize(); ++i) {
        delete arr[i];
        arr[i] = NULL;
    }
}

BOOL CMarqueeWnd::CreateItems(CMarqueeItemArray& arr, int nCount)
{
    DeleteItems(arr);
    std::vector<std::unique_ptr<CMarqueeItem>> made;
    try {
        for (int i = 0; i < nCount; ++i)
            made.push_back(std::make_unique<CMarqueeItem>());
    } catch (const std::bad_alloc&) {
        return FALSE;
    }
    arr.SetSize(nCount);
    for (int i = 0; i < nCount; ++i)
        arr[i] = made[static_cast<size_t>(i)].release();
    return TRUE;
}

BOOL CMarqueeWnd::InitItems(CMarqueeItemArray& arr)
{
    return CreateItems(arr, 2);
}

void CMarqueeWnd::MeasureRow(int nRow)
{
    if (nRow < 0 || nRow >= MARQUEE_ROWS)
        return;
    CClientDC dc(this);
    int nWidth = 0;
    CMarqueeItemArray& row = m_arRows[nRow];
    for (int i = 0; i < row.GetSize(); ++i) {
        if (row[i] == NULL)
            continue;
        row[i]->Measure(&dc, GetFontRef(0), GetFontRef(1));
        nWidth += row[i]->GetWidth();
    }
    m_nRowWidth[nRow] = nWidth;
}

void CMarqueeWnd::OnBarContextMenu(CWnd*, int, int) {}

CFont* CMarqueeWnd::GetFont(int)
{
    return NULL;
}

CFontRef* CMarqueeWnd::GetFontRef(int)
{
    return NULL;
}

HCURSOR CMarqueeWnd::LoadCursor(UINT)
{
    return NULL;
}

void CMarqueeWnd::DrawRows(CDC* pDC, const CRect& rcClip, int xStart)
{
    int x = xStart;
    const int nTop = GetTopMargin();
    CColorSet* pColorSet = GetColorSetOf(this);
    for (int nRow = 0; nRow <= m_nRowCount && nRow < MARQUEE_ROWS; ++nRow) {
        const CMarqueeItemArray& row = m_arRows[nRow];
        for (int i = 0; i < row.GetSize(); ++i) {
            CMarqueeItem* pItem = row[i];
            if (pItem == NULL)
                continue;
            MarqueeDrawInfo info = {pDC, pColorSet, rcClip, CPoint(x, nTop), m_nHoverCode - nRow * 10000 - i * 10,
                GetFont(0), GetFont(1)};
            pItem->Draw(info);
            x += pItem->GetWidth();
        }
        x += kRowGap;
    }
}

void CMarqueeWnd::DrawBackground(CDC* pDC)
{
    CRect rcClient;
    GetClientRect(&rcClient);
    pDC->FillSolidRect(rcClient, RGB(0, 0, 0));
}

void CMarqueeWnd::TrimItems(CMarqueeItemArray& arr)
{
    if (arr.GetSize() < 10)
        return;
    int nSum = 0;
    int nGone = 0;
    while (nGone < arr.GetSize()) {
        nSum += arr[nGone] != NULL ? arr[nGone]->GetWidth() : 0;
        if (nSum > m_nOffset)
            break;
        ++nGone;
    }
    for (int i = 0; i < nGone; ++i) {
        CMarqueeItem* pItem = arr[0];
        arr.RemoveAt(0);
        if (pItem != NULL) {
            m_nOffset -= pItem->GetWidth();
            delete pItem;
        }
    }
}

void CMarqueeWnd::AppendItems(CMarqueeItemArray& arr)
{
    CMarqueeItemArray added;
    if (!CreateItems(added, 2))
        return;
    arr.Append(added);
}

int CMarqueeWnd::GetClientWidth() const
{
    CRect rcClient;
    GetClientRect(&rcClient);
    return rcClient.Width();
}

void CMarqueeWnd::StartContent(int nClientWidth)
{
    if (!InitItems(m_arRows[0]))
        return;
    m_nRowCount = 1;
    MeasureRow(0);
    m_nOffset = -nClientWidth;
    m_bReady = TRUE;
    Invalidate();
}

void CMarqueeWnd::TimerStep()
{
    if (m_bPaused || m_nRunState == 0)
        return;
    const int nTotal = GetTotalWidth();
    int nOld = m_nOffset;
    const int nStep = m_data.GetStep();
    const int nInterval = m_data.GetInterval();
    const int nWidth = GetClientWidth();
    m_nTick = (m_nTick + 1) % nInterval;
    if (m_nRunState == 1 && !m_bReady && IsWindowVisible()) {
        StartContent(nWidth);
        return;
    }
    if (m_bDragging || m_bHold || m_nTick != 0 || m_nPressCode != 0 || m_nHoverCode != 0)
        return;
    CPoint ptCursor;
    ::GetCursorPos(&ptCursor);
    int nCode = 0;
    if (::WindowFromPoint(ptCursor) == m_hWnd) {
        ScreenToClient(&ptCursor);
        nCode = HitTest(ptCursor);
    }
    if (nCode != m_nHoverCode) {
        m_nHoverCode = nCode;
        Invalidate();
    }
    const int nRight = nWidth + m_nOffset;
    int nBoundary = nRight > 0 ? (nRight + nTotal - 1) / nTotal * nTotal : 0;
    if (nBoundary <= 0)
        nBoundary = nTotal;
    if (nBoundary - nRight < nStep && m_bReady) {
        RefillItems();
        nOld = m_nOffset;
    }
    m_nOffset += nStep;
    if (m_nOffset > 0)
        m_nOffset %= GetTotalWidth();
    ScrollBy(nOld, m_nOffset);
}

LRESULT CMarqueeWnd::OnTick(WPARAM, LPARAM)
{
    // A busy thread runs one step for all the ticks that queued meanwhile.
    MSG msg;
    while (::PeekMessage(&msg, m_hWnd, WM_MARQUEE_TICK, WM_MARQUEE_TICK, PM_REMOVE)) {
    }
    TimerStep();
    return 0;
}

void CMarqueeWnd::OnTimer(UINT_PTR)
{
    TimerStep();
    Default();
}

void CMarqueeWnd::OnDestroy()
{
    CWnd::OnDestroy();
    m_timer.Stop();
}

void CMarqueeWnd::OnPaint()
{
    CPaintDC dc(this);
    DrawContent(&dc, dc.m_ps.rcPaint);
}

BOOL CMarqueeWnd::OnEraseBkgnd(CDC* pDC)
{
    DrawBackground(pDC);
    return TRUE;
}

BOOL CMarqueeWnd::OnSetCursor(CWnd* pWnd, UINT, UINT)
{
    if (pWnd != this)
        return TRUE;
    CPoint pt;
    ::GetCursorPos(&pt);
    ScreenToClient(&pt);
    HCURSOR hCursor = NULL;
    if (HitTest(pt) == 0) {
        if (m_hBarCursor == NULL)
            m_hBarCursor = LoadCursor(kBarCursor);
        hCursor = m_hBarCursor;
    } else if (GetColorSetOf(this) != NULL) {
        if (m_hItemCursor == NULL)
            m_hItemCursor = LoadCursor(kItemCursor);
        hCursor = m_hItemCursor;
    }
    if (hCursor != NULL)
        ::SetCursor(hCursor);
    return TRUE;
}

void CMarqueeWnd::OnLButtonDown(UINT, CPoint point)
{
    const int nCode = HitTest(point);
    if (nCode == 0) {
        m_bDragging = TRUE;
        m_ptDrag = point;
    }
    SetCapture();
    m_nPressCode = nCode;
}

void CMarqueeWnd::DragTo(int x, BOOL bWrapOnly)
{
    const int nOld = m_nOffset;
    const int nTotal = GetTotalWidth();
    if (m_nOffset < 0 && !bWrapOnly)
        m_nOffset = std::max(m_nOffset + m_ptDrag.x - x, -GetClientWidth());
    else
        m_nOffset = ((m_nOffset + nTotal + m_ptDrag.x - x) % nTotal + nTotal) % nTotal;
    m_ptDrag.x = x;
    ScrollBy(nOld, m_nOffset);
}

void CMarqueeWnd::OnMouseMove(UINT, CPoint point)
{
    TRACKMOUSEEVENT tme = {sizeof(tme), TME_LEAVE, m_hWnd, 1};
    ::TrackMouseEvent(&tme);
    if (m_bDragging) {
        if (point.x != m_ptDrag.x)
            DragTo(point.x, FALSE);
        m_ptDrag = point;
        return;
    }
    const int nCode = HitTest(point);
    const int nHover = m_nPressCode == 0 ? nCode : (nCode == m_nPressCode ? nCode : 0);
    if (nHover != m_nHoverCode) {
        m_nHoverCode = nHover;
        Invalidate();
    }
}

void CMarqueeWnd::OnLButtonUp(UINT, CPoint point)
{
    if (m_bDragging && point.x != m_ptDrag.x)
        DragTo(point.x, TRUE);
    m_bDragging = FALSE;
    m_nPressCode = 0;
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
}

void CMarqueeWnd::EndPress(BOOL bReadHover)
{
    const BOOL bItem = m_nPressCode != 0;
    m_bDragging = FALSE;
    m_nPressCode = 0;
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    if (bItem && bReadHover) {
        CPoint pt;
        ::GetCursorPos(&pt);
        ScreenToClient(&pt);
        const int nCode = HitTest(pt);
        if (nCode != m_nHoverCode) {
            m_nHoverCode = nCode;
            Invalidate();
        }
    }
}

void CMarqueeWnd::OnRButtonDown(UINT, CPoint)
{
    EndPress(TRUE);
}

void CMarqueeWnd::OnCancelMode()
{
    EndPress(TRUE);
    Default();
}

void CMarqueeWnd::OnMouseLeave()
{
    m_nHoverCode = 0;
    Invalidate();
}

void CMarqueeWnd::OnContextMenu(CWnd*, CPoint point)
{
    CWnd* pParent = GetParent();
    if (pParent == NULL)
        return;
    CPoint ptClient = point;
    ScreenToClient(&ptClient);
    const int nCode = HitTest(ptClient);
    const int nPart = DecodePart(nCode);
    if (nPart == 0) {
        OnBarContextMenu(pParent, point.x, point.y);
        return;
    }
    if (nPart != 1)
        return;
    const int nRow = DecodeRow(nCode);
    const int nIndex = DecodeIndex(nCode);
    if (nRow < MARQUEE_ROWS && nIndex < m_arRows[nRow].GetSize() && m_arRows[nRow][nIndex] != NULL)
        m_arRows[nRow][nIndex]->OnContextMenu(this, point.x, point.y);
}

void CMarqueeWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    if (m_nOffset < -cx)
        m_nOffset = -cx;
    Invalidate();
}

INT_PTR CMarqueeWnd::OnToolHitTest(CPoint point, TOOLINFO* pTI) const
{
    auto* pThis = const_cast<CMarqueeWnd*>(this);
    const int nCode = pThis->HitTest(point);
    if (DecodePart(nCode) != 1 || pTI == NULL)
        return nCode;
    const int nRow = DecodeRow(nCode);
    const int nIndex = DecodeIndex(nCode);
    CRect rect = m_arRows[nRow][nIndex]->GetPartRect(1);
    int x = 0;
    for (int r = 0; r < nRow; ++r)
        x += m_nRowWidth[r] + kRowGap;
    for (int i = 0; i < nIndex; ++i)
        x += m_arRows[nRow][i] != NULL ? m_arRows[nRow][i]->GetWidth() : 0;
    // The copy under the mouse: the period that holds the point.
    const int nTotal = GetTotalWidth();
    const int nContentX = point.x + m_nOffset;
    const int nPeriod = nContentX >= 0 ? nContentX / nTotal : 0;
    rect.OffsetRect(x + nPeriod * nTotal - m_nOffset, pThis->GetTopMargin());
    CRect rcClient;
    GetClientRect(&rcClient);
    rect.IntersectRect(rect, rcClient);
    pTI->hwnd = m_hWnd;
    pTI->uId = static_cast<UINT_PTR>(nCode);
    pTI->rect = rect;
    pTI->lpszText = LPSTR_TEXTCALLBACK;
    return nCode;
}

BOOL CMarqueeWnd::OnToolTipNotify(UINT, NMHDR* pNMHDR, LRESULT* pResult)
{
    int nCode = static_cast<int>(pNMHDR->idFrom);
    const UINT uFlags = pNMHDR->code == TTN_NEEDTEXTA ? reinterpret_cast<TOOLTIPTEXTA*>(pNMHDR)->uFlags
                                                      : reinterpret_cast<TOOLTIPTEXTW*>(pNMHDR)->uFlags;
    if ((uFlags & TTF_IDISHWND) != 0)
        nCode = ::GetDlgCtrlID(reinterpret_cast<HWND>(pNMHDR->idFrom));
    const int nRow = DecodeRow(nCode);
    const int nIndex = DecodeIndex(nCode);
    if (nCode <= 0 || nRow >= MARQUEE_ROWS || nIndex >= m_arRows[nRow].GetSize() || m_arRows[nRow][nIndex] == NULL)
        return FALSE;
    pNMHDR->idFrom = static_cast<UINT_PTR>(DecodePart(nCode));
    return m_arRows[nRow][nIndex]->OnToolTipText(pNMHDR, pResult);
}
