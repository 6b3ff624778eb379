#include "html/PageScriptUtil.h"

#include "outside/MULog/MULog.h"

#include <atomic>

namespace {

const CMULog s_log;

VARIANT IndexVariant(int nIndex)
{
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = nIndex;
    return v;
}

template <class TInterface>
TInterface* QueryAndRelease(IUnknown* pUnknown, REFIID riid)
{
    if (pUnknown == NULL)
        return NULL;
    TInterface* pResult = NULL;
    if (FAILED(pUnknown->QueryInterface(riid, reinterpret_cast<void**>(&pResult))))
        pResult = NULL;
    pUnknown->Release();
    return pResult;
}

CString TakeText(BSTR bstr)
{
    CString strText = bstr != NULL ? bstr : "";
    SysFreeString(bstr);
    return strText;
}

} // namespace

IHTMLDocument2* GetHtmlDocument2(IWebBrowser2* pBrowser)
{
    IDispatch* pDispatch = NULL;
    if (pBrowser == NULL || FAILED(pBrowser->get_Document(&pDispatch)))
        return NULL;
    return QueryAndRelease<IHTMLDocument2>(pDispatch, IID_IHTMLDocument2);
}

IHTMLElement* GetCollectionElement(IHTMLElementCollection* pCollection, int nIndex)
{
    IDispatch* pDispatch = NULL;
    if (pCollection == NULL || FAILED(pCollection->item(IndexVariant(nIndex), IndexVariant(nIndex), &pDispatch)))
        return NULL;
    return QueryAndRelease<IHTMLElement>(pDispatch, IID_IHTMLElement);
}

IHTMLElement* GetFormElement(IHTMLFormElement* pForm, int nIndex)
{
    IDispatch* pDispatch = NULL;
    if (pForm == NULL || FAILED(pForm->item(IndexVariant(nIndex), IndexVariant(nIndex), &pDispatch)))
        return NULL;
    return QueryAndRelease<IHTMLElement>(pDispatch, IID_IHTMLElement);
}

IHTMLFormElement* GetCollectionForm(IHTMLElementCollection* pCollection, int nIndex)
{
    return QueryAndRelease<IHTMLFormElement>(GetCollectionElement(pCollection, nIndex), IID_IHTMLFormElement);
}

CString GetElementTagName(IHTMLElement* pElement)
{
    BSTR bstrTag = NULL;
    if (pElement == NULL || FAILED(pElement->get_tagName(&bstrTag)))
        return CString();
    return TakeText(bstrTag);
}

CString GetInputName(IHTMLElement* pElement)
{
    if (pElement == NULL)
        return CString();
    pElement->AddRef();
    IHTMLInputElement* pInput = QueryAndRelease<IHTMLInputElement>(pElement, IID_IHTMLInputElement);
    if (pInput == NULL)
        return CString();
    BSTR bstrName = NULL;
    HRESULT hr = pInput->get_name(&bstrName);
    pInput->Release();
    return SUCCEEDED(hr) ? TakeText(bstrName) : CString();
}

void SetElementText(IHTMLElement* pElement, LPCSTR pszText)
{
    if (pElement == NULL)
        return;
    BSTR bstrText = SysAllocString(pszText != NULL ? pszText : "");
    pElement->put_innerText(bstrText);
    SysFreeString(bstrText);
}

HRESULT RunJavaScript(IHTMLDocument2* pDoc, LPCSTR pszCode)
{
    if (pDoc == NULL)
        return E_POINTER;
    IHTMLWindow2* pWindow = NULL;
    HRESULT hr = pDoc->get_parentWindow(&pWindow);
    if (FAILED(hr))
        return hr;
    if (pWindow == NULL)
        return E_FAIL;
    BSTR bstrCode = SysAllocString(pszCode != NULL ? pszCode : "");
    BSTR bstrLanguage = SysAllocString("Javascript");
    VARIANT result;
    VariantInit(&result);
    hr = pWindow->execScript(bstrCode, bstrLanguage, &result);
    VariantClear(&result);
    SysFreeString(bstrLanguage);
    SysFreeString(bstrCode);
    pWindow->Release();
    static std::atomic<bool> s_bLogged {false};
    if (hr == E_NOTIMPL && !s_bLogged.exchange(true))
        s_log(MULOG_LEVEL_ERROR).Write("RunJavaScript() - pages run no scripts here");
    return hr;
}
