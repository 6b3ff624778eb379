// The company-profile (F10) page view. Its documents keep the page's address
// in the F10 form, "http-F10://…?@symbolid=<symbol>|<list>…", which names the
// symbol list the symbol was picked from; the address requested drops the
// list and the "-F10". The list of the address handled last is shared by
// every F10 view of the process.
#pragma once

#include "html/HtmlViewWnd.h"

class CF10ProfileView : public CHtmlViewWnd {
public:
    CF10ProfileView() = default;

    static CString GetSharedListID();
    // strList cut before its first ";SetSymbolToDoc".
    static CString StripSetSymbolToDoc(CString strList);
    // The "@symbolid=<symbol>[|<list>]" parameter of a query; without a list
    // an empty strList takes the shared one. FALSE without the parameter.
    static BOOL SplitSymbolLink(CString strQuery, CString& strSymbol, CString& strList);
    // The older "b=<symbol>|<list>" form; TRUE with a symbol and a list.
    static BOOL SplitOldSymbolLink(CString strQuery, CString& strSymbol, CString& strList);
    // "|<list>" after the symbol of an address without one; FALSE when
    // nothing was written.
    static BOOL InsertListID(CString& strAddr, CString strList);
    // A requested address back into the F10 form with the shared list.
    static void ToF10Address(CString& strAddr);
    // The list between '|' and the next '&' into the shared identifier,
    // the parameters after it kept.
    void TakeListID(CString& strAddr);
    // Everything from '|' on dropped, its list (after a ',') shared.
    void CutListID(CString& strAddr);
    // The F10 address as it is requested: "http", no list, no "amp;".
    void ToRequestAddress(CString& strAddr);
    // The shared identifier before this view last changed it.
    const CString& GetPreviousListID() const { return m_strPrevList; }

private:
    // The previous copy kept, a non-empty list shared.
    void ShareListID(const CString& strList);

    CString m_strPrevList;
};
