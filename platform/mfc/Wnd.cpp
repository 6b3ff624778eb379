#include "platform/mfc/Wnd.h"

#include "platform/mfc/SafeOwner.h"
#include "platform/controls/ButtonControl.h"
#include "platform/controls/DialogCodes.h"
#include "platform/core/CodePage.h"
#include "platform/mfc/CmdUI.h"
#include "platform/mfc/DC.h"
#include "platform/mfc/Font.h"
#include "platform/mfc/Menu.h"
#include "platform/mfc/ModuleState.h"
#include "platform/mfc/Rgn.h"
#include "platform/mfc/ToolTipCtrl.h"
#include "platform/mfc/WaitCursor.h"
#include "platform/mfc/WinApp.h"
#include "platform/mfc/WinThread.h"
#include "platform/mfc/WndClass.h"
#include "platform/user/CreateHook.h"
#include "platform/user/Input.h"
#include "platform/user/Monitor.h"
#include "platform/user/MouseButtonDown.h"
#include "platform/user/Paint.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <unordered_map>
#include <vector>

IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

namespace {

// Each thread's window objects: permanent ones attached to their windows,
// and temporaries made by FromHandle that live until the thread idles.
struct CWndMaps {
    std::unordered_map<HWND, CWnd*> permanent;
    std::unordered_map<HWND, CWnd*> temporary;
    ~CWndMaps()
    {
        for (auto& [hwnd, wnd] : temporary) {
            wnd->m_hWnd = nullptr;
            delete wnd;
        }
    }
};

CWndMaps& Maps()
{
    thread_local CWndMaps maps;
    return maps;
}

// The message being handled, for Default, GetCurrentMessage and reflection.
thread_local MSG t_lastMsg = {};
// The object CreateEx is creating, attached by the creation hook.
thread_local CWnd* t_pWndInit = nullptr;

struct CTempClasses {
    std::mutex mutex;
    std::map<CString, CRuntimeClass*> byName;
};

CTempClasses& TempClasses()
{
    static CTempClasses classes;
    return classes;
}

CWnd* NewTempWnd(HWND hWnd)
{
    char name[256] = {};
    CRuntimeClass* pClass = nullptr;
    if (::GetClassName(hWnd, name, sizeof(name)) > 0) {
        CString key(name);
        key.MakeLower();
        CTempClasses& classes = TempClasses();
        std::lock_guard<std::mutex> lock(classes.mutex);
        auto it = classes.byName.find(key);
        if (it != classes.byName.end())
            pClass = it->second;
    }
    CWnd* pWnd = nullptr;
    if (pClass != nullptr)
        pWnd = static_cast<CWnd*>(pClass->CreateObject());
    if (pWnd == nullptr)
        pWnd = new CWnd;
    pWnd->m_hWnd = hWnd;
    return pWnd;
}

UINT DialogCode(HWND hWnd)
{
    return static_cast<UINT>(::SendMessage(hWnd, WM_GETDLGCODE, 0, 0));
}

constexpr UINT kToolTips = 1;
constexpr UINT kTrackingToolTips = 2;

// The message RelayToolTipMessage last handed on.
thread_local MSG t_toolTipMsg = {};

bool SameMessage(const MSG& a, const MSG& b)
{
    return a.hwnd == b.hwnd && a.message == b.message && a.wParam == b.wParam && a.lParam == b.lParam
        && a.time == b.time && a.pt.x == b.pt.x && a.pt.y == b.pt.y;
}

bool IsToolTipMouse(UINT message)
{
    return message == WM_MOUSEMOVE || message == WM_NCMOUSEMOVE || message == WM_LBUTTONUP || message == WM_RBUTTONUP
        || message == WM_MBUTTONUP;
}

bool MouseButtonsHeld()
{
    return ::GetKeyState(VK_LBUTTON) < 0 || ::GetKeyState(VK_RBUTTON) < 0 || ::GetKeyState(VK_MBUTTON) < 0;
}

// The thread's tool tip, owned by pOwner: one of another owner goes first.
CToolTipCtrl* ThreadToolTip(CWnd* pOwner)
{
    AFX_MODULE_THREAD_STATE* pState = AfxGetModuleThreadState();
    CToolTipCtrl* pToolTip = pState->m_pToolTip;
    if (pToolTip != nullptr
        && (pToolTip->m_hWnd == nullptr || ::GetWindow(pToolTip->m_hWnd, GW_OWNER) != pOwner->GetSafeHwnd()))
        pState->Term();
    if (pState->m_pToolTip != nullptr)
        return pState->m_pToolTip;
    auto* pNew = new CToolTipCtrl;
    if (!pNew->Create(pOwner, TTS_ALWAYSTIP)) {
        std::fprintf(stderr, "CWnd::FilterToolTipMessage: the thread's tool tip could not be created\n");
        delete pNew;
        return nullptr;
    }
    pNew->Activate(FALSE);
    pState->m_pToolTip = pNew;
    return pNew;
}

bool SameTool(const TOOLINFO& a, const TOOLINFO& b)
{
    return a.hwnd == b.hwnd && a.uId == b.uId;
}

// A window going away takes its tool out of the thread's tool tip.
void ForgetToolTipHit(CWnd* pWnd)
{
    AFX_MODULE_THREAD_STATE* pState = AfxGetModuleThreadState();
    if (pState->m_pLastHit != pWnd)
        return;
    if (pState->m_pToolTip != nullptr && pState->m_pToolTip->m_hWnd != nullptr)
        pState->m_pToolTip->SendMessage(TTM_DELTOOL, 0, reinterpret_cast<LPARAM>(&pState->m_lastInfo));
    pState->m_pLastHit = nullptr;
    pState->m_nLastHit = -1;
    pState->m_lastInfo = {};
}

// The top-level window of pWnd, or the one it belongs to, is the active one.
bool TopParentActive(const CWnd* pWnd)
{
    HWND hActive = ::GetActiveWindow();
    return hActive != nullptr && ::GetAncestor(hActive, GA_ROOTOWNER) == ::GetAncestor(pWnd->m_hWnd, GA_ROOTOWNER);
}

} // namespace

void AfxHookCreatingWindow(HWND hWnd)
{
    CWnd* pWnd = t_pWndInit;
    if (pWnd == nullptr)
        return;
    t_pWndInit = nullptr;
    pWnd->Attach(hWnd);
    pWnd->PreSubclassWindow();
    auto oldProc = reinterpret_cast<WNDPROC>(::GetWindowLongPtr(hWnd, GWLP_WNDPROC));
    if (oldProc != &CWnd::AfxWndProc) {
        ::SetWindowLongPtr(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CWnd::AfxWndProc));
        *pWnd->GetSuperWndProcAddr() = oldProc;
    }
}

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
    ON_WM_NCDESTROY()
    ON_WM_CTLCOLOR()
    ON_WM_DRAWITEM()
    ON_WM_MEASUREITEM()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
END_MESSAGE_MAP()

CWnd::CWnd() : m_hWnd(nullptr), m_pfnSuper(nullptr), m_nToolTipFlags(0) {}

CWnd::CWnd(HWND hWnd) : m_hWnd(hWnd), m_pfnSuper(nullptr), m_nToolTipFlags(0) {}

CWnd::~CWnd()
{
    if (m_hWnd == nullptr)
        return;
    ForgetToolTipHit(this);
    CWndMaps& maps = Maps();
    auto it = maps.permanent.find(m_hWnd);
    if (it != maps.permanent.end() && it->second == this) {
        // An object deleted before its window takes the window with it, as in MFC.
        if (::IsWindow(m_hWnd))
            ::DestroyWindow(m_hWnd);
        if (m_hWnd != nullptr)
            Detach();
    }
}

CWnd* PASCAL CWnd::FromHandle(HWND hWnd)
{
    if (hWnd == nullptr)
        return nullptr;
    if (CWnd* pWnd = FromHandlePermanent(hWnd))
        return pWnd;
    CWnd*& temp = Maps().temporary[hWnd];
    if (temp == nullptr)
        temp = NewTempWnd(hWnd);
    return temp;
}

CWnd* PASCAL CWnd::FromHandlePermanent(HWND hWnd)
{
    if (hWnd == nullptr)
        return nullptr;
    CWndMaps& maps = Maps();
    auto it = maps.permanent.find(hWnd);
    return it == maps.permanent.end() ? nullptr : it->second;
}

void PASCAL CWnd::DeleteTempMap()
{
    CWndMaps& maps = Maps();
    auto temporary = std::move(maps.temporary);
    maps.temporary.clear();
    for (auto& [hwnd, wnd] : temporary) {
        wnd->m_hWnd = nullptr;
        delete wnd;
    }
}

void AFXAPI AfxRegisterTempWndClass(LPCTSTR lpszWindowClass, CRuntimeClass* pWndClass)
{
    if (lpszWindowClass == nullptr || pWndClass == nullptr || !pWndClass->IsDerivedFrom(RUNTIME_CLASS(CWnd)))
        return;
    CString key(lpszWindowClass);
    key.MakeLower();
    CTempClasses& classes = TempClasses();
    std::lock_guard<std::mutex> lock(classes.mutex);
    classes.byName[key] = pWndClass;
}

BOOL CWnd::Attach(HWND hWndNew)
{
    if (hWndNew == nullptr || m_hWnd != nullptr || FromHandlePermanent(hWndNew) != nullptr)
        return FALSE;
    CWndMaps& maps = Maps();
    // A temporary object of the same window stays valid but stops being handed out.
    if (auto it = maps.temporary.find(hWndNew); it != maps.temporary.end()) {
        it->second->m_hWnd = nullptr;
        delete it->second;
        maps.temporary.erase(it);
    }
    maps.permanent[hWndNew] = this;
    m_hWnd = hWndNew;
    return TRUE;
}

HWND CWnd::Detach()
{
    HWND hWnd = m_hWnd;
    if (hWnd != nullptr) {
        CWndMaps& maps = Maps();
        auto it = maps.permanent.find(hWnd);
        if (it != maps.permanent.end() && it->second == this)
            maps.permanent.erase(it);
    }
    m_hWnd = nullptr;
    return hWnd;
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    if (cs.lpszClass == nullptr)
        cs.lpszClass = AfxDefaultWndClass();
    return TRUE;
}

BOOL CWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
    CWnd* pParentWnd, UINT nID, CCreateContext* pContext)
{
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect.left, rect.top,
        rect.right - rect.left, rect.bottom - rect.top, pParentWnd != nullptr ? pParentWnd->m_hWnd : nullptr,
        reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)), pContext);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
    const RECT& rect, CWnd* pParentWnd, UINT nID, LPVOID lpParam)
{
    return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top, rect.right - rect.left,
        rect.bottom - rect.top, pParentWnd != nullptr ? pParentWnd->m_hWnd : nullptr,
        reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)), lpParam);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, int x, int y,
    int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam)
{
    if (m_hWnd != nullptr)
        return FALSE;
    CREATESTRUCT cs = {lpParam, AfxGetInstanceHandle(), nIDorHMenu, hWndParent, nHeight, nWidth, y, x,
        static_cast<LONG>(dwStyle), lpszWindowName, lpszClassName, dwExStyle};
    if (!PreCreateWindow(cs)) {
        PostNcDestroy();
        return FALSE;
    }
    CWnd* pOldInit = t_pWndInit;
    t_pWndInit = this;
    ZULCREATEHOOK oldHook = ZulSetCreateHook(&AfxHookCreatingWindow);
    HWND hWnd = ::CreateWindowEx(cs.dwExStyle, cs.lpszClass, cs.lpszName, static_cast<DWORD>(cs.style), cs.x, cs.y,
        cs.cx, cs.cy, cs.hwndParent, cs.hMenu, cs.hInstance, cs.lpCreateParams);
    ZulSetCreateHook(oldHook);
    t_pWndInit = pOldInit;
    return hWnd != nullptr;
}

BOOL CWnd::DestroyWindow()
{
    if (m_hWnd == nullptr)
        return FALSE;
    return ::DestroyWindow(m_hWnd);
}

BOOL CWnd::SubclassWindow(HWND hWnd)
{
    if (!::IsWindow(hWnd) || !Attach(hWnd))
        return FALSE;
    PreSubclassWindow();
    auto oldProc = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtr(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CWnd::AfxWndProc)));
    if (oldProc != &CWnd::AfxWndProc)
        *GetSuperWndProcAddr() = oldProc;
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent)
{
    if (pParent == nullptr)
        return FALSE;
    HWND hWndControl = ::GetDlgItem(pParent->m_hWnd, static_cast<int>(nID));
    return hWndControl != nullptr && SubclassWindow(hWndControl);
}

HWND CWnd::UnsubclassWindow()
{
    WNDPROC* super = GetSuperWndProcAddr();
    if (m_hWnd != nullptr && *super != nullptr)
        ::SetWindowLongPtr(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(*super));
    *super = nullptr;
    return Detach();
}

WNDPROC* CWnd::GetSuperWndProcAddr()
{
    return &m_pfnSuper;
}

void CWnd::PreSubclassWindow() {}

void CWnd::PostNcDestroy() {}

LRESULT CALLBACK CWnd::AfxWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    CWnd* pWnd = FromHandlePermanent(hWnd);
    if (pWnd == nullptr)
        return ::DefWindowProc(hWnd, nMsg, wParam, lParam);
    MSG saved = t_lastMsg;
    t_lastMsg.hwnd = hWnd;
    t_lastMsg.message = nMsg;
    t_lastMsg.wParam = wParam;
    t_lastMsg.lParam = lParam;
    if (nMsg == WM_NCDESTROY)
        ForgetToolTipHit(pWnd);
    LRESULT lResult = pWnd->WindowProc(nMsg, wParam, lParam);
    if (nMsg == WM_NCDESTROY) {
        // A handler that did not chain to CWnd's still lets the object go.
        CWnd* pStill = FromHandlePermanent(hWnd);
        if (pStill != nullptr)
            pStill->Detach();
    }
    t_lastMsg = saved;
    return lResult;
}

const MSG* PASCAL CWnd::GetCurrentMessage()
{
    return &t_lastMsg;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT lResult = 0;
    if (!OnWndMsg(message, wParam, lParam, &lResult))
        lResult = DefWindowProc(message, wParam, lParam);
    return lResult;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_pfnSuper != nullptr)
        return ::CallWindowProc(m_pfnSuper, m_hWnd, message, wParam, lParam);
    return ::DefWindowProc(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default()
{
    return DefWindowProc(t_lastMsg.message, t_lastMsg.wParam, t_lastMsg.lParam);
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    LRESULT lResult = 0;
    if (message == WM_COMMAND) {
        if (OnCommand(wParam, lParam)) {
            *pResult = 1;
            return TRUE;
        }
        return FALSE;
    }
    if (message == WM_NOTIFY) {
        auto* pNMHDR = reinterpret_cast<NMHDR*>(lParam);
        if (pNMHDR != nullptr && pNMHDR->hwndFrom != nullptr && ReflectLastMsg(pNMHDR->hwndFrom, &lResult)) {
            *pResult = lResult;
            return TRUE;
        }
        if (OnNotify(wParam, lParam, &lResult)) {
            *pResult = lResult;
            return TRUE;
        }
        return FALSE;
    }
    if (message == WM_SETCURSOR && AfxWaitCursorDepth(0) > 0) {
        *pResult = TRUE;
        return TRUE;
    }

    UINT lookup = message;
    void* pExtra = nullptr;
    if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) {
        lookup = WM_CTLCOLOR;
        pExtra = reinterpret_cast<void*>(static_cast<UINT_PTR>(message - WM_CTLCOLORMSGBOX));
    }
    const AFX_MSGMAP_ENTRY* entry = AfxFindMessageEntry(GetMessageMap(), lookup, 0, 0);
    if (entry == nullptr)
        return FALSE;
    AFX_MSGCALL call = {message, wParam, lParam, 0, pExtra, 0};
    if (!entry->pfn(this, call))
        return FALSE;
    *pResult = call.lResult;
    return TRUE;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    UINT nID = LOWORD(wParam);
    auto hWndCtrl = reinterpret_cast<HWND>(lParam);
    int nCode = HIWORD(wParam);
    if (hWndCtrl == nullptr) {
        if (nID == 0)
            return FALSE;
        // A menu or accelerator command whose update handler disabled it since is eaten.
        CTestCmdUI state;
        state.m_nID = nID;
        OnCmdMsg(nID, static_cast<int>(CN_UPDATE_COMMAND_UI), &state, nullptr);
        if (!state.m_bEnabled)
            return TRUE;
        nCode = CN_COMMAND;
    } else {
        if (ReflectLastMsg(hWndCtrl))
            return TRUE;
    }
    return OnCmdMsg(nID, nCode, nullptr, nullptr);
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult)
{
    auto* pNMHDR = reinterpret_cast<NMHDR*>(lParam);
    if (pNMHDR == nullptr)
        return FALSE;
    HWND hWndCtrl = pNMHDR->hwndFrom;
    UINT nID = hWndCtrl != nullptr && ::IsWindow(hWndCtrl) ? static_cast<UINT>(static_cast<WORD>(::GetDlgCtrlID(hWndCtrl)))
                                                           : static_cast<UINT>(static_cast<WORD>(pNMHDR->idFrom));
    AFX_NOTIFY notify = {pResult, pNMHDR};
    return OnCmdMsg(nID, static_cast<int>(MAKELONG(pNMHDR->code, WM_NOTIFY)), &notify, nullptr);
}

BOOL CWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    return CCmdTarget::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL PASCAL CWnd::ReflectLastMsg(HWND hWndChild, LRESULT* pResult)
{
    CWnd* pWnd = FromHandlePermanent(hWndChild);
    return pWnd != nullptr && pWnd->SendChildNotifyLastMsg(pResult);
}

BOOL CWnd::SendChildNotifyLastMsg(LRESULT* pResult)
{
    return OnChildNotify(t_lastMsg.message, t_lastMsg.wParam, t_lastMsg.lParam, pResult);
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    return ReflectChildNotify(message, wParam, lParam, pResult);
}

BOOL CWnd::ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    LRESULT lResult = 0;
    switch (message) {
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_DELETEITEM:
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_COMPAREITEM:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
        if (!OnWndMsg(WM_REFLECT_BASE + message, wParam, lParam, &lResult))
            return FALSE;
        break;
    case WM_COMMAND: {
        const AFX_MSGMAP_ENTRY* entry =
            AfxFindMessageEntry(GetMessageMap(), WM_REFLECT_BASE + WM_COMMAND, HIWORD(wParam), 0);
        if (entry == nullptr || !AfxDispatchCmdMsg(this, entry, 0, nullptr, nullptr))
            return FALSE;
        lResult = 1;
        break;
    }
    case WM_NOTIFY: {
        auto* pNMHDR = reinterpret_cast<NMHDR*>(lParam);
        const AFX_MSGMAP_ENTRY* entry =
            AfxFindMessageEntry(GetMessageMap(), WM_REFLECT_BASE + WM_NOTIFY, LOWORD(pNMHDR->code), 0);
        if (entry == nullptr || !AfxDispatchCmdMsg(this, entry, 0, pNMHDR, &lResult))
            return FALSE;
        break;
    }
    default:
        if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) {
            // The control's CtlColor answers only with a brush; NULL leaves it to the parent.
            if (!OnWndMsg(WM_REFLECT_BASE + WM_CTLCOLOR, wParam, message - WM_CTLCOLORMSGBOX, &lResult)
                || lResult == 0)
                return FALSE;
            break;
        }
        return FALSE;
    }
    if (pResult != nullptr)
        *pResult = lResult;
    return TRUE;
}

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep, BOOL bOnlyPerm)
{
    std::vector<HWND> children;
    for (HWND hChild = ::GetTopWindow(m_hWnd); hChild != nullptr; hChild = ::GetWindow(hChild, GW_HWNDNEXT))
        children.push_back(hChild);
    for (HWND hChild : children) {
        if (!::IsWindow(hChild))
            continue;
        if (bOnlyPerm) {
            // Straight to the object, as MFC does, so no window procedure between.
            if (CWnd* pWnd = FromHandlePermanent(hChild)) {
                MSG saved = t_lastMsg;
                t_lastMsg = {hChild, message, wParam, lParam, 0, {0, 0}};
                pWnd->WindowProc(message, wParam, lParam);
                t_lastMsg = saved;
            }
        } else {
            ::SendMessage(hChild, message, wParam, lParam);
        }
        if (bDeep && ::IsWindow(hChild)) {
            CWnd child(hChild);
            child.SendMessageToDescendants(message, wParam, lParam, bDeep, bOnlyPerm);
            child.m_hWnd = nullptr;
        }
    }
}

int CWnd::MessageBox(LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType)
{
    return ::MessageBox(m_hWnd, lpszText, lpszCaption != nullptr ? lpszCaption : AfxGetAppName(), nType);
}

int AFXAPI AfxMessageBox(LPCTSTR lpszText, UINT nType, UINT)
{
    CWnd* pOwner = AfxGetSafeOwner();
    return ::MessageBox(pOwner != nullptr ? pOwner->GetSafeHwnd() : nullptr, lpszText, AfxGetAppName(), nType);
}

int AFXAPI AfxMessageBox(UINT nIDPrompt, UINT nType, UINT nIDHelp)
{
    CString text;
    text.LoadString(nIDPrompt);
    return AfxMessageBox(text, nType, nIDHelp == static_cast<UINT>(-1) ? nIDPrompt : nIDHelp);
}

UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse, void(CALLBACK* lpfnTimer)(HWND, UINT, UINT_PTR, DWORD))
{
    return ::SetTimer(m_hWnd, nIDEvent, nElapse, lpfnTimer);
}

BOOL CWnd::KillTimer(UINT_PTR nIDEvent) { return ::KillTimer(m_hWnd, nIDEvent); }

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return ::SendMessage(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return ::PostMessage(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PreTranslateMessage(MSG* pMsg)
{
    RelayToolTipMessage(pMsg);
    return FALSE;
}

INT_PTR CWnd::OnToolHitTest(CPoint point, TOOLINFO* pTI) const
{
    HWND hWndChild = ::ChildWindowFromPointEx(m_hWnd, point, CWP_SKIPINVISIBLE);
    if (hWndChild == nullptr || hWndChild == m_hWnd)
        return -1;
    if (pTI != nullptr) {
        pTI->hwnd = m_hWnd;
        pTI->uId = reinterpret_cast<UINT_PTR>(hWndChild);
        pTI->uFlags |= TTF_IDISHWND;
        pTI->lpszText = LPSTR_TEXTCALLBACK;
        if ((DialogCode(hWndChild) & DLGC_BUTTON) == 0)
            pTI->uFlags |= TTF_CENTERTIP;
    }
    return ::GetDlgCtrlID(hWndChild);
}

BOOL CWnd::EnableToolTipFlags(BOOL bEnable, UINT nFlag)
{
    if (bEnable) {
        m_nToolTipFlags |= nFlag;
        return TRUE;
    }
    m_nToolTipFlags &= ~nFlag;
    AFX_MODULE_THREAD_STATE* pState = AfxGetModuleThreadState();
    if (pState->m_pLastHit == this) {
        ForgetToolTipHit(this);
        if (pState->m_pToolTip != nullptr && pState->m_pToolTip->m_hWnd != nullptr)
            pState->m_pToolTip->Activate(FALSE);
    }
    return TRUE;
}

BOOL CWnd::EnableToolTips(BOOL bEnable)
{
    return EnableToolTipFlags(bEnable, kToolTips);
}

BOOL CWnd::EnableTrackingToolTips(BOOL bEnable)
{
    return EnableToolTipFlags(bEnable, kTrackingToolTips);
}

void PASCAL CWnd::CancelToolTips(BOOL)
{
    CToolTipCtrl* pToolTip = AfxGetModuleThreadState()->m_pToolTip;
    if (pToolTip != nullptr && pToolTip->m_hWnd != nullptr)
        pToolTip->Activate(FALSE);
}

void PASCAL CWnd::RelayToolTipMessage(MSG* pMsg)
{
    if (pMsg == nullptr || pMsg->hwnd == nullptr || SameMessage(*pMsg, t_toolTipMsg))
        return;
    t_toolTipMsg = *pMsg;
    for (HWND hWnd = pMsg->hwnd; hWnd != nullptr; hWnd = ::GetParent(hWnd)) {
        CWnd* pWnd = FromHandlePermanent(hWnd);
        if (pWnd != nullptr && pWnd->m_nToolTipFlags != 0) {
            pWnd->FilterToolTipMessage(pMsg);
            return;
        }
        if ((::GetWindowLong(hWnd, GWL_STYLE) & WS_CHILD) == 0)
            return;
    }
}

void CWnd::FilterToolTipMessage(MSG* pMsg)
{
    UINT message = pMsg->message;
    if (m_hWnd == nullptr || m_nToolTipFlags == 0)
        return;
    bool tracking = (m_nToolTipFlags & kTrackingToolTips) != 0;
    if (!IsToolTipMouse(message) || MouseButtonsHeld()) {
        bool keys = message >= WM_KEYFIRST && message <= WM_KEYLAST;
        if (!tracking && (keys || ZulIsMouseButtonDown(message)))
            CancelToolTips(keys);
        return;
    }
    CWnd* pOwner = GetParentOwner();
    CToolTipCtrl* pToolTip = ThreadToolTip(pOwner != nullptr ? pOwner : this);
    if (pToolTip == nullptr)
        return;

    // The message's point, on the screen and in this window.
    POINT screen = {GET_X_LPARAM(pMsg->lParam), GET_Y_LPARAM(pMsg->lParam)};
    if (message != WM_NCMOUSEMOVE)
        ::ClientToScreen(pMsg->hwnd, &screen);
    CPoint point(screen);
    ::ScreenToClient(m_hWnd, &point);
    TOOLINFO hit = {};
    hit.cbSize = sizeof(hit);
    INT_PTR nHit = OnToolHitTest(point, &hit);
    if (nHit != -1 && hit.hwnd == nullptr)
        hit.hwnd = m_hWnd;
    AFX_MODULE_THREAD_STATE* pState = AfxGetModuleThreadState();
    CWnd* pHitWnd = nHit == -1 ? nullptr : this;
    if (pState->m_nLastHit != nHit || pState->m_pLastHit != pHitWnd) {
        TOOLINFO last = pState->m_lastInfo;
        bool hadLast = pState->m_pLastHit != nullptr;
        // The old tool goes first when the new one has its name, or the new would go with it.
        if (hadLast && nHit != -1 && SameTool(last, hit))
            pToolTip->SendMessage(TTM_DELTOOL, 0, reinterpret_cast<LPARAM>(&last));
        if (nHit != -1) {
            TOOLINFO ti = hit;
            if (tracking)
                ti.uFlags |= TTF_TRACK;
            pToolTip->SendMessage(TTM_ADDTOOL, 0, reinterpret_cast<LPARAM>(&ti));
            if (TopParentActive(this)) {
                pToolTip->Activate(TRUE);
                if (tracking) {
                    pToolTip->SendMessage(TTM_TRACKPOSITION, 0, MAKELPARAM(screen.x, screen.y));
                    pToolTip->SendMessage(TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&ti));
                }
            }
        } else {
            pToolTip->Activate(FALSE);
        }
        pToolTip->RelayEvent(pMsg);
        if (hadLast && !(nHit != -1 && SameTool(last, hit)))
            pToolTip->SendMessage(TTM_DELTOOL, 0, reinterpret_cast<LPARAM>(&last));
        pState->m_pLastHit = pHitWnd;
        pState->m_nLastHit = nHit;
        pState->m_lastInfo = hit;
        pState->m_lastInfo.lpszText = nullptr;
    } else if (nHit != -1) {
        if (tracking) {
            pToolTip->SendMessage(TTM_TRACKPOSITION, 0, MAKELPARAM(screen.x, screen.y));
        } else {
            pToolTip->RelayEvent(pMsg);
        }
    }
    if (hit.lpszText != nullptr && hit.lpszText != LPSTR_TEXTCALLBACK && !IS_INTRESOURCE(hit.lpszText)
        && hit.hinst == nullptr)
        std::free(hit.lpszText);
}

CString PASCAL CWnd::GetToolTipText(CWnd* pOwner, HWND hWndToolTip, const TOOLINFO& ti)
{
    TOOLINFO asked = ti;
    if (pOwner != nullptr && pOwner->m_hWnd != nullptr)
        asked.hwnd = pOwner->m_hWnd;
    else if (ti.lpszText == LPSTR_TEXTCALLBACK)
        return CString();
    return ZulToolTipText(hWndToolTip, asked);
}

void CWnd::OnHScroll(UINT, UINT, CScrollBar*)
{
    if (t_lastMsg.lParam != 0 && ReflectLastMsg(reinterpret_cast<HWND>(t_lastMsg.lParam)))
        return;
    Default();
}

void CWnd::OnVScroll(UINT, UINT, CScrollBar*)
{
    if (t_lastMsg.lParam != 0 && ReflectLastMsg(reinterpret_cast<HWND>(t_lastMsg.lParam)))
        return;
    Default();
}
