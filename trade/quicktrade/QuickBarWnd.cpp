/*
 * Hosts the futures and options bars in one child window and passes calls and messages between the
 * bars and the rest of the program. Calls from outside go to the shown bar, or to every made bar
 * for volumes and account state. A bar's notices come back as window messages, which the handlers
 * turn into calls on agents looked up by kind. SelectBar is the common path for switching, whether
 * the change comes from a command, from SetSymbol or from creation.
 */
#include "trade/quicktrade/QuickBarWnd.h"

#include "outside/MULog/MULog.h"
#include "outside/muTrade/Order.h"
#include "trade/quicktrade/SymbolAgent.h"
#include "trade/quicktrade/TradeAgent.h"

namespace {

const CMULog s_log;

const int kTradeAgentKind = 1;
const int kSymbolAgentKind = 3;

} // namespace

BEGIN_MESSAGE_MAP(CQuickBarWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_COMMAND_RANGE(QT_BAR_FUTURES, QT_BAR_EMPTY, OnBarCommand)
    ON_UPDATE_COMMAND_UI_RANGE(QT_BAR_FUTURES, QT_BAR_EMPTY, OnUpdateBarCommand)
    ON_MESSAGE(WM_QUICKBAR_NOTIFY, OnBarNotify)
    ON_MESSAGE(WM_QUICKBAR_SIDEPANEL, OnSidePanel)
END_MESSAGE_MAP()

CQuickBarWnd::CQuickBarWnd()
    : m_slots(QT_BAR_FUTURES, 3)
{
}

BOOL CQuickBarWnd::Create(CWnd* pParent, const RECT& rect)
{
    return CWnd::Create(NULL, "", WS_CHILD | WS_VISIBLE, rect, pParent, QT_IDC_QUICKBAR);
}

// The slots get their classes before SelectBar, which could not make a bar otherwise. Slot 2 gets
// none, so command 1002 is in range but has no bar to show.
int CQuickBarWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    m_slots.SetSlot(0, 1010, RUNTIME_CLASS(CQTBarFut));
    m_slots.SetSlot(1, 1011, RUNTIME_CLASS(CQTBarOpt));
    SelectBar(QT_BAR_FUTURES);
    return 0;
}

// The bars are destroyed before the agents, since a bar's notices are answered through them.
void CQuickBarWnd::OnDestroy()
{
    m_slots.DestroyAll();
    m_agents.UnregisterAll();
    m_agents.DeleteAll();
    CWnd::OnDestroy();
}

void CQuickBarWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    m_slots.SizeBars(cx, cy);
}

void CQuickBarWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect rect;
    GetClientRect(&rect);
    // A COLORREF is laid out as 0x00BBGGRR, so this is pure blue; it shows where no bar covers the
    // host.
    dc.FillSolidRect(&rect, 0xFF0000);
}

BOOL CQuickBarWnd::AddAgent(CMuAgent* pAgent)
{
    return pAgent != NULL && m_agents.Add(pAgent);
}

void CQuickBarWnd::SelectBar(UINT nCommand)
{
    // The volumes are handed over at each successful selection, because a bar made after
    // SetVolArray ran has not received them.
    if (m_slots.Select(nCommand, this)) {
        if (CQuickBarBase* pBar = m_slots.GetActive())
            pBar->SetVolArray(m_volumes);
    }
    if (GetSafeHwnd() != NULL)
        Invalidate();
}

void CQuickBarWnd::OnBarCommand(UINT nID)
{
    if (m_slots.NeedsSelect(nID))
        SelectBar(nID);
}

void CQuickBarWnd::OnUpdateBarCommand(CCmdUI* pCmdUI)
{
    m_slots.UpdateCommand(pCmdUI);
}

BOOL CQuickBarWnd::GetAccount(AccInfo* pInfo)
{
    CQuickBarBase* pBar = m_slots.GetActive();
    return pBar != NULL && pBar->GetAccount(pInfo);
}

BOOL CQuickBarWnd::FillOrder(COrder* pOrder)
{
    CQuickBarBase* pBar = m_slots.GetActive();
    return pBar != NULL && pBar->FillOrder(pOrder);
}

// Kind 1 selects command 1000 and kind 2 command 1001. If that bar cannot be made, the symbol is
// dropped.
void CQuickBarWnd::SetSymbol(int nKind, CString strSymbol)
{
    if (nKind != 1 && nKind != 2)
        return;
    SelectBar(nKind == 1 ? QT_BAR_FUTURES : QT_BAR_OPTIONS);
    if (CQuickBarBase* pBar = m_slots.GetActive())
        pBar->SetSymbol(strSymbol);
}

void CQuickBarWnd::ResetBar()
{
    if (CQuickBarBase* pBar = m_slots.GetActive())
        pBar->ResetBar();
}

int CQuickBarWnd::SetVolArray(const CUIntArray& arr)
{
    // MFC arrays have no assignment operator, so the copy is made by emptying and appending.
    m_volumes.RemoveAll();
    m_volumes.Append(arr);
    m_slots.ForEachBar([&](CQuickBarBase& bar) { bar.SetVolArray(m_volumes); });
    return 0;
}

int CQuickBarWnd::SetAccountState(void* pData, int nState)
{
    m_slots.ForEachBar([&](CQuickBarBase& bar) { bar.SetAccountState(pData, nState, FALSE); });
    // Counts slots, not made bars: 3 while the window lives, even if one bar exists.
    return m_slots.GetCount();
}

// A symbol notice carries no data: the symbol is read back from the shown bar. A refresh notice
// asks the trade agent for 0, a requery for 1. Without a matching agent nothing happens, and the
// answer is 1 in every case.
LRESULT CQuickBarWnd::OnBarNotify(WPARAM wParam, LPARAM)
{
    CQuickBarBase* pBar = m_slots.GetActive();
    if (wParam == QUICKBAR_CODE_SYMBOL) {
        CString strID;
        CString strName;
        auto* pAgent = dynamic_cast<CSymbolAgent*>(m_agents.Get(kSymbolAgentKind));
        if (pBar != NULL && pBar->GetSymbol(strID, strName) && pAgent != NULL) {
            s_log(MULOG_LEVEL_SUMMARY).Write("QuickBarSymbolChange ID = %s Name = %s", (LPCTSTR)strID, (LPCTSTR)strName);
            // The kind comes from the shown slot: command 1001 gives 2, otherwise 1.
            pAgent->SetSymbol(strID, m_slots.GetActiveCommand() == QT_BAR_OPTIONS ? 2 : 1);
        }
    } else if (wParam == QUICKBAR_CODE_REFRESH || wParam == QUICKBAR_CODE_REQUERY) {
        if (auto* pAgent = dynamic_cast<CTradeAgent*>(m_agents.Get(kTradeAgentKind)))
            pAgent->RequestRefresh(wParam == QUICKBAR_CODE_REFRESH ? 0 : 1);
    }
    return 1;
}

// Answers 1 when the panel was toggled and 0 when no symbol agent is held.
LRESULT CQuickBarWnd::OnSidePanel(WPARAM, LPARAM)
{
    auto* pAgent = dynamic_cast<CSymbolAgent*>(m_agents.Get(kSymbolAgentKind));
    if (pAgent == NULL)
        return 0;
    pAgent->ToggleOrderPanel();
    return 1;
}
