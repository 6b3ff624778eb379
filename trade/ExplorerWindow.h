// A brokerage page in a separate browser window: the browser's automation
// object is started, shown and sent to the address, and its owner hears
// when the top-level page has loaded and when the user closed the window.
// Without a registered browser class Open fails with REGDB_E_CLASSNOTREG.
#pragma once

#include "platform/core/WebBrowser.h"
#include "platform/mfc.h"

class IExplorerWindowOwner {
public:
    virtual void OnDocumentComplete(IWebBrowser2* pBrowser) = 0;
    virtual void OnQuit() = 0;

protected:
    ~IExplorerWindowOwner() = default;
};

class CExplorerWindow;

// The events' receiver: an IDispatch for DWebBrowserEvents2 handing every
// event to its window.
class CExplorerEventSink : public IDispatch {
public:
    explicit CExplorerEventSink(CExplorerWindow* pWindow) : m_pWindow(pWindow) {}
    virtual ~CExplorerEventSink() = default;
    void SetWindow(CExplorerWindow* pWindow) { m_pWindow = pWindow; }

    HRESULT QueryInterface(REFIID riid, void** ppvObject) override;
    ULONG AddRef() override { return ++m_nRefs; }
    ULONG Release() override;
    HRESULT GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT GetIDsOfNames(REFIID, char**, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT Invoke(DISPID dispIdMember, REFIID riid, LCID lcid, WORD wFlags, DISPPARAMS* pDispParams,
        VARIANT* pVarResult, EXCEPINFO* pExcepInfo, UINT* puArgErr) override;

private:
    ULONG m_nRefs = 1;
    CExplorerWindow* m_pWindow;
};

class CExplorerWindow {
public:
    CExplorerWindow() = default;
    virtual ~CExplorerWindow();
    CExplorerWindow(const CExplorerWindow&) = delete;
    CExplorerWindow& operator=(const CExplorerWindow&) = delete;

    void SetOwner(IExplorerWindowOwner* pOwner) { m_pOwner = pOwner; }
    HRESULT Open(LPCTSTR lpszUrl);
    // Lets go of the browser; with bQuit it is asked to quit first, unless
    // it already has. Without, its window stays open for the user.
    void Close(BOOL bQuit);

    virtual HRESULT OnBrowserEvent(DISPID dispid, DISPPARAMS* pParams, VARIANT* pResult);

private:
    IWebBrowser2* m_pBrowser = NULL;
    DWORD m_dwCookie = 0;
    CExplorerEventSink* m_pSink = NULL;
    IExplorerWindowOwner* m_pOwner = NULL;
    BOOL m_bQuit = FALSE;
};
