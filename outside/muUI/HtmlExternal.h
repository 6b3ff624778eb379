// CHtmlExternal: what a page shown in the HTML control reaches of the
// program, and the browser events the control forwards. The control calls it
// synchronously on the main thread.
#pragma once

#include "platform/core/ByteArray.h"
#include "platform/core/String.h"

class CHtmlExternal {
public:
    virtual ~CHtmlExternal() = default;

    // The page's address and title, after each top-level page.
    virtual void OnPageInfo(const CString& strUrl, const CString& strTitle) = 0;
    virtual void SetPageContext(const CString& strArea, const CString& strSymbolID, const CString& strMode) = 0;
    virtual void OnControlNotify(int nCode, int nValue) = 0;
    virtual void OnDocumentComplete(const CString& strUrl) = 0;
    // STRTARGETFRAME is empty for the top-level page.
    virtual void OnBeforeNavigate(const CString& strUrl, DWORD dwFlags, const CString& strTargetFrame,
        CByteArray& baPostData, const CString& strHeaders, BOOL* pbCancel) = 0;

    // HTML data items of the quote server, named by three texts.
    virtual void GetHtmlData(const CString& strA, const CString& strB, const CString& strC, CString& strData) = 0;
    virtual void AddHtmlData(const CString& strA, const CString& strB, const CString& strC) = 0;
    virtual void RemoveHtmlData(const CString& strA, const CString& strB, const CString& strC) = 0;
    virtual void ClearHtmlData(const CString& strA, const CString& strB, const CString& strC) = 0;

    // A named value of the program ("CSSTYPE": the style sheet pages lay
    // out with); an unknown name leaves STRVALUE as the caller set it or empties it.
    virtual void GetSystemValue(const CString& strName, const CString& strParam, const CString& strExtra,
        CString& strValue) = 0;
    virtual void SetOption(const CString& strKind, const CString& strValue) = 0;
    // A setting the page keeps with its host between loads; none by default.
    virtual void SetNamedValue(const CString&, const CString&) {}
    virtual void GetNamedValue(const CString&, CString&) {}

    // Live quotes of the page.
    virtual BOOL AddQuoteList(const CString& strSymbols) = 0;
    virtual BOOL AddPoolSymbol(const CString& strSymbol, const CString& strTickKinds) = 0;
    virtual void RemoveQuoteList() = 0;
    virtual void RemovePoolSymbol(const CString& strSymbol, const CString& strExtra) = 0;
    virtual BOOL GetQuoteFields(const CString& strSymbols, const CString& strFields, CString& strOut) = 0;
    virtual BOOL GetTickFields(const CString& strSymbol, const CString& strFields, const CString& strRange,
        CString& strOut) = 0;

    // The page's help menu.
    virtual void OnGetHtmlMenuData(CString strA, CString strB) = 0;
    virtual void SetHelpMenuUrl(const CString& strUrl) = 0;
    virtual void SetHelpMenuParams(const CString& strPairs) = 0;
    virtual void SetHelpMenuSelection(const CString& strItem) = 0;
};
