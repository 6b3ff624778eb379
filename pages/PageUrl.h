// A page address: "scheme://path?query", by the kind of its scheme; the
// scheme part may name a target frame after a '/' ("ohttp/news://...").
#pragma once

#include "platform/afx.h"

#define PAGEURL_OTHER 0
#define PAGEURL_PAGE 1
#define PAGEURL_HTTP 2
#define PAGEURL_MODULE 3
#define PAGEURL_OHTTP 4
#define PAGEURL_OHTTPS 5
#define PAGEURL_HTTPF10 6
#define PAGEURL_HTTP2 7

class CPageUrl {
public:
    CPageUrl() = default;

    // Non-zero when the text has a scheme and "://".
    BOOL Parse(LPCTSTR lpszUrl);
    // The blank page ("page://") and the module page with path "0".
    static CString MakeBlank();
    static CString MakeModule0();
    int GetKind() const { return m_nKind; }
    CString GetUrl() const { return m_strUrl; }
    // The scheme part before any target frame name.
    CString GetScheme() const { return m_strScheme; }
    CString GetTarget() const { return m_strTarget; }
    CString GetPath() const { return m_strPath; }
    CString GetQuery() const { return m_strQuery; }

private:
    CString m_strUrl;
    CString m_strScheme;
    CString m_strTarget;
    CString m_strPath;
    CString m_strQuery;
    int m_nKind = PAGEURL_OTHER;
};

// The address of a kind, path and query: "scheme://path" and "?query" when
// the query is not empty; "ohttp" and "ohttps" become "http" and "https";
// empty for the F10 kind and every unknown kind.
CString BuildPageAddress(int nKind, const CString& strPath, const CString& strQuery = CString());
