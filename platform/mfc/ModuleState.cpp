#include "platform/mfc/ModuleState.h"

#include "platform/kernel/Module.h"
#include "platform/mfc/ToolTipCtrl.h"
#include "platform/res/Resources.h"

#include <atomic>

namespace {
std::atomic<HINSTANCE> g_instance{nullptr};
}

HINSTANCE AFXAPI AfxGetInstanceHandle()
{
    HINSTANCE hInstance = g_instance.load();
    return hInstance != nullptr ? hInstance : ::GetModuleHandle(nullptr);
}

void AFXAPI AfxSetInstanceHandle(HINSTANCE hInstance)
{
    g_instance = hInstance;
}

HINSTANCE AFXAPI AfxGetResourceHandle()
{
    return ZulGetResourceHandle();
}

void AFXAPI AfxSetResourceHandle(HINSTANCE hInstResource)
{
    ZulSetResourceHandle(hInstResource);
}

AFX_MODULE_THREAD_STATE::~AFX_MODULE_THREAD_STATE()
{
    Term();
}

void AFX_MODULE_THREAD_STATE::Term()
{
    CToolTipCtrl* pToolTip = m_pToolTip;
    m_pToolTip = nullptr;
    m_pLastHit = nullptr;
    m_nLastHit = -1;
    m_lastInfo = {};
    if (pToolTip == nullptr)
        return;
    if (pToolTip->m_hWnd != nullptr && ::IsWindow(pToolTip->m_hWnd))
        pToolTip->DestroyWindow();
    delete pToolTip;
}

AFX_MODULE_THREAD_STATE* AFXAPI AfxGetModuleThreadState()
{
    thread_local AFX_MODULE_THREAD_STATE state;
    return &state;
}

void AFXAPI AfxTermThread()
{
    AfxGetModuleThreadState()->Term();
}
