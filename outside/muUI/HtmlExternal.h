// CHtmlExternal: what a page shown in the HTML control reaches of the
// program, and the browser events the control forwards. The control calls it
// synchronously on the main thread. Unnamed arguments are ones the base view
// does not use.
#pragma once

#include "platform/core/ByteArray.h"
#include "platform/core/String.h"

class CHtmlExternal {
public:
    virtual ~CHtmlExternal() = default;

    // The page's address and title, after each top-level page.
    virtual void OnPageInfo(const CString& strUrl, const CString& strTitle) = 0;
    virtual void SetPageContext(const CString& strArea, const CString& strSymbolID, const CString& strMode) = 0;
    // The symbol search; STRRESULT the symbol chosen.
    virtual void QuerySymbol(int nKind, const CString& strA, const CString& strB, CString& strResult) = 0;
    virtual void PostLink(const CString& str, char cMode) = 0;
    virtual void PostNotice(const CString& str, const CString& strExtra) = 0;
    virtual void AddToGroup(const CString& strSymbols, const CString& strExtra) = 0;
    virtual void InputSymbol(const CString& strSymbol) = 0;
    // Values the pages of one child frame share: three by number, others by name.
    virtual void SetSharedValues(const CString& strA, const CString& strB, const CString& strC) = 0;
    virtual void GetSharedValue(int n, CString& strValue) = 0;
    virtual void SetStepSymbols(const CString& strPrev, const CString& strNext) = 0;
    virtual void GetViewSize(CString& strSize) = 0;
    virtual void OnControlNotify(int nCode, int nValue) = 0;
    virtual void OnDocumentComplete(const CString& strUrl) = 0;
    // STRTARGETFRAME is empty for the top-level page.
    virtual void OnBeforeNavigate(const CString& strUrl, DWORD dwFlags, const CString& strTargetFrame,
        CByteArray& baPostData, const CString& strHeaders, BOOL* pbCancel) = 0;
    virtual void IsActiveView(BOOL* pActive) = 0;
    virtual void ShowSymbolMenu(const CString& strSymbol) = 0;
    virtual void SetNamedSharedValue(const CString& strName, const CString& strValue) = 0;
    virtual void GetNamedSharedValue(const CString& strName, CString& strValue) = 0;
    virtual void OnWriteLog(const CString& strText) = 0;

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
    virtual void OpenSymbolUrl(const CString& strUrl) = 0;
    virtual void OpenLink(const CString& str) = 0;
    virtual void ExtraCallA(const CString& strA, const CString& strB, const CString& strC) = 0;
    virtual void ExtraCallB(const CString& strA, const CString& strB, const CString& strC, const CString& strD) = 0;
    // "ROOT\subkey\value" of the current user's or the machine's registry.
    virtual void RegistryValueExists(const CString& strPath, BOOL* pExists) = 0;
    virtual void DownloadAndRun(const CString& strA, const CString& strUrl, const CString& strB, BOOL* pDone) = 0;
    virtual void RefreshScroll() = 0;

    // Live quotes of the page.
    virtual BOOL AddQuoteList(const CString& strSymbols) = 0;
    virtual BOOL AddPoolSymbol(const CString& strSymbol, const CString& strTickKinds) = 0;
    virtual void RemoveQuoteList() = 0;
    virtual void RemovePoolSymbol(const CString& strSymbol, const CString& strExtra) = 0;
    virtual BOOL GetQuoteFields(const CString& strSymbols, const CString& strFields, CString& strOut) = 0;
    virtual BOOL GetTickFields(const CString& strSymbol, const CString& strFields, const CString& strRange,
        CString& strOut) = 0;

    virtual void OpenUrlItem(const CString& str) = 0;
    virtual void ExtraCallC(const CString& strA, const CString& strB, const CString& strC) = 0;
    virtual void ExtraCallD(const CString& strA, const CString& strB, const CString& strC, const CString& strD) = 0;
    // "name:symbols" of the user's symbol lists, joined by ";".
    virtual void GetSymbolLists(const CString& strA, CString& strOut) = 0;
    virtual void SetSymbolList(const CString& str) = 0;
    virtual void ExtraCallE(const CString& strA) = 0;
    // A setting the page keeps with its host between loads.
    virtual void SetNamedValue(const CString& strName, const CString& strValue) = 0;
    virtual void GetNamedValue(const CString& strName, CString& strValue) = 0;

    // The page's help menu.
    virtual void OnGetHtmlMenuData(CString strA, CString strB) = 0;
    virtual void SetHelpMenuUrl(const CString& strUrl) = 0;
    virtual void SetHelpMenuParams(const CString& strPairs) = 0;
    virtual void SetHelpMenuSelection(const CString& strItem) = 0;
    virtual void GetSymbolTitle(const CString& strSymbol, CString& strTitle) = 0;
};
