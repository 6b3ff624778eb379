#include "pages/windows/TabBarWnd.h"

#include "app/MucMgr.h"
#include "app/muApp.h"
#include "app/util/ColorSet.h"
#include "frame/FrameMgr.h"
#include "pages/layout/PageSet.h"
#include "pages/windows/PageViewWnd.h"
#include "pages/windows/ToolTipText.h"
#include "platform/kit.h"

BEGIN_MESSAGE_MAP(CTabBarWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTA, 0, 0xFFFF, OnToolTipText)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, OnToolTipText)
END_MESSAGE_MAP()

namespace {
const int kTabExtent = 80;
// The cell between two vertical tabs, and after the last.
const int kEdge = 16;
const int kTabPadding = 5;
const int kMaxPages = 16;
const UINT kSeparatorText = 59330;

// Page commands of the menu: the text, the command, and when it is checked
// or disabled, from the page set's flags and its page count.
struct PageCommand {
    UINT nText;
    UINT nCommand;
};
const PageCommand kPageCommands[] = {
    {59331, 6140}, {59332, 6141}, {59322, 6142}, {59333, 6143}, {59324, 6144}, {kSeparatorText, 0},
    {59334, 6145}, {kSeparatorText, 0}, {59320, 6146}, {kSeparatorText, 0}, {59336, 6148},
};

BOOL IsPageCommandDisabled(UINT nCommand, const CPageSet& set)
{
    const BOOL bFixed = set.IsSystemPage() || set.IsLock();
    const int nPages = set.GetPageCount();
    switch (nCommand) {
    case 6140:
    case 6141:
        return bFixed || nPages >= kMaxPages || set.IsRotate();
    case 6142:
    case 6143:
        return bFixed || nPages == 1 || set.IsRotate();
    case 6145:
        return bFixed || nPages > 1 || set.IsRotate();
    case 6148:
        return bFixed || nPages == 1;
    default:
        return bFixed || set.IsRotate();
    }
}

CString OneCharacterALine(const CString& strText)
{
    CString strLines;
    for (int c = 0; c < strText.GetLength(); ++c) {
        strLines += strText[c];
        const BOOL bLastByte = c + 1 >= strText.GetLength() || (static_cast<unsigned char>(strText[c + 1]) & 0xC0) != 0x80;
        if (bLastByte)
            strLines += "\r\n";
    }
    return strLines;
}

int CharacterCount(const CString& strText)
{
    const int nWide = ::MultiByteToWideChar(CP_ACP, 0, strText, strText.GetLength(), NULL, 0);
    return nWide > 0 ? nWide : strText.GetLength();
}
} // namespace

int CTabBarWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    EnableToolTips(TRUE);
    return 0;
}

void CTabBarWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    if (nType != SIZE_MINIMIZED && cx > 0 && cy > 0)
        RecalcLayout();
}

BOOL CTabBarWnd::Create(CWnd* pParent, const CRect& rect, UINT nID)
{
    return CWnd::Create(NULL, NULL, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, rect, pParent, nID);
}

void CTabBarWnd::InsertTab(int nAt, const CString& strText)
{
    nAt = std::max(0, std::min(nAt, GetTabCount()));
    m_texts.insert(m_texts.begin() + nAt, strText);
    if (m_nActive >= nAt)
        ++m_nActive;
}

BOOL CTabBarWnd::RemoveTab(int nTab)
{
    if (nTab < 0 || nTab >= GetTabCount())
        return FALSE;
    m_texts.erase(m_texts.begin() + nTab);
    return TRUE;
}

void CTabBarWnd::SetColorSet(CColorSet* pColors)
{
    if (pColors == NULL)
        return;
    m_crBack = pColors->GetColor(20);
    m_crActiveBack = pColors->GetColor(20);
    m_crActiveText = pColors->GetColor(m_bVertical ? 396 : 42);
    m_crText = pColors->GetColor(m_bVertical ? 397 : 43);
    if (m_hWnd != NULL)
        Invalidate();
}

CString CTabBarWnd::GetTabText(int nTab) const
{
    return nTab >= 0 && nTab < GetTabCount() ? m_texts[nTab] : CString();
}

void CTabBarWnd::SetTabText(int nTab, const CString& strText)
{
    if (nTab >= 0 && nTab < GetTabCount())
        m_texts[nTab] = strText;
}

void CTabBarWnd::SelectTab(int nTab, BOOL bNotify)
{
    if (nTab < 0 || nTab >= GetTabCount())
        return;
    m_nActive = nTab;
    if (m_hWnd == NULL)
        return;
    Invalidate();
    if (bNotify && GetParent() != NULL)
        GetParent()->SendMessage(m_bVertical ? WM_TABBAR_PAGE_SELECTED : WM_TABBAR_PANE_SELECTED,
            static_cast<WPARAM>(nTab), reinterpret_cast<LPARAM>(this));
}

void CTabBarWnd::RecalcLayout()
{
    if (m_hWnd == NULL)
        return;
    if (m_bVertical)
        LayoutVertical();
    Invalidate(FALSE);
}

// Tabs keep their whole length; when they do not all fit, the active one
// stays in view and the two scroll buttons show.
void CTabBarWnd::LayoutVertical()
{
    CRect rc;
    GetClientRect(&rc);
    if (m_nActive < 0)
        m_nActive = 0;
    const int nButton = rc.Width();
    int nLine = 12;
    {
        CClientDC dc(const_cast<CTabBarWnd*>(this));
        TEXTMETRIC tm = {};
        if (dc.GetTextMetrics(&tm) && tm.tmHeight > 0)
            nLine = tm.tmHeight;
    }
    const int nTabs = GetTabCount();
    std::vector<int> natural(static_cast<size_t>(nTabs));
    int nTotal = nButton + kEdge;
    for (int i = 0; i < nTabs; ++i) {
        natural[static_cast<size_t>(i)] = CharacterCount(m_texts[static_cast<size_t>(i)]) * nLine + kTabPadding;
        nTotal += natural[static_cast<size_t>(i)] + kEdge;
    }
    m_lengths = natural;
    m_bScroll = FALSE;
    if (nTabs <= 1 || rc.Height() >= nTotal) {
        m_nFirst = 0;
        m_nCount = nTabs;
        return;
    }
    int nAvail = rc.Height() - nButton - kEdge;
    nAvail = nAvail < 2 * nButton ? 0 : nAvail - 2 * nButton;
    m_bScroll = TRUE;
    const auto Cell = [&](int i) { return natural[static_cast<size_t>(i)] + kEdge; };
    m_nActive = std::min(m_nActive, nTabs - 1);
    if (m_nActive < m_nFirst) {
        m_nFirst = m_nActive;
    } else {
        int nRem = nAvail;
        for (int k = m_nActive; k >= m_nFirst && nRem > 0; --k) {
            if (nRem < Cell(k)) {
                m_nFirst = k == m_nActive ? m_nActive : k + 1;
                break;
            }
            nRem -= Cell(k);
        }
    }
    m_nCount = 0;
    int nRem = nAvail;
    for (int j = m_nFirst; nRem > 0 && j < nTabs; ++j, ++m_nCount) {
        if (nRem >= Cell(j)) {
            nRem -= Cell(j);
        } else {
            m_lengths[static_cast<size_t>(j)] = nRem;
            nRem = 0;
        }
    }
    while (nRem >= 0 && m_nFirst > 0 && nRem >= Cell(m_nFirst - 1)) {
        nRem -= Cell(m_nFirst - 1);
        --m_nFirst;
        ++m_nCount;
    }
}

CRect CTabBarWnd::GetButtonRect(int nButton) const
{
    CRect rc;
    GetClientRect(&rc);
    const int nSize = rc.Width();
    if (!m_bVertical || nSize <= 0 || (nButton != 0 && !m_bScroll))
        return CRect();
    if (nButton == 0)
        return CRect(0, 0, nSize, std::min(nSize, rc.Height()));
    if (rc.Height() - nSize < nSize)
        return CRect();
    if (nButton == 1)
        return CRect(0, nSize, nSize, 2 * nSize);
    return rc.Height() - 2 * nSize >= nSize ? CRect(0, rc.Height() - nSize, nSize, rc.Height()) : CRect();
}

CRect CTabBarWnd::GetTabArea() const
{
    CRect rc;
    GetClientRect(&rc);
    CRect rcMenu = GetButtonRect(0);
    rc.top = rcMenu.bottom;
    CRect rcPrev = GetButtonRect(1);
    if (!rcPrev.IsRectEmpty())
        rc.top = rcPrev.bottom;
    CRect rcNext = GetButtonRect(2);
    if (!rcNext.IsRectEmpty())
        rc.bottom = rcNext.top;
    return rc;
}

CRect CTabBarWnd::GetTabRect(int nTab) const
{
    CRect rc;
    GetClientRect(&rc);
    if (!m_bVertical)
        return CRect(nTab * kTabExtent, 0, (nTab + 1) * kTabExtent, rc.Height());
    if (nTab < m_nFirst || nTab >= m_nFirst + m_nCount || nTab >= static_cast<int>(m_lengths.size()))
        return CRect();
    const CRect rcArea = GetTabArea();
    int y = rcArea.top;
    for (int i = m_nFirst; i <= nTab; ++i) {
        const int nTop = y;
        if (nTop + kEdge > rcArea.bottom)
            return CRect();
        y = std::min(nTop + kEdge + m_lengths[static_cast<size_t>(i)], rcArea.bottom - kEdge);
        // The edge cell before a tab belongs to it.
        if (i == nTab)
            return CRect(0, nTop, rc.Width(), std::max(y, nTop + kEdge));
    }
    return CRect();
}

int CTabBarWnd::HitTest(CPoint pt) const
{
    for (int i = 0; i < GetTabCount(); ++i) {
        if (GetTabRect(i).PtInRect(pt))
            return i;
    }
    return -1;
}

void CTabBarWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect rc;
    GetClientRect(&rc);
    dc.FillSolidRect(&rc, m_crBack);
    dc.SetBkMode(TRANSPARENT);
    for (int n = 0; m_bVertical && n < 3; ++n) {
        CRect rcButton = GetButtonRect(n);
        if (rcButton.IsRectEmpty())
            continue;
        dc.Draw3dRect(&rcButton, m_crText, m_crActiveBack);
        dc.SetTextColor(m_crText);
        dc.DrawText(n == 0 ? "=" : n == 1 ? "^" : "v", &rcButton, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    for (int i = 0; i < GetTabCount(); ++i) {
        CRect rcTab = GetTabRect(i);
        if (rcTab.IsRectEmpty())
            continue;
        if (i == m_nActive)
            dc.FillSolidRect(&rcTab, m_crActiveBack);
        dc.SetTextColor(i == m_nActive ? m_crActiveText : m_crText);
        if (!m_bVertical) {
            dc.DrawText(m_texts[i], &rcTab, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
            continue;
        }
        // Below the tab's edge cell.
        CRect rcText = rcTab;
        rcText.top += kEdge;
        rcText.left += 2;
        dc.DrawText(OneCharacterALine(m_texts[i]), &rcText, DT_CENTER | DT_NOPREFIX);
    }
}

void CTabBarWnd::OnLButtonDown(UINT, CPoint point)
{
    if (m_bVertical && GetButtonRect(0).PtInRect(point)) {
        const CRect rcMenu = GetButtonRect(0);
        TrackTabMenu(CPoint(rcMenu.right, rcMenu.top));
        return;
    }
    if (m_bVertical && GetButtonRect(1).PtInRect(point)) {
        SelectTab(m_nActive - 1, TRUE);
        RecalcLayout();
        return;
    }
    if (m_bVertical && GetButtonRect(2).PtInRect(point)) {
        SelectTab(m_nActive + 1, TRUE);
        RecalcLayout();
        return;
    }
    const int nTab = HitTest(point);
    if (nTab >= 0)
        SelectTab(nTab, TRUE);
}

BOOL CTabBarWnd::AppendPageCommands(CMenu* pMenu) const
{
    auto* pView = dynamic_cast<CPageViewWnd*>(GetParent());
    const CPageSet* pSet = pView != NULL ? pView->GetPageSet() : NULL;
    // Editions other than type 0 keep the page commands out of the menu.
    CFrameMgr* pMgr = GetFrameMgr();
    if (pSet == NULL || pMgr == NULL || pMgr->GetVerType() != 0)
        return FALSE;
    const int nBase = GetTabCount() + 1;
    for (size_t k = 0; k < sizeof(kPageCommands) / sizeof(kPageCommands[0]); ++k) {
        const PageCommand& command = kPageCommands[k];
        const CString strText = command.nCommand != 0 ? LoadResString(command.nText) : CString();
        if (strText.IsEmpty()) {
            pMenu->AppendMenu(MF_SEPARATOR);
            continue;
        }
        UINT nFlags = MF_STRING;
        if (IsPageCommandDisabled(command.nCommand, *pSet))
            nFlags |= MF_GRAYED;
        if ((command.nCommand == 6145 && pSet->IsShowTab()) || (command.nCommand == 6146 && pSet->IsSyncSymbol()))
            nFlags |= MF_CHECKED;
        pMenu->AppendMenu(nFlags, static_cast<UINT_PTR>(nBase + static_cast<int>(k)), strText);
    }
    return TRUE;
}

// Tabs are items 1 to the tab count; the page commands follow.
void CTabBarWnd::TrackTabMenu(CPoint point)
{
    auto* pView = dynamic_cast<CPageViewWnd*>(GetParent());
    if (!m_bVertical || pView == NULL || pView->GetPageSet() == NULL)
        return;
    CMenu menu;
    if (!menu.CreatePopupMenu())
        return;
    for (int i = 0; i < GetTabCount(); ++i)
        menu.AppendMenu(MF_STRING | (i == m_nActive ? MF_CHECKED : 0), static_cast<UINT_PTR>(i + 1), m_texts[i]);
    menu.AppendMenu(MF_SEPARATOR);
    const BOOL bCommands = AppendPageCommands(&menu);
    pView->PostMessage(WM_TABBAR_MENU, 0, 0);
    ClientToScreen(&point);
    const int nChosen = static_cast<int>(CXTPCommandBars::TrackPopupMenu(
        &menu, TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON, point.x, point.y, this));
    if (nChosen <= 0 || nChosen - 1 == m_nActive)
        return;
    if (nChosen <= GetTabCount()) {
        const int nOld = m_nActive;
        m_nActive = nChosen - 1;
        pView->SendMessage(WM_TABBAR_PAGE_SELECTED, static_cast<WPARAM>(m_nActive), static_cast<LPARAM>(nOld));
        return;
    }
    const size_t k = static_cast<size_t>(nChosen - GetTabCount() - 1);
    if (bCommands && k < sizeof(kPageCommands) / sizeof(kPageCommands[0]))
        pView->SendMessage(WM_COMMAND, kPageCommands[k].nCommand, 0);
}

INT_PTR CTabBarWnd::OnToolHitTest(CPoint point, TOOLINFO* pTI) const
{
    const int nTab = HitTest(point);
    if (nTab < 0)
        return -1;
    const INT_PTR nTool = static_cast<INT_PTR>(nTab) * TABBAR_TIP_STEP + point.x;
    if (pTI != NULL) {
        pTI->hwnd = m_hWnd;
        pTI->uId = static_cast<UINT_PTR>(nTool);
        pTI->rect = GetTabRect(nTab);
        pTI->lpszText = LPSTR_TEXTCALLBACK;
    }
    return nTool;
}

BOOL CTabBarWnd::OnToolTipText(UINT, NMHDR* pNMHDR, LRESULT* pResult)
{
    FillToolTipText(pNMHDR, GetTabText(static_cast<int>(pNMHDR->idFrom / TABBAR_TIP_STEP)));
    *pResult = 0;
    return TRUE;
}
