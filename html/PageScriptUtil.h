// Small helpers over a page's document object model for the handlers that
// find and fill a brokerage page's forms. Every interface returned is the
// caller's to release; NULL or empty on failure.
#pragma once

#include "platform/core/HtmlDom.h"
#include "platform/core/WebBrowser.h"
#include "platform/mfc.h"

IHTMLDocument2* GetHtmlDocument2(IWebBrowser2* pBrowser);
IHTMLElement* GetCollectionElement(IHTMLElementCollection* pCollection, int nIndex);
IHTMLElement* GetFormElement(IHTMLFormElement* pForm, int nIndex);
IHTMLFormElement* GetCollectionForm(IHTMLElementCollection* pCollection, int nIndex);
CString GetElementTagName(IHTMLElement* pElement);
// Empty for an element that is no input.
CString GetInputName(IHTMLElement* pElement);
void SetElementText(IHTMLElement* pElement, LPCSTR pszText);
// No script engine runs pages here: the window's answer, E_NOTIMPL, logged once.
HRESULT RunJavaScript(IHTMLDocument2* pDoc, LPCSTR pszCode);
