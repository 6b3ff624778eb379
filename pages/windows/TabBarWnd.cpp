/*
 * Draws and runs a bar of tabs, vertical for the pages of a page view and horizontal for the tabs
 * of a pane frame, and tells the parent which tab or menu command was chosen. Inserting, removing
 * or renaming a tab marks the layout stale, and the next paint renews it. Layout measures the tabs
 * and picks the run that is shown; GetTabCells turns that run into rectangles. Drawing, clicks and
 * tooltips all read those rectangles, so what is hit matches what is drawn.
 */
#include "pages/windows/TabBarWnd.h"

#include "base/TextUtil.h"
#include "base/ColorSet.h"
#include "base/FrameServices.h"
#include "pages/layout/PageLayout.h"
#include "pages/layout/PageSet.h"
#include "pages/windows/PageViewWnd.h"
#include "pages/windows/ToolTipText.h"
#include "panes/PaneFrame.h"
#include "panes/PaneLayout.h"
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
const int kHorizontalEdge = 10;
const int kVerticalEdge = 16;
const int kTabPadding = 5;
// A horizontal bar gives the tab before the first shown a part of it only
// when more than this is left.
const int kPartTabRoom = 30;
// From this count on the commands 6140 and 6141 are greyed.
const int kMaxPages = 16;
const int kStyles = 6;
// Marks separator rows in the tables below; their command is 0, so the string itself is not
// loaded.
const UINT kSeparatorText = 59330;
// The first sprite of each kind: tab and button sprites of horizontal and of
// vertical bars, one bitmap per style.
const UINT kHorizontalButtons = 9302;
const UINT kVerticalButtons = 9308;
const UINT kHorizontalTabs = 9314;
const UINT kVerticalTabs = 9320;
// Horizontal cells are 16 high, vertical ones 25 wide.
const int kHorizontalCell = 16;
const int kVerticalCell = 25;

// Sprite cells along the bar: offset and length in the tab sprites.
struct Cell {
    int nOffset;
    int nLength;
};
// The first five are edge cells, chosen by what lies on either side of the edge. The bodies fill a
// tab, and the trailing cells close the last one.
struct SpriteCells {
    Cell firstActive, firstInactive, beforeActive, afterActive, between;
    Cell activeBody, body, trailingActive, trailing;
};
// The cells of an active first tab lie in a row in the bitmap: edge at 331 for 10, body at 341 for
// 42, trailing edge at 383.
const SpriteCells kHorizontalCells = {
    {331, 10}, {9, 10}, {141, 10}, {193, 10}, {75, 10}, {341, 42}, {19, 56}, {383, 10}, {311, 10}};
const SpriteCells kVerticalCells = {
    {9, 16}, {107, 16}, {239, 16}, {307, 16}, {173, 16}, {25, 52}, {123, 50}, {77, 16}, {438, 16}};

// Shared by every bar of the process; a bitmap that does not load is tried
// again when the next bar is made.
HBITMAP g_sprites[4][kStyles] = {};

void LoadSprites()
{
    // DrawTo relies on this order: index 0 and 1 are the horizontal tabs and buttons, 2 and 3 the
    // vertical ones. The four ranges of six IDs adjoin, so a larger kStyles would run into the
    // next kind.
    const UINT kFirst[4] = {kHorizontalTabs, kHorizontalButtons, kVerticalTabs, kVerticalButtons};
    for (int k = 0; k < 4; ++k) {
        for (int nStyle = 0; nStyle < kStyles; ++nStyle) {
            if (g_sprites[k][nStyle] == NULL)
                g_sprites[k][nStyle] = ::LoadBitmap(AfxGetResourceHandle(), MAKEINTRESOURCE(kFirst[k] + nStyle));
        }
    }
}

// Host commands of the menu: the text and the command; no command makes a
// separator.
struct HostCommand {
    UINT nText;
    UINT nCommand;
};
// The position of a row is part of its menu ID, see AppendHostCommands and TrackTabMenu; both have
// to read the same table.
const HostCommand kPageCommands[] = {
    {59331, 6140}, {59332, 6141}, {59322, 6142}, {59333, 6143}, {59324, 6144}, {kSeparatorText, 0},
    {59334, 6145}, {kSeparatorText, 0}, {59320, 6146}, {kSeparatorText, 0}, {59336, 6148},
};
const HostCommand kPaneCommands[] = {
    {59328, 6124}, {59323, 6128}, {59324, 6130}, {59322, 6127}, {kSeparatorText, 0}, {59320, 6125},
    {kSeparatorText, 0}, {59329, 6133}, {kSeparatorText, 0}, {59336, 6135},
};
const size_t kPageCommandCount = sizeof(kPageCommands) / sizeof(kPageCommands[0]);
const size_t kPaneCommandCount = sizeof(kPaneCommands) / sizeof(kPaneCommands[0]);

// Disabled and checked states from the page set's flags and its page count.
void PageCommandState(UINT nCommand, const CPageSet& set, BOOL* pDisabled, BOOL* pChecked)
{
    // A system or locked page set greys every command.
    const BOOL bFixed = set.IsSystemPage() || set.IsLock();
    const int nPages = set.GetPageCount();
    switch (nCommand) {
    case 6140:
    case 6141:
        *pDisabled = bFixed || nPages >= kMaxPages || set.IsRotate();
        break;
    case 6142:
    case 6143:
        *pDisabled = bFixed || nPages == 1 || set.IsRotate();
        break;
    case 6145:
        *pDisabled = bFixed || nPages > 1 || set.IsRotate();
        break;
    // Unlike the other commands, this one stays available while the pages rotate.
    case 6148:
        *pDisabled = bFixed || nPages == 1;
        break;
    default:
        *pDisabled = bFixed || set.IsRotate();
        break;
    }
    *pChecked = (nCommand == 6145 && set.IsShowTab()) || (nCommand == 6146 && set.IsSyncSymbol());
}

// The same for a pane's mode tabs, from its frame and its page.
void PaneCommandState(UINT nCommand, CPaneFrame* pFrame, const CPageSet& set, BOOL* pDisabled, BOOL* pChecked)
{
    // Rotation of the page set counts as fixed here, while rotation of the frame's own tabs is
    // looked at command by command.
    const BOOL bFixed = set.IsSystemPage() || set.IsLock() || set.IsRotate();
    const BOOL bRotating = pFrame->IsRotating();
    const int nTabs = pFrame->GetTabCount();
    CPageLayout* pPage = pFrame->GetPageLayout();
    // The multi-sync check mark comes from the page's active entry, the show-tab mark from the
    // frame's own.
    CPaneLayout* pActive = pPage != NULL ? pPage->GetEntry(pPage->GetActive()) : NULL;
    CPaneLayout* pOwn = pFrame->GetEntry();
    *pChecked = FALSE;
    switch (nCommand) {
    case 6124:
        *pDisabled = bFixed || nTabs >= PANE_MAX_TABS || bRotating;
        break;
    case 6128:
    case 6127:
        *pDisabled = bFixed || nTabs == 1 || bRotating;
        break;
    case 6130:
        *pDisabled = bFixed || bRotating;
        break;
    case 6125:
        *pDisabled = bFixed;
        *pChecked = pActive != NULL && pActive->m_bMultiSync;
        break;
    // With two or more tabs the item is checked and greyed; with one tab m_bShowTab decides the
    // mark.
    case 6133:
        *pDisabled = bFixed || nTabs > 1;
        *pChecked = nTabs >= 2 || (pOwn != NULL && pOwn->m_bShowTab);
        break;
    default:
        *pDisabled = bFixed || nTabs == 1;
        break;
    }
}

CString OneCharacterALine(const CString& strText)
{
    CString strLines;
    for (int c = 0; c < strText.GetLength(); ++c) {
        strLines += strText[c];
        // A byte of the form 10xxxxxx continues a UTF-8 character, so the line breaks only before
        // a byte that is not one. "A" and a three-byte character thus give two lines, not four.
        const BOOL bLastByte = c + 1 >= strText.GetLength() || (static_cast<unsigned char>(strText[c + 1]) & 0xC0) != 0x80;
        if (bLastByte)
            strLines += "\r\n";
    }
    return strLines;
}

int CharacterCount(const CString& strText)
{
    const int nWide = ::MultiByteToWideChar(CP_ACP, 0, strText, strText.GetLength(), NULL, 0);
    // A failed conversion falls back to the number of bytes, which keeps the vertical tab from
    // being measured as empty.
    return nWide > 0 ? nWide : strText.GetLength();
}

// Inclusive of the triangle's sides.
bool InTriangle(CPoint p, CPoint a, CPoint b, CPoint c)
{
    const auto side = [](CPoint p1, CPoint p2, CPoint p3) {
        // The sign tells on which side of the line p2-p3 the point p1 lies. The products are taken
        // in 64 bits so that large coordinates do not overflow.
        return static_cast<long long>(p1.x - p3.x) * (p2.y - p3.y) - static_cast<long long>(p2.x - p3.x) * (p1.y - p3.y);
    };
    const long long d1 = side(p, a, b);
    const long long d2 = side(p, b, c);
    const long long d3 = side(p, c, a);
    const bool bNegative = d1 < 0 || d2 < 0 || d3 < 0;
    const bool bPositive = d1 > 0 || d2 > 0 || d3 > 0;
    // Equal signs mean inside, whichever way round the corners are given; a zero lies on a side
    // and spoils nothing. For (0,0), (10,0), (0,10) the point (2,2) gives 20, 60, 20 and is
    // inside, while (9,9) gives 90 and -80 and is outside.
    return !(bNegative && bPositive);
}
} // namespace

int CTabBarWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    LoadSprites();
    // Makes the framework call OnToolHitTest as the mouse moves.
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
    // A negative position appends, and one past the end is cut to the end.
    nAt = nAt < 0 ? GetTabCount() : std::min(nAt, GetTabCount());
    CTabBarItem item;
    item.m_strText = strText;
    m_tabs.insert(m_tabs.begin() + nAt, item);
    // The first tab inserted becomes the active one. Later the index moves so that the same tab
    // stays active: with tab 2 active, inserting at 1 makes it 3, inserting at 3 leaves it 2.
    if (m_nActive < 0)
        m_nActive = 0;
    else if (m_nActive >= nAt && GetTabCount() > 1)
        ++m_nActive;
    m_bStale = TRUE;
}

BOOL CTabBarWnd::RemoveTab(int nTab)
{
    if (nTab < 0 || nTab >= GetTabCount())
        return FALSE;
    m_tabs.erase(m_tabs.begin() + nTab);
    m_bStale = TRUE;
    return TRUE;
}

void CTabBarWnd::SetColorSet(CColorSet* pColors)
{
    if (pColors == NULL)
        return;
    m_crBack = pColors->GetColor(20);
    m_crActiveBack = pColors->GetColor(20);
    // The colour numbers depend on the direction of the bar, so m_bVertical has to be settled
    // before this call.
    m_crActiveText = pColors->GetColor(m_bVertical ? 396 : 42);
    m_crText = pColors->GetColor(m_bVertical ? 397 : 43);
    // Brings a style number into the range of the loaded bitmaps, so style 7 uses those of style
    // 1.
    m_nStyle = pColors->GetStyle() % kStyles;
    if (m_hWnd != NULL)
        Invalidate();
}

CString CTabBarWnd::GetTabText(int nTab) const
{
    return nTab >= 0 && nTab < GetTabCount() ? m_tabs[static_cast<size_t>(nTab)].m_strText : CString();
}

void CTabBarWnd::SetTabText(int nTab, const CString& strText)
{
    // An unchanged text costs neither a new layout nor a repaint.
    if (nTab >= 0 && nTab < GetTabCount() && m_tabs[static_cast<size_t>(nTab)].m_strText != strText) {
        m_tabs[static_cast<size_t>(nTab)].m_strText = strText;
        m_bStale = TRUE;
        if (m_hWnd != NULL)
            Invalidate();
    }
}

void CTabBarWnd::SetActiveTab(int nTab, BOOL bNotify)
{
    // The scroll buttons rely on this check: they ask for the neighbour of the active tab without
    // looking whether there is one.
    if (nTab < 0 || nTab >= GetTabCount())
        return;
    m_nActive = nTab;
    // Before the window exists the index is just remembered.
    if (m_hWnd == NULL)
        return;
    // The active tab affects both the display texts and the run of tabs shown, so the whole layout
    // is renewed.
    RecalcLayout();
    // Sent after the layout, so the parent finds the bar in its new state. The lParam of 0 carries
    // no previous tab, unlike the message from the menu.
    if (bNotify && GetParent() != NULL)
        GetParent()->SendMessage(m_bVertical ? WM_TABBAR_PAGE_SELECTED : WM_TABBAR_PANE_SELECTED,
            static_cast<WPARAM>(nTab), 0);
}

int CTabBarWnd::GetEdgeLength() const
{
    return m_bVertical ? kVerticalEdge : kHorizontalEdge;
}

CRect CTabBarWnd::AlongBar(int nFrom, int nTo) const
{
    CRect rc;
    GetClientRect(&rc);
    // The range covers the full thickness of the bar: from 10 to 30 on a vertical bar 25 wide this
    // is (0, 10, 25, 30).
    return m_bVertical ? CRect(0, nFrom, rc.Width(), nTo) : CRect(nFrom, 0, nTo, rc.Height());
}

int CTabBarWnd::GetBarLength() const
{
    CRect rc;
    GetClientRect(&rc);
    return m_bVertical ? rc.Height() : rc.Width();
}

void CTabBarWnd::RecalcLayout()
{
    if (m_hWnd == NULL)
        return;
    Layout();
    // No erasing is needed, as DrawTo fills the whole client area first.
    Invalidate(FALSE);
}

// Every tab keeps its natural length while all fit; otherwise the active one
// stays in view between the two scroll buttons.
void CTabBarWnd::SetTabPrefix(const CString& strPrefix)
{
    m_strPrefix = strPrefix;
    Invalidate();
}

void CTabBarWnd::SetTabFont(CFont* pFont, BOOL bRedraw)
{
    LOGFONT lf = {};
    // The bar builds a font of its own from the description, so the caller's font need not outlive
    // the call.
    if (pFont == NULL || !pFont->GetLogFont(&lf))
        return;
    // The old font has to go first, because a CFont can hold one handle at a time.
    m_font.DeleteObject();
    m_font.CreateFontIndirect(&lf);
    if (bRedraw && GetSafeHwnd() != NULL) {
        Invalidate(TRUE);
        UpdateWindow();
    }
}

CString CTabBarWnd::GetDisplayText(int nTab) const
{
    if (nTab < 0 || nTab >= GetTabCount())
        return CString();
    // Tabs inserted or removed since the layout show their own texts.
    const CTabBarItem& item = m_tabs[static_cast<size_t>(nTab)];
    return m_nLaidOutCount == GetTabCount() ? item.m_strDisplay : item.m_strText;
}

// Sets the display texts and lengths, then m_bScroll and the shown run of m_nCount tabs from
// m_nFirst. When the tabs do not all fit, the run is found in three passes: back from the active
// tab, forward to fill the bar, and back again into room left at the end.
void CTabBarWnd::Layout()
{
    m_bStale = FALSE;
    CRect rc;
    GetClientRect(&rc);
    if (m_nActive < 0)
        m_nActive = 0;
    m_nLaidOutCount = GetTabCount();
    for (size_t i = 0; i < m_tabs.size(); ++i) {
        CString& strDisplay = m_tabs[i].m_strDisplay;
        strDisplay = m_tabs[i].m_strText;
        // The active tab keeps its full text. With the prefix "ABC", an inactive "ABC Daily" is
        // shortened to "Daily".
        if (static_cast<int>(i) == m_nActive || m_strPrefix.IsEmpty())
            continue;
        strDisplay.Replace(m_strPrefix, "");
        strDisplay.TrimLeft();
    }
    // Buttons are square, with the thickness of the bar as their side.
    m_nButton = m_bVertical ? rc.Width() : rc.Height();
    const int nEdge = GetEdgeLength();
    const int nTabs = GetTabCount();
    CClientDC dc(this);
    // Measured with the font DrawTo draws with; otherwise the lengths would not match the text.
    CFont* pOldFont = m_font.GetSafeHandle() != NULL ? dc.SelectObject(&m_font) : NULL;
    int nLine = 12;
    TEXTMETRIC tm = {};
    if (dc.GetTextMetrics(&tm) && tm.tmHeight > 0)
        nLine = tm.tmHeight;
    // The menu button and the trailing edge; each tab then adds its own length and the edge in
    // front of it.
    int nTotal = m_nButton + nEdge;
    for (CTabBarItem& item : m_tabs) {
        // A vertical tab needs one line for each character: 3 characters at 12 a line take 36,
        // plus 5 of padding.
        item.m_nLength =
            (m_bVertical ? CharacterCount(item.m_strDisplay) * nLine : dc.GetTextExtent(item.m_strDisplay).cx) + kTabPadding;
        item.m_nDrawnLength = item.m_nLength;
        nTotal += item.m_nLength + nEdge;
    }
    if (pOldFont != NULL)
        dc.SelectObject(pOldFont);
    m_bScroll = FALSE;
    // A single tab is shown from the start even if it is too long. For a horizontal bar 20 high
    // with tabs of 60 and 80, the total is 20 + 10 + 70 + 90 = 190.
    if (nTabs <= 1 || GetBarLength() >= nTotal) {
        m_nFirst = 0;
        m_nCount = nTabs;
        return;
    }
    int nAvail = GetBarLength() - m_nButton - nEdge;
    // Both scroll buttons come off what is left: a bar 300 long and 20 high leaves 300 - 20 - 10 -
    // 40 = 230. If they do not fit, no room is left for tabs.
    nAvail = nAvail < 2 * m_nButton ? 0 : nAvail - 2 * m_nButton;
    m_bScroll = TRUE;
    const auto cell = [&](int i) { return m_tabs[static_cast<size_t>(i)].m_nLength + nEdge; };
    // An active tab in front of the run becomes its first tab.
    if (m_nActive < m_nFirst) {
        m_nFirst = m_nActive;
    } else {
        m_nActive = std::min(m_nActive, nTabs - 1);
        int nRem = nAvail;
        for (int k = m_nActive; k >= m_nFirst && nRem > 0; --k) {
            // With 230 free, four tabs of 90 with their edges, and tab 3 active, tabs 3 and 2
            // leave 50, which is too little for tab 1, so the run starts at 2. An active tab that
            // does not fit by itself starts the run and is cut.
            if (nRem < cell(k)) {
                m_nFirst = k == m_nActive ? m_nActive : k + 1;
                break;
            }
            nRem -= cell(k);
            if (!m_bVertical && nRem == 0)
                m_nFirst = k + 1;
        }
    }
    m_nCount = 0;
    int nRem = nAvail;
    for (int j = m_nFirst; nRem > 0 && j < nTabs; ++j, ++m_nCount) {
        if (nRem >= cell(j)) {
            nRem -= cell(j);
        } else {
            // The last tab of the run gets what is left and is drawn cut off.
            m_tabs[static_cast<size_t>(j)].m_nDrawnLength = nRem;
            nRem = 0;
        }
    }
    // Room is left here when the run reaches the last tab, so earlier tabs are brought back in.
    while (nRem >= 0 && m_nFirst > 0) {
        const int k = m_nFirst - 1;
        if (nRem >= cell(k)) {
            nRem -= cell(k);
        } else if (!m_bVertical && nRem > kPartTabRoom) {
            // In the example above, 50 is left for tab 1, and it is drawn with a body of 40 behind
            // an edge of 10.
            m_tabs[static_cast<size_t>(k)].m_nDrawnLength = nRem - kHorizontalEdge;
            nRem = 0;
        } else {
            break;
        }
        --m_nFirst;
        ++m_nCount;
    }
    // On a horizontal bar the remaining room is spread evenly: 25 over 3 tabs adds 8 to each, and
    // 1 stays empty.
    if (!m_bVertical && nRem > 0 && m_nCount > 0) {
        for (int j = m_nFirst; j < m_nFirst + m_nCount; ++j)
            m_tabs[static_cast<size_t>(j)].m_nDrawnLength += nRem / m_nCount;
    }
}

// Button 0 opens the menu, 1 goes to the previous tab and 2 to the next. An empty rectangle means
// the button is not there, and callers need no other check.
CRect CTabBarWnd::GetButtonRect(int nButton) const
{
    const int nLength = GetBarLength();
    if (m_nButton <= 0 || (nButton != 0 && !m_bScroll))
        return CRect();
    if (nButton == 0)
        return AlongBar(0, std::min(m_nButton, nLength));
    // The scroll buttons drop out one after the other as the bar gets short. With a side of 20, a
    // length of 50 has room for the menu and previous buttons but not for the next one.
    if (nLength - m_nButton < m_nButton)
        return CRect();
    if (nButton == 1)
        return AlongBar(m_nButton, 2 * m_nButton);
    return nLength - 2 * m_nButton >= m_nButton ? AlongBar(nLength - m_nButton, nLength) : CRect();
}

// The tabs lie between the menu and previous buttons at the start and the next button at the end;
// a missing button gives its room to the tabs.
CRect CTabBarWnd::GetTabArea() const
{
    int nStart = std::min(m_nButton, GetBarLength());
    int nEnd = GetBarLength();
    const CRect rcPrev = GetButtonRect(1);
    if (!rcPrev.IsRectEmpty())
        nStart = m_bVertical ? rcPrev.bottom : rcPrev.right;
    const CRect rcNext = GetButtonRect(2);
    if (!rcNext.IsRectEmpty())
        nEnd = m_bVertical ? rcNext.top : rcNext.left;
    return nStart < nEnd ? AlongBar(nStart, nEnd) : CRect();
}

std::vector<CTabBarWnd::TabCells> CTabBarWnd::GetTabCells(CRect* pTrailing) const
{
    std::vector<TabCells> cells;
    pTrailing->SetRectEmpty();
    const CRect rcArea = GetTabArea();
    if (rcArea.IsRectEmpty() || GetTabCount() == 0)
        return cells;
    const int nEdge = GetEdgeLength();
    const int nAreaEnd = m_bVertical ? rcArea.bottom : rcArea.right;
    int x = m_bVertical ? rcArea.top : rcArea.left;
    // The run comes from the last layout, while tabs may have been added or removed since; the
    // extra limits keep the index inside both.
    for (int i = m_nFirst; i < m_nFirst + m_nCount && i < m_nLaidOutCount && i < GetTabCount(); ++i) {
        // Returning here leaves the trailing rectangle empty and the result shorter than m_nCount,
        // which DrawTo looks at.
        if (x + nEdge > nAreaEnd)
            return cells;
        // Room for one more edge is kept behind the body, and the body does not become negative.
        // From 20 with an edge of 10 and a drawn length of 65, the edge is 20 to 30, the body 30
        // to 95, and the next edge starts at 95.
        const int nBodyEnd = std::max(x + nEdge, std::min(x + nEdge + m_tabs[static_cast<size_t>(i)].m_nDrawnLength, nAreaEnd - nEdge));
        cells.push_back({i, AlongBar(x, x + nEdge), AlongBar(x + nEdge, nBodyEnd)});
        x = nBodyEnd;
    }
    *pTrailing = AlongBar(x, std::min(x + nEdge, nAreaEnd));
    return cells;
}

// The halves of an edge cell that belong to the tab before it and to its own.
int CTabBarWnd::HitEdge(const CRect& rc, int i, CPoint pt) const
{
    const CPoint lt(rc.left, rc.top), rt(rc.right, rc.top), lb(rc.left, rc.bottom), rb(rc.right, rc.bottom);
    const CPoint c = rc.CenterPoint();
    if (!m_bVertical) {
        if (i == 0)
            return InTriangle(pt, lt, lb, rt) ? 0 : -1;
        // The active tab overlaps its neighbours: it owns half of its leading edge, and the tab
        // before it a quarter. At an inactive tab it is the other way round. The quarter that is
        // left belongs to neither and gives -1.
        if (i == m_nActive)
            return InTriangle(pt, lt, rt, rb) ? i : InTriangle(pt, lt, c, lb) ? i - 1 : -1;
        return InTriangle(pt, lt, lb, rt) ? i - 1 : InTriangle(pt, rt, c, rb) ? i : -1;
    }
    if (i == 0)
        return InTriangle(pt, lb, rt, rb) ? 0 : -1;
    if (i == m_nActive)
        return InTriangle(pt, lb, rt, rb) ? i : InTriangle(pt, lt, c, rt) ? i - 1 : -1;
    return InTriangle(pt, lt, c, rt) ? i - 1 : InTriangle(pt, lb, rt, rb) ? i : -1;
}

// The tab under the point, or -1. pRect is filled for a hit on a body or on the trailing edge; a
// hit on a leading edge leaves it unchanged.
int CTabBarWnd::HitTabs(CPoint pt, CRect* pRect) const
{
    CRect rcTrailing;
    const std::vector<TabCells> cells = GetTabCells(&rcTrailing);
    for (const TabCells& tab : cells) {
        if (tab.rcEdge.PtInRect(pt))
            return HitEdge(tab.rcEdge, tab.nTab, pt);
        if (tab.rcBody.PtInRect(pt)) {
            if (pRect != NULL)
                *pRect = tab.rcBody;
            return tab.nTab;
        }
    }
    // The edge behind the last shown tab belongs to that tab, but just the half that slopes away
    // from its body.
    if (cells.empty() || !rcTrailing.PtInRect(pt))
        return -1;
    const CRect& rc = rcTrailing;
    const BOOL bIn = m_bVertical
        ? InTriangle(pt, CPoint(rc.left, rc.bottom), CPoint(rc.right, rc.top), CPoint(rc.right, rc.bottom))
        : InTriangle(pt, CPoint(rc.left, rc.top), CPoint(rc.left, rc.bottom), CPoint(rc.right, rc.top));
    if (!bIn)
        return -1;
    if (pRect != NULL)
        *pRect = rc;
    return cells.back().nTab;
}

int CTabBarWnd::HitTest(CPoint pt) const
{
    if (GetTabCount() == 0)
        return -1;
    // The buttons are tested first, so a point on one of them does not count as a tab.
    for (int n = 0; n < 3; ++n) {
        if (GetButtonRect(n).PtInRect(pt))
            return -1;
    }
    return HitTabs(pt, NULL);
}

void CTabBarWnd::DrawCell(CDC* pDC, CDC* pSprites, const CRect& rcTo, int nOffset, int nLength) const
{
    // Without a bitmap the cell is left out, and the background filled by DrawTo shows through.
    if (pSprites == NULL)
        return;
    // The sprites run in the direction of the bar: the offset is an x in horizontal bitmaps and a
    // y in vertical ones.
    const int nSrcX = m_bVertical ? 0 : nOffset;
    const int nSrcY = m_bVertical ? nOffset : 0;
    const int nSrcW = m_bVertical ? kVerticalCell : nLength;
    const int nSrcH = m_bVertical ? nLength : kHorizontalCell;
    ::StretchBlt(pDC->GetSafeHdc(), rcTo.left, rcTo.top, rcTo.Width(), rcTo.Height(), pSprites->GetSafeHdc(), nSrcX,
        nSrcY, nSrcW, nSrcH, SRCCOPY);
}

void CTabBarWnd::OnPaint()
{
    CPaintDC dc(this);
    // Changes to the tabs since the last paint are laid out now, once for all of them.
    if (m_bStale)
        Layout();
    DrawTo(&dc);
}

void CTabBarWnd::Print(CDC* pDC, int nScale)
{
    if (pDC == NULL)
        return;
    // A scaled print is drawn at screen size into a bitmap and then stretched, so the text grows
    // along with the sprites.
    if (nScale <= 1) {
        DrawTo(pDC);
        return;
    }
    CRect rc;
    GetClientRect(&rc);
    CDC memDC;
    CBitmap bitmap;
    if (!memDC.CreateCompatibleDC(pDC) || !bitmap.CreateCompatibleBitmap(pDC, rc.Width(), rc.Height()))
        return;
    CBitmap* pOld = memDC.SelectObject(&bitmap);
    DrawTo(&memDC);
    ::StretchBlt(pDC->GetSafeHdc(), 0, 0, rc.Width() * nScale, rc.Height() * nScale, memDC.GetSafeHdc(), 0, 0, rc.Width(),
        rc.Height(), SRCCOPY);
    // The bitmap has to leave the device context before both are destroyed.
    memDC.SelectObject(pOld);
}

void CTabBarWnd::DrawTo(CDC* pDC)
{
    if (pDC == NULL)
        return;
    CRect rc;
    GetClientRect(&rc);
    pDC->FillSolidRect(&rc, m_crBack);
    const BOOL bStyle = m_nStyle >= 0 && m_nStyle < kStyles;
    // The first index into g_sprites as LoadSprites fills it; the buttons are at the next one.
    const int nKind = m_bVertical ? 2 : 0;
    HBITMAP hTabs = bStyle ? g_sprites[nKind][m_nStyle] : NULL;
    HBITMAP hButtons = bStyle ? g_sprites[nKind + 1][m_nStyle] : NULL;
    CDC sprites;
    const BOOL bSprites = sprites.CreateCompatibleDC(pDC);
    const int nCell = m_bVertical ? kVerticalCell : kHorizontalCell;
    if (bSprites && hButtons != NULL) {
        HGDIOBJ hOld = sprites.SelectObject(hButtons);
        for (int n = 0; n < 3; ++n) {
            const CRect rcButton = GetButtonRect(n);
            // The three button pictures lie side by side: on a horizontal bar, button 2 starts at
            // offset 32.
            if (!rcButton.IsRectEmpty())
                DrawCell(pDC, &sprites, rcButton, n * nCell, nCell);
        }
        // The bitmaps are shared by all bars, and a bitmap can be selected into one device context
        // at a time, so it has to be released here.
        sprites.SelectObject(hOld);
    }
    CRect rcTrailing;
    const std::vector<TabCells> cells = GetTabCells(&rcTrailing);
    if (cells.empty())
        return;
    const SpriteCells& sc = m_bVertical ? kVerticalCells : kHorizontalCells;
    // With no tab bitmap the tabs are drawn as text alone.
    CDC* pSprites = bSprites && hTabs != NULL ? &sprites : NULL;
    HGDIOBJ hOld = pSprites != NULL ? sprites.SelectObject(hTabs) : NULL;
    CFont* pOldFont = m_font.GetSafeHandle() != NULL ? pDC->SelectObject(&m_font) : NULL;
    pDC->SetBkMode(TRANSPARENT);
    TEXTMETRIC tm = {};
    pDC->GetTextMetrics(&tm);
    for (const TabCells& tab : cells) {
        const int i = tab.nTab;
        const BOOL bActive = i == m_nActive;
        // With tab 1 shown first and tab 2 active, tab 1 gets firstInactive, tab 2 beforeActive,
        // tab 3 afterActive and tab 4 between.
        const Cell& edge = i == 0 || i == m_nFirst ? (bActive ? sc.firstActive : sc.firstInactive)
            : bActive                             ? sc.beforeActive
            : i == m_nActive + 1                  ? sc.afterActive
                                                  : sc.between;
        DrawCell(pDC, pSprites, tab.rcEdge, edge.nOffset, edge.nLength);
        const Cell& body = bActive ? sc.activeBody : sc.body;
        DrawCell(pDC, pSprites, tab.rcBody, body.nOffset, body.nLength);
        pDC->SetTextColor(bActive ? m_crActiveText : m_crText);
        pDC->SetBkColor(bActive ? m_crActiveBack : m_crBack);
        CRect rcText = tab.rcBody;
        if (m_bVertical) {
            rcText.left += 2;
            pDC->DrawText(OneCharacterALine(GetDisplayText(i)), &rcText, DT_CENTER | DT_NOPREFIX);
        } else {
            rcText.top += 2;
            const UINT nFormat = tm.tmInternalLeading > 2
                ? DT_END_ELLIPSIS | DT_NOPREFIX | DT_SINGLELINE | DT_BOTTOM | DT_VCENTER | DT_CENTER
                : DT_END_ELLIPSIS | DT_NOPREFIX | DT_CENTER;
            pDC->DrawText(GetDisplayText(i), &rcText, nFormat);
        }
    }
    const Cell& trailing = cells.back().nTab == m_nActive ? sc.trailingActive : sc.trailing;
    // Drawn when every tab of the run got its cells; otherwise the bar ended early and there is no
    // trailing edge.
    if (cells.size() == static_cast<size_t>(m_nCount))
        DrawCell(pDC, pSprites, rcTrailing, trailing.nOffset, trailing.nLength);
    if (pOldFont != NULL)
        pDC->SelectObject(pOldFont);
    if (pSprites != NULL)
        sprites.SelectObject(hOld);
}

void CTabBarWnd::OnLButtonDown(UINT, CPoint point)
{
    if (GetTabCount() == 0)
        return;
    const CRect rcMenu = GetButtonRect(0);
    if (rcMenu.PtInRect(point)) {
        TrackTabMenu(m_bVertical ? CPoint(rcMenu.right, rcMenu.top) : CPoint(rcMenu.left, rcMenu.bottom));
        return;
    }
    // The scroll buttons move the active tab by one, and the layout then brings it into view. At
    // either end SetActiveTab ignores the call.
    if (GetButtonRect(1).PtInRect(point)) {
        SetActiveTab(m_nActive - 1, TRUE);
        return;
    }
    if (GetButtonRect(2).PtInRect(point)) {
        SetActiveTab(m_nActive + 1, TRUE);
        return;
    }
    const int nTab = HitTabs(point, NULL);
    if (nTab >= 0)
        SetActiveTab(nTab, TRUE);
}

BOOL CTabBarWnd::AppendHostCommands(CMenu* pMenu, const CPageSet& set) const
{
    // Editions other than type 0 keep the host commands out of the menu.
    IFrameServices* pMgr = GetFrameServices();
    if (pMgr == NULL || pMgr->GetVerType() != 0)
        return FALSE;
    auto* pFrame = dynamic_cast<CPaneFrame*>(GetParent());
    const HostCommand* pCommands = m_bVertical ? kPageCommands : kPaneCommands;
    const size_t nCount = m_bVertical ? kPageCommandCount : kPaneCommandCount;
    // Item IDs go on behind those of the tabs: with 3 tabs the row at index 2 gets ID 6.
    const int nBase = GetTabCount() + 1;
    for (size_t k = 0; k < nCount; ++k) {
        const HostCommand& command = pCommands[k];
        const CString strText = command.nCommand != 0 ? LoadResString(command.nText) : CString();
        // A row whose string is missing also turns into a separator. It still uses up its index,
        // so the IDs of the rows after it do not shift.
        if (strText.IsEmpty()) {
            pMenu->AppendMenu(MF_SEPARATOR);
            continue;
        }
        BOOL bDisabled = FALSE;
        BOOL bChecked = FALSE;
        if (m_bVertical)
            PageCommandState(command.nCommand, set, &bDisabled, &bChecked);
        else
            PaneCommandState(command.nCommand, pFrame, set, &bDisabled, &bChecked);
        const UINT nFlags = MF_STRING | (bDisabled ? MF_GRAYED : 0) | (bChecked ? MF_CHECKED : 0);
        pMenu->AppendMenu(nFlags, static_cast<UINT_PTR>(nBase + static_cast<int>(k)), strText);
    }
    return TRUE;
}

// Tabs are items 1 to the tab count; the host's commands follow.
void CTabBarWnd::TrackTabMenu(CPoint point)
{
    CWnd* pHost = GetParent();
    auto* pView = dynamic_cast<CPageViewWnd*>(pHost);
    auto* pFrame = dynamic_cast<CPaneFrame*>(pHost);
    const CPageSet* pSet = m_bVertical ? (pView != NULL ? pView->GetPageSet() : NULL)
                                       : (pFrame != NULL ? pFrame->GetPageDocument() : NULL);
    // The pane commands read the frame without checking it, so the menu is not opened unless the
    // frame, its page set and its layout are there.
    if (pSet == NULL || (!m_bVertical && pFrame->GetPageLayout() == NULL))
        return;
    CMenu menu;
    if (!menu.CreatePopupMenu())
        return;
    // While the page set rotates, the tabs of a pane cannot be picked from the menu.
    const UINT nTabState = !m_bVertical && pSet->IsRotate() ? MF_GRAYED : 0;
    for (int i = 0; i < GetTabCount(); ++i)
        menu.AppendMenu(MF_STRING | nTabState | (i == m_nActive ? MF_CHECKED : 0), static_cast<UINT_PTR>(i + 1),
            m_tabs[static_cast<size_t>(i)].m_strText);
    menu.AppendMenu(MF_SEPARATOR);
    const BOOL bCommands = AppendHostCommands(&menu, *pSet);
    // Posted, so the host handles it when messages are next pumped and does not hold up the menu.
    pHost->PostMessage(WM_TABBAR_MENU, 0, 0);
    ClientToScreen(&point);
    // The chosen ID comes back as the result and is not sent as a command, as it is a position
    // that means nothing to the host.
    const int nChosen = static_cast<int>(CXTPCommandBars::TrackPopupMenu(
        &menu, TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON, point.x, point.y, this));
    // 0 is a menu closed without a choice; the tab that is active already needs no message.
    if (nChosen <= 0 || nChosen - 1 == m_nActive)
        return;
    if (nChosen <= GetTabCount()) {
        const int nOld = m_nActive;
        m_nActive = nChosen - 1;
        // The host gets the new tab and, as lParam, the one that was active before.
        pHost->SendMessage(m_bVertical ? WM_TABBAR_PAGE_SELECTED : WM_TABBAR_PANE_SELECTED,
            static_cast<WPARAM>(m_nActive), static_cast<LPARAM>(nOld));
        return;
    }
    // The reverse of the numbering in AppendHostCommands: with 3 tabs, ID 6 gives row 2, which is
    // command 6142 on a page bar.
    const size_t k = static_cast<size_t>(nChosen - GetTabCount() - 1);
    const HostCommand* pCommands = m_bVertical ? kPageCommands : kPaneCommands;
    if (bCommands && k < (m_bVertical ? kPageCommandCount : kPaneCommandCount) && pCommands[k].nCommand != 0)
        pHost->SendMessage(WM_COMMAND, pCommands[k].nCommand, 0);
}

INT_PTR CTabBarWnd::OnToolHitTest(CPoint point, TOOLINFO* pTI) const
{
    CRect rcTab;
    // HitTest rules out the buttons, and HitTabs then supplies the rectangle.
    const int nTab = HitTest(point) >= 0 ? HitTabs(point, &rcTab) : -1;
    if (nTab < 0)
        return -1;
    // Tab and x position are packed into one number, which changes as the mouse moves along the
    // tab. OnToolTipText divides by the same step to get the tab back, so x has to stay below it.
    const INT_PTR nTool = static_cast<INT_PTR>(nTab) * TABBAR_TIP_STEP + point.x;
    if (pTI != NULL) {
        pTI->hwnd = m_hWnd;
        pTI->uId = static_cast<UINT_PTR>(nTool);
        pTI->rect = rcTab;
        // The text is asked for when the tip is about to show, through the notifications that lead
        // to OnToolTipText.
        pTI->lpszText = LPSTR_TEXTCALLBACK;
    }
    return nTool;
}

BOOL CTabBarWnd::OnToolTipText(UINT, NMHDR* pNMHDR, LRESULT* pResult)
{
    // The tip shows the full text of the tab, including a prefix that the bar leaves out.
    FillToolTipText(pNMHDR, GetTabText(static_cast<int>(pNMHDR->idFrom / TABBAR_TIP_STEP)));
    *pResult = 0;
    return TRUE;
}
