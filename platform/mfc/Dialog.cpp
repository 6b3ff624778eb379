#include "platform/mfc/Dialog.h"

#include "platform/mfc/SafeOwner.h"
#include "platform/controls/ButtonControl.h"
#include "platform/controls/DialogCodes.h"
#include "platform/controls/EditControl.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/Text.h"
#include "platform/mfc/DataExchange.h"
#include "platform/mfc/DialogUnits.h"
#include "platform/mfc/ModalWindowRun.h"
#include "platform/mfc/ModuleState.h"
#include "platform/mfc/UserException.h"
#include "platform/mfc/WinApp.h"
#include "platform/mfc/WndClass.h"
#include "platform/res/Resources.h"
#include "platform/user/ModalLoop.h"
#include "platform/user/Paint.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, OnOK)
    ON_COMMAND(IDCANCEL, OnCancel)
    ON_WM_CLOSE()
END_MESSAGE_MAP()

CDialog::CDialog() : m_lpszTemplateName(nullptr), m_nIDHelp(0), m_pParentWnd(nullptr)
{
}

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_lpszTemplateName(MAKEINTRESOURCE(nIDTemplate)), m_nIDHelp(nIDTemplate), m_pParentWnd(pParentWnd)
{
}

CDialog::CDialog(LPCTSTR lpszTemplateName, CWnd* pParentWnd)
    : m_lpszTemplateName(nullptr), m_nIDHelp(0), m_pParentWnd(pParentWnd)
{
    if (IS_INTRESOURCE(lpszTemplateName))
        m_lpszTemplateName = lpszTemplateName;
    else {
        m_strTemplateName = lpszTemplateName;
        m_lpszTemplateName = m_strTemplateName;
    }
}

CDialog::~CDialog()
{
    if (m_hWnd != nullptr)
        DestroyWindow();
    if (m_hFont != nullptr)
        DeleteObject(m_hFont);
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd)
{
    m_lpszTemplateName = MAKEINTRESOURCE(nIDTemplate);
    m_nIDHelp = nIDTemplate;
    return CreateFromTemplate(pParentWnd);
}

BOOL CDialog::Create(LPCTSTR lpszTemplateName, CWnd* pParentWnd)
{
    if (IS_INTRESOURCE(lpszTemplateName))
        m_lpszTemplateName = lpszTemplateName;
    else {
        m_strTemplateName = lpszTemplateName;
        m_lpszTemplateName = m_strTemplateName;
    }
    return CreateFromTemplate(pParentWnd);
}

const ZUL_DIALOGTEMPLATE* CDialog::PrepareTemplate()
{
    const ZUL_DIALOGTEMPLATE* tmpl = ZulFindDialogTemplate(AfxGetResourceHandle(), m_lpszTemplateName);
    if (tmpl == nullptr)
        return nullptr;
    if (m_hFont != nullptr)
        DeleteObject(m_hFont);
    m_hFont = nullptr;
    HFONT font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    if ((tmpl->dwStyle & DS_SETFONT) && tmpl->wPointSize != 0) {
        HDC screen = ::GetDC(nullptr);
        int height = -ZulScaleDialogUnits(tmpl->wPointSize, GetDeviceCaps(screen, LOGPIXELSY), 72);
        ::ReleaseDC(nullptr, screen);
        m_hFont = CreateFont(height, 0, 0, 0, tmpl->wWeight, tmpl->bItalic, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, 0, 0,
            tmpl->strFaceName);
        if (m_hFont != nullptr)
            font = m_hFont;
    }
    m_baseUnits = ZulDialogBaseUnits(font);
    return tmpl;
}

BOOL CDialog::CreateFromTemplate(CWnd* pParentWnd)
{
    return CreateFromTemplate(pParentWnd, false);
}

BOOL CDialog::CreateChildFromTemplate(CWnd* pParentWnd)
{
    return CreateFromTemplate(pParentWnd, true);
}

BOOL CDialog::CreateFromTemplate(CWnd* pParentWnd, bool child)
{
    const ZUL_DIALOGTEMPLATE* tmpl = PrepareTemplate();
    if (tmpl == nullptr)
        return FALSE;
    HFONT font = m_hFont != nullptr ? m_hFont : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    CRect rect(tmpl->x, tmpl->y, tmpl->x + tmpl->cx, tmpl->y + tmpl->cy);
    MapDialogRect(&rect);
    DWORD style = tmpl->dwStyle & ~(WS_VISIBLE | DS_SETFONT | DS_MODALFRAME | DS_CENTER | DS_3DLOOK | DS_FIXEDSYS);
    DWORD exStyle = tmpl->dwExStyle;
    if (child) {
        // A page inside a sheet: no frame of its own, and the sheet's keyboard walks into it.
        style = (style & ~(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME)) | WS_CHILD | DS_CONTROL;
        exStyle |= WS_EX_CONTROLPARENT;
        rect.MoveToXY(0, 0);
    } else {
        AdjustWindowRectEx(&rect, style, !tmpl->strMenu.IsEmpty(), exStyle);
    }
    HWND hParent = pParentWnd != nullptr ? pParentWnd->GetSafeHwnd() : nullptr;
    LPCTSTR cls = AfxRegisterWndClass(0, nullptr, GetSysColorBrush(COLOR_BTNFACE));
    if (!CreateEx(exStyle, cls, tmpl->strCaption, style, rect.left, rect.top, rect.Width(), rect.Height(), hParent,
            nullptr))
        return FALSE;
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);

    m_nIDDefault = 0;
    for (const ZUL_DIALOGITEMTEMPLATE& item : tmpl->items) {
        CRect rc(item.x, item.y, item.x + item.cx, item.y + item.cy);
        MapDialogRect(&rc);
        HWND child = CreateWindowEx(item.dwExStyle, item.strClass, item.strText, item.dwStyle | WS_CHILD, rc.left, rc.top,
            rc.Width(), rc.Height(), m_hWnd, reinterpret_cast<HMENU>(static_cast<INT_PTR>(item.nId)), nullptr, nullptr);
        if (child == nullptr) {
            DestroyWindow();
            return FALSE;
        }
        ::SendMessage(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        if (m_nIDDefault == 0 && item.strClass.CompareNoCase("Button") == 0 &&
            (item.dwStyle & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
            m_nIDDefault = static_cast<UINT>(item.nId);
    }
    m_bEnded = false;
    m_nModalResult = -1;
    HWND first = GetNextDlgTabItem(m_hWnd, nullptr, FALSE);
    m_hWndFocus = nullptr;
    CRect rcBeforeInit;
    GetWindowRect(&rcBeforeInit);
    const BOOL bFocusFirst = SendMessage(WM_INITDIALOG, reinterpret_cast<WPARAM>(first), 0) != 0;
    // A dialog whose template gives no place opens centred over its owner, at
    // the size its initialisation left it, as on Windows; one that moved
    // itself while initialising keeps its place. A child's place is its parent's to give.
    const bool bNoPlace = tmpl->x == 0 && tmpl->y == 0 && (tmpl->dwStyle & WS_CHILD) == 0;
    if (m_hWnd != nullptr && !child && ((tmpl->dwStyle & DS_CENTER) || bNoPlace)) {
        CRect rcAfterInit;
        GetWindowRect(&rcAfterInit);
        if (rcAfterInit.TopLeft() == rcBeforeInit.TopLeft())
            CenterWindow(pParentWnd);
    }
    if (bFocusFirst && m_hWnd != nullptr && first != nullptr) {
        // A hidden dialog's control cannot hold focus yet; it takes it when the dialog is activated.
        if (IsWindowVisible())
            GotoDlgCtrl(CWnd::FromHandle(first));
        else
            m_hWndFocus = first;
    }
    if (m_hWnd != nullptr && (tmpl->dwStyle & WS_VISIBLE) && !m_bEnded && !child)
        ShowWindow(SW_SHOW);
    return m_hWnd != nullptr;
}

INT_PTR CDialog::DoModal()
{
    CWnd* pParent = AfxGetSafeOwner(m_pParentWnd);
    CModalWindowRun run(pParent != nullptr ? pParent->GetSafeHwnd() : nullptr);
    if (!CreateFromTemplate(pParent))
        return -1;
    INT_PTR result = m_bEnded ? m_nModalResult : run.Run(this, m_pModalLoop);
    run.Finish(this);
    return result;
}

void CDialog::EndDialog(int nResult)
{
    m_bEnded = true;
    m_nModalResult = nResult;
    if (m_pModalLoop != nullptr)
        m_pModalLoop->End(nResult);
    if (m_hWnd != nullptr)
        ShowWindow(SW_HIDE);
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

BOOL CDialog::UpdateData(BOOL bSaveAndValidate)
{
    CDataExchange dx(this, bSaveAndValidate);
    try {
        DoDataExchange(&dx);
    } catch (CUserException* e) {
        e->Delete();
        return FALSE;
    }
    return TRUE;
}

void CDialog::DoDataExchange(CDataExchange*)
{
}

void CDialog::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CDialog::OnClose()
{
    OnCancel();
}

void CDialog::PostNcDestroy()
{
}

LRESULT CDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        return OnInitDialog();
    case DM_GETDEFID:
        return m_nIDDefault != 0 ? MAKELRESULT(m_nIDDefault, DC_HASDEFID) : 0;
    case DM_SETDEFID:
        SetDefID(static_cast<UINT>(wParam));
        return TRUE;
    case WM_ACTIVATE:
        return OnActivateDialog(message, wParam, lParam);
    case WM_WINDOWPOSCHANGED: {
        LRESULT result = CWnd::WindowProc(message, wParam, lParam);
        const WINDOWPOS* pos = reinterpret_cast<const WINDOWPOS*>(lParam);
        if (pos != nullptr && (pos->flags & SWP_SHOWWINDOW) && !(pos->flags & SWP_NOACTIVATE))
            RestoreFocus();
        return result;
    }
    case WM_NEXTDLGCTL:
        if (lParam != 0)
            GotoDlgCtrl(CWnd::FromHandle(reinterpret_cast<HWND>(wParam)));
        else if (wParam != 0)
            PrevDlgCtrl();
        else
            NextDlgCtrl();
        return 0;
    default:
        return CWnd::WindowProc(message, wParam, lParam);
    }
}

// As the dialog manager does, the control that had focus gets it back when the dialog is active again.
LRESULT CDialog::OnActivateDialog(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == WA_INACTIVE) {
        HWND focus = ::GetFocus();
        if (focus != nullptr && ::IsChild(m_hWnd, focus))
            m_hWndFocus = focus;
        return CWnd::WindowProc(message, wParam, lParam);
    }
    LRESULT result = CWnd::WindowProc(message, wParam, lParam);
    RestoreFocus();
    return result;
}

void CDialog::RestoreFocus()
{
    HWND saved = m_hWndFocus;
    if (m_hWnd == nullptr || saved == nullptr || !IsWindowVisible())
        return;
    m_hWndFocus = nullptr;
    if (::IsChild(m_hWnd, saved) && !::IsChild(m_hWnd, ::GetFocus()))
        GotoDlgCtrl(CWnd::FromHandle(saved));
}

BOOL CDialog::PreTranslateMessage(MSG* pMsg)
{
    if (m_hWnd == nullptr)
        return FALSE;
    // The tool tips see the dialog's mouse messages too.
    if (CWnd::PreTranslateMessage(pMsg))
        return TRUE;
    if (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST)
        return ::IsDialogMessage(m_hWnd, pMsg);
    return FALSE;
}

void CDialog::MapDialogRect(LPRECT lpRect) const
{
    lpRect->left = ZulScaleDialogUnits(lpRect->left, m_baseUnits.cx, 4);
    lpRect->right = ZulScaleDialogUnits(lpRect->right, m_baseUnits.cx, 4);
    lpRect->top = ZulScaleDialogUnits(lpRect->top, m_baseUnits.cy, 8);
    lpRect->bottom = ZulScaleDialogUnits(lpRect->bottom, m_baseUnits.cy, 8);
}

void CDialog::NextDlgCtrl() const
{
    HWND next = GetNextDlgTabItem(m_hWnd, ::GetFocus(), FALSE);
    if (next != nullptr)
        const_cast<CDialog*>(this)->GotoDlgCtrl(CWnd::FromHandle(next));
}

void CDialog::PrevDlgCtrl() const
{
    HWND prev = GetNextDlgTabItem(m_hWnd, ::GetFocus(), TRUE);
    if (prev != nullptr)
        const_cast<CDialog*>(this)->GotoDlgCtrl(CWnd::FromHandle(prev));
}

void CDialog::GotoDlgCtrl(CWnd* pWndCtrl)
{
    if (pWndCtrl == nullptr || pWndCtrl->m_hWnd == nullptr)
        return;
    ::SetFocus(pWndCtrl->m_hWnd);
    if (::SendMessage(pWndCtrl->m_hWnd, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)
        ::SendMessage(pWndCtrl->m_hWnd, EM_SETSEL, 0, -1);
}

DWORD CDialog::GetDefID() const
{
    return m_nIDDefault != 0 ? MAKELONG(m_nIDDefault, DC_HASDEFID) : 0;
}

void CDialog::SetDefID(UINT nID)
{
    if (m_hWnd != nullptr) {
        HWND old = ::GetDlgItem(m_hWnd, static_cast<int>(m_nIDDefault));
        if (old != nullptr && (::SendMessage(old, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON))
            ::SendMessage(old, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
        HWND button = ::GetDlgItem(m_hWnd, static_cast<int>(nID));
        if (button != nullptr && (::SendMessage(button, WM_GETDLGCODE, 0, 0) & DLGC_UNDEFPUSHBUTTON))
            ::SendMessage(button, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
    }
    m_nIDDefault = nID;
}
