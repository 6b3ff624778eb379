#include "platform/user/ModalLoop.h"

#include "platform/user/FirstFrameSignal.h"
#include "platform/user/MessageBox.h"
#include "platform/user/Window.h"
#include "platform/user/backend/HeadlessBackend.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// This thread's running loops, innermost last.
thread_local std::vector<CModalLoop*> t_running;

// Without a display nobody can answer: a loop nobody answers would wait for
// ever, unless a driver timing the start ends the process.
bool NobodyCanAnswer()
{
    return !ZulHasModalResponder() && dynamic_cast<CHeadlessBackend*>(ZulBackend()) != nullptr &&
           !ZulFirstFrameAwaited();
}

} // namespace

CModalLoop::CModalLoop(const CModalRequest& request, WPARAM msgf, bool notifyIdle)
    : m_request(request), m_msgf(msgf), m_notifyIdle(notifyIdle)
{
}

INT_PTR CModalLoop::Run(const std::function<bool(MSG& msg)>& filter, INT_PTR quitResult)
{
    m_quitResult = quitResult;
    t_running.push_back(this);
    struct CLeave {
        CModalLoop* loop;
        ~CLeave() { t_running.erase(std::find(t_running.begin(), t_running.end(), loop)); }
    } leave {this};
    bool idleSeen = false;
    while (!m_ended) {
        MSG msg;
        if (m_request.hwnd != nullptr && !IsWindow(m_request.hwnd))
            break;
        // A menu goes with the window it was opened for.
        if (m_request.kind == ZUL_MODAL_MENU && m_request.owner != nullptr && !IsWindow(m_request.owner))
            break;
        if (!PeekMessage(&msg, NULL, 0, 0, PM_NOREMOVE) && !idleSeen) {
            // Once per quiet spell: drawn, nothing waiting.
            idleSeen = true;
            if (m_notifyIdle && m_request.owner != nullptr)
                SendMessage(m_request.owner, WM_ENTERIDLE, m_msgf, reinterpret_cast<LPARAM>(m_request.hwnd));
            INT_PTR answer = 0;
            if (!m_ended && ZulAskModalResponder(m_request, &answer))
                End(answer);
            if (!m_ended && NobodyCanAnswer()) {
                std::fprintf(stderr, "modal loop without a display or responder ended: %s %s\n",
                    m_request.caption.GetString(), m_request.text.GetString());
                End(quitResult);
            }
            continue;
        }
        BOOL got = GetMessage(&msg, NULL, 0, 0);
        if (got == 0) {
            // The outer loop must see the quit too.
            PostQuitMessage(static_cast<int>(msg.wParam));
            m_quit = true;
            break;
        }
        if (got == -1)
            break;
        idleSeen = false;
        if (filter && filter(msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return m_ended ? m_result : quitResult;
}

void CModalLoop::End(INT_PTR result)
{
    if (m_ended)
        return;
    m_ended = true;
    m_result = result;
    // The menus open inside this loop hold it on the stack: they close, choosing nothing.
    auto it = std::find(t_running.begin(), t_running.end(), this);
    if (it == t_running.end())
        return;
    for (++it; it != t_running.end(); ++it)
        if ((*it)->m_request.kind == ZUL_MODAL_MENU)
            (*it)->End(0);
}

bool CModalLoop::AnyRunning()
{
    return !t_running.empty();
}

void CModalLoop::EndAll()
{
    // Innermost first; a dialog is cancelled as its Cancel button would, so
    // that it ends as its caller expects. What that runs may open loops of its
    // own: the list is copied.
    const std::vector<CModalLoop*> running(t_running.rbegin(), t_running.rend());
    for (CModalLoop* loop : running) {
        const HWND hwnd = loop->m_request.hwnd;
        if (!loop->m_ended && loop->m_request.kind == ZUL_MODAL_DIALOG && hwnd != nullptr && IsWindow(hwnd))
            SendMessage(hwnd, WM_COMMAND, IDCANCEL, 0);
        loop->End(loop->m_quitResult);
    }
}
