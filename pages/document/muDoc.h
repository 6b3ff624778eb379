// A page document: the address a child slot shows and its title.
#pragma once

#include "pages/PageUrl.h"
#include "platform/mfc.h"

class CmuDoc : public CDocument {
    DECLARE_DYNCREATE(CmuDoc)
public:
    CmuDoc() = default;

    // The blank page: kind page with no path.
    BOOL IsBlankPage() const;
    // No page set is loaded yet, so no document is a system page.
    BOOL IsSystemPage() const { return FALSE; }
    const CPageUrl& GetPageUrl() const { return m_url; }
    CString GetAddress() const { return m_url.GetUrl(); }

    // Opens an address; module 17 and texts without a kind are refused.
    BOOL OnOpenDocument(LPCTSTR lpszPathName) override;
    // A new page is the blank page.
    BOOL OnNewDocument() override;

private:
    CPageUrl m_url;
};
