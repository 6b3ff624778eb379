// miniKWApp: the mini-mode library: the hot keys that switch the display
// mode, kept in the user's "minimode.xml":
//   <MiniMode><HotKey Which="0" Key="112"/><HotKey Which="1" Key="113"/></MiniMode>
// (Key a virtual-key code).
#pragma once

#include "platform/core/String.h"
#include "platform/core/Types.h"
#include "platform/user/Messages.h"

// Hot key nWhich (0 or 1) of strFile, a path under the program folder when
// bRelative ("\User\Data\minimode.xml"); FALSE, leaving nKey, without the
// file, the entry or a key from 1 to 254.
BOOL GetHotkey(int& nKey, int nWhich, const CString& strFile, bool bRelative);
// Stores hot key nWhich (0 or 1) in strFile, made with its folder when
// missing; FALSE for another nWhich or a file that cannot be written.
BOOL SetHotkey(int nWhich, int nKey, const CString& strFile, bool bRelative);

class IMiniHotKeyHost;

// The mini-mode window: a small window that stands in for the main windows.
class IMiniWindow {
public:
    // NULL once destroyed.
    virtual HWND GetHwnd() = 0;
    virtual void Show(BOOL bShow) = 0;
    // The window goes; the object is freed with it.
    virtual void Destroy() = 0;
    // TRUE when the key was its own and it took it.
    virtual BOOL PreTranslateMessage(MSG* pMsg) = 0;
    // Back from being minimised or hidden, in front.
    virtual void Restore(int nHow) = 0;
    virtual BOOL CanRestore() = 0;
    // The main window it follows.
    virtual HWND GetMainFrameHwnd() = 0;
    // Follows another main window.
    virtual BOOL Reinit(struct mInitParameter* pParam) = 0;

protected:
    ~IMiniWindow() = default;
};

// What the mini-mode window is made with.
struct mInitParameter {
    HWND hHostWnd = NULL;
    HWND hMainFrameWnd = NULL;
    CString strAppID;
    CString strTitle;
    void* pStockMgr = NULL;
    void* pFontMgr = NULL;
    void* pSymbolListMgr = NULL;
    IMiniHotKeyHost* pHotKeyHost = NULL;
    int nVersion = 6;
    int nShowSimQuote = 0;
};

// NULL without a main window to follow or when the window cannot be made.
IMiniWindow* mCreateMiniKW(mInitParameter* pParam);
