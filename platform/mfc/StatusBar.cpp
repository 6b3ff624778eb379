#include "platform/mfc/StatusBar.h"

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Drawing.h"
#include "platform/gdi/Regions.h"
#include "platform/gdi/Text.h"
#include "platform/gdi/SysColors.h"
#include "platform/mfc/DC.h"
#include "platform/mfc/FrameWnd.h"
#include "platform/mfc/Pen.h"
#include "platform/mfc/WndClass.h"
#include "platform/user/Messages.h"
#include "platform/user/SystemMetrics.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

IMPLEMENT_DYNAMIC(CStatusBar, CControlBar)

BEGIN_MESSAGE_MAP(CStatusBar, CControlBar)
    ON_WM_SIZE()
    ON_WM_NCHITTEST()
    ON_MESSAGE(WM_SIZEPARENT, OnSizeParent)
    ON_MESSAGE(WM_SETTEXT, OnSetText)
    ON_MESSAGE(WM_GETTEXT, OnGetText)
    ON_MESSAGE(WM_GETTEXTLENGTH, OnGetTextLength)
    ON_MESSAGE(WM_SETFONT, OnSetFont)
    ON_MESSAGE(WM_GETFONT, OnGetFont)
END_MESSAGE_MAP()

namespace {

// The status control's borders: none across, 2 pixels above and below the
// panes; the grip is a scroll bar wide.
constexpr int kVertBorder = 2;

} // namespace

CStatusBar::CStatusBar()
    : m_hFont(nullptr), m_dwCtrlStyle(0), m_nMinHeight(0), m_cxPaneGap(2), m_cxPaneBorder(3)
{
    m_cxLeftBorder = 0;
    m_cxRightBorder = 0;
    m_cyTopBorder = 0;
    m_cyBottomBorder = 0;
}

CStatusBar::~CStatusBar()
{
    // Going now, with the object: PostNcDestroy must not delete it again.
    m_bAutoDelete = FALSE;
    if (m_hWnd != nullptr)
        DestroyWindow();
}

BOOL CStatusBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    return CreateEx(pParentWnd, 0, dwStyle, nID);
}

BOOL CStatusBar::CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle, DWORD dwStyle, UINT nID)
{
    if (pParentWnd == nullptr || pParentWnd->m_hWnd == nullptr) {
        std::fprintf(stderr, "CStatusBar::CreateEx: no parent window\n");
        return FALSE;
    }
    m_dwStyle = dwStyle & CBRS_ALL;
    m_dwCtrlStyle = dwCtrlStyle;
    if ((pParentWnd->GetStyle() & WS_THICKFRAME) != 0)
        m_dwCtrlStyle |= SBARS_SIZEGRIP;
    LPCTSTR lpszClass = AfxRegisterWndClass(0, ::LoadCursor(nullptr, IDC_ARROW),
        reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1)));
    DWORD dwWindowStyle = (dwStyle & ~static_cast<DWORD>(CBRS_ALL)) | WS_CHILD;
    if (!CWnd::Create(lpszClass, nullptr, dwWindowStyle, CRect(0, 0, 0, 0), pParentWnd, nID)) {
        std::fprintf(stderr, "CStatusBar::CreateEx: the window could not be created\n");
        return FALSE;
    }
    SetOwner(pParentWnd);
    return TRUE;
}

BOOL CStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount)
{
    RemoveAllPanes();
    if (nIDCount < 0 || (nIDCount > 0 && lpIDArray == nullptr))
        return FALSE;
    BOOL bResult = TRUE;
    for (int i = 0; i < nIDCount; ++i)
        if (!InsertPane(i, lpIDArray[i]))
            bResult = FALSE;
    // The first separator is the message pane: it takes what is left.
    if (!m_panes.empty() && m_panes[0].nID == ID_SEPARATOR)
        m_panes[0].nStyle |= SBPS_STRETCH | SBPS_NOBORDERS;
    OnLayoutChanged();
    return bResult;
}

BOOL CStatusBar::InsertPane(int nIndex, UINT nID)
{
    nIndex = std::clamp(nIndex, 0, GetPaneCount());
    CStatusPane pane;
    pane.nID = nID;
    BOOL bResult = TRUE;
    if (nID != ID_SEPARATOR) {
        if (!pane.strText.LoadString(nID)) {
            std::fprintf(stderr, "CStatusBar::InsertPane: no indicator string %u\n", nID);
            bResult = FALSE;
        }
        pane.cxText = GetTextWidth(pane.strText);
    } else {
        pane.cxText = ::GetSystemMetrics(SM_CXSCREEN) / 4;
    }
    m_panes.insert(m_panes.begin() + nIndex, pane);
    m_nCount = GetPaneCount();
    return bResult;
}

void CStatusBar::RemovePane(int nIndex)
{
    if (nIndex < 0 || nIndex >= GetPaneCount())
        return;
    m_panes.erase(m_panes.begin() + nIndex);
    m_nCount = GetPaneCount();
    OnLayoutChanged();
}

void CStatusBar::RemoveAllPanes()
{
    m_panes.clear();
    m_nCount = 0;
}

int CStatusBar::CommandToIndex(UINT nIDFind) const
{
    for (int i = 0; i < GetPaneCount(); ++i)
        if (m_panes[static_cast<size_t>(i)].nID == nIDFind)
            return i;
    return -1;
}

UINT CStatusBar::GetItemID(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetPaneCount() ? m_panes[static_cast<size_t>(nIndex)].nID : 0;
}

void CStatusBar::GetItemRect(int nIndex, LPRECT lpRect) const
{
    if (nIndex < 0 || nIndex >= GetPaneCount()) {
        ::SetRectEmpty(lpRect);
        return;
    }
    *lpRect = CalcPaneRects()[static_cast<size_t>(nIndex)];
}

void CStatusBar::GetPaneInfo(int nIndex, UINT& nID, UINT& nStyle, int& cxWidth) const
{
    if (nIndex < 0 || nIndex >= GetPaneCount()) {
        nID = 0;
        nStyle = 0;
        cxWidth = 0;
        return;
    }
    const CStatusPane& pane = m_panes[static_cast<size_t>(nIndex)];
    nID = pane.nID;
    nStyle = pane.nStyle;
    cxWidth = pane.cxText;
}

void CStatusBar::SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth)
{
    if (nIndex < 0 || nIndex >= GetPaneCount())
        return;
    CStatusPane& pane = m_panes[static_cast<size_t>(nIndex)];
    pane.nID = nID;
    SetPaneStyle(nIndex, nStyle);
    cxWidth = std::max(cxWidth, 0);
    if (pane.cxText != cxWidth) {
        pane.cxText = cxWidth;
        OnLayoutChanged();
    }
}

UINT CStatusBar::GetPaneStyle(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetPaneCount() ? m_panes[static_cast<size_t>(nIndex)].nStyle : 0;
}

void CStatusBar::SetPaneStyle(int nIndex, UINT nStyle)
{
    if (nIndex < 0 || nIndex >= GetPaneCount())
        return;
    CStatusPane& pane = m_panes[static_cast<size_t>(nIndex)];
    if (pane.nStyle == nStyle)
        return;
    bool bLayout = ((pane.nStyle ^ nStyle) & SBPS_STRETCH) != 0;
    pane.nStyle = nStyle;
    if (m_hWnd == nullptr)
        return;
    if (bLayout)
        OnLayoutChanged();
    else
        InvalidatePane(nIndex);
}

CString CStatusBar::GetPaneText(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetPaneCount() ? m_panes[static_cast<size_t>(nIndex)].strText : CString();
}

void CStatusBar::GetPaneText(int nIndex, CString& rString) const
{
    rString = GetPaneText(nIndex);
}

BOOL CStatusBar::SetPaneText(int nIndex, LPCTSTR lpszNewText, BOOL bUpdate)
{
    if (nIndex < 0 || nIndex >= GetPaneCount()) {
        std::fprintf(stderr, "CStatusBar::SetPaneText: no pane %d\n", nIndex);
        return FALSE;
    }
    CStatusPane& pane = m_panes[static_cast<size_t>(nIndex)];
    LPCTSTR lpszText = lpszNewText != nullptr ? lpszNewText : "";
    if (pane.strText == lpszText)
        return TRUE;
    pane.strText = lpszText;
    if (bUpdate && m_hWnd != nullptr)
        InvalidatePane(nIndex);
    return TRUE;
}

HFONT CStatusBar::GetBarFont() const
{
    return m_hFont != nullptr ? m_hFont : static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
}

int CStatusBar::GetTextWidth(LPCTSTR lpszText) const
{
    if (lpszText == nullptr || *lpszText == '\0')
        return 0;
    HDC hdc = ::GetDC(nullptr);
    HGDIOBJ hOld = ::SelectObject(hdc, GetBarFont());
    SIZE size = {0, 0};
    ::GetTextExtentPoint32(hdc, lpszText, static_cast<int>(std::strlen(lpszText)), &size);
    ::SelectObject(hdc, hOld);
    ::ReleaseDC(nullptr, hdc);
    return size.cx;
}

BOOL CStatusBar::HasSizeGrip() const
{
    if ((m_dwCtrlStyle & SBARS_SIZEGRIP) == 0 || m_hWnd == nullptr)
        return FALSE;
    // A maximized frame cannot be sized, so it shows no grip.
    CWnd* pTop = GetTopLevelParent();
    return pTop == nullptr || !pTop->IsZoomed();
}

CRect CStatusBar::GetGripRect() const
{
    CRect rect;
    GetClientRect(&rect);
    rect.left = rect.right - ::GetSystemMetrics(SM_CXVSCROLL);
    return rect;
}

void CStatusBar::CalcInsideRect(CRect& rect, BOOL bHorz) const
{
    CControlBar::CalcInsideRect(rect, bHorz);
    if (HasSizeGrip())
        rect.right -= ::GetSystemMetrics(SM_CXVSCROLL);
}

std::vector<CRect> CStatusBar::CalcPaneRects() const
{
    std::vector<CRect> rects;
    CRect inside;
    GetClientRect(&inside);
    CalcInsideRect(inside, TRUE);
    inside.top += kVertBorder;
    inside.bottom -= kVertBorder;

    int cxExtra = inside.Width() + m_cxPaneGap;
    int nStretchy = 0;
    for (const CStatusPane& pane : m_panes) {
        if ((pane.nStyle & SBPS_STRETCH) != 0)
            ++nStretchy;
        cxExtra -= pane.cxText + 2 * m_cxPaneBorder + m_cxPaneGap;
    }
    // Short of room, the stretch panes give up their own width first, so
    // that the indicators stay in sight.
    int cxShort = std::max(-cxExtra, 0);
    int right = inside.left;
    for (const CStatusPane& pane : m_panes) {
        int left = right;
        right += pane.cxText + 2 * m_cxPaneBorder;
        if ((pane.nStyle & SBPS_STRETCH) != 0 && cxExtra > 0) {
            int cxAdd = cxExtra / nStretchy;
            right += cxAdd;
            cxExtra -= cxAdd;
            --nStretchy;
        } else if ((pane.nStyle & SBPS_STRETCH) != 0 && cxShort > 0) {
            int cxCut = std::min(pane.cxText, cxShort);
            right -= cxCut;
            cxShort -= cxCut;
        }
        rects.emplace_back(left, inside.top, right, inside.bottom);
        right += m_cxPaneGap;
    }
    return rects;
}

void CStatusBar::InvalidatePane(int nIndex)
{
    CRect rect;
    GetItemRect(nIndex, &rect);
    InvalidateRect(&rect);
}

CSize CStatusBar::CalcFixedLayout(BOOL, BOOL bHorz)
{
    TEXTMETRIC tm = {};
    HDC hdc = ::GetDC(nullptr);
    HGDIOBJ hOld = ::SelectObject(hdc, GetBarFont());
    ::GetTextMetrics(hdc, &tm);
    ::SelectObject(hdc, hOld);
    ::ReleaseDC(nullptr, hdc);

    CRect rect(0, 0, 0, 0);
    CalcInsideRect(rect, bHorz);
    CSize size;
    size.cx = 32767;
    size.cy = tm.tmHeight - tm.tmInternalLeading - 1 + kVertBorder * 2 + ::GetSystemMetrics(SM_CYBORDER) * 2
        - rect.Height();
    size.cy = std::max(size.cy, static_cast<LONG>(m_nMinHeight));
    return size;
}

void CStatusBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL)
{
    CStatusCmdUI state;
    state.m_pOther = this;
    state.m_nIndexMax = static_cast<UINT>(GetPaneCount());
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex) {
        state.m_nID = m_panes[state.m_nIndex].nID;
        if (state.m_nID == ID_SEPARATOR)
            continue;
        // The bar's own handlers come before the frame's.
        if (CWnd::OnCmdMsg(state.m_nID, static_cast<int>(CN_UPDATE_COMMAND_UI), &state, nullptr))
            continue;
        state.DoUpdate(pTarget, FALSE);
        // A handler may have removed panes.
        state.m_nIndexMax = std::min(state.m_nIndexMax, static_cast<UINT>(GetPaneCount()));
    }
}

void CStatusBar::DoPaint(CDC* pDC)
{
    CControlBar::DoPaint(pDC);
    HGDIOBJ hOldFont = pDC->SelectObject(GetBarFont());
    std::vector<CRect> rects = CalcPaneRects();
    CRect clip;
    ::GetClipBox(pDC->m_hDC, &clip);
    for (int i = 0; i < GetPaneCount(); ++i) {
        CRect visible;
        if (visible.IntersectRect(&rects[static_cast<size_t>(i)], &clip))
            DrawPane(pDC, i, rects[static_cast<size_t>(i)]);
    }
    pDC->SelectObject(hOldFont);
    if (HasSizeGrip())
        DrawSizeGrip(pDC);
}

void CStatusBar::DrawPane(CDC* pDC, int nIndex, CRect rcItem)
{
    const CStatusPane& pane = m_panes[static_cast<size_t>(nIndex)];
    if ((pane.nStyle & SBPS_NOBORDERS) == 0)
        ::DrawEdge(pDC->m_hDC, &rcItem, (pane.nStyle & SBPS_POPOUT) != 0 ? BDR_RAISEDINNER : BDR_SUNKENOUTER,
            BF_RECT);
    if ((pane.nStyle & SBPS_DISABLED) != 0 || pane.strText.IsEmpty())
        return;
    CRect rcText = rcItem;
    rcText.DeflateRect(m_cxPaneBorder, 1);
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(::GetSysColor(COLOR_BTNTEXT));
    pDC->DrawText(pane.strText, &rcText, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_EXPANDTABS);
}

void CStatusBar::DrawSizeGrip(CDC* pDC)
{
    CRect grip = GetGripRect();
    CPen penShadow(PS_SOLID, 1, ::GetSysColor(COLOR_BTNSHADOW));
    CPen penHilite(PS_SOLID, 1, ::GetSysColor(COLOR_BTNHIGHLIGHT));
    CPen* pOld = pDC->SelectObject(&penShadow);
    // Three ridges across the corner, each a shadow pair under a highlight.
    int size = std::min(grip.Width(), grip.Height()) - 2;
    for (int offset = 3; offset < size; offset += 4) {
        pDC->SelectObject(&penShadow);
        for (int line = 0; line < 2; ++line) {
            pDC->MoveTo(grip.right - 1, grip.bottom - 1 - offset - line);
            pDC->LineTo(grip.right - offset - line - 1, grip.bottom);
        }
        pDC->SelectObject(&penHilite);
        pDC->MoveTo(grip.right - 1, grip.bottom - 3 - offset);
        pDC->LineTo(grip.right - offset - 3, grip.bottom);
    }
    pDC->SelectObject(pOld);
}

void CStatusBar::OnSize(UINT nType, int cx, int cy)
{
    CControlBar::OnSize(nType, cx, cy);
    OnLayoutChanged();
}

void CStatusBar::OnLayoutChanged()
{
    m_bGripLaidOut = HasSizeGrip();
    if (m_hWnd != nullptr)
        Invalidate();
}

// Maximising or restoring the frame at the same size leaves the bar's size
// alone but takes the grip away or brings it back: the panes move.
LRESULT CStatusBar::OnSizeParent(WPARAM wParam, LPARAM lParam)
{
    LRESULT lResult = CControlBar::OnSizeParent(wParam, lParam);
    if (HasSizeGrip() != m_bGripLaidOut)
        OnLayoutChanged();
    return lResult;
}

LRESULT CStatusBar::OnNcHitTest(CPoint point)
{
    if (HasSizeGrip()) {
        CPoint client = point;
        ScreenToClient(&client);
        if (GetGripRect().PtInRect(client))
            return HTBOTTOMRIGHT;
    }
    return CControlBar::OnNcHitTest(point);
}

// The window text is the message pane's (ID_SEPARATOR): a frame's prompts go there.
LRESULT CStatusBar::OnSetText(WPARAM, LPARAM lParam)
{
    int nIndex = CommandToIndex(ID_SEPARATOR);
    if (nIndex < 0)
        return -1;
    return SetPaneText(nIndex, reinterpret_cast<LPCTSTR>(lParam)) ? TRUE : -1;
}

LRESULT CStatusBar::OnGetText(WPARAM wParam, LPARAM lParam)
{
    auto* lpszDest = reinterpret_cast<LPTSTR>(lParam);
    int nMax = static_cast<int>(wParam);
    if (lpszDest == nullptr || nMax <= 0)
        return 0;
    CString strText = GetPaneText(CommandToIndex(ID_SEPARATOR));
    int nLength = std::min(strText.GetLength(), nMax - 1);
    // Whole characters only: never the lead bytes of one without its tail.
    while (nLength > 0 && nLength < strText.GetLength()
        && (static_cast<unsigned char>(strText[nLength]) & 0xC0) == 0x80)
        --nLength;
    std::memcpy(lpszDest, static_cast<LPCTSTR>(strText), static_cast<size_t>(nLength));
    lpszDest[nLength] = '\0';
    return nLength;
}

LRESULT CStatusBar::OnGetTextLength(WPARAM, LPARAM)
{
    return GetPaneText(CommandToIndex(ID_SEPARATOR)).GetLength();
}

LRESULT CStatusBar::OnSetFont(WPARAM wParam, LPARAM lParam)
{
    m_hFont = reinterpret_cast<HFONT>(wParam);
    if (lParam != 0)
        Invalidate();
    return 0;
}

LRESULT CStatusBar::OnGetFont(WPARAM, LPARAM)
{
    return reinterpret_cast<LRESULT>(m_hFont);
}

void CStatusCmdUI::Enable(BOOL bOn)
{
    m_bEnableChanged = TRUE;
    auto* pBar = static_cast<CStatusBar*>(m_pOther);
    UINT nStyle = pBar->GetPaneStyle(static_cast<int>(m_nIndex)) & ~static_cast<UINT>(SBPS_DISABLED);
    if (!bOn)
        nStyle |= SBPS_DISABLED;
    pBar->SetPaneStyle(static_cast<int>(m_nIndex), nStyle);
}

void CStatusCmdUI::SetCheck(int nCheck)
{
    auto* pBar = static_cast<CStatusBar*>(m_pOther);
    UINT nStyle = pBar->GetPaneStyle(static_cast<int>(m_nIndex)) & ~static_cast<UINT>(SBPS_POPOUT);
    if (nCheck != 0)
        nStyle |= SBPS_POPOUT;
    pBar->SetPaneStyle(static_cast<int>(m_nIndex), nStyle);
}

void CStatusCmdUI::SetText(LPCTSTR lpszText)
{
    static_cast<CStatusBar*>(m_pOther)->SetPaneText(static_cast<int>(m_nIndex), lpszText);
}
