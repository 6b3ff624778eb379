/*
 * Runs a browser window through COM automation. Open creates the browser, connects an event sink
 * to it and then navigates; events return through the sink's Invoke to OnBrowserEvent, which tells
 * the owner of page loads and of quitting. The sink is reference counted and may outlive the
 * window object, so its back pointer is cleared before the window lets go of it. Close undoes
 * Open, and also runs at the start of Open and from the destructor.
 */
#include "trade/ExplorerWindow.h"

#include <new>

namespace {

// The COM identity of an object: its IUnknown.
IUnknown* Identity(IUnknown* pObject)
{
    IUnknown* pIdentity = NULL;
    if (pObject == NULL || FAILED(pObject->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&pIdentity))))
        return NULL;
    // The reference is given back at once because the pointer is only compared, never called; the
    // caller's own reference keeps the object alive meanwhile.
    pIdentity->Release();
    return pIdentity;
}

HRESULT FindEventPoint(IWebBrowser2* pBrowser, IConnectionPoint** ppPoint)
{
    IConnectionPointContainer* pContainer = NULL;
    HRESULT hr = pBrowser->QueryInterface(IID_IConnectionPointContainer, reinterpret_cast<void**>(&pContainer));
    if (FAILED(hr))
        return hr;
    hr = pContainer->FindConnectionPoint(DIID_DWebBrowserEvents2, ppPoint);
    pContainer->Release();
    return hr;
}

} // namespace

HRESULT CExplorerEventSink::QueryInterface(REFIID riid, void** ppvObject)
{
    if (ppvObject == NULL)
        return E_POINTER;
    if (riid == IID_IUnknown || riid == IID_IDispatch || riid == DIID_DWebBrowserEvents2) {
        *ppvObject = static_cast<IDispatch*>(this);
        AddRef();
        return S_OK;
    }
    *ppvObject = NULL;
    return E_NOINTERFACE;
}

ULONG CExplorerEventSink::Release()
{
    // The count is copied first, since the member no longer exists once the object has deleted
    // itself.
    const ULONG nRefs = --m_nRefs;
    if (nRefs == 0)
        delete this;
    return nRefs;
}

HRESULT CExplorerEventSink::Invoke(
    DISPID dispIdMember, REFIID, LCID, WORD, DISPPARAMS* pDispParams, VARIANT* pVarResult, EXCEPINFO*, UINT*)
{
    return m_pWindow != NULL ? m_pWindow->OnBrowserEvent(dispIdMember, pDispParams, pVarResult) : S_OK;
}

CExplorerWindow::~CExplorerWindow() { Close(FALSE); }

HRESULT CExplorerWindow::Open(LPCTSTR lpszUrl)
{
    Close(FALSE);
    HRESULT hr = CoCreateInstance(
        CLSID_InternetExplorer, NULL, CLSCTX_ALL, IID_IWebBrowser2, reinterpret_cast<void**>(&m_pBrowser));
    if (FAILED(hr)) {
        // NULL marks the window as not open, which is what Close tests.
        m_pBrowser = NULL;
        return hr;
    }
    // The sink is born with one reference, which m_pSink owns; the browser takes its own through
    // Advise.
    m_pSink = new (std::nothrow) CExplorerEventSink(this);
    if (m_pSink == NULL)
        return E_OUTOFMEMORY;
    IConnectionPoint* pPoint = NULL;
    hr = FindEventPoint(m_pBrowser, &pPoint);
    if (SUCCEEDED(hr)) {
        hr = pPoint->Advise(m_pSink, &m_dwCookie);
        pPoint->Release();
    }
    if (FAILED(hr)) {
        m_pSink->SetWindow(NULL);
        m_pSink->Release();
        m_pSink = NULL;
        return hr;
    }
    m_pBrowser->put_Visible(VARIANT_TRUE);
    VARIANT url;
    VARIANT flags;
    VARIANT target;
    VARIANT postData;
    VARIANT headers;
    for (VARIANT* pVar : {&url, &flags, &target, &postData, &headers})
        VariantInit(pVar);
    url.vt = VT_BSTR;
    url.bstrVal = SysAllocString(lpszUrl);
    flags.vt = VT_I4;
    flags.lVal = 0;
    target.vt = VT_BSTR;
    target.bstrVal = SysAllocString("");
    postData.vt = VT_ARRAY | VT_UI1;
    postData.parray = SafeArrayCreateVector(VT_UI1, 0, 0);
    headers.vt = VT_BSTR;
    headers.bstrVal = SysAllocString("");
    hr = url.bstrVal == NULL || target.bstrVal == NULL || postData.parray == NULL || headers.bstrVal == NULL
        ? E_OUTOFMEMORY
        : m_pBrowser->Navigate2(&url, &flags, &target, &postData, &headers);
    // Frees whichever strings and array were allocated, whether or not the navigation was started.
    for (VARIANT* pVar : {&url, &flags, &target, &postData, &headers})
        VariantClear(pVar);
    if (SUCCEEDED(hr))
        m_bQuit = FALSE;
    return hr;
}

HRESULT CExplorerWindow::OnBrowserEvent(DISPID dispid, DISPPARAMS* pParams, VARIANT*)
{
    if (dispid == DISPID_DOCUMENTCOMPLETE) {
        // The event's arguments come last first: the frame object is the
        // last of the two.
        if (pParams == NULL || pParams->cArgs < 2 || m_pOwner == NULL || m_pBrowser == NULL)
            return S_OK;
        const VARIANT& frame = pParams->rgvarg[pParams->cArgs - 1];
        IUnknown* pFrame = frame.vt == VT_DISPATCH || frame.vt == VT_UNKNOWN ? frame.punkVal : NULL;
        // The event also fires for each frame inside a page. COM promises equal pointers for one
        // object only for IUnknown, so both sides are reduced to that before comparing.
        if (pFrame != NULL && Identity(pFrame) == Identity(m_pBrowser))
            m_pOwner->OnDocumentComplete(m_pBrowser);
    } else if (dispid == DISPID_ONQUIT) {
        m_bQuit = TRUE;
        if (m_pOwner != NULL)
            m_pOwner->OnQuit();
    }
    return S_OK;
}

void CExplorerWindow::Close(BOOL bQuit)
{
    if (m_pBrowser == NULL)
        return;
    // A browser that has already reported quitting is not asked a second time.
    if (bQuit && !m_bQuit)
        m_pBrowser->Quit();
    if (m_pSink != NULL) {
        IConnectionPoint* pPoint = NULL;
        if (SUCCEEDED(FindEventPoint(m_pBrowser, &pPoint))) {
            pPoint->Unadvise(m_dwCookie);
            pPoint->Release();
        }
        // If the disconnect above did not succeed the browser may still hold the sink; with no
        // window set, late events just return S_OK.
        m_pSink->SetWindow(NULL);
        m_pSink->Release();
        m_pSink = NULL;
    }
    m_pBrowser->Release();
    m_pBrowser = NULL;
}
