/*
 * Keeps one pane object beside each pane of the base status bar, and uses both to lay out, draw
 * and give tips for the panes. m_paneObjects runs parallel to the base class's list, so
 * InsertPane, RemovePane and RemoveAllPanes change both at the same index. Layout changes pass
 * through OnLayoutChanged to PositionControls, and painting through DoPaint to DrawPane and
 * DrawPaneEntry. For tips, OnToolHitTest reports a pane's id and OnNotify later turns that id back
 * into text.
 */
#include "platform/kit/XTPStatusBar.h"

#include "platform/controls/NotifyHeader.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Drawing.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/Text.h"
#include "platform/kit/XTPCommandBars.h"
#include "platform/kit/XTPImageManager.h"
#include "platform/kit/XTPPaintManager.h"
#include "platform/mfc/DC.h"
#include "platform/mfc/FrameWnd.h"

#include <algorithm>
#include <cstdio>

IMPLEMENT_DYNAMIC(CXTPStatusBar, CStatusBar)

BEGIN_MESSAGE_MAP(CXTPStatusBar, CStatusBar)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CXTPStatusBar::CXTPStatusBar()
    : m_bDrawDisabledText(FALSE), m_pCommandBars(nullptr), m_bCommandBarsTheme(FALSE), m_nMinHeight(0)
{
}

CXTPStatusBar::~CXTPStatusBar()
{
    // The bar is being deleted already, so the base class must not delete it again when its window
    // goes.
    m_bAutoDelete = FALSE;
    if (m_hWnd != nullptr)
        DestroyWindow();
    RemoveAllPanes();
}

BOOL CXTPStatusBar::CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle, DWORD dwStyle, UINT nID)
{
    if (!CStatusBar::CreateEx(pParentWnd, dwCtrlStyle, dwStyle, nID))
        return FALSE;
    ::SetWindowPos(m_hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return TRUE;
}

// The base class's result is not used: the number of panes decides. Three ids that leave three
// panes give TRUE even if a string was missing, and a negative count gives FALSE.
BOOL CXTPStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount)
{
    CStatusBar::SetIndicators(lpIDArray, nIDCount);
    return nIDCount >= 0 && GetPaneCount() == nIDCount;
}

CXTPStatusBarPane* CXTPStatusBar::AddIndicator(UINT nID, int nIndex)
{
    if (nID != ID_SEPARATOR && CommandToIndex(nID) >= 0) {
        std::fprintf(stderr, "CXTPStatusBar::AddIndicator: pane %u exists already\n", nID);
        return nullptr;
    }
    // Must come before InsertPane, which would clamp -1 to 0 and so put the pane first instead of
    // last. GetPane below needs the final index too.
    if (nIndex < 0 || nIndex > GetPaneCount())
        nIndex = GetPaneCount();
    // A pane without its string is still a pane: its owner sets the text.
    InsertPane(nIndex, nID);
    OnLayoutChanged();
    return GetPane(nIndex);
}

BOOL CXTPStatusBar::RemoveIndicator(UINT nID)
{
    int nIndex = CommandToIndex(nID);
    if (nIndex < 0)
        return FALSE;
    RemoveAt(nIndex);
    return TRUE;
}

void CXTPStatusBar::RemoveAt(int nIndex)
{
    RemovePane(nIndex);
}

void CXTPStatusBar::RemoveAll()
{
    RemoveAllPanes();
    OnLayoutChanged();
}

CXTPStatusBarPane* CXTPStatusBar::GetPane(int nIndex) const
{
    return nIndex >= 0 && nIndex < static_cast<int>(m_paneObjects.size())
        ? m_paneObjects[static_cast<size_t>(nIndex)].get()
        : nullptr;
}

CXTPStatusBarPane* CXTPStatusBar::FindPane(UINT nID) const
{
    return GetPane(CommandToIndex(nID));
}

int CXTPStatusBar::IndexOf(const CXTPStatusBarPane* pPane) const
{
    for (size_t i = 0; i < m_paneObjects.size(); ++i)
        if (m_paneObjects[i].get() == pPane)
            return static_cast<int>(i);
    return -1;
}

// SetPaneInfo writes id, style and width together, so the first two are read back and passed on
// unchanged.
void CXTPStatusBar::SetPaneWidth(int nIndex, int cxText)
{
    UINT nID = 0, nStyle = 0;
    int cxOld = 0;
    GetPaneInfo(nIndex, nID, nStyle, cxOld);
    SetPaneInfo(nIndex, nID, nStyle, cxText);
}

int CXTPStatusBar::GetPaneWidth(int nIndex) const
{
    UINT nID = 0, nStyle = 0;
    int cxWidth = 0;
    GetPaneInfo(nIndex, nID, nStyle, cxWidth);
    return cxWidth;
}

BOOL CXTPStatusBar::InsertPane(int nIndex, UINT nID)
{
    nIndex = std::clamp(nIndex, 0, GetPaneCount());
    BOOL bResult = CStatusBar::InsertPane(nIndex, nID);
    // The object is added even when bResult is FALSE, so a pane whose string is missing has one as
    // well.
    m_paneObjects.insert(m_paneObjects.begin() + nIndex, std::make_unique<CXTPStatusBarPane>(this));
    return bResult;
}

// Detaches the pane's control, and destroys and deletes it if m_bAutoDeleteChild is set. Such a
// control must come from new and must not delete itself when its window goes.
void CXTPStatusBar::ReleaseChild(CXTPStatusBarPane* pPane)
{
    CWnd* pChild = pPane->m_pChild;
    // Cleared first, so a call that comes back to this pane while the window is being destroyed
    // finds no control.
    pPane->m_pChild = nullptr;
    if (pChild == nullptr || !pPane->m_bAutoDeleteChild)
        return;
    if (pChild->m_hWnd != nullptr)
        pChild->DestroyWindow();
    delete pChild;
}

void CXTPStatusBar::RemovePane(int nIndex)
{
    if (nIndex < 0 || nIndex >= static_cast<int>(m_paneObjects.size()))
        return;
    ReleaseChild(m_paneObjects[static_cast<size_t>(nIndex)].get());
    m_paneObjects.erase(m_paneObjects.begin() + nIndex);
    CStatusBar::RemovePane(nIndex);
}

void CXTPStatusBar::RemoveAllPanes()
{
    for (auto& pPane : m_paneObjects)
        ReleaseChild(pPane.get());
    m_paneObjects.clear();
    CStatusBar::RemoveAllPanes();
}

BOOL CXTPStatusBar::AddControl(CWnd* pWnd, UINT nID, BOOL bAutoDelete)
{
    CXTPStatusBarPane* pPane = FindPane(nID);
    if (pPane == nullptr || pWnd == nullptr || pWnd->m_hWnd == nullptr) {
        std::fprintf(stderr, "CXTPStatusBar::AddControl: no pane %u or no control window\n", nID);
        return FALSE;
    }
    // Passing the same window again must not release it, as it would be deleted and then used;
    // only its ownership flag is updated.
    if (pPane->m_pChild != pWnd)
        ReleaseChild(pPane);
    pPane->m_pChild = pWnd;
    pPane->m_bAutoDeleteChild = bAutoDelete;
    if (::GetParent(pWnd->m_hWnd) != m_hWnd)
        pWnd->SetParent(this);
    PositionControls();
    return TRUE;
}

void CXTPStatusBar::PositionControls()
{
    if (m_hWnd == nullptr)
        return;
    std::vector<CRect> rects = CalcPaneRects();
    for (size_t i = 0; i < m_paneObjects.size() && i < rects.size(); ++i) {
        CWnd* pChild = m_paneObjects[i]->m_pChild;
        if (pChild == nullptr || pChild->m_hWnd == nullptr)
            continue;
        CRect rect = rects[i];
        // The one pixel border stays uncovered. A pane from (100, 2) to (200, 20) gives its
        // control (101, 3) to (199, 19), which is 98 by 16.
        if ((GetPaneStyle(static_cast<int>(i)) & SBPS_NOBORDERS) == 0)
            rect.DeflateRect(1, 1);
        CRect current;
        pChild->GetWindowRect(&current);
        ScreenToClient(&current);
        // Both rectangles are in the bar's client coordinates here, and a control already in place
        // is not moved again.
        if (current != rect)
            pChild->SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(),
                SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void CXTPStatusBar::OnLayoutChanged()
{
    CStatusBar::OnLayoutChanged();
    PositionControls();
}

void CXTPStatusBar::SetDrawDisabledText(BOOL bDraw)
{
    if (m_bDrawDisabledText == bDraw)
        return;
    m_bDrawDisabledText = bDraw;
    if (m_hWnd != nullptr)
        Invalidate();
}

void CXTPStatusBar::DrawPane(CDC* pDC, int nIndex, CRect rcItem)
{
    DrawPaneEntry(pDC, nIndex, rcItem);
}

// Draws from back to front: fill, edge, icon, text. A disabled pane keeps its icon, in the
// disabled look, even when m_bDrawDisabledText is off and its text is left out.
void CXTPStatusBar::DrawPaneEntry(CDC* pDC, int nIndex, CRect rcItem)
{
    CXTPStatusBarPane* pPane = GetPane(nIndex);
    if (pPane == nullptr)
        return;
    UINT nStyle = GetPaneStyle(nIndex);
    bool bBorders = (nStyle & SBPS_NOBORDERS) == 0;
    BOOL bEnabled = (nStyle & SBPS_DISABLED) == 0;
    if (pPane->m_clrBackground != COLORREF_NULL) {
        CRect rcFill = rcItem;
        if (bBorders)
            rcFill.DeflateRect(1, 1);
        pDC->FillSolidRect(&rcFill, pPane->m_clrBackground);
    }
    if (bBorders)
        ::DrawEdge(pDC->m_hDC, &rcItem, (nStyle & SBPS_POPOUT) != 0 ? BDR_RAISEDINNER : BDR_SUNKENOUTER, BF_RECT);

    CString strText = GetPaneText(nIndex);
    CRect rcText = rcItem;
    // Margins and border shrink the content. A bordered pane from (0, 0) to (100, 20) with margins
    // 3, 0, 3, 0 leaves (3, 1) to (97, 19).
    rcText.left += pPane->m_rcMargins.left;
    rcText.top += pPane->m_rcMargins.top + (bBorders ? 1 : 0);
    rcText.right -= pPane->m_rcMargins.right;
    rcText.bottom -= pPane->m_rcMargins.bottom + (bBorders ? 1 : 0);
    // Index 0 counts as no icon, like the default -1.
    CXTPImageManagerIcon* pIcon = pPane->m_nIconIndex > 0
        ? GetImageManager()->GetImage(static_cast<UINT>(pPane->m_nIconIndex), 16)
        : nullptr;
    // An icon wider than the space left is skipped. In the example above, a 16 by 16 icon is drawn
    // at (3, 2) and the text then starts at 21.
    if (pIcon != nullptr && rcText.right >= rcText.left + pIcon->GetWidth()) {
        pIcon->Draw(pDC, CPoint(rcText.left, (rcText.top + rcText.bottom - pIcon->GetHeight()) / 2),
            bEnabled ? xtpImageNormal : xtpImageDisabled);
        rcText.left += pIcon->GetWidth() + 2;
    }
    if (strText.IsEmpty() || (!bEnabled && !m_bDrawDisabledText))
        return;
    // The pane's own colour wins even when the pane is disabled; grey is used only without one.
    COLORREF clrText = pPane->m_clrText != COLORREF_NULL ? pPane->m_clrText
        : ::GetSysColor(bEnabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT);
    // Values other than DT_CENTER and DT_RIGHT fall back to DT_LEFT, so no other flag from
    // SetTextAlignment reaches DrawText.
    UINT nAlign = pPane->m_nAlignment == DT_CENTER ? DT_CENTER : pPane->m_nAlignment == DT_RIGHT ? DT_RIGHT : DT_LEFT;
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(clrText);
    pDC->DrawText(strText, &rcText, nAlign | DT_VCENTER | DT_SINGLELINE | DT_EXPANDTABS | DT_NOPREFIX);
}

void CXTPStatusBar::UseCommandBarsTheme(BOOL bUse)
{
    m_bCommandBarsTheme = bUse;
    if (m_hWnd != nullptr)
        Invalidate();
}

void CXTPStatusBar::SetMinHeight(int nMinHeight)
{
    m_nMinHeight = nMinHeight;
    if (CFrameWnd* pFrame = GetDockingFrame())
        pFrame->DelayRecalcLayout();
}

CXTPImageManager* CXTPStatusBar::GetImageManager() const
{
    return m_pCommandBars != nullptr ? m_pCommandBars->GetImageManager() : XTPImageManager();
}

CSize CXTPStatusBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    CSize size = CStatusBar::CalcFixedLayout(bStretch, bHorz);
    // A base height of 20 with a minimum of 24 gives 24; the initial minimum of 0 leaves it at 20.
    size.cy = std::max(static_cast<int>(size.cy), m_nMinHeight);
    return size;
}

void CXTPStatusBar::DoPaint(CDC* pDC)
{
    // The themed face is filled before the base class paints, or it would cover the panes.
    if (m_bCommandBarsTheme) {
        CXTPPaintManager* pPaintManager = m_pCommandBars != nullptr ? m_pCommandBars->GetPaintManager()
                                                                    : XTPPaintManager();
        pPaintManager->FillStatusBar(pDC, this);
    }
    CStatusBar::DoPaint(pDC);
}

// A hit found by the base class wins. Otherwise the first pane under the point that has a tip
// gives its id, and -1 means none. pTI may be null when only the id is wanted.
INT_PTR CXTPStatusBar::OnToolHitTest(CPoint point, TOOLINFO* pTI) const
{
    INT_PTR nHit = CStatusBar::OnToolHitTest(point, pTI);
    if (nHit != -1)
        return nHit;
    std::vector<CRect> rects = CalcPaneRects();
    for (size_t i = 0; i < m_paneObjects.size() && i < rects.size(); ++i) {
        if (m_paneObjects[i]->m_strTooltip.IsEmpty() || !rects[i].PtInRect(point))
            continue;
        UINT nID = GetItemID(static_cast<int>(i));
        if (pTI != nullptr) {
            pTI->hwnd = m_hWnd;
            pTI->uId = nID;
            pTI->rect = rects[i];
            // The text is fetched later: the tip sends TTN_NEEDTEXTA with this id, which OnNotify
            // answers.
            pTI->lpszText = LPSTR_TEXTCALLBACK;
        }
        return nID;
    }
    return -1;
}

BOOL CXTPStatusBar::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    auto* pHdr = reinterpret_cast<NMHDR*>(lParam);
    if (pHdr != nullptr && pHdr->code == TTN_NEEDTEXTA) {
        CXTPStatusBarPane* pPane = FindPane(static_cast<UINT>(pHdr->idFrom));
        if (pPane != nullptr && !pPane->m_strTooltip.IsEmpty()) {
            // The pane outlives the tip's request: its text can be handed out as it is.
            reinterpret_cast<NMTTDISPINFOA*>(lParam)->lpszText = const_cast<LPSTR>(
                static_cast<LPCTSTR>(pPane->m_strTooltip));
            if (pResult != nullptr)
                *pResult = 0;
            return TRUE;
        }
    }
    return CStatusBar::OnNotify(wParam, lParam, pResult);
}

// WM_DESTROY arrives while the child windows still exist, so owned controls are destroyed and
// deleted here. The pane objects remain, without controls.
void CXTPStatusBar::OnDestroy()
{
    for (auto& pPane : m_paneObjects)
        ReleaseChild(pPane.get());
    CStatusBar::OnDestroy();
}
