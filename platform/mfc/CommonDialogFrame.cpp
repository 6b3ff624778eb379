#include "platform/mfc/CommonDialogFrame.h"

#include "platform/mfc/DialogNavigation.h"
#include "platform/user/MessageBox.h"
#include "platform/user/Messages.h"
#include "platform/user/SystemMetrics.h"
#include "platform/user/ModalLoop.h"
#include "platform/user/ModalResponder.h"

void ZulRegisterCommonDialogClass(LPCTSTR lpszClass, WNDPROC lpfnWndProc, UINT nStyle, int cbWndExtra)
{
    WNDCLASS wc = {};
    if (GetClassInfo(nullptr, lpszClass, &wc))
        return;
    wc.style = nStyle;
    wc.lpfnWndProc = lpfnWndProc;
    wc.cbWndExtra = cbWndExtra;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = lpszClass;
    RegisterClass(&wc);
}

HWND ZulCreateCommonDialogFrame(LPCTSTR lpszClass, LPCTSTR lpszCaption, HWND hOwner, int cx, int cy, void* pState)
{
    const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_DLGFRAME;
    const DWORD exStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;
    RECT frame = {0, 0, cx, cy};
    AdjustWindowRectEx(&frame, style, FALSE, exStyle);
    RECT area = {};
    if (hOwner == nullptr || !GetWindowRect(hOwner, &area))
        SystemParametersInfo(SPI_GETWORKAREA, 0, &area, 0);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    HWND hFrame = CreateWindowEx(exStyle, lpszClass, lpszCaption, style,
        area.left + ((area.right - area.left) - width) / 2, area.top + ((area.bottom - area.top) - height) / 2, width,
        height, hOwner, nullptr, nullptr, nullptr);
    if (hFrame != nullptr)
        SetWindowLongPtr(hFrame, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(pState));
    return hFrame;
}

HWND ZulAddCommonDialogControl(HWND hFrame, HFONT hFont, LPCTSTR lpszClass, LPCTSTR lpszText, int nID, DWORD dwStyle,
    int x, int y, int cx, int cy)
{
    HWND hControl = CreateWindowEx(0, lpszClass, lpszText, WS_CHILD | WS_VISIBLE | dwStyle, x, y, cx, cy, hFrame,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(nID)), nullptr, nullptr);
    if (hControl != nullptr)
        SendMessage(hControl, WM_SETFONT, reinterpret_cast<WPARAM>(hFont), FALSE);
    return hControl;
}

void ZulRunCommonDialog(HWND hFrame, HWND hOwner, const CString& strCaption, HWND hFocus, CModalLoop*& rpLoop)
{
    const bool bDisabled = hOwner != nullptr && IsWindowEnabled(hOwner);
    if (bDisabled)
        EnableWindow(hOwner, FALSE);
    if (IsWindow(hFrame)) {
        CModalRequest request;
        request.kind = ZUL_MODAL_DIALOG;
        request.hwnd = hFrame;
        request.owner = hOwner;
        request.caption = strCaption;
        CModalLoop loop(request, MSGF_DIALOGBOX, true);
        rpLoop = &loop;
        ShowWindow(hFrame, SW_SHOW);
        SetFocus(hFocus);
        loop.Run([hFrame](MSG& msg) {
            return msg.message >= WM_KEYFIRST && msg.message <= WM_KEYLAST && IsDialogMessage(hFrame, &msg);
        },
            IDCANCEL);
        rpLoop = nullptr;
    }
    if (bDisabled && IsWindow(hOwner))
        EnableWindow(hOwner, TRUE);
    if (IsWindow(hFrame)) {
        SetWindowPos(hFrame, nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        SetWindowLongPtr(hFrame, GWLP_USERDATA, 0);
        DestroyWindow(hFrame);
    }
    if (hOwner != nullptr && IsWindow(hOwner))
        SetActiveWindow(hOwner);
}
