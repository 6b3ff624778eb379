/*
 * Drives a ranking window from stock keys to rows on screen. Showing it or picking an exchange
 * leads to OnSymbolChange, which scrolls to the start, acquires keys and reloads. Reload fills
 * rows only when PollKeys reports news, while ReloadAll fills them regardless; both then renew
 * column widths and layout. Acquiring, polling and filling are bare defaults here and bring no
 * data of their own. Scroll bar and keyboard input meet in ScrollBar, whose position
 * GetVisibleRows turns into row ranges.
 */
#include "panes/level2/RankBase.h"

#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "panes/PaneActivateGuard.h"
#include "frame/MainFrame.h"
#include "outside/muStock/StockKey.h"
#include "panes/ModeData.h"
#include "panes/tick/TickModeData.h"
#include "panes/tick/TickPaneWnd.h"
#include "platform/kit/XTPCommandBars.h"
#include "quotedata/StockMgr.h"
#include "quotedata/SymbolTextUtil.h"

#include <algorithm>
#include <memory>

IMPLEMENT_DYNCREATE(CRankBase, CTickChildWnd)

BEGIN_MESSAGE_MAP(CRankBase, CTickChildWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_VSCROLL()
    ON_WM_HSCROLL()
    ON_WM_KEYDOWN()
    ON_MESSAGE(WM_EXCHSEL_CHANGED, OnExchSelChanged)
END_MESSAGE_MAP()

CRankBase::CRankBase() : m_arrColumnWidth(RANK_COLUMNS, 0), m_poolMgr(0) {}

CRankBase::~CRankBase() = default;

int CRankBase::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // Creation fails without a color set, since the scroll bars below take their style from it.
    if (CTickChildWnd::OnCreate(lpCreateStruct) == -1 || GetColorSet() == NULL)
        return -1;
    const int nStyle = GetColorSet()->GetStyle();
    // The strip is visible from the start; the two bars are created hidden.
    if (!m_wndExchSel.Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(), this, RANK_EXCHSEL_ID)
        || !m_wndHScroll.Create(NULL, NULL, WS_CHILD | SBS_HORZ, CRect(), this, RANK_SCROLL_ID, 0, nStyle)
        || !m_wndVScroll.Create(NULL, NULL, WS_CHILD | SBS_VERT, CRect(), this, RANK_SCROLL_ID, 0, nStyle))
        return -1;
    return 0;
}

void CRankBase::OnSize(UINT nType, int cx, int cy)
{
    CTickChildWnd::OnSize(nType, cx, cy);
    if (nType == SIZE_MINIMIZED || cx == 0 || cy == 0)
        return;
    RecalcLayout(FALSE);
    if (m_wndExchSel.GetSafeHwnd() != NULL) {
        CRect rc;
        GetClientRect(&rc);
        // The strip has a fixed size and lies in the header band that GetContentRect leaves out.
        m_wndExchSel.MoveWindow(rc.left, rc.top, RANK_SELECTOR_WIDTH, RANK_HEADER_HEIGHT);
    }
}

void CRankBase::OnWindowStatus(BOOL bShown)
{
    if (!bShown)
        return;
    // The buttons take the stored type first, because m_nExchSel is then read from them; neither
    // checked (-1) counts as the first choice. The pool is initialized before OnSymbolChange
    // acquires keys.
    m_wndExchSel.SyncFromModeData(TRUE);
    m_nExchSel = std::max(0, m_wndExchSel.GetSel());
    m_poolMgr.Init("");
    OnSymbolChange();
}

LRESULT CRankBase::OnExchSelChanged(WPARAM wParam, LPARAM)
{
    // The strip has stored the type before posting this, so only the local copy and the data need
    // renewing.
    m_nExchSel = wParam == 0 ? 0 : 1;
    OnSymbolChange();
    return 1;
}

void CRankBase::ResetScroll()
{
    for (CFlatScrollbar* pBar : {&m_wndHScroll, &m_wndVScroll})
        if (pBar->GetSafeHwnd() != NULL)
            pBar->SetScrollPos(0, TRUE);
}

void CRankBase::OnSymbolChange()
{
    ResetScroll();
    // Keys must be acquired before Reload polls them; if the poll finds nothing new, the rows stay
    // as they were.
    AcquireKeys();
    Reload();
}

void CRankBase::RedrawNow()
{
    if (GetSafeHwnd() == NULL)
        return;
    Invalidate(TRUE);
    UpdateWindow();
}

void CRankBase::OnChangeFontSize()
{
    UpdateColumnWidths(TRUE, TRUE, 0);
    UpdateColumnWidths(TRUE, TRUE, 1);
    RecalcLayout(FALSE);
    RedrawNow();
}

void CRankBase::OnColorSetChange()
{
    if (GetColorSet() != NULL) {
        for (CFlatScrollbar* pBar : {&m_wndHScroll, &m_wndVScroll})
            if (pBar->GetSafeHwnd() != NULL)
                pBar->ColorSetChange(GetColorSet()->GetStyle());
    }
    m_wndExchSel.Redraw();
    RedrawNow();
}

void CRankBase::OnZNDataNotify(int, void*, BOOL) {}

void CRankBase::OnRefresh() {}

BOOL CRankBase::IsRotationCandidate()
{
    CStockKey* pKey = GetStockKey();
    // Without a key there is no exchange to check, so the answer is yes.
    if (pKey == NULL)
        return TRUE;
    const int nExch = pKey->GetExchID();
    return CheckExchangeLoginLevel(nExch);
}

BOOL CRankBase::Reload()
{
    // Without news, rows, layout and picture are left alone, so frequent calls stay cheap.
    if (!PollKeys())
        return FALSE;
    FillRows();
    UpdateColumnWidths(TRUE, TRUE, 0);
    UpdateColumnWidths(TRUE, TRUE, 1);
    RecalcLayout(FALSE);
    // While redrawing is deferred, the owner pane is only marked dirty; the rows and layout are
    // already new by then.
    if (IsRedrawDeferred())
        SetOwnerPaneDirty(TRUE);
    else
        RedrawNow();
    return TRUE;
}

// Unlike Reload, this neither asks PollKeys nor honors a deferred redraw.
void CRankBase::ReloadAll()
{
    ResetScroll();
    AcquireKeys();
    FillRows();
    UpdateColumnWidths(TRUE, TRUE, 0);
    UpdateColumnWidths(TRUE, TRUE, 1);
    RecalcLayout(FALSE);
    RedrawNow();
}

CString CRankBase::LoadKnownText(int nID, std::initializer_list<int> known)
{
    CString str;
    // Only listed IDs are looked up; another one gives an empty text.
    if (std::find(known.begin(), known.end(), nID) != known.end())
        str.LoadString(static_cast<UINT>(nID));
    return str;
}

void CRankBase::FillRows() {}

void CRankBase::AcquireKeys() {}

BOOL CRankBase::PollKeys()
{
    return TRUE;
}

// ppKeys must hold two entries, and nothing is polled until both are set. The result is TRUE if at
// least one key had news.
BOOL CRankBase::PollRankKeys(CStockKey* const* ppKeys, int nList)
{
    if (ppKeys[0] == NULL || ppKeys[1] == NULL)
        return FALSE;
    BOOL bNew = FALSE;
    for (int i = 0; i < 2; ++i) {
        CStockKey* pKey = ppKeys[i];
        // News in either the quote or the tick list updates both, so a row is not built from a
        // fresh half and an old one. The loop does not stop at the first hit, or the second key
        // would stay behind.
        if (pKey->IsQuoteUpdated() || pKey->IsTickUpdated(nList)) {
            pKey->UpdateQuote();
            pKey->UpdateTick(nList, 0, 0);
            bNew = TRUE;
        }
    }
    return bNew;
}

CString CRankBase::GetColumnTitle(int, int)
{
    return "--";
}

CString CRankBase::GetTitleText(int)
{
    return "--";
}

namespace {

const UINT kAddToListText = 40031;
const UINT kAddToListCommand = 6118;

} // namespace

BOOL CRankBase::LinkRankSymbol(const CString& strSymbol, BOOL bDouble)
{
    auto* pPane = dynamic_cast<CTickPaneWnd*>(GetOwnerPane());
    // "--" is the text FormatRankSymbol gives for a missing code, so a click on such a row links
    // nothing.
    if (pPane == NULL || GetModeData() == NULL || strSymbol.IsEmpty() || strSymbol == "--"
        || IsBorderlessFullScreenOf(this))
        return FALSE;
    pPane->LinkSymbol(strSymbol, bDouble, TRUE);
    return TRUE;
}

BOOL CRankBase::ShowSymbolMenu(const CString& strSymbol, CPoint point)
{
    auto* pPane = dynamic_cast<CTickPaneWnd*>(GetOwnerPane());
    CMainFrame* pMain = GetMainFrameOf(this);
    if (pPane == NULL || pMain == NULL || g_pStockMgr == NULL || strSymbol.IsEmpty())
        return FALSE;
    CPaneActivateGuard active(pPane);
    CStockKey* pKey = NULL;
    if (!g_pStockMgr->CreateStockKey(strSymbol, &pKey, TRUE) || pKey == NULL)
        return FALSE;
    // Key and menu are owned here and released on each return below; the menu, declared later,
    // goes first. The key thus outlives the tracking of the menu built from it.
    std::unique_ptr<CStockKey> key(pKey);
    std::unique_ptr<CMenu> pMenu(pMain->CreateSymbolPopupMenu(pKey));
    // Set even if no menu could be made.
    pPane->SetMenuSymbol(strSymbol);
    if (pMenu == NULL)
        return FALSE;
    pPane->SelectStock(pKey, NULL, 0, CString());
    CString strText;
    strText.LoadString(kAddToListText);
    pMenu->AppendMenu(MF_STRING, kAddToListCommand, strText);
    // The point must be in screen coordinates, and the chosen command goes to the main frame, not
    // to this window.
    CXTPCommandBars::TrackPopupMenu(pMenu.get(), TPM_RIGHTBUTTON, point.x, point.y, pMain);
    return TRUE;
}

CStockKey* CRankBase::AcquirePoolKey(const CString& strCode)
{
    // Added afresh, the key asks for the symbol's data again.
    m_poolMgr.DelPoolStockKey(strCode);
    if (!m_poolMgr.AddPoolStockKey(strCode, FALSE, TRUE, TRUE))
        return NULL;
    return m_poolMgr.GetPoolStockKey(strCode);
}

void CRankBase::GetContentRect(CRect* pRect)
{
    GetClientRect(pRect);
    // An empty client area stays empty instead of getting its top moved below its bottom.
    if (!pRect->IsRectEmpty())
        pRect->top += RANK_HEADER_HEIGHT;
}

// nPart is 0 or 1. The range is written even on FALSE, which means no row of the part is in view:
// with no rows and no bar it is 0 to -1.
BOOL CRankBase::GetVisibleRows(int nPart, int* pFirst, int* pLast)
{
    CRect rcBar;
    if (m_wndVScroll.GetSafeHwnd() != NULL)
        m_wndVScroll.GetWindowRect(&rcBar);
    // Without a scroll bar in use, all rows count as visible.
    if (rcBar.IsRectEmpty() || !m_bVScroll) {
        *pFirst = 0;
        *pLast = m_nRowCount[nPart] - 1;
        return *pFirst <= *pLast;
    }
    SCROLLINFO info = {};
    info.cbSize = sizeof(SCROLLINFO);
    info.fMask = SIF_ALL;
    m_wndVScroll.GetScrollInfo(&info);
    // Scroll positions count lines, two of which precede the rows of each part. Unless the layout
    // is 0, part 1 also lies below part 0: with 10 rows there, 14 lines come first, so position 5
    // and page 15 show its rows 0 to 5, while part 0 shows 3 to 9.
    const int nAbove = m_nLayout == 0 ? 2 : nPart * (m_nRowCount[0] + 2) + 2;
    *pFirst = std::max(0, info.nPos - nAbove);
    *pLast = std::min(info.nPos + static_cast<int>(info.nPage) - 1 - nAbove, m_nRowCount[nPart] - 1);
    return *pFirst <= *pLast;
}

CString CRankBase::GroupThousands(CString strText)
{
    const int nSign = strText.GetLength() > 0 && strText[0] == '-' ? 1 : 0;
    const int nPoint = strText.Find('.');
    // Works from right to left, so an inserted comma does not shift the places still to come.
    // "-1234567.89" gets commas at 5 and 2 and becomes "-1,234,567.89"; "-123" stops at the sign
    // and stays as it is.
    for (int i = (nPoint >= 0 ? nPoint : strText.GetLength()) - 3; i > nSign; i -= 3)
        strText.Insert(i, ',');
    return strText;
}

void CRankBase::FormatThousands(long n, CString* pText)
{
    CString str;
    str.Format("%ld", n);
    *pText = GroupThousands(str);
}

void CRankBase::FormatAmount(double d, CString* pText)
{
    CString str;
    str.Format("%.2f", d);
    *pText = GroupThousands(str);
}

void CRankBase::FormatRankSymbol(int nCode, int nExchID, CString* pText)
{
    if (nCode == MU_NOVALUE || nCode < 0) {
        *pText = "--";
        return;
    }
    // Keeps the last six digits and pads with zeros: code 1 on exchange 9 gives "000001.SZ", code
    // 1600000 on another gives "600000.SH".
    pText->Format("%06d%s", nCode % 1000000, nExchID == 9 ? ".SZ" : ".SH");
}

// The last position still shows a full page: for a range of 0 to 29 and page 10 it is 20, and for
// page 40 it is 0.
int CRankBase::Clamp(int nPos, int nMin, int nMax, int nPage)
{
    // Signed: a page larger than the range leaves the position at the start.
    return std::clamp(nPos, nMin, std::max(nMin, nMax - nPage + 1));
}

void CRankBase::ScrollBar(CFlatScrollbar& bar, UINT nSBCode, BOOL bVertical)
{
    SCROLLINFO info = {};
    info.cbSize = sizeof(SCROLLINFO);
    info.fMask = SIF_ALL;
    if (!bar.GetScrollInfo(&info) || info.fMask == 0)
        return;
    int nPos = info.nPos;
    const int nPage = static_cast<int>(info.nPage);
    switch (nSBCode) {
    // A page step keeps one line of the old view: page 10 moves from 5 to 14.
    case SB_PAGEUP: nPos -= nPage - 1; break;
    case SB_PAGEDOWN: nPos += nPage - 1; break;
    case SB_THUMBPOSITION:
    // The position comes from the bar's own info, as the one in the scroll message has only 16
    // bits.
    case SB_THUMBTRACK: nPos = info.nTrackPos; break;
    // Lines up and down; across, the arrows of the keys move a pixel.
    case SB_LINEUP: nPos -= bVertical ? 1 : 0; break;
    case SB_LINEDOWN: nPos += bVertical ? 1 : 0; break;
    case SB_LEFT: nPos -= bVertical ? 0 : 1; break;
    case SB_RIGHT: nPos += bVertical ? 0 : 1; break;
    default: break;
    }
    nPos = Clamp(nPos, info.nMin, info.nMax, nPage);
    // At either end of the range the clamped position equals the old one, and no redraw takes
    // place.
    if (nPos == info.nPos)
        return;
    // Only the position is written back, which leaves range and page as they are.
    info.fMask = SIF_POS;
    info.nPos = nPos;
    bar.SetScrollInfo(&info, TRUE);
    RedrawNow();
}

void CRankBase::OnVScroll(UINT nSBCode, UINT, CScrollBar*)
{
    ScrollBar(m_wndVScroll, nSBCode, TRUE);
}

void CRankBase::OnHScroll(UINT nSBCode, UINT, CScrollBar*)
{
    ScrollBar(m_wndHScroll, nSBCode, FALSE);
}

// Keys are sent as scroll messages to this same window, so they pass the same clamping and redraw
// as the bars. Being sent, not posted, they are finished when this returns.
void CRankBase::OnKeyDown(UINT nChar, UINT, UINT)
{
    const LPARAM lVert = reinterpret_cast<LPARAM>(m_wndVScroll.GetSafeHwnd());
    const LPARAM lHorz = reinterpret_cast<LPARAM>(m_wndHScroll.GetSafeHwnd());
    switch (nChar) {
    case VK_PRIOR: SendMessage(WM_VSCROLL, SB_PAGEUP, lVert); break;
    case VK_NEXT: SendMessage(WM_VSCROLL, SB_PAGEDOWN, lVert); break;
    case VK_UP: SendMessage(WM_VSCROLL, SB_LINEUP, lVert); break;
    case VK_DOWN: SendMessage(WM_VSCROLL, SB_LINEDOWN, lVert); break;
    case VK_LEFT: SendMessage(WM_HSCROLL, SB_LEFT, lHorz); break;
    case VK_RIGHT: SendMessage(WM_HSCROLL, SB_RIGHT, lHorz); break;
    default: break;
    }
}
