#include "panes/signal/SignalPaneWnd.h"

#include "app/muApp.h"
#include "app/util/ColorSet.h"
#include "app/util/ModalGuard.h"
#include "modesettings/SignalModeSheet.h"
#include "outside/muUI/MUTabCtrl.h"
#include "panes/PaneItem.h"
#include "panes/signal/SignalModeData.h"

IMPLEMENT_DYNCREATE(CSignalPaneWnd, CPaneWnd)

BEGIN_MESSAGE_MAP(CSignalPaneWnd, CPaneWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_DESTROY()
    ON_WM_TIMER()
    ON_WM_ERASEBKGND()
    ON_WM_CHAR()
    ON_MESSAGE(WM_MU_REFRESH, OnRefresh)
    ON_COMMAND(SIGNAL_SETTINGS_COMMAND, OnSettings)
    ON_CONTROL(MUUI_TCN_SELCHANGE, SIGNAL_TAB_ID, OnTabSelChange)
    ON_CONTROL(MUUI_TCN_ROTATE, SIGNAL_TAB_ID, OnTabRotate)
    ON_MESSAGE(WM_SIGNAL_REDRAW, OnRedrawSignals)
    ON_MESSAGE(WM_SIGNAL_LIST_CHANGED, OnChangedList)
END_MESSAGE_MAP()

namespace {

const int kTabHeight = 18;

} // namespace

CSignalPaneWnd::CSignalPaneWnd() = default;

CSignalModeData* CSignalPaneWnd::GetSignalModeData()
{
    return dynamic_cast<CSignalModeData*>(GetModeData(CSignalModeData::MODE));
}

int CSignalPaneWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CPaneWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    const CRect rcEmpty(0, 0, 0, 0);
    if (!m_grid.Create(this, rcEmpty, SIGNAL_GRID_ID))
        return -1;
    m_grid.SetDataManager(&m_manager);
    if (!m_marquee.Create(this, SIGNAL_MARQUEE_ID))
        return -1;
    m_marquee.SetDataManager(&m_manager);
    m_marquee.SuspendScrolling(TRUE);
    if (!m_tabs.Create(WS_CHILD | WS_VISIBLE, rcEmpty, this, SIGNAL_TAB_ID))
        return -1;
    CColorSet* pColors = GetColorSetOf(this);
    m_tabs.SetBKColor(pColors != NULL ? pColors->GetStyle() : 0, GetPaneColor(20, RGB(0, 0, 0)));
    return 0;
}

void CSignalPaneWnd::InitialUpdate()
{
    CPaneWnd::InitialUpdate();
    CSignalModeData* pData = GetSignalModeData();
    if (pData == NULL)
        return;
    pData->Validate();
    m_pEvents = std::make_shared<CSigalUIEventAdapter>(this);
    m_manager.SetEventAdapter(m_pEvents);
    ApplySettings();
}

void CSignalPaneWnd::ApplySettings()
{
    CSignalModeData* pData = GetSignalModeData();
    if (pData == NULL)
        return;
    m_manager.ApplyModeData(pData);
    m_grid.SetSettings(pData);
    m_tabs.Rebuild(this, pData->m_alertIDs.GetSize());
    m_tabs.SetTabFont(pData->GetFont(0), FALSE);
    m_tabs.SetTabRotate(pData->m_bRotate);
    KillTimer(SIGNAL_ROTATE_TIMER);
    if (pData->m_nType == 1 && pData->m_bRotate)
        SetTimer(SIGNAL_ROTATE_TIMER, static_cast<UINT>(std::max(pData->m_nCycleTime, 1) * 1000), NULL);
    CRect rc;
    GetClientRect(&rc);
    m_grid.SelectList(0);
    m_marquee.ApplySpeed(pData->m_nSpeed);
    RecalcLayout(rc.Width(), rc.Height());
    ShowModeWindows();
    Invalidate(FALSE);
}

void CSignalPaneWnd::ShowModeWindows()
{
    CSignalModeData* pData = GetSignalModeData();
    if (pData == NULL || m_marquee.GetSafeHwnd() == NULL)
        return;
    if (pData->m_nType != 2) {
        m_marquee.ShowWindow(SW_HIDE);
        m_marquee.SuspendScrolling(TRUE);
        m_grid.ShowWindow(SW_SHOW);
        return;
    }
    if (!m_marquee.IsStarted()) {
        m_marquee.SetStarted(TRUE);
        m_marquee.SetRunState(1);
    }
    m_grid.ShowWindow(SW_HIDE);
    m_tabs.ShowWindow(SW_HIDE);
    m_marquee.Reload();
    m_marquee.ShowWindow(SW_SHOW);
    m_marquee.SuspendScrolling(FALSE);
}

void CSignalPaneWnd::OnShowView(BOOL bShow)
{
    CSignalModeData* pData = GetSignalModeData();
    if (pData != NULL && pData->m_nType == 2)
        m_marquee.SuspendScrolling(!bShow);
}

void CSignalPaneWnd::RecalcLayout(int cx, int cy)
{
    CSignalModeData* pData = GetSignalModeData();
    if (pData == NULL || m_grid.GetSafeHwnd() == NULL)
        return;
    if (pData->m_nType == 2) {
        m_marquee.MoveWindow(0, 0, cx, cy);
        return;
    }
    const BOOL bTabs = pData->m_bShowTab && m_tabs.GetTabCount() >= 2;
    if (bTabs) {
        m_grid.MoveWindow(0, 0, cx, cy - kTabHeight);
        m_tabs.MoveWindow(0, cy - kTabHeight, cx, kTabHeight);
    } else {
        m_grid.MoveWindow(0, 0, cx, cy);
        m_tabs.MoveWindow(0, 0, 0, 0);
    }
    m_tabs.ShowWindow(bTabs ? SW_SHOW : SW_HIDE);
}

void CSignalPaneWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    if (nType != SIZE_MINIMIZED && cx != 0 && cy != 0 && IsReady())
        RecalcLayout(cx, cy);
}

void CSignalPaneWnd::OnDestroy()
{
    KillTimer(SIGNAL_ROTATE_TIMER);
    m_manager.Detach();
    CPaneWnd::OnDestroy();
}

void CSignalPaneWnd::SelectTab(int nTab)
{
    if (nTab < 0 || nTab >= m_tabs.GetTabCount())
        return;
    if (m_tabs.GetCurSel() != nTab)
        m_tabs.SetCurSel(nTab, FALSE);
    m_grid.SelectList(nTab);
}

void CSignalPaneWnd::RotateTab()
{
    const int nCount = m_tabs.GetTabCount();
    if (nCount < 2)
        return;
    int nNext = m_tabs.GetCurSel() + 1;
    if (nNext >= nCount)
        nNext = 1;
    SelectTab(nNext);
}

void CSignalPaneWnd::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == SIGNAL_ROTATE_TIMER && !IsTimerPaused())
        RotateTab();
}

BOOL CSignalPaneWnd::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CSignalPaneWnd::OnChar(UINT nChar, UINT, UINT)
{
    const int nCount = m_tabs.GetTabCount();
    if (nCount < 2)
        return;
    // Backspace steps back a tab, space forward, both wrapping.
    if (nChar == VK_BACK)
        SelectTab((m_tabs.GetCurSel() + nCount - 1) % nCount);
    else if (nChar == ' ')
        SelectTab((m_tabs.GetCurSel() + 1) % nCount);
}

BOOL CSignalPaneWnd::WantKeyMessage(MSG* pMsg)
{
    return pMsg != NULL && pMsg->message == WM_CHAR && (pMsg->wParam == VK_BACK || pMsg->wParam == ' ');
}

void CSignalPaneWnd::OnTabSelChange()
{
    m_grid.SelectList(m_tabs.GetCurSel());
}

void CSignalPaneWnd::OnTabRotate()
{
    CSignalModeData* pData = GetSignalModeData();
    if (pData == NULL)
        return;
    pData->m_bRotate = m_tabs.GetTabRotate();
    KillTimer(SIGNAL_ROTATE_TIMER);
    if (pData->m_bRotate)
        SetTimer(SIGNAL_ROTATE_TIMER, static_cast<UINT>(std::max(pData->m_nCycleTime, 1) * 1000), NULL);
}

void CSignalPaneWnd::QueueChangedList(const CString& strAlertID)
{
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_pending.push_back(strAlertID);
    }
    if (::IsWindow(GetSafeHwnd()))
        ::PostMessage(GetSafeHwnd(), WM_SIGNAL_LIST_CHANGED, 0, 0);
}

LRESULT CSignalPaneWnd::OnRedrawSignals(WPARAM, LPARAM)
{
    if (m_manager.IsRowInserted()) {
        m_manager.SetRowInserted(FALSE);
        m_grid.AnchorAfterInsert();
    }
    Invalidate(FALSE);
    m_grid.Invalidate(FALSE);
    m_marquee.Invalidate(FALSE);
    return 0;
}

LRESULT CSignalPaneWnd::OnChangedList(WPARAM, LPARAM)
{
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (m_pending.empty())
            return 0;
        m_pending.pop_front();
    }
    m_grid.Reload();
    if (m_marquee.IsWindowVisible())
        m_marquee.Reload();
    return 0;
}

void CSignalPaneWnd::OnSettings()
{
    CSignalModeData* pData = GetSignalModeData();
    if (pData == NULL || !pData->m_bShowDB || IsPageLocked())
        return;
    CModalGuard guard;
    if (!CModalGuard::CanShowModal(this))
        return;
    CSignalModeData copy;
    copy.CopyFrom(pData);
    if (CSignalModeSheet::EditSettings(this, copy))
        ApplyModeData(&copy);
}

LRESULT CSignalPaneWnd::OnRefresh(WPARAM, LPARAM)
{
    m_manager.Refresh();
    return 0;
}

BOOL CSignalPaneWnd::GetTabTip(int nTab, CString& strTip)
{
    if (nTab == 0)
        return strTip.LoadString(47331);
    m_manager.GetTabCaption(strTip, nTab);
    return TRUE;
}

void CSignalPaneWnd::DrawPane(CDC* pDC)
{
    CRect rc;
    GetClientRect(&rc);
    pDC->FillSolidRect(&rc, GetPaneColor(20, RGB(0, 0, 0)));
}

BOOL CSignalPaneWnd::CanOpenSettings(BOOL bHasModeData)
{
    CSignalModeData* pData = GetSignalModeData();
    return bHasModeData && pData != NULL && pData->m_bShowDB != 0;
}

void CSignalPaneWnd::ApplyModeData(CModeData* pData)
{
    auto* pSignal = dynamic_cast<CSignalModeData*>(pData);
    CSignalModeData* pOwn = GetSignalModeData();
    if (pSignal == NULL || pOwn == NULL)
        return;
    if (pSignal != pOwn)
        pOwn->CopyFrom(pSignal);
    pOwn->Validate();
    ApplySettings();
}

CString CSignalPaneWnd::GetPaneTitle(BOOL)
{
    CPaneItem* pItem = GetPaneItem();
    CString title;
    if (pItem != NULL)
        title.LoadString(static_cast<UINT>(PANE_MODE_TEXT_BASE + pItem->GetMode()));
    return title;
}
