// The web browser control's window class, registered by name ("CWebBrowser")
// and created by nobody in the program: it hosts the platform browser view,
// and its members are the browser's automation interface. The members the
// view can answer go to it; the rest answer as an unavailable Windows
// service does (nothing, empty, FALSE or 0). Each keeps its dispatch id.
#pragma once

#include "platform/core/Com.h"
#include "platform/mfc.h"

class CHtmlView;

enum EWebBrowserDispID {
    WEBDISPID_GOBACK = 100,
    WEBDISPID_GOFORWARD = 101,
    WEBDISPID_GOHOME = 102,
    WEBDISPID_GOSEARCH = 103,
    WEBDISPID_NAVIGATE = 104,
    WEBDISPID_REFRESH = -550,
    WEBDISPID_REFRESH2 = 105,
    WEBDISPID_STOP = 106,
    WEBDISPID_APPLICATION = 200,
    WEBDISPID_PARENT = 201,
    WEBDISPID_CONTAINER = 202,
    WEBDISPID_DOCUMENT = 203,
    WEBDISPID_TOPLEVELCONTAINER = 204,
    WEBDISPID_TYPE = 205,
    WEBDISPID_LEFT = 206,
    WEBDISPID_TOP = 207,
    WEBDISPID_WIDTH = 208,
    WEBDISPID_HEIGHT = 209,
    WEBDISPID_LOCATIONNAME = 210,
    WEBDISPID_LOCATIONURL = 211,
    WEBDISPID_BUSY = 212,
    WEBDISPID_QUIT = 300,
    WEBDISPID_CLIENTTOWINDOW = 301,
    WEBDISPID_PUTPROPERTY = 302,
    WEBDISPID_GETPROPERTY = 303,
    WEBDISPID_NAME = 0,
    WEBDISPID_HWND = -515,
    WEBDISPID_FULLNAME = 400,
    WEBDISPID_PATH = 401,
    WEBDISPID_VISIBLE = 402,
    WEBDISPID_STATUSBAR = 403,
    WEBDISPID_STATUSTEXT = 404,
    WEBDISPID_TOOLBAR = 405,
    WEBDISPID_MENUBAR = 406,
    WEBDISPID_FULLSCREEN = 407,
    WEBDISPID_NAVIGATE2 = 500,
    WEBDISPID_QUERYSTATUSWB = 501,
    WEBDISPID_EXECWB = 502,
    WEBDISPID_SHOWBROWSERBAR = 503,
    WEBDISPID_READYSTATE = -525,
    WEBDISPID_OFFLINE = 550,
    WEBDISPID_SILENT = 551,
    WEBDISPID_REGISTERASBROWSER = 552,
    WEBDISPID_REGISTERASDROPTARGET = 553,
    WEBDISPID_THEATERMODE = 554,
    WEBDISPID_ADDRESSBAR = 555,
    WEBDISPID_RESIZABLE = 556,
};

// The ready states GetReadyState answers.
#define WEB_READYSTATE_LOADING 1
#define WEB_READYSTATE_COMPLETE 4

class CWebBrowser : public CWnd {
    DECLARE_DYNCREATE(CWebBrowser)
public:
    CWebBrowser();
    ~CWebBrowser() override;

    // The class name and the create context are not used.
    using CWnd::Create;
    BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
        UINT nID, CCreateContext* pContext = NULL);

    void GoBack();
    void GoForward();
    void GoHome() {}
    void GoSearch() {}
    void Navigate(LPCTSTR URL, VARIANT* Flags, VARIANT* TargetFrameName, VARIANT* PostData, VARIANT* Headers);
    void Refresh();
    void Refresh2(VARIANT*) {}
    void Stop();
    IDispatch* GetApplication() { return NULL; }
    IDispatch* GetParent() { return NULL; }
    IDispatch* GetContainer() { return NULL; }
    // The page's element tree, the caller's to release; NULL without a page.
    IDispatch* GetDocument();
    BOOL GetTopLevelContainer() { return FALSE; }
    CString GetType() { return CString(); }
    long GetLeft() { return 0; }
    void SetLeft(long) {}
    long GetTop() { return 0; }
    void SetTop(long) {}
    long GetWidth() { return 0; }
    void SetWidth(long) {}
    long GetHeight() { return 0; }
    void SetHeight(long) {}
    CString GetLocationName();
    CString GetLocationURL();
    BOOL GetBusy();
    void Quit() {}
    void ClientToWindow(long*, long*) {}
    void PutProperty(LPCTSTR, const VARIANT&) {}
    VARIANT GetProperty(LPCTSTR);
    CString GetName() { return CString(); }
    long GetHwnd() { return 0; }
    CString GetFullName() { return CString(); }
    CString GetPath() { return CString(); }
    BOOL GetVisible() { return FALSE; }
    void SetVisible(BOOL) {}
    BOOL GetStatusBar() { return FALSE; }
    void SetStatusBar(BOOL) {}
    CString GetStatusText() { return CString(); }
    void SetStatusText(LPCTSTR) {}
    long GetToolBar() { return 0; }
    void SetToolBar(long) {}
    BOOL GetMenuBar() { return FALSE; }
    void SetMenuBar(BOOL) {}
    BOOL GetFullScreen() { return FALSE; }
    void SetFullScreen(BOOL) {}
    // A text address in URL, integer flags (navNoHistory) in Flags and a
    // text header block in Headers; the target and post data are not used.
    void Navigate2(VARIANT* URL, VARIANT* Flags, VARIANT* TargetFrameName, VARIANT* PostData, VARIANT* Headers);
    long QueryStatusWB(long) { return 0; }
    void ExecWB(long, long, VARIANT*, VARIANT*) {}
    void ShowBrowserBar(VARIANT*, VARIANT*, VARIANT*) {}
    long GetReadyState();
    BOOL GetOffline() { return FALSE; }
    void SetOffline(BOOL) {}
    BOOL GetSilent() { return FALSE; }
    void SetSilent(BOOL) {}
    BOOL GetRegisterAsBrowser() { return FALSE; }
    void SetRegisterAsBrowser(BOOL) {}
    BOOL GetRegisterAsDropTarget() { return FALSE; }
    void SetRegisterAsDropTarget(BOOL) {}
    BOOL GetTheaterMode() { return FALSE; }
    void SetTheaterMode(BOOL) {}
    BOOL GetAddressBar() { return FALSE; }
    void SetAddressBar(BOOL) {}
    BOOL GetResizable() { return FALSE; }
    void SetResizable(BOOL) {}

protected:
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    // Deletes itself with its window.
    CHtmlView* m_pView = NULL;
};
