// A page address: "scheme://path?query", by the kind of its scheme; the
// scheme part may name a target frame after a '/' ("ohttp/help://...").
#pragma once

#include "platform/afx.h"

class IAttrSet;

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

    // The kind, 0 when the text has no "://" or an unknown scheme. A failed
    // parse keeps the address stored before; only a target named in the
    // scheme part is taken even then.
    int Parse(const CString& strText);
    // Only the kinds that BuildPageAddress writes back as they are (page,
    // http, module, http2); FALSE and no change for the others.
    BOOL Set(int nKind, const CString& strPath, const CString& strQuery = CString());
    // The target is kept: it names a frame, not the address.
    void Clear();

    // The same kind (not 0) and the same path and query whatever their case.
    BOOL IsSameTarget(const CPageUrl& other) const;
    BOOL IsSameTargetText(LPCSTR pszText) const;

    // The blank page ("page://") and the module page with path "0".
    static CString MakeBlank();
    static CString MakeModule0();

    int GetKind() const { return m_nKind; }
    CString GetUrl() const { return m_strUrl; }
    // The text after the '/' of the scheme part.
    CString GetTarget() const { return m_strSchemeSub; }
    CString GetPath() const { return m_strPath; }
    CString GetQuery() const { return m_strQuery; }
    // The saved state of a module window kept with its address.
    CString GetExtra() const { return m_strExtra; }
    void SetExtra(LPCSTR pszExtra) { m_strExtra = pszExtra; }

    // The Link element of link files: Version 100 and Param's Url.
    BOOL Load(IAttrSet* pLink);
    BOOL Save(IAttrSet* pLink) const;

private:
    CString m_strUrl;
    int m_nKind = PAGEURL_OTHER;
    CString m_strSchemeSub;
    CString m_strPath;
    CString m_strQuery;
    CString m_strExtra;
};

// The address of a kind, path and query: "scheme://path" and "?query" when
// the query is not empty; "ohttp" and "ohttps" become "http" and "https";
// empty for the F10 kind and every unknown kind.
CString BuildPageAddress(int nKind, const CString& strPath, const CString& strQuery = CString());
// "ohttp/help://path", with "?query" when the query is not empty.
CString BuildHelpAddress(const CString& strPath, const CString& strQuery = CString());
// The whole address a Link element holds; FALSE when it does not load.
BOOL ReadLinkAddress(IAttrSet* pLink, CString& strUrl);
