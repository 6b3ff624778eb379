/*
 * Runs a strip of symbol tabs above a frame that shows one bar at a time. Each tab has a TabData
 * record, and its kind picks the bar: selecting a tab loads the record into the bar and asks the
 * owner to change symbol. In the other direction, bars send notices to the frame, which passes
 * them to the host, where OnBarNotify saves the bar into the tab or calls the owner. The tab items
 * hold raw pointers to records owned by m_tabData, so the items must be removed before the records
 * are freed.
 */
#include "trade/quicktrade/QuickBarWnd2.h"

#include "base/AppContext.h"
#include "outside/muTrade/MutButtonTheme.h"
#include "outside/muUtil/StrUtil.h"
#include "quotedata/StockMgr.h"
#include "trade/quicktrade/QuickBarAccountDlg.h"
#include "trade/quicktrade/QuickBarWnd.h"
#include "trade/quicktrade/QuickTradeOwner2.h"

namespace {

const int kTabHeight = 20;
const char* const kDefaultTabs[] = { "2330.TW", "1234.TW" };
// The kit's flat look with the trade buttons' colours.
const int kTabAppearance = 3;
const int kTabColorSet = 32;
// "商品代碼 %s 不存在。"
const UINT kNoSuchSymbol = 46105;

} // namespace

BEGIN_MESSAGE_MAP(CQuickBarFrame2, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_COMMAND_RANGE(QT_BAR_STOCK2, QT_BAR_EMPTY2, OnBarCommand)
    ON_UPDATE_COMMAND_UI_RANGE(QT_BAR_STOCK2, QT_BAR_EMPTY2, OnUpdateBarCommand)
    ON_MESSAGE(WM_QUICKBAR_NOTIFY, OnBarNotify)
END_MESSAGE_MAP()

CQuickBarFrame2::CQuickBarFrame2()
    : m_slots(QT_BAR_STOCK2, 4)
{
}

// Slots 0 to 2 follow the tab kinds, stock, futures and options, so a tab's kind can be added to
// the first command. The fourth slot gets no class.
int CQuickBarFrame2::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    m_slots.SetSlot(0, 1012, RUNTIME_CLASS(CQTBarStock2));
    m_slots.SetSlot(1, 1013, RUNTIME_CLASS(CQTBarFuture2));
    m_slots.SetSlot(2, 1014, RUNTIME_CLASS(CQTBarOption2));
    SelectBar(QT_BAR_STOCK2);
    return 0;
}

void CQuickBarFrame2::OnDestroy()
{
    m_slots.DestroyAll();
    CWnd::OnDestroy();
}

void CQuickBarFrame2::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    m_slots.SizeBars(cx, cy);
}

void CQuickBarFrame2::OnPaint()
{
    CPaintDC dc(this);
    CRect rect;
    GetClientRect(&rect);
    dc.FillSolidRect(&rect, 0xFF0000);
}

void CQuickBarFrame2::SelectBar(UINT nCommand)
{
    m_slots.Select(nCommand, this);
    if (GetSafeHwnd() != NULL)
        Invalidate();
}

// The slots hold the base bar type; the cast gives NULL both for no bar and for a bar of another
// family.
CQuickBarBase2* CQuickBarFrame2::GetActiveBar() const
{
    return dynamic_cast<CQuickBarBase2*>(m_slots.GetActive());
}

void CQuickBarFrame2::OnBarCommand(UINT nID)
{
    if (m_slots.NeedsSelect(nID))
        SelectBar(nID);
}

void CQuickBarFrame2::OnUpdateBarCommand(CCmdUI* pCmdUI)
{
    m_slots.UpdateCommand(pCmdUI);
}

LRESULT CQuickBarFrame2::OnBarNotify(WPARAM wParam, LPARAM lParam)
{
    CWnd* pHost = GetParent();
    // Sent, not posted: lParam may point to a state record of the sender, which has to stay valid
    // until the host has read it.
    return pHost != NULL ? pHost->SendMessage(WM_QUICKBAR_NOTIFY, wParam, lParam) : 0;
}

BEGIN_MESSAGE_MAP(CQuickBarWnd2, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_MESSAGE(WM_QUICKBAR_NOTIFY, OnBarNotify)
END_MESSAGE_MAP()

CQuickBarWnd2::CQuickBarWnd2() = default;

// Defaulted here because the tabs' and frame's owners need complete types to delete what they
// hold.
CQuickBarWnd2::~CQuickBarWnd2() = default;

BOOL CQuickBarWnd2::Create(CWnd* pParent, const RECT& rect)
{
    return CWnd::Create(NULL, "", WS_CHILD | WS_VISIBLE, rect, pParent, QT_IDC_QUICKBAR);
}

// The frame must exist before RebuildTabs, since OnTabChanged does nothing without it. Both
// children start with an empty rectangle and are laid out by OnSize. Returning -1 makes the
// creation of the host fail.
int CQuickBarWnd2::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!m_tabs.Create(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, CRect(0, 0, 0, 0), this,
            QT_IDC_QUICKBAR_TABS))
        return -1;
    if (CXTPTabPaintManager* pPaint = m_tabs.GetPaintManager()) {
        pPaint->SetAppearance(kTabAppearance);
        pPaint->SetLayout(0);
        if (CXTPTabColorSet* pColors = pPaint->SetColor(kTabColorSet))
            pColors->SetCustomColors(CMutButtonTheme::clrBack2, CMutButtonTheme::clrBackPushed2,
                CMutButtonTheme::clrBackHilite2, CMutButtonTheme::clrChecked2);
        pPaint->SetPosition(0);
        pPaint->DisableLunaColors(FALSE);
    }
    m_pFrame = std::make_unique<CQuickBarFrame2>();
    if (!m_pFrame->Create(NULL, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, QT_IDC_QUICKBAR_FRAME)) {
        m_pFrame.reset();
        return -1;
    }
    for (const char* pszSymbol : kDefaultTabs) {
        // Each record has its own allocation, so its address stays the same when the vector grows;
        // the tab items rely on that.
        auto pTab = std::make_unique<TabData>();
        pTab->strSymbol = pszSymbol;
        m_tabData.push_back(std::move(pTab));
    }
    RebuildTabs();
    return 0;
}

// The frame goes first, so a selection notice raised while the items are removed finds no frame
// and returns. The records are freed only after the items that point to them.
void CQuickBarWnd2::OnDestroy()
{
    if (m_pFrame != NULL && m_pFrame->GetSafeHwnd() != NULL)
        m_pFrame->DestroyWindow();
    m_pFrame.reset();
    m_tabs.DeleteAllItems();
    m_pShownTab = NULL;
    m_tabData.clear();
    CloseAccountDlg();
    CWnd::OnDestroy();
}

void CQuickBarWnd2::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    if (cx == 0 || cy == 0)
        return;
    if (m_tabs.GetSafeHwnd() != NULL && m_tabs.IsWindowEnabled())
        m_tabs.MoveWindow(0, 0, cx, kTabHeight);
    // The frame takes what the strip leaves: at a height of 300 it starts at 20 and is 280 high.
    if (m_pFrame != NULL && m_pFrame->GetSafeHwnd() != NULL)
        m_pFrame->MoveWindow(0, kTabHeight, cx, cy - kTabHeight);
}

void CQuickBarWnd2::OnPaint()
{
    CPaintDC dc(this);
    CRect rect;
    GetClientRect(&rect);
    dc.FillSolidRect(&rect, 0xFF0000);
}

// Rebuilds the items in the order of m_tabData. The shown tab is forgotten first, so the selection
// that follows has no earlier tab to return to.
void CQuickBarWnd2::RebuildTabs()
{
    m_tabs.DeleteAllItems();
    m_pShownTab = NULL;
    for (const std::unique_ptr<TabData>& pTab : m_tabData) {
        CString strCaption;
        // Without a stock manager, a hit or a non-empty name, the symbol itself serves as caption.
        if (g_pStockMgr == NULL || !g_pStockMgr->LookUpSymbolString(2, pTab->strSymbol, "", strCaption)
            || strCaption.IsEmpty())
            strCaption = pTab->strSymbol;
        CXTPTabManagerItem* pItem = m_tabs.InsertItem(m_tabs.GetItemCount(), strCaption);
        if (pItem != NULL)
            pItem->SetData(reinterpret_cast<DWORD_PTR>(pTab.get()));
    }
    // The control may have selected the first item itself, without a notice.
    if (m_tabs.GetItemCount() > 0 && m_tabs.GetSelectedItem() == NULL)
        m_tabs.SetSelectedItem(m_tabs.GetItem(0));
    else
        OnTabChanged();
}

// The pointer is borrowed from m_tabData and is NULL when no item is selected.
TabData* CQuickBarWnd2::SelectedTab() const
{
    CXTPTabManagerItem* pItem = m_tabs.GetSelectedItem();
    return pItem != NULL ? reinterpret_cast<TabData*>(pItem->GetData()) : NULL;
}

// Returning TRUE marks the strip's selection change as handled; other notifications go on to the
// base class.
BOOL CQuickBarWnd2::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const NMHDR* pHeader = reinterpret_cast<const NMHDR*>(lParam);
    if (pHeader != NULL && pHeader->idFrom == QT_IDC_QUICKBAR_TABS && pHeader->code == TCN_SELCHANGE) {
        OnTabChanged();
        *pResult = 0;
        return TRUE;
    }
    return CWnd::OnNotify(wParam, lParam, pResult);
}

// Loads the selected tab's bar first, then asks the owner for the symbol. If 2330.TW is shown and
// the owner refuses 1234.TW, a message appears and the 2330.TW item is selected again, which
// brings its bar back through the same path.
void CQuickBarWnd2::OnTabChanged()
{
    TabData* pTab = SelectedTab();
    if (pTab == NULL || m_pFrame == NULL || pTab->nKind < 0 || pTab->nKind > 2)
        return;
    // Kind 2 gives command 1022, the options bar; the range test above keeps the sum within the
    // slots that have a class.
    m_pFrame->SelectBar(QT_BAR_STOCK2 + static_cast<UINT>(pTab->nKind));
    if (CQuickBarBase2* pBar = m_pFrame->GetActiveBar())
        pBar->LoadTab(*pTab);
    // The ladder follows the tab; a symbol the market lacks is refused and
    // the tab shown before comes back, so bar and ladder show one symbol.
    TabData* pShown = m_pShownTab;
    m_pShownTab = pTab;
    // The first tab shown after a rebuild, or the same tab again, has nothing to go back to, so a
    // refusal ends here.
    if (m_pOwner == NULL || m_pOwner->ChangeSymbol(pTab->strSymbol, pTab->nKind) || pShown == NULL || pShown == pTab)
        return;
    CString strText;
    strText.Format(CStrUtil::LoadResourceString(kNoSuchSymbol), pTab->strSymbol.GetString());
    ShowMessageStr(this, strText, MB_OK | MB_ICONEXCLAMATION);
    for (int i = 0; i < m_tabs.GetItemCount(); ++i)
        if (reinterpret_cast<TabData*>(m_tabs.GetItem(i)->GetData()) == pShown)
            m_tabs.SetSelectedItem(m_tabs.GetItem(i));
}

// Used when the tab's content changed while it stayed selected; the caption goes to the selected
// item, which must therefore be the item of this tab.
void CQuickBarWnd2::ShowTab(TabData& tab)
{
    if (m_pOwner != NULL)
        m_pOwner->ChangeSymbol(tab.strSymbol, tab.nKind);
    if (CXTPTabManagerItem* pItem = m_tabs.GetSelectedItem())
        pItem->SetCaption(tab.strCaption.IsEmpty() ? CStrUtil::LoadResourceString(QT_IDS_TAB_NONAME) : tab.strCaption);
}

LRESULT CQuickBarWnd2::OnBarNotify(WPARAM wParam, LPARAM lParam)
{
    CQuickBarBase2* pBar = m_pFrame != NULL ? m_pFrame->GetActiveBar() : NULL;
    TabData* pTab = SelectedTab();
    switch (wParam) {
    case QUICKBAR_CODE_SYMBOL:
    case QUICKBAR_CODE_TABTOBAR:
        if (pBar == NULL || pTab == NULL)
            return 1;
        // The two codes copy in opposite directions: a symbol notice stores the bar in the tab,
        // the other loads the tab into the bar.
        if (wParam == QUICKBAR_CODE_SYMBOL)
            pBar->SaveTab(pTab);
        else
            pBar->LoadTab(*pTab);
        ShowTab(*pTab);
        return 1;
    case QUICKBAR_CODE_REQUERY:
        if (m_pOwner != NULL)
            m_pOwner->RequestRefresh(1);
        return 1;
    case QUICKBAR_CODE_STATE: {
        const auto* pState = reinterpret_cast<const QuickBarState*>(lParam);
        if (pState == NULL || pTab == NULL)
            return 1;
        const int nLast = QUICKBAR_STATE_COUNT - 1;
        // The last state entry is taken whatever the kind, and a refresh is asked for only when it
        // changed, so repeated equal notices cost nothing.
        if (pTab->anState[nLast] != pState->anState[nLast]) {
            pTab->anState[nLast] = pState->anState[nLast];
            if (m_pOwner != NULL)
                m_pOwner->RequestRefresh(0);
        }
        // The other entries are kept only if the notice is for the tab's own kind and the tab has
        // a symbol; a notice from another kind's bar must not overwrite them.
        if (pTab->nKind != pState->nKind || pTab->strSymbol.IsEmpty())
            return 1;
        // Stock tabs keep entry 1, futures and options tabs entries 2 and 3; entry 0 is common to
        // the three kinds.
        if (pTab->nKind == 0) {
            pTab->anState[1] = pState->anState[1];
        } else {
            pTab->anState[2] = pState->anState[2];
            pTab->anState[3] = pState->anState[3];
        }
        pTab->anState[0] = pState->anState[0];
        return 1;
    }
    case QUICKBAR_CODE_ACCOUNTDLG:
        return OpenAccountDlg(static_cast<int>(lParam));
    default:
        return 1;
    }
}

// Answers 0 when there is no bar or no account. Otherwise DoModal holds the call until the dialog
// closes, and then the answer is 1.
LRESULT CQuickBarWnd2::OpenAccountDlg(int nKind)
{
    CQuickBarBase2* pBar = m_pFrame != NULL ? m_pFrame->GetActiveBar() : NULL;
    AccInfo account;
    if (pBar == NULL || !pBar->GetAccount(&account))
        return 0;
    CloseAccountDlg();
    CQuickBarAccountDlg dlg(this);
    // The dialog lives on the stack, so this pointer is valid only while DoModal runs and is
    // cleared right after.
    m_pAccountDlg = &dlg;
    dlg.SetAccount(account, nKind);
    dlg.DoModal();
    m_pAccountDlg = NULL;
    return 1;
}

void CQuickBarWnd2::CloseAccountDlg()
{
    // WM_CLOSE is posted so that the dialog ends through its own modal loop; it is still open when
    // this method returns.
    if (m_pAccountDlg != NULL && m_pAccountDlg->GetSafeHwnd() != NULL)
        m_pAccountDlg->PostMessage(WM_CLOSE);
}

BOOL CQuickBarWnd2::GetAccount(AccInfo* pInfo)
{
    CQuickBarBase2* pBar = m_pFrame != NULL ? m_pFrame->GetActiveBar() : NULL;
    return pBar != NULL && pBar->GetAccount(pInfo);
}

BOOL CQuickBarWnd2::FillOrder(COrder* pOrder)
{
    CQuickBarBase2* pBar = m_pFrame != NULL ? m_pFrame->GetActiveBar() : NULL;
    return pBar != NULL && pBar->FillOrder(pOrder);
}

void CQuickBarWnd2::ResetBar()
{
    if (CQuickBarBase2* pBar = m_pFrame != NULL ? m_pFrame->GetActiveBar() : NULL)
        pBar->ResetBar();
}

void CQuickBarWnd2::SetAccountState(void* pData, int nState)
{
    if (nState == 0)
        CloseAccountDlg();
    // Goes to hidden bars as well, so a bar shown later already has the state.
    if (m_pFrame != NULL)
        m_pFrame->GetSlots().ForEachBar([&](CQuickBarBase& bar) { bar.SetAccountState(pData, nState, FALSE); });
}

// Without a bar both arguments stay as they were, so the caller must set them beforehand. The bar
// writes into a scratch record, which leaves the stored tab unchanged.
void CQuickBarWnd2::GetCurrentTab(int& nKind, CString& strSymbol)
{
    CQuickBarBase2* pBar = m_pFrame != NULL ? m_pFrame->GetActiveBar() : NULL;
    if (pBar == NULL)
        return;
    TabData tab;
    pBar->SaveTab(&tab);
    nKind = tab.nKind;
    strSymbol = tab.strSymbol;
}
