#include "platform/mfc/ModuleState.h"

#include "platform/kernel/Module.h"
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
