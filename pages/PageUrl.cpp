#include "pages/PageUrl.h"

BOOL CPageUrl::Parse(LPCTSTR lpszUrl)
{
    m_strUrl = lpszUrl != NULL ? lpszUrl : "";
    m_strScheme.Empty();
    m_strTarget.Empty();
    m_strPath.Empty();
    m_strQuery.Empty();
    m_nKind = PAGEURL_OTHER;
    int nSep = m_strUrl.Find("://");
    if (nSep <= 0)
        return FALSE;
    m_strScheme = m_strUrl.Left(nSep);
    int nSlash = m_strScheme.Find('/');
    if (nSlash >= 0) {
        m_strTarget = m_strScheme.Mid(nSlash + 1);
        m_strScheme = m_strScheme.Left(nSlash);
    }
    CString strRest = m_strUrl.Mid(nSep + 3);
    int nQuery = strRest.Find('?');
    m_strPath = nQuery >= 0 ? strRest.Left(nQuery) : strRest;
    m_strQuery = nQuery >= 0 ? strRest.Mid(nQuery + 1) : CString();
    CString strScheme = m_strScheme;
    strScheme.MakeLower();
    if (strScheme == "page")
        m_nKind = PAGEURL_PAGE;
    else if (strScheme == "http" || strScheme == "https")
        m_nKind = PAGEURL_HTTP;
    else if (strScheme == "module")
        m_nKind = PAGEURL_MODULE;
    else if (strScheme == "ohttp")
        m_nKind = PAGEURL_OHTTP;
    else if (strScheme == "ohttps")
        m_nKind = PAGEURL_OHTTPS;
    else if (strScheme == "http-f10" || strScheme == "httpf10")
        m_nKind = PAGEURL_HTTPF10;
    else if (strScheme == "http2")
        m_nKind = PAGEURL_HTTP2;
    return TRUE;
}

CString BuildPageAddress(int nKind, const CString& strPath, const CString& strQuery)
{
    static const char* const kSchemes[] = {"", "page", "http", "module", "http", "https", "", "http2"};
    if (nKind < PAGEURL_PAGE || nKind > PAGEURL_HTTP2 || nKind == PAGEURL_HTTPF10)
        return CString();
    CString strUrl;
    strUrl.Format("%s://%s", kSchemes[nKind], (LPCTSTR)strPath);
    if (!strQuery.IsEmpty())
        strUrl += "?" + strQuery;
    return strUrl;
}

CString CPageUrl::MakeBlank() { return BuildPageAddress(PAGEURL_PAGE, CString()); }

CString CPageUrl::MakeModule0() { return BuildPageAddress(PAGEURL_MODULE, "0"); }
