#include "pages/PageUrl.h"

#include "base/AppContext.h"
#include "outside/muUtil/AttrSet.h"

namespace {

// By kind; index 0 is no scheme at all.
const char* const kSchemes[] = {"", "page", "http", "module", "ohttp", "ohttps", "http-F10", "http2"};
const int kSchemeCount = sizeof(kSchemes) / sizeof(kSchemes[0]);
const int kLinkVersion = 100;

int KindOfScheme(const CString& strScheme)
{
    for (int nKind = PAGEURL_PAGE; nKind < kSchemeCount; ++nKind) {
        if (strScheme.CompareNoCase(kSchemes[nKind]) == 0)
            return nKind;
    }
    return PAGEURL_OTHER;
}

CString JoinQuery(CString strUrl, const CString& strQuery)
{
    if (!strQuery.IsEmpty())
        strUrl += "?" + strQuery;
    return strUrl;
}

} // namespace

int CPageUrl::Parse(const CString& strText)
{
    int nSep = strText.Find("://");
    if (nSep < 0)
        return PAGEURL_OTHER;
    CString strScheme = strText.Left(nSep);
    int nSlash = strScheme.Find('/');
    CString strSchemeSub;
    if (nSlash >= 0) {
        strSchemeSub = strScheme.Mid(nSlash + 1);
        strScheme = strScheme.Left(nSlash);
        m_strSchemeSub = strSchemeSub;
    }
    int nKind = KindOfScheme(strScheme);
    if (nKind == PAGEURL_OTHER)
        return PAGEURL_OTHER;
    // A target left from an earlier address would send this one elsewhere.
    m_strSchemeSub = strSchemeSub;
    m_nKind = nKind;
    m_strUrl = strText;
    CString strRest = strText.Mid(nSep + 3);
    int nQuery = strRest.Find('?');
    m_strPath = nQuery >= 0 ? strRest.Left(nQuery) : strRest;
    m_strQuery = nQuery >= 0 ? strRest.Mid(nQuery + 1) : CString();
    return m_nKind;
}

BOOL CPageUrl::Set(int nKind, const CString& strPath, const CString& strQuery)
{
    if (nKind != PAGEURL_PAGE && nKind != PAGEURL_HTTP && nKind != PAGEURL_MODULE && nKind != PAGEURL_HTTP2)
        return FALSE;
    m_nKind = nKind;
    m_strPath = strPath;
    m_strQuery = strQuery;
    m_strUrl = BuildPageAddress(nKind, strPath, strQuery);
    return TRUE;
}

void CPageUrl::Clear()
{
    m_nKind = PAGEURL_OTHER;
    m_strUrl.Empty();
    m_strPath.Empty();
    m_strQuery.Empty();
    m_strExtra.Empty();
}

BOOL CPageUrl::IsSameTarget(const CPageUrl& other) const
{
    return m_nKind != PAGEURL_OTHER && m_nKind == other.m_nKind && m_strPath.CompareNoCase(other.m_strPath) == 0
        && m_strQuery.CompareNoCase(other.m_strQuery) == 0;
}

BOOL CPageUrl::IsSameTargetText(LPCSTR pszText) const
{
    CPageUrl other;
    return other.Parse(pszText) != PAGEURL_OTHER && IsSameTarget(other);
}

BOOL CPageUrl::Load(IAttrSet* pLink)
{
    Clear();
    int nVersion = 0;
    if (pLink == NULL || !pLink->GetAttr("Version", nVersion) || nVersion != kLinkVersion)
        return FALSE;
    IAttrSet* pParam = pLink->GetChild("Param");
    if (pParam == NULL)
        return FALSE;
    CString strUrl;
    BOOL bRead = pParam->GetAttr("Url", strUrl);
    pParam->Release();
    return bRead && Parse(strUrl) != PAGEURL_OTHER;
}

BOOL CPageUrl::Save(IAttrSet* pLink) const
{
    if (pLink == NULL || !pLink->SetAttr("Version", kLinkVersion))
        return FALSE;
    IAttrSet* pParam = pLink->GetChild("Param");
    if (pParam == NULL)
        return FALSE;
    IAppContext* pApp = GetAppContext();
    CString strUrl = pApp != NULL ? pApp->CollapseMacros(m_strUrl) : m_strUrl;
    BOOL bWritten = pParam->SetAttr("Url", strUrl);
    pParam->Release();
    return bWritten;
}

CString CPageUrl::MakeBlank() { return BuildPageAddress(PAGEURL_PAGE, CString()); }

CString CPageUrl::MakeModule0() { return BuildPageAddress(PAGEURL_MODULE, "0"); }

CString BuildPageAddress(int nKind, const CString& strPath, const CString& strQuery)
{
    if (nKind < PAGEURL_PAGE || nKind >= kSchemeCount || nKind == PAGEURL_HTTPF10)
        return CString();
    const char* pszScheme = nKind == PAGEURL_OHTTP ? "http" : nKind == PAGEURL_OHTTPS ? "https" : kSchemes[nKind];
    CString strUrl;
    strUrl.Format("%s://%s", pszScheme, (LPCTSTR)strPath);
    return JoinQuery(strUrl, strQuery);
}

CString BuildHelpAddress(const CString& strPath, const CString& strQuery)
{
    CString strUrl;
    strUrl.Format("%s://%s", "ohttp/help", (LPCTSTR)strPath);
    return JoinQuery(strUrl, strQuery);
}

BOOL ReadLinkAddress(IAttrSet* pLink, CString& strUrl)
{
    CPageUrl url;
    if (!url.Load(pLink) || url.GetKind() == PAGEURL_OTHER)
        return FALSE;
    strUrl = url.GetUrl();
    return TRUE;
}
