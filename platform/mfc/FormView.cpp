#include "platform/mfc/FormView.h"

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/Text.h"
#include "platform/mfc/DataExchange.h"
#include "platform/mfc/Dialog.h"
#include "platform/mfc/DialogNavigation.h"
#include "platform/mfc/DialogUnits.h"
#include "platform/mfc/FrameWnd.h"
#include "platform/mfc/ModuleState.h"
#include "platform/mfc/UserException.h"
#include "platform/mfc/WndClass.h"
#include "platform/res/Resources.h"
#include "platform/user/Messages.h"

#include <cstdio>

IMPLEMENT_DYNAMIC(CFormView, CScrollView)

BEGIN_MESSAGE_MAP(CFormView, CScrollView)
    ON_WM_SETFOCUS()
END_MESSAGE_MAP()

CFormView::CFormView(LPCTSTR lpszTemplateName) : m_lpszTemplateName(nullptr), m_hFont(nullptr), m_hWndFocus(nullptr)
{
    if (IS_INTRESOURCE(lpszTemplateName)) {
        m_lpszTemplateName = lpszTemplateName;
    } else {
        m_strTemplateName = lpszTemplateName;
        m_lpszTemplateName = m_strTemplateName;
    }
}

CFormView::CFormView(UINT nIDTemplate)
    : m_lpszTemplateName(MAKEINTRESOURCE(nIDTemplate)), m_hFont(nullptr), m_hWndFocus(nullptr)
{
}

CFormView::~CFormView()
{
    if (m_hFont != nullptr)
        ::DeleteObject(m_hFont);
}

BOOL CFormView::Create(LPCTSTR, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID,
    CCreateContext* pContext)
{
    const ZUL_DIALOGTEMPLATE* tmpl = ZulFindDialogTemplate(AfxGetResourceHandle(), m_lpszTemplateName);
    if (tmpl == nullptr)
        tmpl = ZulFindDialogTemplate(AfxGetInstanceHandle(), m_lpszTemplateName);
    if (tmpl == nullptr) {
        std::fprintf(stderr, "CFormView::Create: no dialog template for the form\n");
        return FALSE;
    }
    auto font = static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
    if ((tmpl->dwStyle & DS_SETFONT) != 0 && tmpl->wPointSize != 0) {
        HDC screen = ::GetDC(nullptr);
        int height = -ZulScaleDialogUnits(tmpl->wPointSize, ::GetDeviceCaps(screen, LOGPIXELSY), 72);
        ::ReleaseDC(nullptr, screen);
        m_hFont = ::CreateFont(height, 0, 0, 0, tmpl->wWeight, tmpl->bItalic, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, 0,
            0, tmpl->strFaceName);
        if (m_hFont != nullptr)
            font = m_hFont;
    }
    CSize base = ZulDialogBaseUnits(font);
    CRect size = ZulDialogUnitsToPixels(base, 0, 0, tmpl->cx, tmpl->cy);

    // The view's own frame and visibility come from the caller; the controls from the template.
    DWORD style = (dwStyle | WS_CHILD) & ~static_cast<DWORD>(WS_POPUP | WS_CAPTION | WS_THICKFRAME);
    LPCTSTR cls = AfxRegisterWndClass(0, ::LoadCursor(nullptr, IDC_ARROW), ::GetSysColorBrush(COLOR_BTNFACE));
    if (!CreateEx(tmpl->dwExStyle | WS_EX_CONTROLPARENT, cls, lpszWindowName, style, rect.left, rect.top,
            rect.right - rect.left, rect.bottom - rect.top, pParentWnd != nullptr ? pParentWnd->GetSafeHwnd() : nullptr,
            reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)), pContext))
        return FALSE;
    HWND hWnd = m_hWnd;
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    for (const ZUL_DIALOGITEMTEMPLATE& item : tmpl->items) {
        CRect rc = ZulDialogUnitsToPixels(base, item.x, item.y, item.cx, item.cy);
        HWND hChild = ::CreateWindowEx(item.dwExStyle, item.strClass, item.strText, item.dwStyle | WS_CHILD, rc.left,
            rc.top, rc.Width(), rc.Height(), hWnd, reinterpret_cast<HMENU>(static_cast<INT_PTR>(item.nId)), nullptr,
            nullptr);
        if (hChild == nullptr) {
            std::fprintf(stderr, "CFormView::Create: control %d of the form was not created\n", item.nId);
            // The view goes with its window.
            ::DestroyWindow(hWnd);
            return FALSE;
        }
        ::SendMessage(hChild, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
    SetScrollSizes(MM_TEXT, size.Size());
    return TRUE;
}

BOOL CFormView::UpdateData(BOOL bSaveAndValidate)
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

void CFormView::DoDataExchange(CDataExchange*) {}

void CFormView::OnInitialUpdate()
{
    UpdateData(FALSE);
    CScrollView::OnInitialUpdate();
}

void CFormView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView)
{
    if (!bActivate) {
        HWND hFocus = ::GetFocus();
        if (hFocus != nullptr && ::IsChild(m_hWnd, hFocus))
            m_hWndFocus = hFocus;
    }
    CScrollView::OnActivateView(bActivate, pActivateView, pDeactiveView);
}

void CFormView::OnDraw(CDC*) {}

BOOL CFormView::PreTranslateMessage(MSG* pMsg)
{
    if (CScrollView::PreTranslateMessage(pMsg))
        return TRUE;
    if (pMsg->message < WM_KEYFIRST || pMsg->message > WM_KEYLAST || m_hWnd == nullptr
        || (pMsg->hwnd != m_hWnd && !::IsChild(m_hWnd, pMsg->hwnd)))
        return FALSE;
    // The dialog navigation takes every key: the frames' accelerators come first.
    for (CWnd* pWnd = GetParent(); pWnd != nullptr; pWnd = pWnd->GetParent())
        if (pWnd->IsKindOf(RUNTIME_CLASS(CFrameWnd)) && pWnd->PreTranslateMessage(pMsg))
            return TRUE;
    // Tab and the arrows walk the controls, as in a dialog.
    return ::IsDialogMessage(m_hWnd, pMsg);
}

void CFormView::OnSetFocus(CWnd* pOldWnd)
{
    if (m_hWndFocus != nullptr && ::IsWindow(m_hWndFocus) && ::IsChild(m_hWnd, m_hWndFocus)) {
        ::SetFocus(m_hWndFocus);
        return;
    }
    HWND hFirst = ::GetNextDlgTabItem(m_hWnd, nullptr, FALSE);
    if (hFirst != nullptr)
        ::SetFocus(hFirst);
    else
        CScrollView::OnSetFocus(pOldWnd);
}
