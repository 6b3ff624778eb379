/*
 * Runs the window side of a pane of index bars: it subscribes the symbols the selected items need,
 * keeps one record per item, and routes data, paint, menu and tool tip messages. Item codes drive
 * the work: the static lookups turn a code into a symbol index, a title string ID, a kind and a
 * tick list. A change of settings or selection passes through SubscribeSymbols, AllocCells and
 * RequestTicks in that order, then a repaint. Data notifications invalidate just the bars they
 * touch, using the rectangles held in the cell records. Tool tips read the text from the same
 * records, so a cell shows a tip only where it has a bar rectangle.
 */
#include "panes/index/BarPaneWnd.h"

#include "base/KeyPoolName.h"
#include "base/TextUtil.h"
#include "base/ThreadToolTip.h"
#include "base/FontRef.h"
#include "base/MemDCCache.h"
#include "frame/MainFrame.h"
#include "outside/muStock/StockKey.h"
#include "pages/views/muView.h"
#include "pages/windows/PageViewWnd.h"
#include "panes/BarModeData.h"
#include "panes/PaneFrame.h"
#include "panes/index/IndexPaneRecord.h"
#include "platform/kit.h"
#include "quotedata/DrawPrimitives.h"
#include "quotedata/StockMgr.h"

#include <algorithm>
#include <cstring>

IMPLEMENT_DYNCREATE(CBarPaneWnd, CIndexPaneWnd)

BEGIN_MESSAGE_MAP(CBarPaneWnd, CIndexPaneWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_CONTEXTMENU()
    ON_WM_SETCURSOR()
    ON_WM_PAINT()
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, OnToolTipText)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTA, 0, 0xFFFF, OnToolTipText)
    ON_COMMAND(7502, OnToggleTitle)
    ON_UPDATE_COMMAND_UI(7502, OnUpdateToggleTitle)
    ON_COMMAND(6115, OnSettings)
    ON_COMMAND_RANGE(BAR_FIRST_ITEM_COMMAND, BAR_LAST_ITEM_COMMAND, OnToggleItem)
    ON_MESSAGE(WM_ZUL_QUOTEDATA, OnDataNotify)
    ON_MESSAGE(WM_MU_REFRESH, OnRefresh)
END_MESSAGE_MAP()

namespace {

// The order is fixed by GetItemSymbolIndex, whose results 0 to 5 index this table; a symbol moved
// here would give its items another symbol's data.
const LPCTSTR kIndexSymbols[CBarPaneWnd::SYMBOL_COUNT] = {
    "TSE.TW", "OTC.TW", "TSE23.TW", "TSE28.TW", "TW50.TW", "QVEI.TE"};
const UINT kItemMenuCaption = 40157;
const int kSymbolTextSize = 20;
const int kTipMaxWidth = 500;
const int kTipDelayMs = 1000;

// The item kind of each code of a symbol group, from the group's first code.
const int kKindsTse23[] = {1, 2, 5, 6, 7, 8, 9, 10, 11, 12, 13};
const int kKindsTse28[] = {1, 2, 5, 6, 7, 8, 11, 12, 13};
const int kKindsQvei[] = {3, 4, 11, 12, 13};

BOOL Holds(const CUIntArray& codes, UINT nCode)
{
    for (INT_PTR i = 0; i < codes.GetSize(); ++i)
        if (codes[i] == nCode)
            return TRUE;
    return FALSE;
}



CString KeyID(CStockKey* pKey, int nFlag)
{
    CString strID;
    pKey->GetID(strID, nFlag);
    return strID;
}

} // namespace

CBarPaneWnd::CBarPaneWnd() : m_keyPool(0) {}

// The pool is cleared here as well as in OnDestroy, because an object whose window was never
// created gets no WM_DESTROY.
CBarPaneWnd::~CBarPaneWnd()
{
    FreeCells();
    m_keyPool.ClearPoolStockKey();
}

LPCTSTR CBarPaneWnd::GetIndexSymbol(int nIndex)
{
    return nIndex >= 0 && nIndex < SYMBOL_COUNT ? kIndexSymbols[nIndex] : "";
}

// Sorts by range alone, so a code the catalogue does not know still yields a symbol; GetItemKind
// is the test for a known code. Code 203 gives 2, and 601 or above gives 5.
int CBarPaneWnd::GetItemSymbolIndex(UINT nCode)
{
    if (nCode <= 100)
        return 0;
    if (nCode <= 200)
        return 1;
    if (nCode <= 300)
        return 2;
    if (nCode <= 400)
        return 3;
    return nCode <= 600 ? 4 : 5;
}

// Maps the code ranges onto string IDs in blocks 20 apart: code 1 gives 43001, 101 gives 43021,
// 201 gives 43041 and 601 gives 43121. A group with more than 20 codes would run into the next
// block. Code 0 is returned unchanged.
UINT CBarPaneWnd::GetItemTitleID(UINT nCode)
{
    if (nCode < 1)
        return nCode;
    static const struct {
        UINT nLast;
        UINT nOffset;
    } kOffsets[] = {{100, 43000}, {200, 42920}, {300, 42840}, {400, 42760}, {600, 42680}};
    for (const auto& range : kOffsets)
        if (nCode <= range.nLast)
            return nCode + range.nOffset;
    return nCode + 42520;
}

// The first two groups number their codes by kind, so the kind is the code less the group's base.
// The other groups leave some kinds out and go through a table: code 203 is entry 2 of
// kKindsTse23, which is kind 5. A code in a gap, such as 250, falls through to the last lookup and
// gives 0.
int CBarPaneWnd::GetItemKind(UINT nCode)
{
    auto kindOf = [nCode](UINT nFirst, const int* pKinds, size_t nCount) {
        return nCode >= nFirst && nCode < nFirst + nCount ? pKinds[nCode - nFirst] : 0;
    };
    if (nCode >= 1 && nCode <= 13)
        return static_cast<int>(nCode);
    if (nCode >= 101 && nCode <= 113)
        return static_cast<int>(nCode - 100);
    if (nCode >= 201 && nCode <= 211)
        return kindOf(201, kKindsTse23, std::size(kKindsTse23));
    if (nCode >= 301 && nCode <= 309)
        return kindOf(301, kKindsTse28, std::size(kKindsTse28));
    if (nCode >= 401 && nCode <= 409)
        return kindOf(401, kKindsTse28, std::size(kKindsTse28));
    return kindOf(601, kKindsQvei, std::size(kKindsQvei));
}

int CBarPaneWnd::GetItemTickList(UINT nCode)
{
    // Indexed by kind, with entry 0 for unknown codes. GetItemKind returns 0 to 13, so a new kind
    // needs an entry here. Code 203 is kind 5 and reads list 8. Kinds can share a list, as 5 and 6
    // do, so one tick record may concern several cells.
    static const int kLists[14] = {-1, 4, 5, 2, 2, 8, 8, 19, 19, 20, 20, 6, 7, 1};
    return kLists[GetItemKind(nCode)];
}

CBarModeData* CBarPaneWnd::GetBarModeData()
{
    // The cast yields NULL when the mode data is absent or of another type, which is why the
    // callers test the result before use.
    return dynamic_cast<CBarModeData*>(GetModeData(CBarModeData::MODE));
}

CModeData* CBarPaneWnd::GetIndexModeData()
{
    return GetBarModeData();
}

// The order comes from GetBarIDs and not from the selection, so toggling an item off and on
// returns it to its old place. Position n in the result is the item of cell n. The result can be
// shorter than the selection when that holds codes without a kind.
std::vector<UINT> CBarPaneWnd::GetDrawnCodes()
{
    std::vector<UINT> codes;
    CBarModeData* pData = GetBarModeData();
    if (pData == NULL)
        return codes;
    const CUIntArray& order = pData->GetBarIDs();
    for (INT_PTR i = 0; i < order.GetSize(); ++i)
        if (Holds(pData->GetSelect(), order[i]) && GetItemKind(order[i]) != 0)
            codes.push_back(order[i]);
    return codes;
}

const BarCell* CBarPaneWnd::GetCell(int n) const
{
    if (m_pCells == nullptr || n < 0 || n >= static_cast<int>(m_pCells->size()))
        return NULL;
    return &(*m_pCells)[static_cast<size_t>(n)];
}

CStockKey* CBarPaneWnd::GetSymbolKey(int nSymbol) const
{
    return m_keyPool.GetPoolStockKey(GetIndexSymbol(nSymbol));
}

int CBarPaneWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CPaneWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // Needs the window handle, hence after the base call. It makes MFC ask OnToolHitTest which
    // cell lies under the mouse.
    EnableToolTips(TRUE);
    return 0;
}

void CBarPaneWnd::OnDestroy()
{
    CPaneWnd::OnDestroy();
    m_keyPool.ClearPoolStockKey();
}

BOOL CBarPaneWnd::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    HCURSOR hCursor = NULL;
    CPageViewWnd* pView = GetPageViewOf(this);
    if (pView != NULL && pView->GetSyncAssignCursor(&hCursor) && hCursor != NULL) {
        ::SetCursor(hCursor);
        // TRUE ends the processing of the message; passing it on would let the default handling
        // replace the cursor just set.
        return TRUE;
    }
    return CPaneWnd::OnSetCursor(pWnd, nHitTest, message);
}

BOOL CBarPaneWnd::PreTranslateMessage(MSG* pMsg)
{
    return CPaneWnd::PreTranslateMessage(pMsg);
}

void CBarPaneWnd::InitialUpdate()
{
    // The pool gets its name before any key is added, and the data is requested before the base
    // class runs. A pane that is already ready skips this block and keeps its keys and cells.
    if (!IsReady()) {
        m_keyPool.Init(ZUL_KEYPOOL_NAME);
        SubscribeSymbols();
        AllocCells();
        RequestTicks();
        Invalidate(TRUE);
    }
    CPaneWnd::InitialUpdate();
}

void CBarPaneWnd::SubscribeSymbols()
{
    CBarModeData* pData = GetBarModeData();
    if (pData == NULL)
        return;
    // Starting from an empty pool drops the symbols whose last item was switched off. Code that
    // needs a key afterwards fetches it again through GetSymbolKey.
    m_keyPool.ClearPoolStockKey();
    const CUIntArray& select = pData->GetSelect();
    for (INT_PTR i = 0; i < select.GetSize(); ++i)
        m_keyPool.AddPoolStockKey(GetIndexSymbol(GetItemSymbolIndex(select[i])), FALSE, TRUE, TRUE);
}

void CBarPaneWnd::AllocCells()
{
    CBarModeData* pData = GetBarModeData();
    if (pData == NULL)
        return;
    // Replaces the old records, so a pointer from GetCell does not outlive this call. New records
    // have an empty rectangle and an empty tip until they are drawn.
    m_pCells = std::make_unique<std::vector<BarCell>>(static_cast<size_t>(pData->GetSelect().GetSize()));
}

void CBarPaneWnd::FreeCells()
{
    m_pCells.reset();
}

// Needs the pool filled by SubscribeSymbols, since a symbol without a key is passed over. It also
// sets the cell count that hit testing and invalidation loop over, so it has to follow AllocCells
// for the count and the records to agree.
void CBarPaneWnd::RequestTicks()
{
    CBarModeData* pData = GetBarModeData();
    if (pData == NULL)
        return;
    const CUIntArray& select = pData->GetSelect();
    for (INT_PTR i = 0; i < select.GetSize(); ++i)
        if (CStockKey* pKey = GetSymbolKey(GetItemSymbolIndex(select[i])))
            pKey->UpdateTick(GetItemTickList(select[i]), 0, 0);
    m_nCellCount = static_cast<int>(select.GetSize());
}

void CBarPaneWnd::Rebuild()
{
    FreeCells();
    SubscribeSymbols();
    AllocCells();
    RequestTicks();
    Invalidate(TRUE);
}

BOOL CBarPaneWnd::MatchesNotify(int nKind, const void* pRecord, int nTickList, CStockKey* pKey)
{
    return IndexRecordMatches(nKind, pRecord, pKey, nTickList, nTickList);
}

// Walks the drawn codes in step with the cells and invalidates those fed by this symbol and list.
// Symbol 0 with list 8 hits codes 5 and 6, whose kinds share that list. Cells not yet drawn have
// an empty rectangle and are skipped.
void CBarPaneWnd::InvalidateItemCells(int nSymbol, int nTickList)
{
    if (GetBarModeData() == NULL || m_pCells == nullptr)
        return;
    const std::vector<UINT> codes = GetDrawnCodes();
    for (int n = 0; n < m_nCellCount && n < static_cast<int>(codes.size()); ++n) {
        const UINT nCode = codes[static_cast<size_t>(n)];
        if (GetItemSymbolIndex(nCode) != nSymbol || GetItemTickList(nCode) != nTickList)
            continue;
        if (const BarCell* pCell = GetCell(n))
            if (!pCell->rcBar.IsRectEmpty())
                InvalidateRect(&pCell->rcBar, TRUE);
    }
}

LRESULT CBarPaneWnd::OnDataNotify(WPARAM wParam, LPARAM lParam)
{
    if (!IsReady())
        return 0;
    const int nKind = static_cast<int>(wParam);
    const void* pRecord = reinterpret_cast<const void*>(lParam);
    // The rebuild comes before the loop below, so the loop fetches its keys from the refilled
    // pool. A hidden pane is just marked dirty; SetPaneActive clears the mark and sets the pane up
    // again.
    if (nKind == 1) {
        if (IsWindowVisible())
            Rebuild();
        else
            SetDirty(TRUE);
    }
    CBarModeData* pData = GetBarModeData();
    LRESULT nResult = 0;
    for (int nSymbol = 0; nSymbol < SYMBOL_COUNT; ++nSymbol) {
        CStockKey* pKey = GetSymbolKey(nSymbol);
        if (pKey == NULL)
            continue;
        nResult = pKey->OnZNSDataNotify(nKind, pRecord);
        // A result of 0 means this key did not take the record, so no cell of its symbol needs
        // work.
        if (nResult == 0)
            continue;
        if (nKind == 2) {
            // The symbol text starts 4 bytes into the record and may fill its 20 characters
            // without a terminator, so the length is bounded by strnlen.
            const char* pszText = pRecord != NULL ? static_cast<const char*>(pRecord) + 4 : NULL;
            if (pszText != NULL && KeyID(pKey, 1) == CString(pszText, static_cast<int>(strnlen(pszText, kSymbolTextSize)))) {
                if (IsWindowVisible())
                    Rebuild();
                else
                    SetDirty(TRUE);
                // Leaves the loop at once, because a rebuild has cleared the pool that pKey came
                // from.
                return nResult;
            }
        } else if (nKind == 3) {
            if (MatchesNotify(3, pRecord, 1, pKey)) {
                pKey->UpdateQuote();
                Invalidate(TRUE);
            }
        } else if ((nKind >= 4 && nKind <= 6) && pData != NULL) {
            const CUIntArray& select = pData->GetSelect();
            for (INT_PTR i = 0; i < select.GetSize(); ++i) {
                const int nList = GetItemTickList(select[i]);
                if (GetItemSymbolIndex(select[i]) != nSymbol || !MatchesNotify(nKind, pRecord, nList, pKey))
                    continue;
                // During a splitter drag the repaint is put off and remembered; RedrawIfDirty then
                // repaints the whole pane once instead of cell by cell.
                if (IsPageSplitterTracking())
                    m_bRedrawPending = TRUE;
                else
                    InvalidateItemCells(nSymbol, nList);
            }
        }
    }
    return nResult;
}

LRESULT CBarPaneWnd::OnRefresh(WPARAM, LPARAM)
{
    if (!IsReady())
        return 0;
    for (int nSymbol = 0; nSymbol < SYMBOL_COUNT; ++nSymbol)
        if (CStockKey* pKey = GetSymbolKey(nSymbol)) {
            // The buffer is emptied before the new request, so old data is not left beside the
            // reloaded data.
            pKey->ClearBuffer(1);
            pKey->UpdateData(1);
        }
    return 0;
}

void CBarPaneWnd::RedrawIfDirty(BOOL bSkip)
{
    // With bSkip set the pending mark stays, so a later call still does the repaint.
    if (!bSkip && m_bRedrawPending) {
        Invalidate(TRUE);
        m_bRedrawPending = FALSE;
    }
}

CString CBarPaneWnd::GetPaneTitle(BOOL bFull)
{
    return GetPaneItem() != NULL ? CPaneWnd::GetPaneTitle(bFull) : CString();
}

void CBarPaneWnd::SetPaneActive(BOOL bActive)
{
    CPaneWnd::SetPaneActive(bActive);
    // An inactive pane gives up its keys but keeps its cell records. Activation subscribes and
    // requests afresh, which also covers notifications that merely marked the pane dirty while
    // hidden.
    if (!bActive) {
        m_keyPool.ClearPoolStockKey();
        return;
    }
    SetDirty(FALSE);
    SubscribeSymbols();
    AllocCells();
    RequestTicks();
    Invalidate(TRUE);
}

CDC* CBarPaneWnd::GetPrintMemDC(int cx, int cy, BOOL bRecreate)
{
    return GetBarPaneMemDC(cx, cy, bRecreate);
}

CDC* CBarPaneWnd::GetBarPaneMemDC(int cx, int cy, BOOL bRecreate)
{
    // One cache serves the painting and printing of every pane of this class, so its content
    // cannot be relied on after the current drawing is done.
    static CMemDCCache s_cache;
    return s_cache.GetMemDC(cx, cy, bRecreate);
}

void CBarPaneWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect rcClient;
    GetClientRect(&rcClient);
    CDC* pMem = GetBarPaneMemDC(rcClient.Width(), rcClient.Height(), FALSE);
    // Without a memory DC the pane is drawn straight to the window, at the cost of possible
    // flicker.
    if (pMem == NULL) {
        DrawPane(&dc);
        return;
    }
    CRect rcClip = dc.m_ps.rcPaint;
    if (rcClip.IsRectEmpty())
        rcClip = rcClient;
    // The whole pane is drawn even for a small update, since the shared bitmap may hold another
    // pane's picture; only the clip rectangle is then copied to the screen.
    DrawPane(pMem);
    dc.BitBlt(rcClip.left, rcClip.top, rcClip.Width(), rcClip.Height(), pMem, rcClip.left, rcClip.top, SRCCOPY);
}

void CBarPaneWnd::OnToggleTitle()
{
    ToggleShowTitle(GetBarModeData());
}

void CBarPaneWnd::OnUpdateToggleTitle(CCmdUI* pCmdUI)
{
    UpdateShowTitle(GetBarModeData(), pCmdUI);
}

void CBarPaneWnd::OnToggleItem(UINT nID)
{
    CBarModeData* pData = GetBarModeData();
    if (pData == NULL)
        return;
    // The command ID carries the item's position in GetBarIDs, as OnContextMenu assigned it: 8214
    // is position 2. The bounds check covers IDs in the command range beyond the end of the list.
    const INT_PTR nPos = static_cast<INT_PTR>(nID) - BAR_FIRST_ITEM_COMMAND;
    const CUIntArray& order = pData->GetBarIDs();
    if (nPos < 0 || nPos >= order.GetSize())
        return;
    const UINT nCode = order[nPos];
    CUIntArray& select = pData->GetSelect();
    BOOL bRemoved = FALSE;
    for (INT_PTR i = 0; i < select.GetSize(); ++i)
        if (select[i] == nCode) {
            select.RemoveAt(i);
            bRemoved = TRUE;
            break;
        }
    // One test covers both cases. An item that was not selected is added: 3 toggled on {5, 7}
    // gives {5, 7, 3}. An item whose removal emptied the selection is put back: 5 toggled on {5}
    // leaves {5}, so a toggle cannot leave the pane without items.
    if (!bRemoved || select.GetSize() == 0)
        select.Add(nCode);
    // The current cell goes back to the first, as the old index may lie past the end of a shorter
    // list.
    m_nCell = 0;
    Rebuild();
    SetPageModified(2);
}

void CBarPaneWnd::OnSettings()
{
    CBarModeData* pData = GetBarModeData();
    ShowModeSheet(pData, [this, pData](CBarModeData* pNew) { ApplySettings(pData, pNew); });
}

BOOL CBarPaneWnd::ApplySettings(CBarModeData* pMine, CBarModeData* pNew)
{
    // The copy comes first because the steps below read the pane's own settings, not pNew.
    pMine->CopyFrom(pNew);
    FreeCells();
    SubscribeSymbols();
    AllocCells();
    RequestTicks();
    Invalidate(TRUE);
    SetPageModified(2);
    return TRUE;
}

void CBarPaneWnd::OnContextMenu(CWnd*, CPoint point)
{
    CBarModeData* pData = GetBarModeData();
    if (pData == NULL)
        return;
    ShowPaneMenu(BAR_PANE_MENU, 0, point, [this, pData](CMenu* pPopup) {
        CMenu items;
        items.CreatePopupMenu();
        const CUIntArray& order = pData->GetBarIDs();
        for (INT_PTR i = 0; i < order.GetSize(); ++i) {
            const UINT nFlags = MF_STRING | (Holds(pData->GetSelect(), order[i]) ? MF_CHECKED : MF_UNCHECKED);
            items.AppendMenu(nFlags, BAR_FIRST_ITEM_COMMAND + static_cast<UINT>(i), LoadResString(GetItemTitleID(order[i])));
        }
        // Detach hands the submenu to the popup, which destroys it along with itself; otherwise
        // the destructor of items would destroy a menu still in use.
        pPopup->InsertMenu(1, MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(items.Detach()),
            LoadResString(kItemMenuCaption));
    });
}

// The cell index serves as both hit code and tool ID, so moving from one bar to another counts as
// a new tool. The text callback makes the control ask OnToolTipText, which finds the index again
// in idFrom.
INT_PTR CBarPaneWnd::OnToolHitTest(CPoint point, TOOLINFO* pTI) const
{
    for (int n = 0; n < m_nCellCount; ++n) {
        const BarCell* pCell = GetCell(n);
        if (pCell == NULL || !pCell->rcBar.PtInRect(point))
            continue;
        if (pTI != NULL) {
            pTI->hwnd = m_hWnd;
            pTI->rect = pCell->rcBar;
            pTI->uId = static_cast<UINT_PTR>(n);
            pTI->lpszText = LPSTR_TEXTCALLBACK;
            pTI->lParam = 0;
        }
        return n;
    }
    return -1;
}

BOOL CBarPaneWnd::OnToolTipText(UINT, NMHDR* pNMHDR, LRESULT* pResult)
{
    CWnd* pTip = GetThreadToolTip();
    CBarModeData* pData = GetBarModeData();
    if (pTip == NULL || pData == NULL)
        return FALSE;
    pTip->SendMessage(TTM_SETMAXTIPWIDTH, 0, kTipMaxWidth);
    // The automatic setting derives the other times from this one: 1000 ms before the tip shows
    // gives about 10 seconds of display and 200 ms between tools.
    pTip->SendMessage(TTM_SETDELAYTIME, TTDT_AUTOMATIC, kTipDelayMs);
    const int nID = static_cast<int>(pNMHDR->idFrom);
    const BarCell* pCell = GetCell(nID);
    // The selection may have changed between the hit test and this request, so the index is
    // checked against the settings, the count and the records.
    if (nID >= pData->GetSelect().GetSize() || nID >= m_nCellCount || pCell == NULL)
        return FALSE;
    CString strTip;
    strTip.Format("%s", pCell->szTip);
    ::SendMessage(pNMHDR->hwndFrom, TTM_SETMAXTIPWIDTH, 0, 0x7fff);
    // The control reads the text through the pointer after this handler returns, so the buffer is
    // a member that lives until the next request, not a local.
    m_pszTipText.reset();
    const size_t nLength = static_cast<size_t>(strTip.GetLength());
    if (pNMHDR->code == TTN_NEEDTEXTA) {
        m_pszTipText.reset(new char[nLength + 1]);
        memcpy(m_pszTipText.get(), strTip.GetString(), nLength + 1);
        reinterpret_cast<TOOLTIPTEXTA*>(pNMHDR)->lpszText = m_pszTipText.get();
    } else {
        // The tip is UTF-8 text, not the ANSI code page's.
        const int nChars = ::MultiByteToWideChar(CP_UTF8, 0, strTip, -1, NULL, 0);
        // The count includes the terminator, so "abc" needs 4 characters. If the conversion fails
        // the count is 0, and the single zeroed character gives an empty tip instead of an
        // unterminated one.
        m_pwszTipText.reset(new WCHAR[static_cast<size_t>(std::max(nChars, 1))]());
        ::MultiByteToWideChar(CP_UTF8, 0, strTip, -1, m_pwszTipText.get(), nChars);
        reinterpret_cast<TOOLTIPTEXTW*>(pNMHDR)->lpszText = m_pwszTipText.get();
    }
    *pResult = 0;
    ::SetWindowPos(pNMHDR->hwndFrom, HWND_TOP, 0, 0, 0, 0, SWP_NOOWNERZORDER | SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE);
    return TRUE;
}
