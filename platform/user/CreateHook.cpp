#include "platform/user/CreateHook.h"

namespace {
thread_local ZULCREATEHOOK t_createHook = nullptr;
}

ZULCREATEHOOK ZulSetCreateHook(ZULCREATEHOOK hook)
{
    ZULCREATEHOOK old = t_createHook;
    t_createHook = hook;
    return old;
}

void ZulCallCreateHook(HWND hwnd)
{
    if (t_createHook != nullptr)
        t_createHook(hwnd);
}
