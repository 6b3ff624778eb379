#include "platform/kit/XTPWindowRect.h"

#include "platform/mfc/Wnd.h"
#include "platform/user/Window.h"

CXTPWindowRect::CXTPWindowRect(HWND hWnd)
    : CRect(0, 0, 0, 0)
{
    if (hWnd != nullptr && !::GetWindowRect(hWnd, this))
        SetRectEmpty();
}

CXTPWindowRect::CXTPWindowRect(const CWnd* pWnd)
    : CXTPWindowRect(pWnd != nullptr ? pWnd->GetSafeHwnd() : nullptr)
{
}
