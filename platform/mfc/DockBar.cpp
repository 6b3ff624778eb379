#include "platform/mfc/DockBar.h"

#include "platform/gdi/SysColors.h"
#include "platform/mfc/DC.h"
#include "platform/mfc/FrameWnd.h"
#include "platform/mfc/MiniDockFrameWnd.h"
#include "platform/user/Messages.h"

#include <algorithm>
#include <cstdio>

IMPLEMENT_DYNAMIC(CDockBar, CControlBar)

BEGIN_MESSAGE_MAP(CDockBar, CControlBar)
    ON_MESSAGE(WM_SIZEPARENT, OnSizeParent)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CDockBar::CDockBar(BOOL bFloating) : m_bFloating(bFloating), m_nLayoutLength(-1)
{
    SetBorders(0, 0, 0, 0);
}

CDockBar::~CDockBar()
{
    for (auto& row : m_rows)
        for (CControlBar* pBar : row)
            if (pBar->m_pDockBar == this)
                pBar->m_pDockBar = nullptr;
    m_rows.clear();
}

BOOL CDockBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    m_dwStyle = dwStyle & CBRS_ALL;
    if (!CWnd::Create(nullptr, nullptr, (dwStyle & ~static_cast<DWORD>(CBRS_ALL)) | WS_CHILD, CRect(0, 0, 0, 0),
            pParentWnd, nID)) {
        std::fprintf(stderr, "CDockBar::Create: the window of dock bar 0x%X was not created\n", nID);
        return FALSE;
    }
    return TRUE;
}

void CDockBar::DockControlBar(CControlBar* pBar, LPCRECT lpRect)
{
    if (pBar == nullptr || pBar->m_hWnd == nullptr)
        return;
    CDockBar* pOld = pBar->m_pDockBar;
    if (pOld != nullptr)
        pOld->ForgetControlBar(pBar);

    BOOL bHorz = (m_dwStyle & CBRS_ORIENT_HORZ) != 0;
    if (lpRect == nullptr || m_bFloating || m_rows.empty()) {
        m_rows.push_back({pBar});
    } else {
        CRect rect(*lpRect);
        ScreenToClient(&rect);
        int nCross = bHorz ? rect.CenterPoint().y : rect.CenterPoint().x;
        int nAlong = bHorz ? rect.left : rect.top;
        size_t nRow = m_rows.size();
        bool bInRow = false;
        int nRowStart = 0;
        for (size_t i = 0; i < m_rows.size(); ++i) {
            int nRowEnd = nRowStart;
            for (CControlBar* pDocked : m_rows[i]) {
                CRect rectDocked;
                pDocked->GetWindowRect(&rectDocked);
                ScreenToClient(&rectDocked);
                nRowEnd = std::max(nRowEnd, static_cast<int>(bHorz ? rectDocked.bottom : rectDocked.right));
            }
            if (nCross < nRowStart) {
                nRow = i;
                break;
            }
            if (nCross < nRowEnd) {
                nRow = i;
                bInRow = true;
                break;
            }
            nRowStart = nRowEnd;
        }
        if (!bInRow) {
            m_rows.insert(m_rows.begin() + static_cast<std::ptrdiff_t>(nRow), {pBar});
        } else {
            auto& row = m_rows[nRow];
            auto it = std::find_if(row.begin(), row.end(), [&](CControlBar* pDocked) {
                CRect rectDocked;
                pDocked->GetWindowRect(&rectDocked);
                ScreenToClient(&rectDocked);
                return nAlong < (bHorz ? rectDocked.CenterPoint().x : rectDocked.CenterPoint().y);
            });
            row.insert(it, pBar);
        }
    }

    pBar->m_pDockBar = this;
    if (pBar->m_pDockSite == nullptr)
        pBar->m_pDockSite = m_pDockSite;
    // Its commands and prompts still go to the frame once the dock bar is its parent.
    if (pBar->m_hWndOwner == nullptr && pBar->m_pDockSite != nullptr)
        pBar->m_hWndOwner = pBar->m_pDockSite->m_hWnd;
    DWORD dwAlign = m_bFloating ? (m_dwStyle & CBRS_ALIGN_ANY) | CBRS_FLOATING : m_dwStyle & CBRS_ALIGN_ANY;
    pBar->SetBarStyle((pBar->GetBarStyle() & ~static_cast<DWORD>(CBRS_ALIGN_ANY | CBRS_FLOATING)) | dwAlign);
    if (::GetParent(pBar->m_hWnd) != m_hWnd)
        pBar->SetParent(this);
    if (pOld != nullptr && pOld != this)
        pOld->AfterRemoval();
}

BOOL CDockBar::RemoveControlBar(CControlBar* pBar)
{
    if (GetRowOf(pBar) < 0)
        return FALSE;
    ForgetControlBar(pBar);
    AfterRemoval();
    return TRUE;
}

void CDockBar::ForgetControlBar(CControlBar* pBar)
{
    for (auto row = m_rows.begin(); row != m_rows.end(); ++row) {
        auto it = std::find(row->begin(), row->end(), pBar);
        if (it == row->end())
            continue;
        row->erase(it);
        if (row->empty())
            m_rows.erase(row);
        if (pBar->m_pDockBar == this)
            pBar->m_pDockBar = nullptr;
        return;
    }
}

void CDockBar::AfterRemoval()
{
    if (m_hWnd == nullptr)
        return;
    if (m_bFloating) {
        // The mini frame goes once the bar has left it, not from under its handlers.
        if (GetDockedCount() == 0)
            if (CWnd* pFrame = GetParent()) {
                pFrame->ShowWindow(SW_HIDE);
                pFrame->PostMessage(WM_FLOATEMPTY);
            }
        return;
    }
    if (CFrameWnd* pFrame = GetDockingFrame())
        pFrame->DelayRecalcLayout();
}

int CDockBar::GetDockedCount() const
{
    int nCount = 0;
    for (const auto& row : m_rows)
        nCount += static_cast<int>(row.size());
    return nCount;
}

int CDockBar::GetDockedVisibleCount() const
{
    int nCount = 0;
    for (const auto& row : m_rows)
        for (CControlBar* pBar : row)
            if (pBar->IsVisible())
                ++nCount;
    return nCount;
}

std::vector<CControlBar*> CDockBar::GetDockedBars() const
{
    std::vector<CControlBar*> bars;
    for (const auto& row : m_rows)
        bars.insert(bars.end(), row.begin(), row.end());
    return bars;
}

int CDockBar::GetRowOf(const CControlBar* pBar) const
{
    for (size_t i = 0; i < m_rows.size(); ++i)
        if (std::find(m_rows[i].begin(), m_rows[i].end(), pBar) != m_rows[i].end())
            return static_cast<int>(i);
    return -1;
}

CSize CDockBar::BarSize(CControlBar* pBar, BOOL bHorz) const
{
    // Docked bars take their own length, so that others fit beside them.
    if ((pBar->GetBarStyle() & CBRS_SIZE_DYNAMIC) == 0)
        return pBar->CalcFixedLayout(FALSE, bHorz);
    if (m_bFloating)
        return pBar->CalcDynamicLayout(-1, LM_HORZ | LM_MRUWIDTH);
    return pBar->CalcDynamicLayout(-1, bHorz ? LM_HORZ | LM_HORZDOCK : LM_VERTDOCK);
}

int CDockBar::AvailableLength(BOOL bHorz) const
{
    if (m_nLayoutLength >= 0)
        return m_nLayoutLength;
    CRect rect;
    if (CWnd* pParent = GetParent())
        pParent->GetClientRect(&rect);
    return bHorz ? rect.Width() : rect.Height();
}

CSize CDockBar::CalcFixedLayout(BOOL bStretch, BOOL)
{
    BOOL bHorz = m_bFloating || (m_dwStyle & CBRS_ORIENT_HORZ) != 0;
    int nAvail = m_bFloating ? 32767 : AvailableLength(bHorz);
    int nCross = 0;
    int nLongest = 0;
    for (const auto& row : m_rows) {
        int nAlong = 0;
        int nThick = 0;
        for (CControlBar* pBar : row) {
            // A hidden floating bar keeps its frame's size for when it shows again.
            if (!pBar->IsVisible() && !m_bFloating)
                continue;
            CSize size = BarSize(pBar, bHorz);
            int& nLength = bHorz ? size.cx : size.cy;
            nLength = std::max(0, std::min(nLength, nAvail - nAlong));
            CRect rect = bHorz ? CRect(CPoint(nAlong, nCross), size) : CRect(CPoint(nCross, nAlong), size);
            CRect rectOld;
            pBar->GetWindowRect(&rectOld);
            ScreenToClient(&rectOld);
            if (rectOld != rect)
                pBar->SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(),
                    SWP_NOZORDER | SWP_NOACTIVATE);
            nAlong += nLength;
            nThick = std::max(nThick, static_cast<int>(bHorz ? size.cy : size.cx));
        }
        nCross += nThick;
        nLongest = std::max(nLongest, nAlong);
    }
    int nLength = bStretch ? 32767 : nLongest;
    return bHorz ? CSize(nLength, nCross) : CSize(nCross, nLength);
}

LRESULT CDockBar::OnSizeParent(WPARAM wParam, LPARAM lParam)
{
    auto* lpLayout = reinterpret_cast<AFX_SIZEPARENTPARAMS*>(lParam);
    BOOL bHorz = (m_dwStyle & CBRS_ORIENT_HORZ) != 0;
    m_nLayoutLength = bHorz ? lpLayout->rect.right - lpLayout->rect.left : lpLayout->rect.bottom - lpLayout->rect.top;
    LRESULT lResult = CControlBar::OnSizeParent(wParam, lParam);
    m_nLayoutLength = -1;
    return lResult;
}

void CDockBar::OnUpdateCmdUI(CFrameWnd*, BOOL) {}

LRESULT CDockBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_SETMESSAGESTRING:
    case WM_POPMESSAGESTRING:
        if (m_pDockSite != nullptr && m_pDockSite->m_hWnd != nullptr)
            return m_pDockSite->SendMessage(message, wParam, lParam);
        break;
    default:
        break;
    }
    return CControlBar::WindowProc(message, wParam, lParam);
}

void CDockBar::DoPaint(CDC*) {}

void CDockBar::OnDestroy()
{
    for (auto& row : m_rows)
        for (CControlBar* pBar : row)
            if (pBar->m_pDockBar == this)
                pBar->m_pDockBar = nullptr;
    m_rows.clear();
    CControlBar::OnDestroy();
}
