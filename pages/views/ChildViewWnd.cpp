/*
 * Routes the keyboard input of a page's content window. PreTranslateMessage first stops the page
 * rotation, then offers a key press to OnHotKey and turns typed characters into UTF-8 text for the
 * main window's symbol box; what is not taken goes on to CWnd. Document and frame are found
 * through the parent, which has to be a CView. Several methods are plain default answers for
 * derived content windows to override.
 */
#include "pages/views/ChildViewWnd.h"

#include "base/SysParam.h"
#include "base/MainWindow.h"
#include "pages/document/muDoc.h"
#include "pages/windows/ChildFrame.h"

IMPLEMENT_DYNCREATE(CChildViewWnd, CWnd)

BEGIN_MESSAGE_MAP(CChildViewWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_SETFOCUS()
END_MESSAGE_MAP()

namespace {

struct HotKeyCommand {
    UINT nKey;
    UINT nCommand;
    BOOL bToMainWindow;
};

// A command goes to this window through PostCommand or, with the last field TRUE, to the main
// frame. VK_INSERT posts 6118 here, while VK_F5 posts 6203 to the frame.
const HotKeyCommand kHotKeys[] = {
    {VK_INSERT, 6118, FALSE},
    {VK_ADD, 6205, FALSE},
    {VK_SUBTRACT, 6204, FALSE},
    {VK_F2, 6201, TRUE},
    {VK_F5, 6203, TRUE},
    {VK_F6, 6251, TRUE},
    {VK_F7, 6477, FALSE},
    {VK_F8, 6478, FALSE},
    {VK_F9, 6479, TRUE},
    {VK_F10, 6206, FALSE},
    {VK_F12, 6480, TRUE},
};

// Turns away control characters, DEL, surrogates and values above the last code point, so
// EncodeUtf8 gets by with four bytes. A space passes.
BOOL IsPrintable(UINT nCodePoint)
{
    return nCodePoint >= 0x20 && nCodePoint != 0x7F && !(nCodePoint >= 0x80 && nCodePoint < 0xA0)
        && nCodePoint <= 0x10FFFF && !(nCodePoint >= 0xD800 && nCodePoint < 0xE000);
}

// Picks the shortest form by range: 0x20AC lies below 0x10000 and becomes the three bytes E2 82
// AC. The buffer has no terminating zero, so its length goes to the CString.
CString EncodeUtf8(UINT c)
{
    char buf[4];
    int n = 0;
    if (c < 0x80) {
        buf[n++] = static_cast<char>(c);
    } else if (c < 0x800) {
        buf[n++] = static_cast<char>(0xC0 | (c >> 6));
        buf[n++] = static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        buf[n++] = static_cast<char>(0xE0 | (c >> 12));
        buf[n++] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        buf[n++] = static_cast<char>(0x80 | (c & 0x3F));
    } else {
        buf[n++] = static_cast<char>(0xF0 | (c >> 18));
        buf[n++] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        buf[n++] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        buf[n++] = static_cast<char>(0x80 | (c & 0x3F));
    }
    return CString(buf, n);
}

}

BOOL CChildViewWnd::GetActiveSymbolID(CString* pID)
{
    if (pID != NULL)
        pID->Empty();
    return FALSE;
}

BOOL CChildViewWnd::GetActiveSymbolText(CString* pText)
{
    if (pText != NULL)
        pText->Empty();
    return FALSE;
}

BOOL CChildViewWnd::HandleDefaultHotKey(UINT nKey)
{
    for (const HotKeyCommand& hot : kHotKeys) {
        if (hot.nKey != nKey)
            continue;
        if (!hot.bToMainWindow) {
            PostCommand(hot.nCommand);
            return TRUE;
        }
        IMainWindow* pMain = GetMainWindowOf(this);
        // Without a main window the key counts as unused, and its normal handling can go on.
        if (pMain == NULL)
            return FALSE;
        pMain->GetFrameWnd()->PostMessage(WM_COMMAND, hot.nCommand, 0);
        return TRUE;
    }
    return FALSE;
}

CmuDoc* CChildViewWnd::GetDocument() const
{
    // GetParent needs an existing window. A parent that is no CView, or a document of another
    // class, gives NULL.
    if (m_hWnd == NULL)
        return NULL;
    auto* pView = dynamic_cast<CView*>(GetParent());
    return pView != NULL ? dynamic_cast<CmuDoc*>(pView->GetDocument()) : NULL;
}

BOOL CChildViewWnd::IsInActiveFrame() const
{
    auto* pView = m_hWnd != NULL ? dynamic_cast<CView*>(GetParent()) : NULL;
    if (pView == NULL || GetDocument() == NULL)
        return FALSE;
    auto* pFrame = dynamic_cast<CChildFrame*>(pView->GetParentFrame());
    IMainWindow* pMain = GetMainWindowOf(const_cast<CChildViewWnd*>(this));
    // The content counts as active when its frame's ID equals the one the main window reports as
    // active.
    return pFrame != NULL && pMain != NULL && pFrame->GetChildID() == pMain->GetActiveChildID();
}

void CChildViewWnd::ShowAndMove(CWnd* pWnd, int x, int y, int cx, int cy)
{
    if (pWnd == NULL || pWnd->GetSafeHwnd() == NULL)
        return;
    pWnd->SetWindowPos(NULL, x, y, cx, cy, SWP_SHOWWINDOW | SWP_NOACTIVATE | SWP_NOZORDER);
}

BOOL CChildViewWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    // A class chosen by a derived window is kept. This default one has no background brush, so the
    // window's own painting has to cover the client area.
    if (cs.lpszClass == NULL)
        cs.lpszClass = AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW), NULL, NULL);
    return CWnd::PreCreateWindow(cs);
}

int CChildViewWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    return CWnd::OnCreate(lpCreateStruct) == -1 ? -1 : 0;
}

void CChildViewWnd::OnSetFocus(CWnd*)
{
    SetFocus();
}

void CChildViewWnd::StopPageRotationOn(const MSG* pMsg)
{
    if ((pMsg->message != WM_KEYDOWN && pMsg->message != WM_RBUTTONDOWN) || pMsg->wParam == VK_F6)
        return;
    if (IMainWindow* pMain = GetMainWindowOf(this))
        pMain->StopPageRotation();
}

BOOL CChildViewWnd::PreTranslateMessage(MSG* pMsg)
{
    StopPageRotationOn(pMsg);
    if (pMsg->message == WM_KEYDOWN) {
        CSysParam* pParam = GetSysParam();
        // Hot keys are tried only with keyboard type 1. A used key ends here and is not translated
        // into a WM_CHAR as well.
        if (pParam != NULL && pParam->GetKeyBoardType() == 1 && OnHotKey(static_cast<UINT>(pMsg->wParam)))
            return TRUE;
    }
    if (pMsg->message != WM_CHAR)
        return CWnd::PreTranslateMessage(pMsg);
    IMainWindow* pMain = GetMainWindowOf(this);
    // Content that refuses symbol input keeps its characters while a child is active. With no main
    // window, or no active ID above 0, AcceptSymbolInput is not asked.
    if (pMain != NULL && pMain->GetActiveChildID() > 0 && !AcceptSymbolInput())
        return CWnd::PreTranslateMessage(pMsg);
    if (!IsPrintable(static_cast<UINT>(pMsg->wParam)))
        return CWnd::PreTranslateMessage(pMsg);
    return HandTypedText(CollectTypedText(pMsg)) ? TRUE : CWnd::PreTranslateMessage(pMsg);
}

// Gathers fast typing into one request. Each queued character is looked at before it is removed,
// so the one that ends the loop stays in the queue.
CString CChildViewWnd::CollectTypedText(const MSG* pMsg)
{
    CString strText = EncodeUtf8(static_cast<UINT>(pMsg->wParam));
    MSG next;
    // A control character queued behind the text keeps its own meaning.
    while (::PeekMessage(&next, pMsg->hwnd, WM_CHAR, WM_CHAR, PM_NOREMOVE)
        && IsPrintable(static_cast<UINT>(next.wParam))) {
        ::PeekMessage(&next, pMsg->hwnd, WM_CHAR, WM_CHAR, PM_REMOVE);
        CString strChar = EncodeUtf8(static_cast<UINT>(next.wParam));
        // Characters are added whole or not at all: at 31 bytes a two-byte character is taken from
        // the queue but dropped, since 33 would pass the limit of 32.
        if (strText.GetLength() + strChar.GetLength() <= CHILDVIEW_MAX_TYPED)
            strText += strChar;
    }
    return strText;
}

BOOL CChildViewWnd::HandTypedText(const CString& strText)
{
    IMainWindow* pMain = GetMainWindowOf(this);
    return pMain != NULL && pMain->SetSymbolEditText(strText, TRUE, TRUE, TRUE, 0);
}
