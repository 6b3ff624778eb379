// The program's module handles: where it runs from and where its
// resources (strings, dialogs, menus) are looked up by default.
#pragma once

#include "platform/core/Types.h"

HINSTANCE AFXAPI AfxGetInstanceHandle();
void AFXAPI AfxSetInstanceHandle(HINSTANCE hInstance);
// Over the resource loader's handle, so both always agree.
HINSTANCE AFXAPI AfxGetResourceHandle();
void AFXAPI AfxSetResourceHandle(HINSTANCE hInstResource);
