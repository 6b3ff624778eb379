#include "platform/mfc/ModalWindowRun.h"

#include "platform/mfc/Wnd.h"
#include "platform/user/Window.h"
#include "platform/user/ModalLoop.h"

// A child window owns nothing: its top-level window is the owner that is
// held while the dialog runs, as Win32 makes it the owner of the popup.
CModalWindowRun::CModalWindowRun(HWND hOwner)
    : m_hOwner(hOwner != nullptr ? ::GetAncestor(hOwner, GA_ROOT) : nullptr),
      m_bDisabled(m_hOwner != nullptr && ::IsWindowEnabled(m_hOwner))
{
    if (m_bDisabled)
        ::EnableWindow(m_hOwner, FALSE);
}

CModalWindowRun::~CModalWindowRun()
{
    GiveBackOwner();
}

void CModalWindowRun::GiveBackOwner()
{
    if (m_bDisabled && ::IsWindow(m_hOwner))
        ::EnableWindow(m_hOwner, TRUE);
    m_bDisabled = false;
}

INT_PTR CModalWindowRun::Run(CWnd* pWnd, CModalLoop*& rpLoop)
{
    pWnd->ShowWindow(SW_SHOW);
    CModalRequest request;
    request.kind = ZUL_MODAL_DIALOG;
    request.hwnd = pWnd->m_hWnd;
    request.owner = m_hOwner;
    pWnd->GetWindowText(request.caption);
    CModalLoop loop(request, MSGF_DIALOGBOX, true);
    rpLoop = &loop;
    INT_PTR result = loop.Run([pWnd](MSG& msg) { return pWnd->PreTranslateMessage(&msg) != FALSE; }, -1);
    rpLoop = nullptr;
    return result;
}

void CModalWindowRun::Finish(CWnd* pWnd)
{
    GiveBackOwner();
    if (pWnd->m_hWnd != nullptr) {
        pWnd->SetWindowPos(nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        pWnd->DestroyWindow();
    }
    if (m_hOwner != nullptr && ::IsWindow(m_hOwner))
        ::SetActiveWindow(m_hOwner);
}
