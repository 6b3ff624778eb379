// What the utilities and the market data ask of the running application.
// They stand below the application object, so they reach it through this
// interface, which the application object implements.
#pragma once

#include "platform/afx.h"

class CColorSet;
class CWnd;

class IAppContext {
public:
    virtual CString GetXmlHeader() const = 0;
    virtual CString GetLangCode() const = 0;
    virtual int GetTradeType() const = 0;
    virtual void SetTradeType(int nTradeType) = 0;
    virtual CString GetUserValue(LPCTSTR lpszKey) = 0;
    virtual CString GetRegCompanyName() const = 0;
    virtual CString GetRegProductName() const = 0;

protected:
    ~IAppContext() = default;
};

// The application object; NULL before it is constructed.
IAppContext* GetAppContext();
// The product's id: names its settings key, its lists and its instance.
CString GetAppId();

int ShowMessageStr(CWnd* pOwner, LPCTSTR lpszText, UINT nType);
int ShowMessageID(CWnd* pOwner, UINT nID, UINT nType);
// The colour set of the main window owning pWnd.
CColorSet* GetColorSetOf(CWnd* pWnd);
// The main window owning pWnd, NULL when there is none.
CWnd* GetMainFrameWndOf(CWnd* pWnd);
// Whether the main window owning pWnd shows its panes full screen without borders.
BOOL IsBorderlessFullScreenOf(CWnd* pWnd);
