// The Internet Explorer automation shapes an external browser window calls:
// connection points, IWebBrowser2 as far as it is called, the event
// interface's id and the two events it follows. No class of the browser is
// registered here (see Com.h).
#pragma once

#include "platform/core/Com.h"

extern const CLSID CLSID_InternetExplorer;
extern const IID IID_IWebBrowser2;
extern const IID DIID_DWebBrowserEvents2;
extern const IID IID_IConnectionPointContainer;
extern const IID IID_IConnectionPoint;

#define DISPID_ONQUIT 253
#define DISPID_DOCUMENTCOMPLETE 259

class IConnectionPoint : public IUnknown {
public:
    virtual HRESULT Advise(IUnknown* pUnkSink, DWORD* pdwCookie) = 0;
    virtual HRESULT Unadvise(DWORD dwCookie) = 0;

protected:
    ~IConnectionPoint() = default;
};

class IConnectionPointContainer : public IUnknown {
public:
    virtual HRESULT FindConnectionPoint(REFIID riid, IConnectionPoint** ppCP) = 0;

protected:
    ~IConnectionPointContainer() = default;
};

class IWebBrowser2 : public IDispatch {
public:
    virtual HRESULT Navigate2(VARIANT* URL, VARIANT* Flags, VARIANT* TargetFrameName, VARIANT* PostData,
        VARIANT* Headers) = 0;
    virtual HRESULT put_Visible(VARIANT_BOOL bVisible) = 0;
    virtual HRESULT Quit() = 0;
    // The page's document; a browser that gives none answers E_NOTIMPL.
    virtual HRESULT get_Document(IDispatch** ppDisp)
    {
        if (ppDisp != nullptr)
            *ppDisp = nullptr;
        return E_NOTIMPL;
    }

protected:
    ~IWebBrowser2() = default;
};
