/*
 * Builds the pane's view from its settings and keeps the list holder, the view and the trade-alert
 * subscription in step. Rebuild is the centre: it drops the subscription and the old holder, makes
 * the list, picks and creates the view, lays it out and subscribes last. ResetView, InitialUpdate
 * and ApplySettings all lead there, and a reset asked for while the pane is hidden waits for
 * SetPaneActive. A board or marquee is handed the holder's pointer, so it must be destroyed before
 * the holder is. m_nViewKind and m_pView change together, since the casts to a concrete view rely
 * on the kind.
 */
#include "panes/tick/RUVPaneWnd.h"

#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "frame/MainFrame.h"
#include "outside/muSymbol/MUSymbolListMgr.h"
#include "pages/windows/PageViewWnd.h"
#include "panes/PaneFrame.h"
#include "panes/PaneItem.h"
#include "panes/index/TickMarqueeWnd.h"
#include "panes/quote/SymbolAlertListWnd.h"
#include "panes/tick/AlertTSBoard.h"
#include "panes/tick/RUVColumnButton.h"
#include "panes/tick/RUVModeData.h"
#include "quotedata/StockListHolder.h"
#include "quotedata/StockMgr.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/muTrade/DealMgr.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

IMPLEMENT_DYNCREATE(RUVPaneWnd, CPaneWnd)

BEGIN_MESSAGE_MAP(RUVPaneWnd, CPaneWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_DESTROY()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_CONTEXTMENU()
    ON_WM_MOUSEWHEEL()
    ON_WM_VSCROLL()
    ON_MESSAGE(WM_MOUSELEAVE, OnMouseLeave)
    ON_COMMAND_RANGE(ALERTLIST_TIME_ORDER_ID, ALERTLIST_BY_SYMBOL_ID, OnSortField)
    ON_COMMAND(7502, OnToggleTitle)
    ON_UPDATE_COMMAND_UI(7502, OnUpdateToggleTitle)
    ON_COMMAND_RANGE(9003, 9007, OnColumns)
    ON_UPDATE_COMMAND_UI_RANGE(9003, 9007, OnUpdateColumns)
    ON_COMMAND_RANGE(9008, 9010, OnMarqueeSpeed)
    ON_UPDATE_COMMAND_UI_RANGE(9008, 9010, OnUpdateMarqueeSpeed)
    ON_COMMAND_RANGE(6105, 6107, OnFontSize)
    ON_UPDATE_COMMAND_UI(PANE_SETTINGS_COMMAND, OnUpdatePaneSettings)
    ON_COMMAND(PANE_SETTINGS_COMMAND, OnPaneSettings)
    ON_COMMAND(6120, OnAddSymbol)
    ON_COMMAND(6121, OnPageCommand)
    ON_COMMAND(9294, OnAddSymbolsToGroup)
    ON_COMMAND(RUV_COLUMN_NEXT_ID, OnNextColumn)
    ON_COMMAND(RUV_COLUMN_PREV_ID, OnPrevColumn)
    ON_COMMAND(8007, OnAutoSizeColumns)
    ON_CONTROL(MUUI_TCN_SELCHANGE, ALERTLIST_TAB_ID, OnTableControl)
    ON_MESSAGE(WM_ZUL_QUOTEDATA, OnZNDataNotify)
    ON_MESSAGE(WM_PANE_LIST, OnMuSymbolListChange)
    ON_MESSAGE(WM_ZUL_LOGINNOTIFY, OnMUSNotify)
    ON_MESSAGE(WM_COLORSET_CHANGED, OnMuColorSetChange)
    ON_MESSAGE(WM_MU_REFRESH, OnMuRefresh)
    ON_MESSAGE(RUV_ROW_RESET_MESSAGE, OnResetRows)
END_MESSAGE_MAP()

namespace {

const int kBackColor = 20;
// The lowest int, well away from the valid negative codes -9 to -1, so a column without a value
// can't be taken for one of them.
const int kNoValue = static_cast<int>(0x80000000);
const int kMaxColumns = 5;
// Column codes 0 to 11 and the fields they show; 1 is the name field.
const int kCodeFields[12] = {1, 2, 47, 48, 78, 79, 51, 52, 49, 50, 150, 112};
const int kNameFields[5] = {2, 164, 155, 156, 157};
// The mode number is added: mode 5, also used when there is no pane item, gives string 36006.
const UINT kModeNameBase = 36001;
const UINT kBoardKindText = 63595;
const UINT kTableKindText = 63596;

} // namespace

// The view goes before the holder it may still read. The holder and buttons may be null when
// creation failed part-way, which delete accepts.
RUVPaneWnd::~RUVPaneWnd()
{
    DestroyView();
    delete m_pListHolder;
    delete m_pBtnNext;
    delete m_pBtnPrev;
}

// NULL when the mode data is absent or of another class, which is why the callers test the result.
RUVModeData* RUVPaneWnd::GetTSModeData()
{
    return dynamic_cast<RUVModeData*>(GetModeData(RUVModeData::MODE));
}

// The cast is unchecked and rests on m_nViewKind, which CreateView sets with the pointer and
// DestroyView clears with it.
CSymbolAlertListWnd* RUVPaneWnd::GetAlertList() const
{
    return m_nViewKind == VIEW_TABLE ? static_cast<CSymbolAlertListWnd*>(m_pView) : nullptr;
}

BOOL RUVPaneWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    // Keeps the background fill of DrawPane from painting over the view and the buttons, which are
    // child windows.
    cs.style |= WS_CLIPCHILDREN;
    return CPaneWnd::PreCreateWindow(cs);
}

int RUVPaneWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CPaneWnd::OnCreate(lpCreateStruct) == -1 || GetColorSetOf(this) == NULL)
        return -1;
    // Both buttons start hidden with an empty rectangle; RecalcLayout places and shows them.
    // Returning -1 makes the window's creation fail, and the destructor frees whatever was
    // allocated.
    m_pBtnNext = new (std::nothrow) RUVColumnButton;
    m_pBtnPrev = new (std::nothrow) RUVColumnButton;
    if (m_pBtnNext == nullptr || m_pBtnPrev == nullptr || !m_pBtnNext->Create(CRect(), this, RUV_COLUMN_NEXT_ID)
        || !m_pBtnPrev->Create(CRect(), this, RUV_COLUMN_PREV_ID))
        return -1;
    m_pBtnNext->ShowWindow(SW_HIDE);
    m_pBtnPrev->ShowWindow(SW_HIDE);
    return 0;
}

// False for one combination besides missing settings: "UIType" 1 with a product filter of 0.
// "UIType" 1 with filter 1 needs the holder, and so does "UIType" 0 with either filter.
BOOL RUVPaneWnd::UsesListHolder(RUVModeData* pData)
{
    return pData != NULL && !(pData->GetUIType() == 1 && pData->GetFilterProd() == 0);
}

// No deal manager counts as unsupported, and Rebuild then falls back to the table.
BOOL RUVPaneWnd::IsAlertServiceSupported()
{
    CDealMgr* pDeals = DealMgr();
    return pDeals != NULL && (pDeals->GetAccountSupportTrade(pDeals->GetActServiceTSID()) & MUT_SUPPORT_ALERTTS) != 0;
}

// The symbols to remove are read from the holder, so this must run while it still exists. The flag
// makes a second call harmless and keeps each remove paired with an add.
void RUVPaneWnd::Unsubscribe()
{
    if (m_pListHolder != nullptr && m_bAlertSubscribed) {
        CString strSymbols;
        ZNRemoveAlertTS(*m_pListHolder->JoinSymbols(&strSymbols, NULL));
    }
    m_bAlertSubscribed = FALSE;
}

// The order is fixed: the removal needs the holder's symbols, the view needs the holder's memory,
// and only then may the holder go. A table view stays up until CreateView replaces it.
void RUVPaneWnd::DropListHolder()
{
    Unsubscribe();
    // A board or marquee reads the holder: it does not outlive it.
    if (m_nViewKind == VIEW_ALERT_BOARD || m_nViewKind == VIEW_MARQUEE)
        DestroyView();
    delete m_pListHolder;
    m_pListHolder = nullptr;
}

// Needs a holder and no subscription in force, and tests neither. Rebuild gets there through
// DropListHolder, SetPaneActive by calling Unsubscribe first.
void RUVPaneWnd::Subscribe()
{
    CString strSymbols;
    ZNAddAlertTS(*m_pListHolder->JoinSymbols(&strSymbols, NULL));
    m_bAlertSubscribed = TRUE;
}

void RUVPaneWnd::Rebuild()
{
    RUVModeData* pData = GetTSModeData();
    if (pData == NULL)
        return;
    DropListHolder();
    BOOL bMade = TRUE;
    if (UsesListHolder(pData)) {
        CStockList* pList = NULL;
        // When the list can't be made, no view is created and nothing is subscribed; only the list
        // id is still bound at the end.
        if (g_pStockMgr == NULL || !g_pStockMgr->CreateStockList(pData->GetListID(1), &pList, 1) || pList == NULL)
            bMade = FALSE;
        else
            m_pListHolder = new CStockListHolder(pList);
    }
    if (bMade) {
        // Must come before CreateView, which reads "UIType" to choose the view: without the alert
        // service a board or marquee turns into the table.
        if (!IsAlertServiceSupported())
            pData->SetUIType(1);
        CreateView(pData);
        if (m_pListHolder != nullptr) {
            m_pListHolder->BuildSymbolIndex();
            m_pListHolder->BuildCodeIndex();
        }
        RecalcLayout();
        // The table is left out here: the pane's own subscription serves only the board and the
        // marquee.
        if (m_pListHolder != nullptr && pData->GetUIType() != 1)
            Subscribe();
    }
    pData->BindListID(pData->GetListID(1));
}

BOOL RUVPaneWnd::CreateView(RUVModeData* pData)
{
    DestroyView();
    if (pData == NULL || GetSafeHwnd() == NULL)
        return FALSE;
    // "UIType" is tested first, so "Type" has a say only when the table is not chosen.
    if (pData->GetUIType() == 1) {
        m_pView = new CSymbolAlertListWnd;
        m_nViewKind = VIEW_TABLE;
    } else if (pData->GetType() == 1) {
        m_pView = new CAlertTSBoard(pData, m_pListHolder);
        m_nViewKind = VIEW_ALERT_BOARD;
    } else {
        m_pView = new CTickMarqueeWnd(pData, m_pListHolder);
        m_nViewKind = VIEW_MARQUEE;
    }
    // The widths are kept as exactly 21 entries. A list of another size, say 12, is replaced as a
    // whole by 21 zeros rather than padded.
    if (pData->GetColumnWidths().size() != 21)
        pData->GetColumnWidths().assign(21, 0);
    CRect client;
    GetClientRect(&client);
    const CRect rcTitle = CalcTitleRect(client);
    // On failure the half-made view is removed, so m_pView is either a created view or null for
    // the code that tests it.
    if (!m_pView->Create(this, client, rcTitle, GetColumnCount())) {
        DestroyView();
        return FALSE;
    }
    m_pView->SetData(pData->GetListID(1), pData);
    if (CSymbolAlertListWnd* pTable = GetAlertList()) {
        // With both code and name shown this is 2: columns 0 and 1 stay put and scrolling starts
        // at column 2.
        const int nFixed = GetFixedColumnCount();
        pTable->SetFixedColumnCount(nFixed);
        pTable->ScrollToColumn(nFixed);
    }
    return TRUE;
}

// The window is destroyed first, then the object is deleted as the class it was made as. A new
// view kind needs its own case here, or the pointer would be cleared without the object being
// freed.
void RUVPaneWnd::DestroyView()
{
    if (m_pView == nullptr)
        return;
    m_pView->Destroy();
    switch (m_nViewKind) {
    case VIEW_TABLE: delete static_cast<CSymbolAlertListWnd*>(m_pView); break;
    case VIEW_ALERT_BOARD: delete static_cast<CAlertTSBoard*>(m_pView); break;
    case VIEW_MARQUEE: delete static_cast<CTickMarqueeWnd*>(m_pView); break;
    case VIEW_NONE: break;
    }
    m_pView = nullptr;
    m_nViewKind = VIEW_NONE;
}

// The answer is the state before the call, so that a caller can put it back as ResetView does.
BOOL RUVPaneWnd::FreezeView(BOOL bFreeze)
{
    if (GetSafeHwnd() == NULL)
        return FALSE;
    const BOOL bOld = m_pView != nullptr ? m_pView->Freeze(bFreeze) : FALSE;
    m_bFreeze = bFreeze;
    return bOld;
}

// Rebuild may swap the view between the two calls, so the second one reaches the new view. If the
// old view was already frozen, bOld is TRUE and the new one ends up frozen as well; normally it
// ends unfrozen.
void RUVPaneWnd::ResetView()
{
    const BOOL bOld = FreezeView(TRUE);
    Rebuild();
    Invalidate();
    FreezeView(bOld);
}

// A hidden pane only notes the request, so several of them cost one rebuild when SetPaneActive
// next activates it.
void RUVPaneWnd::RequestReset()
{
    if (IsWindowVisible())
        ResetView();
    else
        m_bReloadPending = TRUE;
}

int RUVPaneWnd::GetColumnCount()
{
    RUVModeData* pData = GetTSModeData();
    // A stored 0 gives 1 and a stored 9 gives 5.
    return pData != NULL ? std::clamp(pData->GetColumn(), 1, kMaxColumns) : 1;
}

// The pointer leads into the settings and depends on "UIType", so fetch it again after the
// settings change instead of keeping it.
const std::vector<CString>* RUVPaneWnd::GetFieldList()
{
    RUVModeData* pData = GetTSModeData();
    if (pData == NULL)
        return nullptr;
    return pData->GetUIType() == 1 ? &pData->GetAlertCheckFields() : &pData->GetCheckFields();
}

int RUVPaneWnd::GetFixedColumnKind()
{
    RUVModeData* pData = GetTSModeData();
    if (pData == NULL)
        return 0;
    return (pData->GetShowSymbolIDField() != 0 ? 1 : 0) + (pData->GetShowSymbolNameField() != 0 ? 1 : 0);
}

int RUVPaneWnd::GetFieldColumnCount()
{
    const std::vector<CString>* pFields = GetFieldList();
    return pFields != nullptr ? GetFixedColumnCount() + static_cast<int>(pFields->size()) : 0;
}

// Fixed columns come first, then the field list. With code and name shown, column 1 is code 1, and
// column 4 reads entry 4 - 2 = 2 of the list; if that is "-3" the code is -3. With only the name
// shown, column 0 gives code 1.
int RUVPaneWnd::GetColumnCode(int nCol)
{
    RUVModeData* pData = GetTSModeData();
    const std::vector<CString>* pFields = GetFieldList();
    if (pData == NULL || pFields == nullptr || nCol < 0)
        return kNoValue;
    const int nKind = GetFixedColumnKind();
    if (nCol < nKind)
        return nKind == 1 ? (pData->GetShowSymbolIDField() != 0 ? 0 : 1) : nCol;
    const size_t nField = static_cast<size_t>(nCol - nKind);
    return nField < pFields->size() ? atoi((*pFields)[nField]) : kNoValue;
}

// Code 3 gives field 48 from the table, and code 1 gives the name field the settings choose. Codes
// -9 to -1 are passed through as they are, so callers must expect negative fields. Anything else,
// the missing-column value included, ends as kNoValue.
int RUVPaneWnd::GetColumnField(int nCol)
{
    const int nCode = GetColumnCode(nCol);
    if (nCode == 1)
        return GetNameField();
    if (nCode >= 0 && nCode < 12)
        return kCodeFields[nCode];
    if (nCode >= -9 && nCode <= -1)
        return nCode;
    return kNoValue;
}

int RUVPaneWnd::GetNameField()
{
    RUVModeData* pData = GetTSModeData();
    const int nName = pData != NULL ? pData->GetNameField() : 0;
    // Setting 1 gives field 164 and setting 4 gives 157; 0, a value out of range or missing
    // settings fall back to field 2.
    return nName >= 1 && nName <= 4 ? kNameFields[nName] : 2;
}

// The two ranges map to separate string blocks: code -1 gives 63597 and -9 gives 63605, while 0
// gives 42002 and 11 gives 42013. Codes are not checked, and the answer is TRUE for all of them.
BOOL RUVPaneWnd::GetFieldTitle(int nCode, CString& strTitle)
{
    if (nCode <= -1 && nCode >= -9)
        strTitle = LoadResString(static_cast<UINT>(63596 - nCode));
    else
        strTitle = LoadResString(static_cast<UINT>(42002 + nCode));
    return TRUE;
}

CFont* RUVPaneWnd::GetTitleFontRef()
{
    RUVModeData* pData = GetTSModeData();
    return pData != NULL ? pData->GetLargerFont(0) : NULL;
}

CRect RUVPaneWnd::CalcTitleRect(const CRect& rcClient)
{
    // Cleared before the early return, so a hidden title leaves no area that the mouse handlers
    // would still treat as the link.
    m_rcTitleLink.SetRectEmpty();
    RUVModeData* pData = GetTSModeData();
    CFont* pFont = GetTitleFontRef();
    if (pData == NULL || pData->GetShowTitle() == 0 || GetSafeHwnd() == NULL)
        return CRect();
    int nHeight = 0;
    int nLink = 0;
    if (pFont != NULL) {
        CClientDC dc(this);
        CFont* pOld = dc.SelectObject(pFont);
        // One full-width character sets the band's height and adds spare width to the link. With a
        // character 16 wide and 18 high and a link text of 80, nLink is 96 and the band is 22
        // high.
        const CSize size = dc.GetTextExtent("國");
        nLink = dc.GetTextExtent(LoadResString(63604)).cx + size.cx;
        dc.SelectObject(pOld);
        nHeight = size.cy + 4;
    }
    const CRect rcTitle(0, 0, rcClient.Width(), nHeight);
    // Only the table has a link, set against the right edge. In a client 400 wide an nLink of 96
    // puts its left side at 400 - 96 - 4 = 300.
    if (pData->GetUIType() == 1)
        m_rcTitleLink = CRect(std::max(rcClient.right - nLink - 4, 0), 0, rcClient.right, nHeight);
    return rcTitle;
}

void RUVPaneWnd::RecalcLayout()
{
    RUVModeData* pData = GetTSModeData();
    if (GetSafeHwnd() == NULL || m_pView == nullptr || pData == NULL)
        return;
    CRect client;
    GetClientRect(&client);
    const CRect rcTitle = CalcTitleRect(client);
    m_pView->Layout(client, rcTitle, 2);
    CSymbolAlertListWnd* pTable = GetAlertList();
    // The other views have no columns to scroll, so the buttons must not linger from an earlier
    // table.
    if (pTable == nullptr) {
        m_pBtnNext->ShowWindow(SW_HIDE);
        m_pBtnPrev->ShowWindow(SW_HIDE);
        Invalidate(FALSE);
        return;
    }
    if (NeedsColumnButtons(0)) {
        CRect rcHead;
        pTable->GetHeaderRect(&rcHead);
        // The header's rectangle is in the table's coordinates, but the buttons are children of
        // the pane, so it goes through screen coordinates into the pane's.
        pTable->ClientToScreen(&rcHead);
        ScreenToClient(&rcHead);
        // The two buttons share the header's height, previous above next: a height of 24 gives 12
        // each.
        const int nHalf = rcHead.Height() / 2;
        const int x = rcHead.right - ALERTLIST_COLUMN_BUTTON_WIDTH;
        m_pBtnPrev->MoveWindow(x, rcHead.top, ALERTLIST_COLUMN_BUTTON_WIDTH, nHalf);
        m_pBtnNext->MoveWindow(x, rcHead.top + nHalf, ALERTLIST_COLUMN_BUTTON_WIDTH, nHalf);
        // The buttons overlap the table, their sibling, so they are also raised to the top of the
        // Z order; otherwise the table could cover them.
        m_pBtnPrev->ShowWindow(SW_SHOW);
        m_pBtnNext->ShowWindow(SW_SHOW);
        ::SetWindowPos(m_pBtnPrev->GetSafeHwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        ::SetWindowPos(m_pBtnNext->GetSafeHwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        UpdateColumnButtons();
    } else {
        // With the buttons hidden the user could not scroll back, so the table returns to its
        // first scrollable column.
        pTable->ScrollToColumn(GetFixedColumnCount());
        m_pBtnNext->ShowWindow(SW_HIDE);
        m_pBtnPrev->ShowWindow(SW_HIDE);
    }
    pTable->Invalidate(FALSE);
    Invalidate(FALSE);
}

BOOL RUVPaneWnd::HasMoreRows(int cy)
{
    CSymbolAlertListWnd* pTable = GetAlertList();
    return pTable != nullptr && pTable->RowsOverflow(cy);
}

BOOL RUVPaneWnd::NeedsColumnButtons(int cx)
{
    CSymbolAlertListWnd* pTable = GetAlertList();
    return pTable != nullptr && pTable->GetSafeHwnd() != NULL && pTable->ColumnsOverflow(cx);
}

// An empty table gives -1, which SetScrollRange takes as leaving the range alone.
int RUVPaneWnd::GetLastRowIndex()
{
    CSymbolAlertListWnd* pTable = GetAlertList();
    return pTable != nullptr ? pTable->GetItemCount() - 1 : 0;
}

int RUVPaneWnd::GetVisibleRowCount()
{
    CSymbolAlertListWnd* pTable = GetAlertList();
    return pTable != nullptr ? pTable->RowFromY(0) : 0;
}

void RUVPaneWnd::UpdateColumnButtons()
{
    // Both are switched off first, so the early returns below leave them disabled.
    m_pBtnNext->EnableWindow(FALSE);
    m_pBtnPrev->EnableWindow(FALSE);
    CSymbolAlertListWnd* pTable = GetAlertList();
    if (pTable == nullptr)
        return;
    CRect client;
    pTable->GetClientRect(&client);
    const int nFirst = pTable->GetFirstScrolledColumn();
    CTableColumn first;
    if (!pTable->GetColumnInfo(nFirst, &first))
        return;
    int nSum = 0;
    // Hidden columns take no room and are left out of the sum.
    for (int i = nFirst + 1; i < pTable->GetColumnCount(); ++i)
        if (pTable->IsColumnVisible(i))
            nSum += pTable->GetColumn(i)->nWidth;
    // Next is on while something remains to the right: if the first scrolled column ends at 300
    // and the later ones need 260, 560 exceeds a client of 500. Previous is off only when the
    // first scrollable column is in front and drawn at its full width, so a partly scrolled column
    // keeps it on.
    m_pBtnNext->EnableWindow(first.rect.right + nSum > client.Width() && nFirst + 1 < pTable->GetColumnCount());
    m_pBtnPrev->EnableWindow(!(nFirst == pTable->GetFixedColumnCount() && first.rect.Width() == first.nWidth));
    m_pBtnNext->Invalidate(FALSE);
    m_pBtnPrev->Invalidate(FALSE);
}

void RUVPaneWnd::SetScrollRange(int nMin, int nMax, int nPos, int nPage)
{
    CSymbolAlertListWnd* pTable = GetAlertList();
    if (pTable == nullptr || pTable->GetSafeHwnd() == NULL)
        return;
    SCROLLINFO si = {};
    si.cbSize = sizeof(si);
    // Windows then greys out a bar that isn't needed instead of removing it, which would change
    // the table's client width.
    si.fMask = SIF_DISABLENOSCROLL;
    if (nMin != -1 && nMax != -1) {
        si.fMask |= SIF_RANGE;
        si.nMin = nMin;
        si.nMax = nMax;
    }
    if (nPos != -1) {
        si.fMask |= SIF_POS;
        si.nPos = nPos;
    }
    // Windows limits the position to nMax - nPage + 1: rows 0 to 49 with a page of 20 scroll no
    // further than 30.
    if (nPage != 0 && nPage != -1) {
        si.fMask |= SIF_PAGE;
        si.nPage = static_cast<UINT>(nPage);
    }
    pTable->SetScrollInfo(SB_VERT, &si, TRUE);
}

void RUVPaneWnd::ShowTitleBar()
{
    RUVModeData* pData = GetTSModeData();
    if (pData == NULL || pData->GetShowTitle() != 0)
        return;
    // Set before RecalcLayout, because CalcTitleRect gives no band while the title is off.
    pData->SetShowTitle(1);
    RecalcLayout();
    Invalidate();
    SetPageModified(2);
}

void RUVPaneWnd::ReapplyView()
{
    if (!IsReady() || m_pView == nullptr)
        return;
    m_pView->Reapply();
    RecalcLayout();
    Invalidate();
    SetPageModified(2);
}

void RUVPaneWnd::InitialUpdate()
{
    CPaneWnd::InitialUpdate();
    RUVModeData* pData = GetTSModeData();
    // Switching to the table before Rebuild matters: UsesListHolder then already sees "UIType" 1
    // and makes no holder for an unfiltered table.
    if (m_pView != nullptr && pData != NULL && !IsAlertServiceSupported()) {
        pData->SetUIType(1);
        DestroyView();
    }
    Rebuild();
    Invalidate();
}

// Settings of another class are ignored. The object passed in is neither kept nor freed here.
void RUVPaneWnd::ApplyModeData(CModeData* pData)
{
    auto* pNew = dynamic_cast<RUVModeData*>(pData);
    RUVModeData* pOwn = GetTSModeData();
    if (pNew != NULL && pOwn != NULL && ApplySettings(pOwn, pNew))
        Invalidate();
}

void RUVPaneWnd::DrawPane(CDC* pDC)
{
    CColorSet* pColors = GetColorSetOf(this);
    CRect client;
    GetClientRect(&client);
    if (pColors != NULL)
        pDC->FillSolidRect(&client, pColors->GetColor(kBackColor));
    RUVModeData* pData = GetTSModeData();
    if (m_pView == nullptr || pData == NULL || pData->GetShowTitle() == 0)
        return;
    // This also renews m_rcTitleLink, which the table's title text is drawn with below.
    CRect rcTitle = CalcTitleRect(client);
    CRect rcClip;
    ::GetClipBox(pDC->GetSafeHdc(), &rcClip);
    // A repaint that lies wholly below the title band ends after the background fill.
    if (!CRect().IntersectRect(&rcClip, &rcTitle))
        return;
    rcTitle.left += 1;
    m_pView->DrawTitle(pDC, rcTitle, GetTitleFont());
    if (CSymbolAlertListWnd* pTable = GetAlertList())
        pTable->DrawTitleText(pDC, GetTitleFont(), m_rcTitleLink);
}

void RUVPaneWnd::PrintAt(CDC* pDC, int nScale, int, CRect, int, int)
{
    Print(pDC, nScale);
}

int RUVPaneWnd::Print(CDC* pDC, int nScale)
{
    RUVModeData* pData = GetTSModeData();
    if (pData == NULL || m_pView == nullptr)
        return 1;
    if (pData->GetType() != 2)
        DrawPane(pDC);
    m_pView->Print(pDC, nScale);
    CRect client;
    GetClientRect(&client);
    if (GetAlertList() == nullptr || !NeedsColumnButtons(client.Width()))
        return 1;
    // Each button is drawn at its place in the pane, scaled: at 480,20 with nScale 2 the origin
    // moves by 960,40. The first SetViewportOrg serves to learn the old origin, which is put back
    // before the next button.
    for (RUVColumnButton* pButton : {m_pBtnPrev, m_pBtnNext}) {
        CRect rc;
        pButton->GetWindowRect(&rc);
        ScreenToClient(&rc);
        const CPoint old = pDC->SetViewportOrg(0, 0);
        pDC->SetViewportOrg(old.x + rc.left * nScale, old.y + rc.top * nScale);
        pButton->DrawButton(pDC, CRect(0, 0, rc.Width(), rc.Height()));
        pDC->SetViewportOrg(old.x, old.y);
    }
    return 1;
}

// Types 1 and 6 are looked up by code, types 2 and 3 as groups under kinds 1 and 3. An empty code
// for 1 or 6, another type or a name not found falls through to the default list's name, and the
// result is empty only if that can't be had either.
CString RUVPaneWnd::GetListName(int nType, const CString& strCode)
{
    CMUSymbolListMgr* pLists = g_pStockMgr != NULL ? g_pStockMgr->GetSymbolListMgr() : NULL;
    if (pLists == NULL)
        return CString();
    CString strName;
    if ((nType == 1 || nType == 6) && !strCode.IsEmpty())
        strName = pLists->GetMUSymbolListName(strCode, nType);
    else if (nType == 2 || nType == 3)
        pLists->GetGroupName(nType == 2 ? 1 : 3, strCode, strName, TRUE);
    if (!strName.IsEmpty())
        return strName;
    int nIndex = 0;
    MUSymbolListInfo info = {};
    if (!pLists->GetDefaultListIdx(&nIndex) || !pLists->GetMUSymbolListInfo(nIndex, &info, 1))
        return CString();
    return pLists->GetMUSymbolListName(info.m_szID, 1);
}

CString RUVPaneWnd::GetPaneTitle(BOOL)
{
    CPaneItem* pItem = GetPaneItem();
    const CString strMode = LoadResString(kModeNameBase + static_cast<UINT>(pItem != NULL ? pItem->GetMode() : 5));
    RUVModeData* pData = GetTSModeData();
    if (pData == NULL)
        return strMode;
    const CString strKind = LoadResString(pData->GetUIType() == 0 ? kBoardKindText : kTableKindText);
    CString strTitle;
    // Only a board or marquee carries the list's name; the table shows just mode and kind.
    if (pData->GetListID(1) == NULL || pData->GetUIType() != 0) {
        strTitle.Format("%s-%s", strMode.GetString(), strKind.GetString());
        return strTitle;
    }
    const CString strCode = pData->GetListID(1)->GetString();
    // The list's text holds the type in its first character and the code from the third on: "2-AB"
    // gives type 2 and code AB, the character between being skipped.
    const CString strName = GetListName(atoi(strCode.Left(1)), strCode.Mid(2));
    if (strName.IsEmpty())
        return strMode;
    strTitle.Format("%s %s-%s", strName.GetString(), strMode.GetString(), strKind.GetString());
    return strTitle;
}

void RUVPaneWnd::SetPaneActive(BOOL bActive)
{
    if (bActive && m_bReloadPending) {
        // Cleared before the rebuild, so a request that arrives during it is kept for the next
        // activation.
        m_bReloadPending = FALSE;
        InitialUpdate();
        return;
    }
    RUVModeData* pData = GetTSModeData();
    const BOOL bTable = pData != NULL && pData->GetUIType() == 1;
    CSymbolAlertListWnd* pTable = GetAlertList();
    if (bActive) {
        if (bTable && pTable != nullptr) {
            pTable->SetActive();
            static_cast<ISymbolAlertSink*>(pTable)->OnServiceState(2);
        } else if (!bTable && m_pListHolder != nullptr) {
            // Each add keeps its one remove: a subscription in force is dropped first.
            Unsubscribe();
            Subscribe();
        }
    } else if (bTable && pTable != nullptr) {
        pTable->ClearActive();
    } else if (!bTable) {
        // The holder stays, so the next activation can subscribe again without a rebuild.
        Unsubscribe();
    }
}

void RUVPaneWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    // A minimized or empty pane keeps its last layout until it gets a real size.
    if (nType != SIZE_MINIMIZED && cx > 0 && cy > 0)
        RecalcLayout();
}

void RUVPaneWnd::OnDestroy()
{
    CPaneWnd::OnDestroy();
    m_bClosing = TRUE;
    // The holder still exists at this point, so the removal can name its symbols. The destructor
    // frees the holder and the button objects later.
    Unsubscribe();
    DestroyView();
    for (RUVColumnButton* pButton : {m_pBtnNext, m_pBtnPrev})
        if (pButton != nullptr && pButton->GetSafeHwnd() != NULL)
            pButton->DestroyWindow();
}

namespace {

BOOL SameFields(RUVModeData* pCur, RUVModeData* pNew)
{
    // Each side uses the field list of its own "UIType". The vectors compare in order, so the same
    // fields in another order count as a change.
    const std::vector<CString>& a = pCur->GetUIType() == 1 ? pCur->GetAlertCheckFields() : pCur->GetCheckFields();
    const std::vector<CString>& b = pNew->GetUIType() == 1 ? pNew->GetAlertCheckFields() : pNew->GetCheckFields();
    return a == b && pCur->GetShowSymbolIDField() == pNew->GetShowSymbolIDField()
        && pCur->GetShowSymbolNameField() == pNew->GetShowSymbolNameField()
        && pCur->GetNameField() == pNew->GetNameField();
}

BOOL SameList(RUVModeData* pCur, RUVModeData* pNew)
{
    CListID* a = pCur->GetListID(1);
    CListID* b = pNew->GetListID(1);
    // A missing list id on either side counts as different.
    return a != NULL && b != NULL && a->GetType() == b->GetType() && a->GetName() == b->GetName();
}

} // namespace

BOOL RUVPaneWnd::ApplySettings(RUVModeData* pCur, RUVModeData* pNew)
{
    SetPageModified(2);
    // Without a view this ends before CopyFrom, and pCur keeps its values.
    if (m_pView == nullptr)
        return FALSE;
    // All the comparisons must stay ahead of CopyFrom, after which the old values in pCur are
    // gone.
    const BOOL bListChanged = !SameList(pCur, pNew);
    const BOOL bSpeedChanged = pCur->GetMarqueeData() != pNew->GetMarqueeData();
    const BOOL bFieldsSame = SameFields(pCur, pNew);
    const BOOL bFontChanged = pCur->GetFontSize() != pNew->GetFontSize()
        || pCur->GetTextFontFace() != pNew->GetTextFontFace() || pCur->GetDigitFontFace() != pNew->GetDigitFontFace();
    const BOOL bDisplayChanged = pCur->IsSymbolLocked() != pNew->IsSymbolLocked()
        || pCur->GetType() != pNew->GetType() || pCur->GetColumn() != pNew->GetColumn()
        || pCur->GetShowTitle() != pNew->GetShowTitle() || pCur->GetShowHeader() != pNew->GetShowHeader()
        || pCur->GetShowUpDownSymbol() != pNew->GetShowUpDownSymbol() || bFontChanged || !bFieldsSame;
    const BOOL bKindChanged = pCur->GetType() != pNew->GetType() || pCur->GetUIType() != pNew->GetUIType()
        || pCur->GetFilterProd() != pNew->GetFilterProd();
    // Destroyed while pCur still holds the settings the view was built with.
    if (bKindChanged)
        m_pView->Destroy();
    const BOOL bColumnsChanged = pNew->GetUIType() == 0 && pNew->GetType() == 1 && pCur->GetColumn() != pNew->GetColumn();
    const BOOL bSortChanged = pNew->GetUIType() == 1 && pCur->GetSortField() != pNew->GetSortField();
    if (pCur != pNew)
        pCur->CopyFrom(pNew);
    // TRUE here as well, so ApplyModeData repaints even when no difference was found.
    if (!bListChanged && !bSpeedChanged && !bDisplayChanged && !bColumnsChanged && !bKindChanged && !bSortChanged)
        return TRUE;
    if (bKindChanged || bListChanged) {
        DestroyView();
        Rebuild();
        if (bListChanged) {
            CPaneItem* pItem = GetPaneItem();
            if (pItem == NULL)
                return FALSE;
            // Done after the rebuild, with the list now in pCur; the pane passes itself along with
            // its sync id.
            if (CPageViewWnd* pView = GetPageViewOf(this))
                pView->BroadcastListID(this, pItem->GetSyncID(), pCur->GetListID(1));
            pCur->BindListID(pCur->GetListID(1));
            if (CMainFrame* pMain = GetMainFrameOf(this))
                pMain->PassListToLinkedWindows(4, pCur->GetListID(1));
        }
    }
    if (!(bListChanged && bKindChanged && bFieldsSame && !bColumnsChanged) && m_pView != nullptr) {
        m_pView->Destroy();
        Rebuild();
    }
    // Fetched only now, because the rebuilds above replace the view.
    CSymbolAlertListWnd* pTable = GetAlertList();
    if (bSortChanged && pTable != nullptr) {
        // Only the scroll position moves; the three -1 values leave range and page alone. Bar and
        // top row both go to 0, so the newly sorted table shows its start.
        SetScrollRange(-1, -1, 0, -1);
        pTable->SetTopItem(0);
        pTable->SetSortField(pCur->GetSortField());
    }
    if (bFontChanged && m_pView != nullptr)
        m_pView->OnFontChange();
    RecalcLayout();
    Invalidate();
    return TRUE;
}
