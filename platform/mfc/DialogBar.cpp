#include "platform/mfc/DialogBar.h"

#include "platform/controls/ButtonControl.h"
#include "platform/controls/DialogCodes.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/Text.h"
#include "platform/mfc/CmdUI.h"
#include "platform/mfc/Dialog.h"
#include "platform/mfc/DialogUnits.h"
#include "platform/mfc/FrameWnd.h"
#include "platform/mfc/ModuleState.h"
#include "platform/mfc/WndClass.h"
#include "platform/res/Resources.h"
#include "platform/user/Messages.h"

#include <cstdio>

IMPLEMENT_DYNAMIC(CDialogBar, CControlBar)

BEGIN_MESSAGE_MAP(CDialogBar, CControlBar)
    ON_MESSAGE(WM_SETFONT, OnSetFont)
    ON_MESSAGE(WM_GETFONT, OnGetFont)
END_MESSAGE_MAP()

namespace {

// Buttons that check themselves keep working without a handler.
bool IsSelfCheckingButton(HWND hWnd)
{
    UINT type = static_cast<UINT>(::GetWindowLong(hWnd, GWL_STYLE)) & BS_TYPEMASK;
    return type == BS_AUTOCHECKBOX || type == BS_AUTO3STATE || type == BS_AUTORADIOBUTTON || type == BS_GROUPBOX;
}

} // namespace

CDialogBar::CDialogBar() : m_sizeDefault(0, 0), m_hFont(nullptr), m_hTemplateFont(nullptr)
{
    m_cxLeftBorder = 0;
    m_cxRightBorder = 0;
    m_cyTopBorder = 0;
    m_cyBottomBorder = 0;
}

CDialogBar::~CDialogBar()
{
    m_bAutoDelete = FALSE;
    if (m_hWnd != nullptr)
        DestroyWindow();
    if (m_hTemplateFont != nullptr)
        ::DeleteObject(m_hTemplateFont);
}

BOOL CDialogBar::Create(CWnd* pParentWnd, UINT nIDTemplate, UINT nStyle, UINT nID)
{
    return Create(pParentWnd, MAKEINTRESOURCE(nIDTemplate), nStyle, nID);
}

BOOL CDialogBar::Create(CWnd* pParentWnd, LPCTSTR lpszTemplateName, UINT nStyle, UINT nID)
{
    if (pParentWnd == nullptr || pParentWnd->m_hWnd == nullptr) {
        std::fprintf(stderr, "CDialogBar::Create: no parent window\n");
        return FALSE;
    }
    if (IS_INTRESOURCE(lpszTemplateName)) {
        m_strTemplateName.Format("#%u", static_cast<unsigned>(reinterpret_cast<UINT_PTR>(lpszTemplateName)));
    } else {
        m_strTemplateName = lpszTemplateName;
    }
    const ZUL_DIALOGTEMPLATE* tmpl = ZulFindDialogTemplate(AfxGetResourceHandle(), lpszTemplateName);
    if (tmpl == nullptr)
        tmpl = ZulFindDialogTemplate(AfxGetInstanceHandle(), lpszTemplateName);
    if (tmpl == nullptr) {
        std::fprintf(stderr, "CDialogBar::Create: no dialog template %s\n", static_cast<LPCTSTR>(m_strTemplateName));
        return FALSE;
    }

    if (m_hTemplateFont != nullptr)
        ::DeleteObject(m_hTemplateFont);
    m_hTemplateFont = nullptr;
    HFONT font = static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
    if ((tmpl->dwStyle & DS_SETFONT) != 0 && tmpl->wPointSize != 0) {
        HDC screen = ::GetDC(nullptr);
        int height = -ZulScaleDialogUnits(tmpl->wPointSize, ::GetDeviceCaps(screen, LOGPIXELSY), 72);
        ::ReleaseDC(nullptr, screen);
        m_hTemplateFont = ::CreateFont(height, 0, 0, 0, tmpl->wWeight, tmpl->bItalic, FALSE, FALSE, DEFAULT_CHARSET, 0,
            0, 0, 0, tmpl->strFaceName);
        if (m_hTemplateFont != nullptr)
            font = m_hTemplateFont;
    }
    CSize base = ZulDialogBaseUnits(font);
    CRect rect = ZulDialogUnitsToPixels(base, 0, 0, tmpl->cx, tmpl->cy);

    m_dwStyle = nStyle & CBRS_ALL;
    // A bar is a child whatever its template says, and the keyboard walks into it.
    DWORD dwStyle = (tmpl->dwStyle & ~static_cast<DWORD>(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME
                                          | WS_VISIBLE | DS_SETFONT | DS_MODALFRAME | DS_CENTER | DS_3DLOOK
                                          | DS_FIXEDSYS))
        | (nStyle & ~static_cast<DWORD>(CBRS_ALL) & ~static_cast<DWORD>(WS_VISIBLE)) | WS_CHILD | WS_CLIPSIBLINGS
        | DS_CONTROL;
    DWORD dwExStyle = tmpl->dwExStyle | WS_EX_CONTROLPARENT;
    LPCTSTR lpszClass = AfxRegisterWndClass(0, ::LoadCursor(nullptr, IDC_ARROW),
        reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1)));
    if (!CreateEx(dwExStyle, lpszClass, tmpl->strCaption, dwStyle, 0, 0, rect.Width(), rect.Height(),
            pParentWnd->m_hWnd, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)))) {
        std::fprintf(stderr, "CDialogBar::Create: the window could not be created\n");
        return FALSE;
    }
    SetOwner(pParentWnd);
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    for (const ZUL_DIALOGITEMTEMPLATE& item : tmpl->items) {
        CRect rc = ZulDialogUnitsToPixels(base, item.x, item.y, item.cx, item.cy);
        HWND hChild = ::CreateWindowEx(item.dwExStyle, item.strClass, item.strText, item.dwStyle | WS_CHILD, rc.left,
            rc.top, rc.Width(), rc.Height(), m_hWnd, reinterpret_cast<HMENU>(static_cast<INT_PTR>(item.nId)), nullptr,
            nullptr);
        if (hChild == nullptr) {
            std::fprintf(stderr, "CDialogBar::Create: control %d of %s could not be created\n", item.nId,
                static_cast<LPCTSTR>(m_strTemplateName));
            DestroyWindow();
            return FALSE;
        }
        ::SendMessage(hChild, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
    m_sizeDefault = rect.Size();
    SendMessage(WM_INITDIALOG, 0, 0);
    if (m_hWnd == nullptr)
        return FALSE;
    // Shown at no size: the frame's layout gives the bar its place.
    SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    return TRUE;
}

CSize CDialogBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    if (!bStretch)
        return m_sizeDefault;
    return CSize(bHorz ? 32767 : m_sizeDefault.cx, bHorz ? m_sizeDefault.cy : 32767);
}

void CDialogBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    CCmdUI state;
    for (HWND hChild = ::GetTopWindow(m_hWnd); hChild != nullptr; hChild = ::GetWindow(hChild, GW_HWNDNEXT)) {
        state.m_nID = static_cast<UINT>(static_cast<WORD>(::GetDlgCtrlID(hChild)));
        state.m_pOther = CWnd::FromHandle(hChild);
        // Only buttons stand for commands; the other controls keep their state without a handler.
        BOOL bDisable = bDisableIfNoHndler && (::SendMessage(hChild, WM_GETDLGCODE, 0, 0) & DLGC_BUTTON) != 0
            && !IsSelfCheckingButton(hChild);
        state.DoUpdate(pTarget, bDisable);
    }
}

BOOL CDialogBar::PreTranslateMessage(MSG* pMsg)
{
    if (m_hWnd == nullptr)
        return FALSE;
    if (CWnd::PreTranslateMessage(pMsg))
        return TRUE;
    if (pMsg->message < WM_KEYFIRST || pMsg->message > WM_KEYLAST)
        return FALSE;
    // The frames' accelerators come before the dialog keys, which would eat them.
    CWnd* pOwner = GetOwner();
    for (HWND hWnd = pOwner != nullptr ? pOwner->m_hWnd : nullptr; hWnd != nullptr; hWnd = ::GetParent(hWnd)) {
        auto* pFrame = DYNAMIC_DOWNCAST(CFrameWnd, CWnd::FromHandlePermanent(hWnd));
        if (pFrame != nullptr && pFrame->PreTranslateMessage(pMsg))
            return TRUE;
    }
    if (pMsg->hwnd != m_hWnd && !::IsChild(m_hWnd, pMsg->hwnd))
        return FALSE;
    return ::IsDialogMessage(m_hWnd, pMsg);
}

LRESULT CDialogBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_DELETEITEM:
    case WM_COMPAREITEM:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM: {
        LRESULT lResult = 0;
        if (OnWndMsg(message, wParam, lParam, &lResult))
            return lResult;
        CWnd* pOwner = GetOwner();
        return pOwner != nullptr && pOwner->m_hWnd != nullptr ? pOwner->SendMessage(message, wParam, lParam) : 0;
    }
    default:
        return CControlBar::WindowProc(message, wParam, lParam);
    }
}

LRESULT CDialogBar::OnSetFont(WPARAM wParam, LPARAM lParam)
{
    m_hFont = reinterpret_cast<HFONT>(wParam);
    if (lParam != 0)
        Invalidate();
    return 0;
}

LRESULT CDialogBar::OnGetFont(WPARAM, LPARAM)
{
    return reinterpret_cast<LRESULT>(m_hFont);
}
