// The page document shapes of the browser's object model, as far as the
// program calls them: the document, its element collections, elements,
// forms, inputs and the window. The browser view hands a tree parsed from
// the page's source (CHtmlView::GetHtmlDocument); changes rewrite the source.
// No script engine runs: execScript answers E_NOTIMPL.
#pragma once

#include "platform/core/Com.h"

extern const IID IID_IHTMLDocument2;
extern const IID IID_IHTMLDocument3;
extern const IID IID_IHTMLElementCollection;
extern const IID IID_IHTMLElement;
extern const IID IID_IHTMLFormElement;
extern const IID IID_IHTMLInputElement;
extern const IID IID_IHTMLWindow2;

class IHTMLElementCollection : public IDispatch {
public:
    // The item at the index (a VT_I4 in either argument), or with a VT_BSTR
    // name the index-th (0 without one) whose id or name it is;
    // E_INVALIDARG past the end.
    virtual HRESULT item(VARIANT name, VARIANT index, IDispatch** pdisp) = 0;
    virtual HRESULT get_length(long* p) = 0;

protected:
    ~IHTMLElementCollection() = default;
};

class IHTMLElement : public IDispatch {
public:
    // Upper case, as browsers give it.
    virtual HRESULT get_tagName(BSTR* p) = 0;
    // A VT_BSTR, or VT_EMPTY for an attribute the element does not carry.
    virtual HRESULT getAttribute(BSTR strAttributeName, LONG lFlags, VARIANT* AttributeValue) = 0;
    virtual HRESULT put_innerText(BSTR v) = 0;
    virtual HRESULT put_className(BSTR v) = 0;
    // "beforeBegin", "afterBegin", "beforeEnd" or "afterEnd".
    virtual HRESULT insertAdjacentHTML(BSTR where, BSTR html) = 0;

protected:
    ~IHTMLElement() = default;
};

class IHTMLFormElement : public IDispatch {
public:
    // The form's controls in page order.
    virtual HRESULT item(VARIANT name, VARIANT index, IDispatch** pdisp) = 0;

protected:
    ~IHTMLFormElement() = default;
};

class IHTMLInputElement : public IDispatch {
public:
    virtual HRESULT get_name(BSTR* p) = 0;

protected:
    ~IHTMLInputElement() = default;
};

class IHTMLWindow2 : public IDispatch {
public:
    virtual HRESULT execScript(BSTR code, BSTR language, VARIANT* pvarRet) = 0;

protected:
    ~IHTMLWindow2() = default;
};

class IHTMLDocument2 : public IDispatch {
public:
    virtual HRESULT get_all(IHTMLElementCollection** p) = 0;
    virtual HRESULT get_parentWindow(IHTMLWindow2** p) = 0;
    virtual HRESULT get_forms(IHTMLElementCollection** p) = 0;

protected:
    ~IHTMLDocument2() = default;
};

class IHTMLDocument3 : public IDispatch {
public:
    virtual HRESULT getElementsByTagName(BSTR v, IHTMLElementCollection** pelColl) = 0;

protected:
    ~IHTMLDocument3() = default;
};
