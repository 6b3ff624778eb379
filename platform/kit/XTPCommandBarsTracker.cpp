#include "platform/kit/XTPCommandBarsTracker.h"

#include "platform/kit/XTPCommandBar.h"
#include "platform/kit/XTPCommandBars.h"
#include "platform/kit/XTPShortcutManager.h"
#include "platform/kit/XTPControl.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/ModalLoop.h"
#include "platform/user/Window.h"

#include <algorithm>

CXTPCommandBarsTracker* CXTPCommandBarsTracker::Get()
{
    static thread_local CXTPCommandBarsTracker tracker;
    return &tracker;
}

void CXTPCommandBarsTracker::Add(CXTPCommandBar* pBar)
{
    if (!Contains(pBar))
        m_bars.push_back(pBar);
}

void CXTPCommandBarsTracker::Remove(CXTPCommandBar* pBar)
{
    auto it = std::find(m_bars.begin(), m_bars.end(), pBar);
    if (it == m_bars.end())
        return;
    m_bars.erase(it);
    if (m_pChosen != nullptr && m_pChosen->GetParent() == pBar && m_pLoop == nullptr)
        m_pChosen = nullptr;
    if (m_bars.empty() && m_pLoop != nullptr)
        m_pLoop->End(m_nChosenID);
}

void CXTPCommandBarsTracker::Forget(CXTPCommandBar* pBar)
{
    if (m_pChosen != nullptr && m_pChosen->GetParent() == pBar) {
        m_pChosen = nullptr;
        m_nChosenID = 0;
    }
    for (size_t i = 0; i < m_runs.size(); ++i) {
        if (m_runs[i].pRoot != pBar)
            continue;
        m_runs[i].pRoot = nullptr;
        m_pChosen = nullptr;
        m_nChosenID = 0;
        for (size_t j = i; j < m_runs.size(); ++j)
            m_runs[j].pLoop->End(0);
    }
    Remove(pBar);
}

BOOL CXTPCommandBarsTracker::Contains(const CXTPCommandBar* pBar) const
{
    return std::find(m_bars.begin(), m_bars.end(), pBar) != m_bars.end();
}

UINT CXTPCommandBarsTracker::Run(CXTPCommandBar* pRoot, HWND hwndOwner, UINT nFlags, CXTPControl** ppControl)
{
    *ppControl = nullptr;
    if (pRoot == nullptr || !Contains(pRoot))
        return 0;
    CModalLoop* pOuter = m_pLoop;
    m_pChosen = nullptr;
    m_nChosenID = 0;
    CModalRequest request;
    request.kind = ZUL_MODAL_MENU;
    request.hwnd = pRoot->m_hWnd;
    request.owner = hwndOwner;
    request.style = nFlags;
    CModalLoop loop(request, MSGF_MENU, true);
    m_pLoop = &loop;
    const size_t nRun = m_runs.size();
    m_runs.push_back({pRoot, &loop, hwndOwner});
    INT_PTR nAnswer = loop.Run([this](MSG& msg) { return OnMessage(msg) != FALSE; }, 0);
    const BOOL bRootGone = m_runs[nRun].pRoot == nullptr;
    // The responder answers with a command as a person's choice would.
    if (!bRootGone && m_pChosen == nullptr && nAnswer != 0 && m_nChosenID == 0) {
        for (auto it = m_bars.rbegin(); it != m_bars.rend() && m_pChosen == nullptr; ++it)
            m_pChosen = (*it)->FindControl(xtpControlError, static_cast<int>(nAnswer), TRUE, FALSE);
        m_nChosenID = static_cast<UINT>(nAnswer);
    }
    CXTPControl* pChosen = bRootGone ? nullptr : m_pChosen;
    UINT nChosenID = bRootGone ? 0 : m_nChosenID;
    // The chosen control outlives the closing: popup bars keep their controls.
    m_pLoop = nullptr;
    if (!bRootGone)
        pRoot->SetTrackingMode(FALSE);
    CancelAll();
    m_runs.resize(nRun);
    m_pLoop = pOuter;
    m_pChosen = nullptr;
    m_nChosenID = 0;
    *ppControl = pChosen;
    return nChosenID;
}

void CXTPCommandBarsTracker::Choose(CXTPControl* pControl)
{
    m_pChosen = pControl;
    m_nChosenID = pControl != nullptr ? static_cast<UINT>(pControl->GetID()) : 0;
    if (m_pLoop != nullptr)
        m_pLoop->End(m_nChosenID);
}

void CXTPCommandBarsTracker::CancelAll()
{
    while (!m_bars.empty())
        m_bars.front()->SetTrackingMode(FALSE);
    if (m_pLoop != nullptr)
        m_pLoop->End(m_nChosenID);
}

BOOL CXTPCommandBarsTracker::IsTrackedWindow(HWND hwnd) const
{
    for (CXTPCommandBar* pBar : m_bars)
        if (pBar->m_hWnd != nullptr && (hwnd == pBar->m_hWnd || ::IsChild(pBar->m_hWnd, hwnd)))
            return TRUE;
    return FALSE;
}

BOOL CXTPCommandBarsTracker::HoldsMenus(HWND hwnd) const
{
    if (hwnd == nullptr)
        return FALSE;
    for (const CRun& run : m_runs)
        if (run.hwndOwner != nullptr && (hwnd == run.hwndOwner || ::IsChild(hwnd, run.hwndOwner)))
            return TRUE;
    for (CXTPCommandBar* pBar : m_bars)
        if (pBar->m_hWnd != nullptr && (hwnd == pBar->m_hWnd || ::IsChild(hwnd, pBar->m_hWnd)))
            return TRUE;
    return FALSE;
}

BOOL CXTPCommandBarsTracker::IsFrameShortcut(const CXTPCommandBar* pBar, const MSG& msg)
{
    if (pBar->GetType() == xtpBarTypePopup || pBar->GetPopupedIndex() != -1)
        return FALSE;
    CXTPCommandBars* pBars = pBar->GetCommandBars();
    CXTPShortcutManager* pShortcuts = pBars != nullptr ? pBars->GetShortcutManager() : nullptr;
    return pShortcuts != nullptr && pShortcuts->FindShortcut(&msg) != nullptr;
}

BOOL CXTPCommandBarsTracker::OnMessage(MSG& msg)
{
    switch (msg.message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_CHAR:
    case WM_SYSCHAR:
    case WM_KEYUP:
    case WM_SYSKEYUP: {
        CXTPCommandBar* pBar = Innermost();
        if (pBar == nullptr)
            return FALSE;
        // A bar left in keyboard mode with no menu open (as Escape leaves it)
        // lets the frame's shortcuts through: the mode ends and the key is
        // read again by the loop outside, which translates it.
        if (IsFrameShortcut(pBar, msg)) {
            CancelAll();
            ZulCurrentQueue()->PostNext(msg);
            return TRUE;
        }
        return pBar->OnTrackKey(msg.message, static_cast<UINT>(msg.wParam), msg.lParam);
    }
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_NCLBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
        // A press anywhere else closes the menus and lands where it was
        // made, read again by the loop outside once this one has handed back.
        if (!IsTrackedWindow(msg.hwnd)) {
            CancelAll();
            ZulCurrentQueue()->PostNext(msg);
            return TRUE;
        }
        return FALSE;
    case WM_MOUSEMOVE:
    case WM_NCMOUSEMOVE:
        // A bar left in keyboard mode with no menu open still shows the tips
        // of the buttons the pointer rests on, as outside the mode.
        if (CXTPCommandBar* pBar = Innermost(); pBar != nullptr && pBar->GetType() != xtpBarTypePopup
            && pBar->GetPopupedIndex() == -1)
            CWnd::RelayToolTipMessage(&msg);
        return FALSE;
    case WM_CLOSE:
        // The window the menus were opened in closes once they are gone.
        if (HoldsMenus(msg.hwnd)) {
            CancelAll();
            ZulCurrentQueue()->PostNext(msg);
            return TRUE;
        }
        return FALSE;
    default:
        return FALSE;
    }
}
