// What the pages, the trade side, the HTML views and the server modules ask
// of a main window of the terminal. They reach it through this interface,
// which the main window implements, so that they need not stand above it.
#pragma once

#include "base/AppContext.h"

// Sent to a main window's windows once its query login has ended.
#define WM_ZUL_QUERYLOGINENDED 0x5FC

class CColorSet;
class CControlBar;
class CDocument;
class IFrameServices;
class CFrameWnd;
class CListID;
class CMainStatusBar;
class CMatchReportBarData;
class CMDIChildWnd;
class CMenu;
class CMUHtmlCtrl;
class CmuDoc;
class CmuView;
class CMutView;
class COrder;
class CRecentPageList;
class CStockAttr;
class CToolMgr;
class CTradePaneManager;
class CWarningIndicator;
class CWnd;

class IMainWindow {
public:
    // The window itself, for what takes a window: an owner, a message's
    // target, its rectangle.
    virtual CFrameWnd* GetFrameWnd() = 0;
    virtual int GetIndex() const = 0;
    virtual CColorSet* GetColorSet() const = 0;
    virtual BOOL IsClosing() const = 0;
    virtual BOOL IsBorderlessFullScreen() const = 0;
    virtual CMainStatusBar* GetStatusBar() = 0;
    virtual CWarningIndicator* GetWarningIndicator() = 0;

    // The child workspaces and the values their pages share.
    virtual int GetActiveChildID() const = 0;
    virtual void SetActiveChildID(int nID) = 0;
    virtual int GetPrevChildID() const = 0;
    virtual CMDIChildWnd* FindChildFrame(int nChildID) const = 0;
    virtual void AddChildFrame(CMDIChildWnd* pChild) = 0;
    virtual BOOL RemoveChildFrame(CMDIChildWnd* pChild) = 0;
    virtual BOOL ActivateChild(int nID, BOOL bRedrawAll, BOOL bNoFlicker) = 0;
    virtual BOOL IsInActiveChildFrame(CWnd* pWnd) = 0;
    virtual CString GetChildHomeUrl(int nID) = 0;
    virtual void SetChildValue(char cKind, const CString& strName, const CString& strValue) = 0;
    virtual void GetChildValue(char cKind, const CString& strName, CString& strValue) const = 0;

    // The active page and opening pages.
    virtual CmuDoc* GetActivePageDocument() = 0;
    virtual CmuView* GetActivePageView() = 0;
    virtual CMUHtmlCtrl* GetActiveHtmlCtrl() = 0;
    virtual CRecentPageList* GetRecentPages() const = 0;
    virtual BOOL OpenUrl(const CString& strUrl, int nFlags) = 0;
    virtual CDocument* OpenPage(LPCTSTR lpszUrl, int nFlags) = 0;
    virtual BOOL OpenNamedPage(LPCTSTR pszSymbol, int nKind, int nUnused = 0) = 0;
    virtual BOOL OpenSymbol(const CString& strSymbolID, BOOL bNewWindow) = 0;
    virtual void ShowPageError(UINT nIDMessage, LPCTSTR lpszUrl) = 0;
    virtual void PostLinkCommand(int nKind, const CString& strParam) = 0;
    virtual void StopPageRotation() = 0;
    virtual void ShowBarsForPreview(BOOL bRestore) = 0;
    virtual BOOL IsShowSync() const = 0;
    virtual void SetSyncMarks(BOOL bShow) = 0;

    // The symbols the pages hand the window and its symbol box and menus.
    virtual void RecordSymbol(const CString& strText, int nArg, BYTE bFlag) = 0;
    virtual BOOL HandSymbolToView(const CString& strSymbol, BOOL) = 0;
    virtual void PassListToLinkedWindows(int nKind, CListID* pID) = 0;
    virtual void ShowListInBars(int nMode, const CListID* pList) = 0;
    virtual BOOL GetSymbolMapPage(const CString& strSymbolText, CString& strUrl) = 0;
    virtual BOOL GetSymbolKindFunctions(int nSymbolType, int nSubType, CString& strText) = 0;
    virtual int GetSymbolAuthority(int nType, int nSubType, CString& str) = 0;
    virtual CString GetSymbolInputText() = 0;
    virtual BOOL SetSymbolInput(LPCTSTR pszText, BOOL bFocus, int nBox, BOOL bPriceHook, int nValue) = 0;
    virtual BOOL SetSymbolEditText(LPCTSTR pszText, BOOL bFocus, BOOL bShowFloating, BOOL bRemember, int nValue) = 0;
    virtual void SetCommandText(LPCTSTR psz) = 0;
    virtual void SetMenuSymbol(LPCTSTR pszSymbol) = 0;
    virtual CMenu* CreateSymbolPopupMenu(CStockAttr* pAttr) = 0;
    virtual CMenu* BuildSymbolPopupMenu(int nSymbolType, int nSubType, LPCTSTR pszSymbol) = 0;

    // The dock bars below the page area and the drawing tools.
    virtual void ShowBar(CControlBar* pBar, BOOL bShow) = 0;
    virtual BOOL IsBottomNewsBarOn() const = 0;
    virtual BOOL IsMatchReportBarOn() const = 0;
    virtual CMatchReportBarData* GetMatchReportBarData() = 0;
    virtual void HideInspectFrame(int nArg) = 0;
    virtual CToolMgr* GetToolMgr() const = 0;

    // The query login and the report pages' settings.
    virtual void SetQueryAccount(const CString& strUser, const CString& strPassword) = 0;
    virtual void GetQueryAccount(CString& strUser, CString& strPassword) const = 0;
    virtual BOOL IsQueryLoggedIn() const = 0;
    virtual void SetQueryLoggedIn(BOOL bLoggedIn) = 0;
    virtual BOOL IsShowFutureFin() const = 0;
    virtual int GetSalesMenuType() const = 0;
    virtual int GetMatchColorSet() const = 0;
    virtual BOOL IsTickPaneShown() const = 0;
    virtual void SetTickPaneShown(BOOL bShow) = 0;
    virtual int GetMatchPage() const = 0;
    virtual void SetMatchPage(int nPage) = 0;
    virtual int GetFXOIPage() const = 0;
    virtual void SetFXOIPage(int nPage) = 0;

    // The trade side.
    virtual CTradePaneManager* GetTradePaneManager() const = 0;
    virtual CMutView* GetTradeView() const = 0;
    virtual void SetTradeView(CMutView* pView) = 0;
    virtual BOOL BuildGroupViewBar() = 0;
    virtual BOOL SaveTradeBarProp(int nBar, BOOL bVisible, int nDirection) = 0;
    virtual void LoadTradeBarProp(int nBar, int* pbVisible, int* pnDirection) = 0;
    virtual BOOL SaveTradeAppProperty(const CString& strProperty) = 0;
    virtual void LoadTradeAppProperty(CString& strProperty) = 0;
    virtual BOOL ForwardOrderToFrameMgr(COrder* pOrder) = 0;
    virtual BOOL GetTradeModuleUrl(int nTradeType, CString& strUrl) = 0;
    virtual void ClearTradePageState() = 0;

protected:
    ~IMainWindow() = default;
};

// The window of a main window, NULL for none.
inline CFrameWnd* GetFrameWndOf(IMainWindow* pMain)
{
    return pMain != NULL ? pMain->GetFrameWnd() : NULL;
}

// The main window the window lies in; for NULL the first main window, NULL
// when there is none.
IMainWindow* GetMainWindowOf(CWnd* pWnd);
// The main window of that index the frame manager holds; NULL past the last.
IMainWindow* GetMainWindowAt(IFrameServices* pFrameMgr, int nIndex);

// What the main windows share, needing no window: the configuration's trade
// module menu, and the symbol page map's key of a symbol.
int GetMainWindowTradeMenuID();
BOOL GetMainWindowSymbolMapKey(const CString& strSymbol, CString& strKey);
