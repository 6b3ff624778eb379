#include "platform/mfc/HtmlDomDocument.h"

#include <libxml/HTMLparser.h>
#include <libxml/HTMLtree.h>
#include <libxml/tree.h>

#include <atomic>
#include <cctype>
#include <string>
#include <vector>

const IID IID_IHTMLDocument2 = {0x332C4425, 0x26CB, 0x11D0, {0xB4, 0x83, 0x00, 0xC0, 0x4F, 0xD9, 0x01, 0x19}};
const IID IID_IHTMLDocument3 = {0x3050F485, 0x98B5, 0x11CF, {0xBB, 0x82, 0x00, 0xAA, 0x00, 0xBD, 0xCE, 0x0B}};
const IID IID_IHTMLElementCollection = {0x3050F21F, 0x98B5, 0x11CF, {0xBB, 0x82, 0x00, 0xAA, 0x00, 0xBD, 0xCE, 0x0B}};
const IID IID_IHTMLElement = {0x3050F1FF, 0x98B5, 0x11CF, {0xBB, 0x82, 0x00, 0xAA, 0x00, 0xBD, 0xCE, 0x0B}};
const IID IID_IHTMLFormElement = {0x3050F1F7, 0x98B5, 0x11CF, {0xBB, 0x82, 0x00, 0xAA, 0x00, 0xBD, 0xCE, 0x0B}};
const IID IID_IHTMLInputElement = {0x3050F5D2, 0x98B5, 0x11CF, {0xBB, 0x82, 0x00, 0xAA, 0x00, 0xBD, 0xCE, 0x0B}};
const IID IID_IHTMLWindow2 = {0x332C4427, 0x26CB, 0x11D0, {0xB4, 0x83, 0x00, 0xC0, 0x4F, 0xD9, 0x01, 0x19}};

namespace {

const int kParseOptions = HTML_PARSE_RECOVER | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET;

const xmlChar* X(const char* psz)
{
    return reinterpret_cast<const xmlChar*>(psz);
}

const char* C(const xmlChar* psz)
{
    return reinterpret_cast<const char*>(psz);
}

bool IsElement(xmlNodePtr pNode, const char* pszTag)
{
    return pNode != nullptr && pNode->type == XML_ELEMENT_NODE && xmlStrcasecmp(pNode->name, X(pszTag)) == 0;
}

void CollectElements(xmlNodePtr pNode, const char* pszTag, std::vector<xmlNodePtr>& nodes)
{
    for (xmlNodePtr p = pNode; p != nullptr; p = p->next) {
        if (p->type != XML_ELEMENT_NODE)
            continue;
        if (pszTag == nullptr || xmlStrcasecmp(p->name, X(pszTag)) == 0)
            nodes.push_back(p);
        CollectElements(p->children, pszTag, nodes);
    }
}

// The index a collection's item is asked for: a VT_I4 in either argument.
bool IndexOf(const VARIANT& name, const VARIANT& index, long* pnIndex)
{
    if (index.vt == VT_I4)
        *pnIndex = index.lVal;
    else if (name.vt == VT_I4)
        *pnIndex = name.lVal;
    else
        return false;
    return true;
}

bool HasIdOrName(xmlNodePtr pNode, const char* pszName)
{
    for (const char* pszAttr : {"id", "name"}) {
        xmlChar* pValue = xmlGetProp(pNode, X(pszAttr));
        const bool bSame = pValue != nullptr && xmlStrcmp(pValue, X(pszName)) == 0;
        xmlFree(pValue);
        if (bSame)
            return true;
    }
    return false;
}

// Reference counting and the dispatch members no caller of these shapes uses.
template <class... TInterfaces>
class CDomObject : public TInterfaces... {
public:
    ULONG AddRef() override { return ++m_nRefs; }
    ULONG Release() override
    {
        ULONG nLeft = --m_nRefs;
        if (nLeft == 0)
            Destroy();
        return nLeft;
    }
    HRESULT GetTypeInfoCount(UINT* pctinfo) override
    {
        if (pctinfo != nullptr)
            *pctinfo = 0;
        return S_OK;
    }
    HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT GetIDsOfNames(REFIID, char**, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override
    {
        return DISP_E_MEMBERNOTFOUND;
    }

protected:
    virtual void Destroy() = 0;

private:
    std::atomic<ULONG> m_nRefs {1};
};

class CDomDocument;

class CDomElement final : public CDomObject<IHTMLElement, IHTMLFormElement, IHTMLInputElement> {
public:
    CDomElement(CDomDocument* pDoc, xmlNodePtr pNode);

    HRESULT QueryInterface(REFIID riid, void** ppv) override;
    HRESULT get_tagName(BSTR* p) override;
    HRESULT getAttribute(BSTR strAttributeName, LONG lFlags, VARIANT* AttributeValue) override;
    HRESULT put_innerText(BSTR v) override;
    HRESULT put_className(BSTR v) override;
    HRESULT insertAdjacentHTML(BSTR where, BSTR html) override;
    HRESULT item(VARIANT name, VARIANT index, IDispatch** pdisp) override;
    HRESULT get_name(BSTR* p) override;

private:
    ~CDomElement();
    void Destroy() override { delete this; }

    CDomDocument* m_pDoc;
    xmlNodePtr m_pNode;
};

class CDomCollection final : public CDomObject<IHTMLElementCollection> {
public:
    CDomCollection(CDomDocument* pDoc, std::vector<xmlNodePtr> nodes);

    HRESULT QueryInterface(REFIID riid, void** ppv) override;
    HRESULT item(VARIANT name, VARIANT index, IDispatch** pdisp) override;
    HRESULT get_length(long* p) override;

private:
    ~CDomCollection();
    void Destroy() override { delete this; }

    CDomDocument* m_pDoc;
    std::vector<xmlNodePtr> m_nodes;
};

class CDomDocument final : public CDomObject<IHTMLDocument2, IHTMLDocument3, IHTMLWindow2> {
public:
    CDomDocument(htmlDocPtr pDoc, std::weak_ptr<ZulHtmlSourceSink> sink)
        : m_pDoc(pDoc)
        , m_sink(std::move(sink))
    {
    }

    HRESULT QueryInterface(REFIID riid, void** ppv) override
    {
        if (ppv == nullptr)
            return E_POINTER;
        *ppv = nullptr;
        if (riid == IID_IUnknown || riid == IID_IDispatch || riid == IID_IHTMLDocument2)
            *ppv = static_cast<IHTMLDocument2*>(this);
        else if (riid == IID_IHTMLDocument3)
            *ppv = static_cast<IHTMLDocument3*>(this);
        else if (riid == IID_IHTMLWindow2)
            *ppv = static_cast<IHTMLWindow2*>(this);
        else
            return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    HRESULT get_all(IHTMLElementCollection** p) override { return Collect(nullptr, p); }
    HRESULT get_forms(IHTMLElementCollection** p) override { return Collect("form", p); }
    HRESULT getElementsByTagName(BSTR v, IHTMLElementCollection** p) override
    {
        if (v == nullptr)
            return E_INVALIDARG;
        return Collect(v, p);
    }
    HRESULT get_parentWindow(IHTMLWindow2** p) override
    {
        if (p == nullptr)
            return E_POINTER;
        AddRef();
        *p = this;
        return S_OK;
    }
    HRESULT execScript(BSTR, BSTR, VARIANT*) override { return E_NOTIMPL; }

    htmlDocPtr Doc() const { return m_pDoc; }
    void Retain() { AddRef(); }
    void Drop() { Release(); }
    // The source written back and handed to the sink.
    void Changed()
    {
        std::shared_ptr<ZulHtmlSourceSink> pSink = m_sink.lock();
        if (pSink == nullptr || *pSink == nullptr)
            return;
        xmlChar* pText = nullptr;
        int nSize = 0;
        htmlDocDumpMemoryFormat(m_pDoc, &pText, &nSize, 0);
        CString strSource(pText != nullptr ? C(pText) : "", nSize);
        xmlFree(pText);
        (*pSink)(strSource);
    }

private:
    ~CDomDocument() { xmlFreeDoc(m_pDoc); }
    void Destroy() override { delete this; }

    HRESULT Collect(const char* pszTag, IHTMLElementCollection** p)
    {
        if (p == nullptr)
            return E_POINTER;
        std::vector<xmlNodePtr> nodes;
        CollectElements(xmlDocGetRootElement(m_pDoc), pszTag, nodes);
        *p = new CDomCollection(this, std::move(nodes));
        return S_OK;
    }

    htmlDocPtr m_pDoc;
    std::weak_ptr<ZulHtmlSourceSink> m_sink;
};

CDomElement::CDomElement(CDomDocument* pDoc, xmlNodePtr pNode)
    : m_pDoc(pDoc)
    , m_pNode(pNode)
{
    m_pDoc->Retain();
}

CDomElement::~CDomElement()
{
    m_pDoc->Drop();
}

HRESULT CDomElement::QueryInterface(REFIID riid, void** ppv)
{
    if (ppv == nullptr)
        return E_POINTER;
    *ppv = nullptr;
    if (riid == IID_IUnknown || riid == IID_IDispatch || riid == IID_IHTMLElement)
        *ppv = static_cast<IHTMLElement*>(this);
    else if (riid == IID_IHTMLFormElement && IsElement(m_pNode, "form"))
        *ppv = static_cast<IHTMLFormElement*>(this);
    else if (riid == IID_IHTMLInputElement && IsElement(m_pNode, "input"))
        *ppv = static_cast<IHTMLInputElement*>(this);
    else
        return E_NOINTERFACE;
    AddRef();
    return S_OK;
}

HRESULT CDomElement::get_tagName(BSTR* p)
{
    if (p == nullptr)
        return E_POINTER;
    std::string strTag = C(m_pNode->name);
    for (char& c : strTag)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    *p = SysAllocString(strTag.c_str());
    return S_OK;
}

HRESULT CDomElement::getAttribute(BSTR strAttributeName, LONG, VARIANT* AttributeValue)
{
    if (strAttributeName == nullptr || AttributeValue == nullptr)
        return E_POINTER;
    VariantInit(AttributeValue);
    for (xmlAttrPtr pAttr = m_pNode->properties; pAttr != nullptr; pAttr = pAttr->next) {
        if (xmlStrcasecmp(pAttr->name, X(strAttributeName)) != 0)
            continue;
        xmlChar* pValue = xmlNodeGetContent(reinterpret_cast<xmlNodePtr>(pAttr));
        AttributeValue->vt = VT_BSTR;
        AttributeValue->bstrVal = SysAllocString(pValue != nullptr ? C(pValue) : "");
        xmlFree(pValue);
        break;
    }
    return S_OK;
}

HRESULT CDomElement::put_innerText(BSTR v)
{
    xmlNodeSetContent(m_pNode, nullptr);
    if (v != nullptr && *v != '\0')
        xmlAddChild(m_pNode, xmlNewDocText(m_pDoc->Doc(), X(v)));
    m_pDoc->Changed();
    return S_OK;
}

HRESULT CDomElement::put_className(BSTR v)
{
    xmlSetProp(m_pNode, X("class"), X(v != nullptr ? v : ""));
    m_pDoc->Changed();
    return S_OK;
}

HRESULT CDomElement::insertAdjacentHTML(BSTR where, BSTR html)
{
    if (where == nullptr || html == nullptr)
        return E_INVALIDARG;
    bool bBeforeBegin = xmlStrcasecmp(X(where), X("beforeBegin")) == 0;
    bool bAfterBegin = xmlStrcasecmp(X(where), X("afterBegin")) == 0;
    bool bBeforeEnd = xmlStrcasecmp(X(where), X("beforeEnd")) == 0;
    bool bAfterEnd = xmlStrcasecmp(X(where), X("afterEnd")) == 0;
    if (!bBeforeBegin && !bAfterBegin && !bBeforeEnd && !bAfterEnd)
        return E_INVALIDARG;
    if ((bBeforeBegin || bAfterEnd) && m_pNode->parent == nullptr)
        return E_FAIL;
    // The fragment is parsed as a page's body of its own and its nodes copied in.
    std::string strPage = std::string("<html><body>") + html + "</body></html>";
    htmlDocPtr pFragment = htmlReadMemory(strPage.data(), static_cast<int>(strPage.size()), nullptr, "UTF-8",
        kParseOptions);
    if (pFragment == nullptr)
        return E_FAIL;
    std::vector<xmlNodePtr> body;
    CollectElements(xmlDocGetRootElement(pFragment), "body", body);
    xmlNodePtr pAnchor = m_pNode;
    xmlNodePtr pFirstChild = m_pNode->children;
    if (!body.empty()) {
        for (xmlNodePtr p = body.front()->children; p != nullptr; p = p->next) {
            xmlNodePtr pCopy = xmlDocCopyNode(p, m_pDoc->Doc(), 1);
            if (pCopy == nullptr)
                continue;
            if (bBeforeBegin)
                xmlAddPrevSibling(m_pNode, pCopy);
            else if (bAfterEnd)
                pAnchor = xmlAddNextSibling(pAnchor, pCopy);
            else if (bBeforeEnd || pFirstChild == nullptr)
                xmlAddChild(m_pNode, pCopy);
            else
                xmlAddPrevSibling(pFirstChild, pCopy);
        }
    }
    xmlFreeDoc(pFragment);
    m_pDoc->Changed();
    return S_OK;
}

HRESULT CDomElement::item(VARIANT name, VARIANT index, IDispatch** pdisp)
{
    if (pdisp == nullptr)
        return E_POINTER;
    *pdisp = nullptr;
    long nIndex = 0;
    if (!IndexOf(name, index, &nIndex))
        return E_INVALIDARG;
    std::vector<xmlNodePtr> controls;
    std::vector<xmlNodePtr> all;
    CollectElements(m_pNode->children, nullptr, all);
    for (xmlNodePtr p : all) {
        if (IsElement(p, "input") || IsElement(p, "select") || IsElement(p, "textarea") || IsElement(p, "button"))
            controls.push_back(p);
    }
    if (nIndex < 0 || nIndex >= static_cast<long>(controls.size()))
        return E_INVALIDARG;
    *pdisp = static_cast<IHTMLElement*>(new CDomElement(m_pDoc, controls[static_cast<size_t>(nIndex)]));
    return S_OK;
}

HRESULT CDomElement::get_name(BSTR* p)
{
    if (p == nullptr)
        return E_POINTER;
    xmlChar* pValue = xmlGetProp(m_pNode, X("name"));
    *p = SysAllocString(pValue != nullptr ? C(pValue) : "");
    xmlFree(pValue);
    return S_OK;
}

CDomCollection::CDomCollection(CDomDocument* pDoc, std::vector<xmlNodePtr> nodes)
    : m_pDoc(pDoc)
    , m_nodes(std::move(nodes))
{
    m_pDoc->Retain();
}

CDomCollection::~CDomCollection()
{
    m_pDoc->Drop();
}

HRESULT CDomCollection::QueryInterface(REFIID riid, void** ppv)
{
    if (ppv == nullptr)
        return E_POINTER;
    *ppv = nullptr;
    if (riid != IID_IUnknown && riid != IID_IDispatch && riid != IID_IHTMLElementCollection)
        return E_NOINTERFACE;
    *ppv = static_cast<IHTMLElementCollection*>(this);
    AddRef();
    return S_OK;
}

HRESULT CDomCollection::item(VARIANT name, VARIANT index, IDispatch** pdisp)
{
    if (pdisp == nullptr)
        return E_POINTER;
    *pdisp = nullptr;
    // By name: the index-th element whose id or name is the text.
    if (name.vt == VT_BSTR && name.bstrVal != nullptr) {
        long nWanted = index.vt == VT_I4 ? index.lVal : 0;
        for (xmlNodePtr pNode : m_nodes) {
            if (!HasIdOrName(pNode, name.bstrVal) || nWanted-- > 0)
                continue;
            *pdisp = static_cast<IHTMLElement*>(new CDomElement(m_pDoc, pNode));
            return S_OK;
        }
        return E_INVALIDARG;
    }
    long nIndex = 0;
    if (!IndexOf(name, index, &nIndex))
        return E_INVALIDARG;
    if (nIndex < 0 || nIndex >= static_cast<long>(m_nodes.size()))
        return E_INVALIDARG;
    *pdisp = static_cast<IHTMLElement*>(new CDomElement(m_pDoc, m_nodes[static_cast<size_t>(nIndex)]));
    return S_OK;
}

HRESULT CDomCollection::get_length(long* p)
{
    if (p == nullptr)
        return E_POINTER;
    *p = static_cast<long>(m_nodes.size());
    return S_OK;
}

} // namespace

IHTMLDocument2* ZulParseHtmlDocument(const CString& strSource, std::weak_ptr<ZulHtmlSourceSink> sink)
{
    htmlDocPtr pDoc = htmlReadMemory(strSource.GetString(), strSource.GetLength(), nullptr, "UTF-8", kParseOptions);
    if (pDoc == nullptr)
        return nullptr;
    return new CDomDocument(pDoc, std::move(sink));
}
