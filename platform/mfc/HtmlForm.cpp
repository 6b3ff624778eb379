#include "platform/mfc/HtmlForm.h"

#include <libxml/HTMLparser.h>
#include <libxml/HTMLtree.h>
#include <libxml/uri.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace {

const int kParseOptions = HTML_PARSE_RECOVER | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET;

const xmlChar* X(const char* psz) { return reinterpret_cast<const xmlChar*>(psz); }

bool IsElement(xmlNodePtr pNode, const char* pszTag)
{
    return pNode->type == XML_ELEMENT_NODE && xmlStrcasecmp(pNode->name, X(pszTag)) == 0;
}

std::string Attribute(xmlNodePtr pNode, const char* pszName, bool* pbHas = nullptr)
{
    xmlChar* pValue = xmlGetProp(pNode, X(pszName));
    if (pbHas != nullptr)
        *pbHas = pValue != nullptr;
    std::string value = pValue != nullptr ? reinterpret_cast<const char*>(pValue) : "";
    xmlFree(pValue);
    return value;
}

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

void CollectForms(xmlNodePtr pNode, std::vector<xmlNodePtr>& forms)
{
    for (xmlNodePtr pChild = pNode; pChild != nullptr; pChild = pChild->next) {
        if (IsElement(pChild, "form"))
            forms.push_back(pChild);
        else
            CollectForms(pChild->children, forms);
    }
}

// The form's fields in page order.
void CollectFields(xmlNodePtr pNode, std::vector<xmlNodePtr>& fields)
{
    for (xmlNodePtr pChild = pNode; pChild != nullptr; pChild = pChild->next) {
        if (IsElement(pChild, "input") || IsElement(pChild, "select") || IsElement(pChild, "textarea"))
            fields.push_back(pChild);
        else
            CollectFields(pChild->children, fields);
    }
}

std::string Escaped(const std::string& text)
{
    xmlChar* pEscaped = xmlURIEscapeStr(X(text.c_str()), X(""));
    std::string out = pEscaped != nullptr ? reinterpret_cast<const char*>(pEscaped) : "";
    xmlFree(pEscaped);
    return out;
}

std::string Content(xmlNodePtr pNode)
{
    xmlChar* pText = xmlNodeGetContent(pNode);
    std::string text = pText != nullptr ? reinterpret_cast<const char*>(pText) : "";
    xmlFree(pText);
    return text;
}

// The value a select sends: its selected option's, else its first's.
bool SelectValue(xmlNodePtr pSelect, std::string& value)
{
    std::vector<xmlNodePtr> options;
    for (xmlNodePtr pChild = pSelect->children; pChild != nullptr; pChild = pChild->next)
        if (IsElement(pChild, "option"))
            options.push_back(pChild);
    if (options.empty())
        return false;
    xmlNodePtr pChosen = options.front();
    for (xmlNodePtr pOption : options) {
        bool bSelected = false;
        Attribute(pOption, "selected", &bSelected);
        if (bSelected) {
            pChosen = pOption;
            break;
        }
    }
    bool bHasValue = false;
    value = Attribute(pChosen, "value", &bHasValue);
    if (!bHasValue)
        value = Content(pChosen);
    return true;
}

using DocPtr = std::unique_ptr<xmlDoc, void (*)(xmlDocPtr)>;

DocPtr Parse(const CString& strSource)
{
    return DocPtr(htmlReadMemory(strSource.GetString(), strSource.GetLength(), nullptr, "UTF-8", kParseOptions),
        xmlFreeDoc);
}

std::vector<xmlNodePtr> Forms(const DocPtr& pDoc)
{
    std::vector<xmlNodePtr> forms;
    if (pDoc != nullptr)
        CollectForms(xmlDocGetRootElement(pDoc.get()), forms);
    return forms;
}

} // namespace

std::vector<std::vector<CString>> ZulHtmlFormInputNames(const CString& strSource)
{
    std::vector<std::vector<CString>> names;
    DocPtr pDoc = Parse(strSource);
    for (xmlNodePtr pForm : Forms(pDoc)) {
        std::vector<xmlNodePtr> fields;
        CollectFields(pForm->children, fields);
        names.emplace_back();
        for (xmlNodePtr pField : fields)
            if (IsElement(pField, "input"))
                names.back().push_back(Attribute(pField, "name").c_str());
    }
    return names;
}

BOOL ZulHtmlFillForm(const CString& strSource, int nForm, const std::vector<std::pair<CString, CString>>& values,
    CString& strFilled, CHtmlFormSubmit& submit)
{
    submit = CHtmlFormSubmit();
    DocPtr pDoc = Parse(strSource);
    const std::vector<xmlNodePtr> forms = Forms(pDoc);
    if (nForm < 0 || nForm >= static_cast<int>(forms.size()))
        return FALSE;
    xmlNodePtr pForm = forms[static_cast<size_t>(nForm)];
    submit.strAction = Attribute(pForm, "action").c_str();
    submit.bPost = Lower(Attribute(pForm, "method")) == "post";
    std::vector<xmlNodePtr> fields;
    CollectFields(pForm->children, fields);
    for (xmlNodePtr pField : fields) {
        const std::string name = Attribute(pField, "name");
        if (name.empty())
            continue;
        std::string value;
        if (IsElement(pField, "input")) {
            const std::string type = Lower(Attribute(pField, "type"));
            if (type == "submit" || type == "button" || type == "reset" || type == "image" || type == "file")
                continue;
            for (const auto& entry : values)
                if (name == entry.first.GetString())
                    xmlSetProp(pField, X("value"), X(entry.second.GetString()));
            bool bChecked = false;
            Attribute(pField, "checked", &bChecked);
            if ((type == "checkbox" || type == "radio") && !bChecked)
                continue;
            value = Attribute(pField, "value");
        } else if (IsElement(pField, "select")) {
            if (!SelectValue(pField, value))
                continue;
        } else {
            value = Content(pField);
        }
        submit.body += (submit.body.empty() ? "" : "&") + Escaped(name) + "=" + Escaped(value);
    }
    xmlChar* pText = nullptr;
    int nSize = 0;
    htmlDocDumpMemoryFormat(pDoc.get(), &pText, &nSize, 0);
    strFilled = CString(pText != nullptr ? reinterpret_cast<const char*>(pText) : "", nSize);
    xmlFree(pText);
    return TRUE;
}
