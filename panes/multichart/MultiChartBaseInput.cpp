/*
 * Routes data notices, mouse input, menu commands, tooltips and drawing-tool requests to the cells
 * of the chart grid. Kind 1 reloads the whole list; other notices go to the shown cells' keys and
 * then to the mark's key, and the handlers recompute ranges and title mode and answer with a
 * rectangle to repaint. Cells recorded in m_dirty on the way tell the next paint which frames to
 * redraw. Mouse moves set a cell's hot flag, and clicks and the context menu act on that flag.
 * Tool coordinates are converted with the price scale from m_dBottom to m_dTop that the cells
 * share.
 */
#include "panes/multichart/MultiChartBase.h"

#include "base/TextUtil.h"
#include "base/ThreadToolTip.h"
#include "base/SymbolInput.h"
#include "base/ModalGuard.h"
#include "charts/tools/ToolArea.h"
#include "frame/MainFrame.h"
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/muKWSymbolAlertMgr/muKWSymbolAlertMgr.h"
#include "outside/muStock/StockKey.h"
#include "outside/muStock/StockkeyPoolMgr.h"
#include "outside/muSymbol/MUSymbolListMgr.h"
#include "pages/windows/PageViewWnd.h"
#include "pages/windows/ToolTipText.h"
#include "panes/multichart/MultiChartModeData.h"
#include "panes/multichart/MultiChartPaneWnd.h"
#include "quotedata/StockList.h"
#include "quotedata/StockMgr.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr UINT kAddToListCommand = 6120;
constexpr UINT kAddToListText = 40031;
constexpr int kLinkCommand = 51;
constexpr int kDateField = 3;

// The notice concerns the key: its code, or failing that its read code.
BOOL Concerns(const void* pData, CStockKey* pKey)
{
    if (pData == NULL || pKey == NULL)
        return FALSE;
    const auto* pRecord = static_cast<const ZNSymbolNotify*>(pData);
    // The code may fill its array with no terminating zero, so the length is bounded by the array
    // size before the string is built.
    const CString strCode(pRecord->m_szCode, static_cast<int>(strnlen(pRecord->m_szCode, sizeof(pRecord->m_szCode))));
    CString strID;
    pKey->GetID(strID, 0);
    if (!strID.IsEmpty() && strID.CompareNoCase(strCode) == 0)
        return TRUE;
    pKey->GetReadID(strID, 0);
    return !strID.IsEmpty() && strID.CompareNoCase(strCode) == 0;
}

// A full record may have lost list numbers to a merge: it counts as naming every list.
BOOL NamesMinuteList(const void* pData)
{
    const auto& record = *static_cast<const ZNSymbolNotify*>(pData);
    return ZNIsListCountValid(record) && (ZNAreListsFull(record) || ZNNamesList(record, CMChartItem::TICK_LIST));
}

// Zero means that the record names no list; HandleItemNotify then refreshes the title alone. Like
// NamesMinuteList, it must not be given NULL.
int ListCount(const void* pData)
{
    return static_cast<const ZNSymbolNotify*>(pData)->m_lists.m_nCount;
}

} // namespace

// While the pane defers redraws the rectangle itself is dropped and just the pane's dirty flag
// remains; which cells changed is then known from m_dirty alone. Otherwise the area is invalidated
// without erasing the background, since OnPaint copies finished pixels over it.
void CMultiChartBase::InvalidateOrDefer(const CRect& rc)
{
    if (rc.IsRectEmpty())
        return;
    CMultiChartPaneWnd* pPane = GetPane();
    if (pPane != NULL && pPane->IsRedrawDeferred())
        pPane->SetDirty(TRUE);
    else if (GetSafeHwnd() != NULL)
        InvalidateRect(&rc, FALSE);
}

// Returns the answer of the last key asked: the mark's when a mark is shown, otherwise that of the
// last cell with a key. It is 0 for kind 1 and when there is no pane.
int CMultiChartBase::OnDataNotify(int nKind, const void* pData)
{
    if (GetPane() == NULL)
        return 0;
    CRect rcClient;
    GetClientRect(&rcClient);
    CRect rcRepaint;
    int nResult = 0;
    CMultiChartModeData* pData12 = GetModeData();
    // Kind 1 is handled here as a whole and never reaches HandleItemNotify or HandleMarkNotify
    // from this method. The mark is subscribed or reset first, then the list is reloaded and the
    // full client area repainted.
    if (nKind == 1) {
        if (pData12 != NULL && pData12->GetMark()) {
            m_markCell.ResetPriceRange();
            SubscribeMark();
        } else
            ResetMarkItem();
        ReloadList(TRUE);
        rcRepaint = rcClient;
    } else {
        const int nShown = GetShownCount();
        for (int k = 0; k < nShown; ++k) {
            CStockKey* pKey = GetCellKey(k);
            if (pKey == NULL)
                continue;
            // The key must see the notice before the handler runs, because its answer becomes
            // bChanged, on which kinds 2, 13 and 14 depend.
            nResult = pKey->OnZNSDataNotify(nKind, pData);
            const CRect rc = HandleItemNotify(nKind, pData, pKey, k, nResult != 0);
            if (!rc.IsRectEmpty()) {
                // A cell enters the set only if it has something to repaint. An empty set does not
                // mean "nothing to do": IsFullRedraw reads it as a request to redraw everything.
                m_dirty.insert(k);
                rcRepaint.UnionRect(&rcRepaint, &rc);
            }
        }
        CStockKey* pMark = GetMarkKey();
        // The mark has no index for m_dirty. When its handler answers with the whole client area,
        // the clip box of the paint starts at (0,0), and DrawContent takes that as a full redraw.
        if (pMark != NULL && pData12 != NULL && pData12->GetMark()) {
            nResult = pMark->OnZNSDataNotify(nKind, pData);
            const CRect rc = HandleMarkNotify(nKind, pData, nResult != 0);
            rcRepaint.UnionRect(&rcRepaint, &rc);
        }
    }
    InvalidateOrDefer(rcRepaint);
    return nResult;
}

// Answers with the area to repaint, empty for none. Kinds 2, 13 and 14 go by bChanged, the key's
// own verdict; kinds 3 to 6 go by whether the record carries this key's code.
CRect CMultiChartBase::HandleItemNotify(int nKind, const void* pData, CStockKey* pKey, int nCell, BOOL bChanged)
{
    CRect rcClient;
    GetClientRect(&rcClient);
    switch (nKind) {
    case 1:
    case 2:
        return bChanged ? ReloadItem(pKey, nCell) : CRect();
    case 3:
        return Concerns(pData, pKey) ? RescaleItem(pKey, nCell, TRUE) : CRect();
    case 4:
    case 5: {
        if (!Concerns(pData, pKey))
            return CRect();
        // A record with lists matters only if the minute list is among them; the new tick is then
        // added to the known range. With other lists the cell stays as it is, and with no list at
        // all only the title can have changed.
        if (ListCount(pData) != 0)
            return NamesMinuteList(pData) ? AppendItemTick(pKey, nCell) : CRect();
        CRect rc;
        // The title mode is common to all cells, so a change in one cell's needs repaints every
        // title. Without a change the title area of this cell is enough.
        int nChanged = 0;
        UpdateItemTitleMode(pKey, nCell, &rc, &nChanged);
        return nChanged ? rcClient : rc;
    }
    // After a rebuild of the tick list the stored range can no longer be extended tick by tick, so
    // it is computed anew. The quote is not requested again.
    case 6:
        if (!Concerns(pData, pKey) || static_cast<const ZNSymbolNotify*>(pData)->m_rebuilt.m_nList != CMChartItem::TICK_LIST)
            return CRect();
        return RescaleItem(pKey, nCell, FALSE);
    case 13:
    case 14:
        if (bChanged && m_pList != nullptr) {
            // The list is held by a reference for the length of the call. If it reloads itself
            // successfully nothing is repainted here; if not, the chart reloads it and repaints
            // completely.
            m_pList->AddRef();
            const BOOL bReloaded = m_pList->Reload();
            m_pList->Release();
            if (!bReloaded) {
                ReloadList(FALSE);
                return rcClient;
            }
        }
        return CRect();
    default:
        return CRect();
    }
}

// Keeps at most one extra pool request alive, remembered in m_strRequoted. Asking for A and then
// for B removes A from the pool, adds B and leaves B in the member. Without an ID or a pool the
// earlier request stays untouched.
void CMultiChartBase::RerequestSymbol(CStockKey* pKey)
{
    CStockkeyPoolMgr* pPool = GetKeyPool();
    CString strID;
    pKey->GetID(strID, 0);
    if (strID.IsEmpty() || pPool == NULL)
        return;
    if (!m_strRequoted.IsEmpty())
        pPool->DelPoolStockKey(m_strRequoted);
    pPool->AddPoolStockKey(strID, 0, TRUE, TRUE);
    // Stored before the lookup below, so the entry is removed by the next call even if the pool
    // yields no key for it now.
    m_strRequoted = strID;
    if (CStockKey* pPooled = pPool->GetPoolStockKey(strID)) {
        pPooled->UpdateQuote();
        pPooled->UpdateTick(CMChartItem::TICK_LIST, 0, 0);
    }
}

// Drops the cell's range, volumes and title mode, asks for the symbol again and rebuilds. The key
// is looked up anew after the pool has changed, and RescaleItem copes with NULL. It passes FALSE
// because RerequestSymbol has already asked for the quote.
CRect CMultiChartBase::ReloadItem(CStockKey* pKey, int nCell)
{
    CMChartItem& item = GetCell(nCell);
    item.ResetPriceRange();
    item.ResetVolumes();
    item.ResetTitleMode();
    RerequestSymbol(pKey);
    return RescaleItem(GetCellKey(nCell), nCell, FALSE);
}

// The steps build on each other: trade periods come first, because the range calculation compares
// them with the mark's periods, then scale, volumes and title mode. A step that fails ends the
// method with an empty rectangle, so nothing is repainted for this notice.
CRect CMultiChartBase::RescaleItem(CStockKey* pKey, int nCell, BOOL bRequote)
{
    if (pKey == NULL)
        return CRect();
    if (bRequote) {
        GetCell(nCell).Reset(GetColors(), TRUE);
        pKey->UpdateQuote();
    }
    if (!SetItemTradePeriods(pKey, nCell))
        return CRect();
    int nScale = 0;
    if (!UpdateScaleForItem(pKey, nCell, &nScale, FALSE))
        return CRect();
    CMultiChartModeData* pData = GetModeData();
    if (pData != NULL && pData->GetVolChart() && !CalcItemVolumes(pKey, nCell, NULL))
        return CRect();
    CRect rcTitle;
    int nTitle = 0;
    UpdateItemTitleMode(pKey, nCell, &rcTitle, &nTitle);
    CRect rcClient;
    GetClientRect(&rcClient);
    // Scale and title mode are shared, so a change in either touches every cell. If both stayed
    // the same, the frame of this cell is enough.
    return nScale || nTitle ? rcClient : GetCell(nCell).GetFrameRect();
}

// Finds the smallest area for one new tick. It starts from the last tick, the title and the info
// text, widens to the cell or its volume area when the volume scale moves, and to the whole client
// area when the price scale or the common title mode changes.
CRect CMultiChartBase::AppendItemTick(CStockKey* pKey, int nCell)
{
    CRect rcClient;
    GetClientRect(&rcClient);
    CMChartItem& item = GetCell(nCell);
    CRect rcRepaint;
    int nScale = 0;
    if (UpdateScaleForItem(pKey, nCell, &nScale, TRUE)) {
        if (nScale)
            rcRepaint = rcClient;
        else {
            item.GetLastTickRect(pKey, &rcRepaint);
            CRect rcTitle;
            CRect rcInfo;
            item.GetTitleRects(&rcTitle, &rcInfo);
            rcRepaint.UnionRect(&rcRepaint, &rcTitle);
            rcRepaint.UnionRect(&rcRepaint, &rcInfo);
        }
    }
    CRect rcVolume;
    CMultiChartModeData* pData = GetModeData();
    int nVolumeScale = 0;
    // nVolumeScale starts at 0 because CalcItemVolumes leaves it alone when an early step fails.
    // If the volume scale holds, only the last bar is repainted; if it changed, all bars of the
    // cell have a new height.
    if (pData != NULL && pData->GetVolChart() && CalcItemVolumes(pKey, nCell, &nVolumeScale)) {
        if (nScale)
            rcVolume = item.GetFrameRect();
        else if (nVolumeScale)
            rcVolume = item.GetVolumeRect();
        else
            item.GetLastVolumeRect(&rcVolume);
    }
    CRect rcTitle;
    int nTitle = 0;
    UpdateItemTitleMode(pKey, nCell, &rcTitle, &nTitle);
    if (nTitle)
        rcTitle = rcClient;
    rcRepaint.UnionRect(&rcRepaint, &rcTitle);
    rcRepaint.UnionRect(&rcRepaint, &rcVolume);
    return rcRepaint;
}

// Does for the mark what HandleItemNotify does for a cell. The index -1 given to
// SetItemTradePeriods selects m_markCell. Since the mark's line runs through many cells, most
// changes answer with the whole client area.
CRect CMultiChartBase::HandleMarkNotify(int nKind, const void* pData, BOOL bChanged)
{
    CRect rcClient;
    GetClientRect(&rcClient);
    CStockKey* pMark = GetMarkKey();
    int nChanged = 0;
    switch (nKind) {
    case 1:
    case 2:
        if (!bChanged)
            return CRect();
        m_markCell.ResetPriceRange();
        // With no subscription the mark counts as absent: a NULL key clears its trade periods, and
        // UpdateScaleForMark then only recomputes the common scale from the ranges already held.
        if (!SubscribeMark())
            pMark = NULL;
        SetItemTradePeriods(pMark, -1);
        return UpdateScaleForMark(pMark, &nChanged, FALSE) ? rcClient : CRect();
    case 3:
        if (!Concerns(pData, pMark))
            return CRect();
        m_markCell.Reset(GetColors(), TRUE);
        pMark->UpdateQuote();
        SetItemTradePeriods(pMark, -1);
        return UpdateScaleForMark(pMark, &nChanged, FALSE) ? rcClient : CRect();
    case 4:
    case 5: {
        // Concerns stands first because it rejects NULL data and a NULL mark, both of which the
        // later conditions dereference.
        if (!Concerns(pData, pMark) || !NamesMinuteList(pData) || ListCount(pData) == 0 ||
            !UpdateScaleForMark(pMark, &nChanged, TRUE))
            return CRect();
        if (nChanged)
            return rcClient;
        const int nShown = GetShownCount();
        // With the scale unchanged, only the newest piece of the mark's line is invalidated in
        // each cell, one rectangle at a time; joined into one they would span nearly the whole
        // grid. The empty answer afterwards keeps the caller from adding more. The loop stops at
        // the first cell that reports no piece.
        for (int k = 0; k < nShown; ++k) {
            CRect rc;
            if (!GetCell(k).GetLastTickSpan(pMark, &rc))
                break;
            InvalidateOrDefer(rc);
        }
        return CRect();
    }
    case 6:
        if (!Concerns(pData, pMark) || static_cast<const ZNSymbolNotify*>(pData)->m_rebuilt.m_nList != CMChartItem::TICK_LIST)
            return CRect();
        return UpdateScaleForMark(pMark, &nChanged, FALSE) ? rcClient : CRect();
    default:
        return CRect();
    }
}

// Returns the lowest shown index whose hot flag is set, or -1. The flag is set by OnMouseMove
// while the pointer is over a symbol name, so callers need no point.
int CMultiChartBase::HotCell() const
{
    auto* pThis = const_cast<CMultiChartBase*>(this);
    const int nShown = pThis->GetShownCount();
    for (int k = 0; k < nShown; ++k)
        if (m_cells[static_cast<size_t>(k)].IsHot())
            return k;
    return -1;
}

// Cuts the title rectangle down to the width of the name, measured in the title's text font. With
// a left edge of 10 and a name 40 pixels wide the right edge becomes 52, or stays at the title's
// edge if that comes first. Empty without a key.
CRect CMultiChartBase::NameRect(int k)
{
    CMultiChartModeData* pData = GetModeData();
    CStockKey* pKey = GetCellKey(k);
    CRect rcTitle;
    GetCell(k).GetTitleRects(&rcTitle, NULL);
    if (pData == NULL || pKey == NULL || pData->GetLargerFont(0) == NULL)
        return CRect();
    CString strID;
    pKey->GetID(strID, 0);
    const CString strName = GetSymbolDisplayName(strID, "", pData->GetShowSymbolID());
    CClientDC dc(this);
    CFont* pOld = dc.SelectObject(pData->GetFont(0));
    const int w = static_cast<int>(dc.GetTextExtent(strName).cx);
    dc.SelectObject(pOld);
    rcTitle.right = std::min(static_cast<int>(rcTitle.right), rcTitle.left + 2 + w);
    return rcTitle;
}

void CMultiChartBase::OnMouseMove(UINT nFlags, CPoint point)
{
    if (GetModeData() == NULL)
        return;
    // A leave request is used up once it fires, so it is renewed on every move; otherwise
    // OnMouseLeave would stop being called after the first time.
    TRACKMOUSEEVENT track = {sizeof(TRACKMOUSEEVENT), TME_LEAVE, GetSafeHwnd(), 1};
    ::TrackMouseEvent(&track);
    if (IKWSymbolAlertMgr* pAlerts = GetIKWSymbolAlertMgr())
        pAlerts->OnMarkMouse(0, GetSafeHwnd(), point, 0);
    // Taken before any flag changes, so that the previously hot cell can still be found and
    // cleared below.
    const int nHot = HotCell();
    const int nShown = GetShownCount();
    int nCell = -1;
    for (int k = 0; k < nShown && nCell < 0; ++k)
        if (GetCell(k).HitTestFrame(point))
            nCell = k;
    CRect rcTitle;
    CRect rcInfo;
    if (nCell >= 0)
        GetCell(nCell).GetTitleRects(&rcTitle, &rcInfo);
    // Over no cell, or over a cell whose title or info rectangle is empty, the hot state stays as
    // it was.
    if (nCell >= 0 && !rcTitle.IsRectEmpty() && !rcInfo.IsRectEmpty()) {
        auto clear = [this](int k) {
            CRect rc;
            GetCell(k).SetHot(FALSE);
            GetCell(k).GetTitleRects(&rc, NULL);
            InvalidateRect(&rc, FALSE);
        };
        if (rcTitle.PtInRect(point) && GetCellKey(nCell) != NULL) {
            const CRect rcName = NameRect(nCell);
            const BOOL bWasHot = GetCell(nCell).IsHot();
            // The name alone makes a cell hot, not the whole title bar. The title is repainted
            // only when the flag flips, and UpdateWindow paints it at once, so ordinary moves cost
            // no drawing.
            const BOOL bHot = rcName.PtInRect(point);
            GetCell(nCell).SetHot(bHot);
            if (bHot && nHot >= 0 && nHot != nCell)
                clear(nHot);
            if (bWasHot != bHot) {
                InvalidateRect(&rcTitle, FALSE);
                UpdateWindow();
            }
        } else if (nHot >= 0)
            clear(nHot);
    }
    CMultiChartPaneWnd* pPane = GetPane();
    // Tool handling in the base class runs only while the pane's current drawing window is this
    // one.
    if (pPane != NULL && pPane->GetDrawToolWnd() == this)
        CToolPaneBase::OnMouseMove(nFlags, point);
}

LRESULT CMultiChartBase::OnMouseLeave(WPARAM, LPARAM)
{
    if (IKWSymbolAlertMgr* pAlerts = GetIKWSymbolAlertMgr())
        pAlerts->OnMarkMouseLeave(GetSafeHwnd());
    const int nHot = HotCell();
    if (nHot >= 0) {
        GetCell(nHot).SetHot(FALSE);
        CRect rc;
        GetCell(nHot).GetTitleRects(&rc, NULL);
        InvalidateRect(&rc, FALSE);
    }
    return TRUE;
}

// A click on an alert mark is reported once, even where marks overlap, and does not end the
// method: if a cell is hot, its symbol is broadcast as well. The rectangles tested are those noted
// by SyncAlertMarks.
void CMultiChartBase::OnLButtonDown(UINT, CPoint point)
{
    if (IKWSymbolAlertMgr* pAlerts = GetIKWSymbolAlertMgr())
        for (const CSymbolAlertMark& mark : m_registeredMarks)
            if (mark.m_rect.PtInRect(point)) {
                pAlerts->OnMarkMouse(1, GetSafeHwnd(), point, 0);
                break;
            }
    const int nHot = HotCell();
    CStockKey* pKey = nHot >= 0 ? GetCellKey(nHot) : NULL;
    CMultiChartPaneWnd* pPane = GetPane();
    if (pKey == NULL || pPane == NULL)
        return;
    CString strID;
    pKey->GetID(strID, 0);
    pPane->BroadcastSymbol(&strID, 0, TRUE, "", TRUE, 0);
}

void CMultiChartBase::OnLButtonDblClk(UINT, CPoint)
{
    const int nHot = HotCell();
    CStockKey* pKey = nHot >= 0 ? GetCellKey(nHot) : NULL;
    CMainFrame* pMain = GetMainFrameOf(this);
    if (pKey == NULL || pMain == NULL)
        return;
    pMain->PostLinkCommand(kLinkCommand, CPaneWnd::GetSymbolLinkText(pKey, m_pList, TRUE));
}

// A cursor offered by the page view wins, then one set by the drawing tools, and the arrow is the
// fallback. Every path answers TRUE, so no default handling replaces the choice.
BOOL CMultiChartBase::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    HCURSOR hCursor = NULL;
    if (CPageViewWnd* pView = CPaneWnd::GetPageViewOf(this); pView != NULL && pView->GetSyncAssignCursor(&hCursor)) {
        ::SetCursor(hCursor);
        return TRUE;
    }
    if (CToolPaneBase::OnSetCursor(pWnd, nHitTest, message))
        return TRUE;
    ::SetCursor(::LoadCursor(NULL, IDC_ARROW));
    return TRUE;
}

BOOL CMultiChartBase::PreTranslateMessage(MSG* pMsg)
{
    // The tooltip control learns about the pointer only from relayed messages. The message still
    // goes on to the base class.
    if (pMsg != NULL && pMsg->message == WM_MOUSEMOVE && m_pMarkTip != nullptr && m_pMarkTip->GetSafeHwnd() != NULL)
        m_pMarkTip->RelayEvent(pMsg);
    return CToolPaneBase::PreTranslateMessage(pMsg);
}

CMenu* CMultiChartBase::CreateContextMenu(POINT* pPos)
{
    // Remembered because the command arrives after the menu closes, when the pointer may be over
    // another cell. OnAddSymbolToList reads it. Without a hot cell this is -1 and no menu appears.
    m_nMenuCell = HotCell();
    CStockKey* pKey = m_nMenuCell >= 0 ? GetCellKey(m_nMenuCell) : NULL;
    CMainFrame* pMain = GetMainFrameOf(this);
    if (pKey == NULL || pMain == NULL)
        return NULL;
    CRect rcTitle;
    GetCell(m_nMenuCell).GetTitleRects(&rcTitle, NULL);
    // The menu opens at the lower left corner of the title, given to the caller in screen
    // coordinates.
    CPoint pt(rcTitle.left, rcTitle.bottom);
    ClientToScreen(&pt);
    if (pPos != NULL)
        *pPos = pt;
    CMenu* pMenu = pMain->CreateSymbolPopupMenu(pKey);
    if (pMenu == NULL)
        return NULL;
    pMenu->AppendMenu(MF_STRING, kAddToListCommand, LoadResString(kAddToListText));
    if (CMultiChartPaneWnd* pPane = GetPane())
        pPane->SelectStock(pKey, m_pList, 0, "");
    return pMenu;
}

void CMultiChartBase::OnAddSymbolToList()
{
    CModalGuard guard;
    if (!CModalGuard::CanShowModal(this) || m_pList == nullptr || g_pStockMgr == NULL)
        return;
    // Turns the cell into a list position: with the first shown entry at 12 and menu cell 3 it is
    // 15. A menu cell of -1 counts as 0. The position is checked against the count below, as the
    // list may have become shorter since the menu opened.
    const int i = GetFirstIndex() + std::max(0, m_nMenuCell);
    CString strSymbol;
    m_pList->AddRef();
    if (i < m_pList->GetCount())
        m_pList->GetSymbolStr(i, strSymbol, FALSE);
    m_pList->Release();
    if (strSymbol.IsEmpty())
        return;
    if (CMUSymbolListMgr* pLists = g_pStockMgr->GetSymbolListMgr())
        pLists->DoSymbolAddUI(pLists, g_pStockMgr->GetSymbolTableMgr(), GetSafeHwnd(), strSymbol, "");
}

// Encodes the hit as (cell + 1) * 100, plus 1 for the cell's own line and 10 for the mark's. Both
// lines in cell 2 give 311. The first cell with a hit wins, and -1 means none.
int CMultiChartBase::HitTestLines(const CRect& rcSquare, CPoint pt) const
{
    auto* pThis = const_cast<CMultiChartBase*>(this);
    CStockKey* pMark = pThis->GetMarkKey();
    const int nShown = pThis->GetShownCount();
    for (int k = 0; k < nShown; ++k) {
        CStockKey* pKey = pThis->GetCellKey(k);
        if (pKey == NULL)
            continue;
        const CMChartItem& item = m_cells[static_cast<size_t>(k)];
        int nOwn = 0;
        int nMark = 0;
        item.HitTestLine(NULL, pKey, m_dTop, m_dBottom, rcSquare, pt, &nOwn, FALSE);
        // The mark is tested only if it has the same date as the cell, the condition under which
        // DrawSteps draws it.
        if (pMark != NULL && pMark->GetField(kDateField) == pKey->GetField(kDateField))
            item.HitTestLine(pKey, pMark, m_dTop, m_dBottom, rcSquare, pt, &nMark, TRUE);
        if (nOwn || nMark)
            return (k + 1) * 100 + (nOwn ? 1 : 0) + (nMark ? 10 : 0);
    }
    return -1;
}

INT_PTR CMultiChartBase::OnToolHitTest(CPoint point, TOOLINFO* pTI) const
{
    if (pTI == NULL)
        return -1;
    pTI->uId = 0;
    const CRect rcSquare(point.x - 1, point.y - 1, point.x + 2, point.y + 2);
    pTI->rect = rcSquare;
    const int c = HitTestLines(rcSquare, point);
    if (c != -1) {
        pTI->hwnd = GetSafeHwnd();
        // Packs the line code and a coarse position into the tool id. Code 301 at point (100, 50)
        // gives 3010000 + 16 * 100 + 33 = 3011633. Moving about three pixels changes the id, so
        // the tooltip follows the pointer along the line.
        pTI->uId = static_cast<UINT_PTR>(c * 10000 + ((point.y / 3) % 100) * 100 + (point.x / 3) % 100);
        pTI->lpszText = LPSTR_TEXTCALLBACK;
    }
    auto* pThis = const_cast<CMultiChartBase*>(this);
    const int nShown = pThis->GetShownCount();
    // A status icon overrides a line hit. Its id of 1 lies below the range of line ids, so
    // OnToolTipText does not try to decode a cell from it.
    for (int k = 0; k < nShown; ++k) {
        const CRect rcIcon = m_cells[static_cast<size_t>(k)].GetStatusIconRect();
        if (rcIcon.PtInRect(point)) {
            pTI->hwnd = GetSafeHwnd();
            pTI->uId = 1;
            pTI->rect = rcIcon;
            pTI->lpszText = LPSTR_TEXTCALLBACK;
            break;
        }
    }
    return static_cast<INT_PTR>(pTI->uId);
}

BOOL CMultiChartBase::OnToolTipText(UINT, NMHDR* pNMHDR, LRESULT* pResult)
{
    CWnd* pTip = GetThreadToolTip();
    if (pTip == NULL || pTip->GetSafeHwnd() == NULL || pNMHDR == NULL)
        return FALSE;
    // A maximum width makes the control honour line breaks, needed when two names are shown.
    // TTS_NOPREFIX keeps an ampersand in a name visible.
    pTip->SendMessage(TTM_SETMAXTIPWIDTH, 0, 500);
    pTip->ModifyStyle(0, TTS_NOPREFIX);
    const UINT_PTR nID = pNMHDR->idFrom;
    CString strTip;
    if (nID > 1000000) {
        // Undoes the packing of OnToolHitTest. For 3011633 the cell is 3 - 1 = 2; 301 is odd, so
        // the cell's name is shown; 30 is even, so the mark's is not. Code 311 would give 31 there
        // and add the mark on a second line.
        const int nCell = static_cast<int>(nID / 1000000) - 1;
        if ((nID / 10000) % 2 == 1)
            if (CStockKey* pKey = GetCellKey(nCell))
                strTip = pKey->GetName();
        if ((nID / 100000) % 2 == 1)
            if (CStockKey* pMark = GetMarkKey())
                strTip = strTip.IsEmpty() ? pMark->GetName() : strTip + "\r\n" + pMark->GetName();
    }
    FillToolTipText(pNMHDR, strTip);
    if (pResult != NULL)
        *pResult = 0;
    ::SetWindowPos(pTip->GetSafeHwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
    return TRUE;
}

BOOL CMultiChartBase::GetChartRect(CRect* pRect, int)
{
    if (pRect == NULL || GetSafeHwnd() == NULL)
        return FALSE;
    GetClientRect(pRect);
    return !pRect->IsRectEmpty();
}

int CMultiChartBase::HitTestSubChart(const POINT* pPt, CToolArea* pArea, BOOL)
{
    if (pArea != NULL)
        pArea->m_bValid = TRUE;
    if (pPt == NULL)
        return -1;
    const int nShown = GetShownCount();
    for (int k = 0; k < nShown; ++k) {
        if (!GetCell(k).HitTestFrame(*pPt))
            continue;
        // Once the frame is found the search ends: a point on its title or axis, or in a cell
        // without a key, belongs to no sub-chart.
        if (!GetCell(k).GetChartRect().PtInRect(*pPt) || GetCellKey(k) == NULL)
            return -1;
        if (pArea != NULL)
            GetSubChartScale(k, pArea);
        return k;
    }
    return -1;
}

BOOL CMultiChartBase::GetSubChartScale(int nSubChart, CToolArea* pArea)
{
    CStockKey* pKey = nSubChart >= 0 && nSubChart < GetShownCount() ? GetCellKey(nSubChart) : NULL;
    if (pKey == NULL || pArea == NULL)
        return FALSE;
    const CRect rcChart = GetCell(nSubChart).GetChartRect();
    pArea->m_rcArea = rcChart;
    pArea->m_rcData = GetCell(nSubChart).GetDataXRange(rcChart, pKey, 0, NULL, NULL);
    pArea->m_bValid = TRUE;
    return TRUE;
}

// Finds the tick nearest to the pixel and the price at its height. Left of the data the first tick
// is used, right of it the last. nPos and nTime both receive the tick's index, not a clock time. A
// point above or below the chart is filled in with the clamped height but answered with FALSE.
BOOL CMultiChartBase::PixelToToolPoint(int nSubChart, const POINT* pPoint, CToolPoint* pTool)
{
    CStockKey* pKey = nSubChart >= 0 && nSubChart < GetShownCount() ? GetCellKey(nSubChart) : NULL;
    if (pKey == NULL || pPoint == NULL || pTool == NULL)
        return FALSE;
    CMChartItem& item = GetCell(nSubChart);
    const CRect rcChart = item.GetChartRect();
    int nFirst = 0;
    int nLast = 0;
    const CRect rcSpan = item.GetDataXRange(rcChart, pKey, 0, &nFirst, &nLast);
    if (rcChart.IsRectEmpty() || rcSpan.IsRectNull())
        return FALSE;
    pTool->nDate = pKey->GetField(kDateField);
    int nTick = nLast;
    if (pPoint->x < rcSpan.left)
        nTick = nFirst;
    else if (pPoint->x <= rcSpan.right && !item.FindNearestTick(pKey, rcChart, pPoint->x, &nTick))
        nTick = nLast;
    pTool->nPos = nTick;
    pTool->nTime = nTick;
    // The bottom edge is exclusive, hence the - 1. The empty-rectangle test above guarantees that
    // the lower limit does not exceed the upper one, which std::clamp requires.
    const int y = std::clamp(static_cast<int>(pPoint->y), static_cast<int>(rcChart.top),
        static_cast<int>(rcChart.bottom) - 1);
    double dValue = 0;
    if (!item.YToPrice(y, m_dTop, m_dBottom, &dValue))
        return FALSE;
    pTool->dValue = static_cast<int>(dValue);
    pTool->nOpen = pTool->nHigh = pTool->nLow = pTool->nClose = static_cast<int>(dValue);
    return y == pPoint->y;
}

// The reverse of PixelToToolPoint: nTime is read as a tick index and must lie within the current
// tick count.
BOOL CMultiChartBase::ToolPointToPixel(int nSubChart, const CToolPoint* pTool, POINT* pPoint)
{
    CStockKey* pKey = nSubChart >= 0 && nSubChart < GetShownCount() ? GetCellKey(nSubChart) : NULL;
    if (pKey == NULL || pTool == NULL || pPoint == NULL)
        return FALSE;
    const int nCount = pKey->GetTickCurrentIndex(CMChartItem::TICK_LIST);
    const int nTick = pTool->nTime;
    if (nCount <= 0 || nTick < 0 || nTick >= nCount)
        return FALSE;
    CMChartItem& item = GetCell(nSubChart);
    const CRect rcChart = item.GetChartRect();
    const int t = pKey->GetTickField(CMChartItem::TICK_LIST, nTick, CMChartItem::TIME_FIELD);
    // Seconds are cut to the full minute, so 34265 becomes 34260.
    pPoint->x = item.TimeToX(rcChart, t / 60 * 60);
    pPoint->y = 0;
    // The small addition keeps a value like 99.99995 from being truncated to 99 and wrongly judged
    // against the scale limits. Outside the scale the point gets a valid x and the chart's bottom
    // as y, but the answer is FALSE.
    const int v = static_cast<int>(pTool->dValue + 0.0001);
    if (v < m_dBottom || v > m_dTop) {
        pPoint->y = rcChart.bottom;
        return FALSE;
    }
    pPoint->y = item.PriceToY(pTool->dValue, m_dTop, m_dBottom);
    return TRUE;
}

void CMultiChartBase::FormatTimeLabel(int nSubChart, CToolPoint* pPt, CString* pText)
{
    CStockKey* pKey = nSubChart >= 0 && nSubChart < GetShownCount() ? GetCellKey(nSubChart) : NULL;
    if (pKey == NULL || pPt == NULL || pText == NULL)
        return;
    CString strTime;
    CString strPrice;
    pKey->GetTickFieldString(CMChartItem::TICK_LIST, pPt->nTime, CMChartItem::TIME_FIELD, strTime);
    pKey->GetTickFieldString(CMChartItem::TICK_LIST, pPt->nTime, CMChartItem::PRICE_FIELD, strPrice);
    pText->Format("%s %s %s", static_cast<LPCTSTR>(pKey->GetName()), static_cast<LPCTSTR>(strTime),
        static_cast<LPCTSTR>(strPrice));
}
