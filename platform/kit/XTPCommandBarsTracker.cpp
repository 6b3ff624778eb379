#include "platform/kit/XTPCommandBarsTracker.h"

#include "platform/kit/XTPCommandBar.h"
#include "platform/kit/XTPControl.h"
#include "platform/mfc/WinThread.h"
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
    ++m_nLoops;
    INT_PTR nAnswer = loop.Run([this](MSG& msg) { return OnMessage(msg) != FALSE; }, 0);
    // The responder answers with a command as a person's choice would.
    if (m_pChosen == nullptr && nAnswer != 0 && m_nChosenID == 0) {
        for (auto it = m_bars.rbegin(); it != m_bars.rend() && m_pChosen == nullptr; ++it)
            m_pChosen = (*it)->FindControl(xtpControlError, static_cast<int>(nAnswer), TRUE, FALSE);
        m_nChosenID = static_cast<UINT>(nAnswer);
    }
    CXTPControl* pChosen = m_pChosen;
    UINT nChosenID = m_nChosenID;
    // The chosen control outlives the closing: popup bars keep their controls.
    m_pLoop = nullptr;
    pRoot->SetTrackingMode(FALSE);
    CancelAll();
    --m_nLoops;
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
        return pBar->OnTrackKey(msg.message, static_cast<UINT>(msg.wParam), msg.lParam);
    }
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_NCLBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
        // A press anywhere else closes the menus and still lands where it
        // was made, through the thread's own pretranslation as outside a menu.
        if (!IsTrackedWindow(msg.hwnd)) {
            CancelAll();
            CWinThread* pThread = AfxGetThread();
            return pThread != nullptr && pThread->PreTranslateMessage(&msg);
        }
        return FALSE;
    default:
        return FALSE;
    }
}
