/*
 * Hosts the trade forms, one tab per trade type, and routes orders to them. BuildTradeDialogs
 * creates the forms hidden and ShowTabs then gives tabs to those that may be used, so building
 * comes before showing. Orders arrive as MUT_WM_MINITRADE, are priced and go to the form of their
 * type. The container owns the forms in m_dlgs, while the tabs hold only their window handles; the
 * two are matched by handle.
 */
#include "trade/workspace/MiniTradeContainer.h"

#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/TradeUtility.h"
#include "outside/muUtil/StrUtil.h"
#include "servers/ServerModules.h"

BEGIN_MESSAGE_MAP(CMiniTradeContainer, CXTResizeDialog)
    ON_WM_DESTROY()
    ON_WM_PAINT()
END_MESSAGE_MAP()

namespace {

// Links a trade type, the index into kTypes, to its bit in the service and account masks and to
// its tab caption.
struct TypeInfo {
    int nBit;
    UINT nCaption;
};
// By trade type: securities, futures, futures spreads, options, option
// combinations, emerging stocks, foreign shares, odd lots.
const TypeInfo kTypes[MUT_MINI_TYPE_COUNT] = {
    {1, 62640}, {2, 62641}, {2, 62642}, {4, 62643}, {8, 62644}, {32, 62645}, {16, 62646}, {128, 62648}};
// The union of the bits in kTypes. A bit added there but not here would escape the account check
// in ShowTabs.
const int kShownBits = 1 | 2 | 4 | 8 | 16 | 32 | 128;

}

CMiniTradeContainer::CMiniTradeContainer(UINT nTemplate, BOOL bPane) : CXTResizeDialog(nTemplate), m_bPane(bPane) {}

CMiniTradeContainer::~CMiniTradeContainer()
{
    // After OnDestroy the list is already empty, so this matters only for forms still left.
    DestroyDialogs();
}

int CMiniTradeContainer::GetSupportBit(int nType)
{
    // A type out of range gives 0, which matches no mask, so it counts as unsupported.
    return nType >= 0 && nType < MUT_MINI_TYPE_COUNT ? kTypes[nType].nBit : 0;
}

UINT CMiniTradeContainer::GetCaptionID(int nType)
{
    return nType >= 0 && nType < MUT_MINI_TYPE_COUNT ? kTypes[nType].nCaption : 0;
}

std::vector<int> CMiniTradeContainer::GetDefaultOrder()
{
    // Options (3) come before futures spreads (2); the rest follow the type numbers.
    return {0, 1, 3, 2, 4, 5, 6, 7};
}

BOOL CMiniTradeContainer::OnInitDialog()
{
    CXTResizeDialog::OnInitDialog();
    if (!m_wndTabs.Create(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, CRect(0, 0, 0, 0), this,
            MINITRADE_TAB_ID))
        return FALSE;
    BuildTradeDialogs();
    // CS_DBLCLKS is what lets the panel receive double clicks. If its window cannot be created the
    // panel is freed here and m_pSymbolPanel stays null, which its users check.
    auto pPanel = std::make_unique<CMiniSymbolWnd>();
    if (pPanel->CreateEx(0, AfxRegisterWndClass(CS_DBLCLKS), "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this,
            MINITRADE_SYMBOL_ID))
        m_pSymbolPanel = std::move(pPanel);
    return TRUE;
}

void CMiniTradeContainer::BuildTradeDialogs()
{
    const CString strTSID = DealMgr()->GetActServiceTSID();
    const int nSupported = DealMgr()->GetSupportTrade(strTSID);
    // The tabs go first because their items refer to the windows of the forms destroyed next.
    m_wndTabs.DeleteAllItems();
    DestroyDialogs();
    std::vector<int> order;
    if (!DealMgr()->GetTradeBarSeq(strTSID, order))
        order = GetDefaultOrder();
    for (const int nType : order) {
        // A pane leaves unsupported types out when building; otherwise a form is made for each
        // type in the order and ShowTabs filters them.
        if (m_bPane && (GetSupportBit(nType) & nSupported) == 0)
            continue;
        CMiniTradeBase* pDlg = CCreateMiniDialog::CreateMiniDlg(&m_wndTabs, nType, m_bPane ? 1 : 0);
        if (pDlg == nullptr)
            continue;
        // From here m_dlgs owns the form, though its window is a child of the tab control.
        m_dlgs.emplace_back(pDlg);
        pDlg->ShowWindow(SW_HIDE);
        pDlg->SetNotifyWnd(this);
        if (m_bPane)
            pDlg->OnStartUp(0);
        CRect rc;
        pDlg->GetClientRect(&rc);
        // Keeps the largest client width and height of the forms created.
        m_nMaxDlgWidth = std::max(m_nMaxDlgWidth, rc.Width());
        m_nMaxDlgHeight = std::max(m_nMaxDlgHeight, rc.Height());
    }
}

int CMiniTradeContainer::ShowTabs(int nType)
{
    const CString strTSID = DealMgr()->GetActServiceTSID();
    // A type shows when the service offers it and an account may trade it.
    int nShown = DealMgr()->GetSupportTrade(strTSID);
    const int nAccounts = DealMgr()->GetAccountSupportTrade(strTSID);
    // Clears the known types no account may trade. With a service mask of 19 (1 + 2 + 16) and an
    // account mask of 1, 191 & ~1 = 190 is removed and 1 is left. Bits outside kShownBits pass as
    // the service gave them.
    nShown &= ~(kShownBits & ~nAccounts);
    m_wndTabs.DeleteAllItems();
    for (const std::unique_ptr<CMiniTradeBase>& pDlg : m_dlgs) {
        const int nDlgType = pDlg->GetDlgType();
        // -1 stands for every type; with another value the forms of other types get no tab and
        // keep their visibility.
        if (nType != -1 && nType != nDlgType)
            continue;
        if (!m_bPane && (GetSupportBit(nDlgType) & nShown) == 0) {
            pDlg->ShowWindow(SW_HIDE);
            continue;
        }
        pDlg->ShowWindow(SW_SHOW);
        m_wndTabs.InsertItem(m_wndTabs.GetItemCount(), CStrUtil::LoadResourceString(GetCaptionID(nDlgType)),
            pDlg->GetSafeHwnd());
    }
    if (m_wndTabs.GetItemCount() > 0 && m_wndTabs.GetSelectedItem() == nullptr)
        m_wndTabs.SetSelectedItem(m_wndTabs.GetItem(0));
    m_wndTabs.Reposition();
    // 0 means either the first tab or no tab at all.
    return m_wndTabs.GetSelectedItem() != nullptr ? m_wndTabs.GetSelectedItem()->GetIndex() : 0;
}

void CMiniTradeContainer::HideAll()
{
    for (const std::unique_ptr<CMiniTradeBase>& pDlg : m_dlgs)
        pDlg->ShowWindow(SW_HIDE);
    m_wndTabs.DeleteAllItems();
}

void CMiniTradeContainer::RefreshService(LPCTSTR pszTSID, BOOL bConnected)
{
    for (const std::unique_ptr<CMiniTradeBase>& pDlg : m_dlgs)
        pDlg->OnServiceState(pszTSID, bConnected);
}

CMiniTradeBase* CMiniTradeContainer::GetSelectedDlg() const
{
    CXTPTabManagerItem* pItem = m_wndTabs.GetSelectedItem();
    for (const std::unique_ptr<CMiniTradeBase>& pDlg : m_dlgs)
        if (pItem != nullptr && pDlg->GetSafeHwnd() == pItem->GetHandle())
            return pDlg.get();
    return nullptr;
}

BOOL CMiniTradeContainer::HandOrder(const COrder* pOrder, BOOL bAskPrice)
{
    if (pOrder == nullptr)
        return FALSE;
    const int nType = CTradeUtility::TransTTToTradeType(pOrder->GetTradeType());
    CMiniTradeBase* pFound = nullptr;
    for (int i = 0; i < m_wndTabs.GetItemCount(); ++i) {
        // FromHandlePermanent finds only windows that already have an MFC object and makes no
        // temporary wrapper, so the cast sees the real form.
        auto* pDlg = dynamic_cast<CMiniTradeBase*>(CWnd::FromHandlePermanent(m_wndTabs.GetItem(i)->GetHandle()));
        if (pDlg == nullptr)
            continue;
        // Without a tab of the order's type the last form walked takes it.
        pFound = pDlg;
        if (pDlg->GetDlgType() == nType) {
            m_wndTabs.SetSelectedItem(m_wndTabs.GetItem(i));
            break;
        }
    }
    // The form gets the order after its tab is selected. TRUE is returned even when there is no
    // tab to take it; only a null order gives FALSE.
    if (pFound != nullptr)
        pFound->OnOrder(pOrder, bAskPrice);
    return TRUE;
}

LRESULT CMiniTradeContainer::OnTradeMessage(WPARAM wParam, LPARAM lParam)
{
    switch (static_cast<int>(wParam)) {
    case MINITRADE_CODE_ORDER: {
        if (lParam == 0)
            return 0;
        // PrepareOrderPrice may change the order, so it works on a copy and the sender's stays as
        // it was.
        COrder order = *reinterpret_cast<const COrder*>(lParam);
        BOOL bAskPrice = FALSE;
        PrepareOrderPrice(&order, GetMgrZK(), &bAskPrice);
        HandOrder(&order, bAskPrice);
        return 1;
    }
    case MINITRADE_CODE_SYMBOL:
        if (m_pSymbolPanel != nullptr && m_pSymbolPanel->GetSafeHwnd() != NULL)
            m_pSymbolPanel->SendMessage(MINISYM_WM_SYMBOL, 0, lParam);
        return 1;
    case MUT_MINITRADE_SEND:
        return OnFormRequest(lParam);
    default:
        return 1;
    }
}

LRESULT CMiniTradeContainer::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Caught ahead of the message map, so the handler's result goes straight back to the sender.
    if (message == MUT_WM_MINITRADE)
        return OnTradeMessage(wParam, lParam);
    return CXTResizeDialog::WindowProc(message, wParam, lParam);
}

void CMiniTradeContainer::OnPaint()
{
    CPaintDC dc(this);
    CRect rc;
    GetClientRect(&rc);
    dc.FillSolidRect(&rc, ::GetSysColor(COLOR_BTNFACE));
}

void CMiniTradeContainer::DestroyDialogs()
{
    // Windows are destroyed while their objects still exist, and the objects are freed only
    // afterwards. Clearing the list makes a second call harmless.
    for (const std::unique_ptr<CMiniTradeBase>& pDlg : m_dlgs)
        if (pDlg->GetSafeHwnd() != NULL)
            pDlg->DestroyWindow();
    m_dlgs.clear();
}

void CMiniTradeContainer::OnDestroy()
{
    // WM_DESTROY reaches a parent before its children are destroyed, so their handles are still
    // valid here. The forms go before the tab control because they are its children.
    DestroyDialogs();
    if (m_wndTabs.GetSafeHwnd() != NULL) {
        m_wndTabs.DeleteAllItems();
        m_wndTabs.DestroyWindow();
    }
    if (m_pSymbolPanel != nullptr && m_pSymbolPanel->GetSafeHwnd() != NULL)
        m_pSymbolPanel->DestroyWindow();
    m_pSymbolPanel.reset();
    CXTResizeDialog::OnDestroy();
}
