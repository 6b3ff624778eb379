// The HTML window of the user pane: it loads the address the pane's
// settings give, identifying the login only to the HTML server's own pages.
#pragma once

#include "html/HtmlViewWnd.h"

class CUserHtmlSink : public CHtmlViewWnd {
    DECLARE_DYNCREATE(CUserHtmlSink)
public:
    // The pane loads its page itself: there is no document to follow.
    void InitialUpdate() override {}

    // http(s), a file: below the program folder or about:blank; any other
    // address loads about:blank and is logged.
    static BOOL IsAllowedAddress(const CString& strUrl, const CString& strProgramFolder);
    // The address as it will load, after the check above.
    static CString CheckedAddress(const CString& strUrl);
    void NavigateWithUserKey(const CString& strUrl);
    const CString& GetLastAddress() const { return m_strLastAddress; }
    const CString& GetLastHeaders() const { return m_strLastHeaders; }

private:
    CString m_strLastAddress;
    CString m_strLastHeaders;
};
