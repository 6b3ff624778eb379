#include "platform/mfc/SafeOwner.h"

#include "platform/mfc/WinApp.h"
#include "platform/user/ShownOwner.h"

CWnd* AFXAPI AfxGetSafeOwner(CWnd* pParent)
{
    HWND hWnd = pParent != nullptr ? pParent->GetSafeHwnd() : nullptr;
    if (hWnd == nullptr)
        hWnd = ::GetActiveWindow();
    if (hWnd == nullptr) {
        CWnd* pMain = AfxGetMainWnd();
        hWnd = pMain != nullptr ? pMain->GetSafeHwnd() : nullptr;
    }
    if (hWnd == nullptr)
        return nullptr;
    HWND hShown = ZulShownOwner(hWnd);
    return CWnd::FromHandle(hShown != nullptr ? hShown : ::GetAncestor(hWnd, GA_ROOT));
}
