#include "pages/document/muDoc.h"

IMPLEMENT_DYNCREATE(CmuDoc, CDocument)

BOOL CmuDoc::IsBlankPage() const
{
    return m_url.GetKind() == PAGEURL_PAGE && m_url.GetPath().IsEmpty();
}

BOOL CmuDoc::OnOpenDocument(LPCTSTR lpszPathName)
{
    CPageUrl url;
    if (!url.Parse(lpszPathName) || url.GetKind() == PAGEURL_OTHER)
        return FALSE;
    if (url.GetKind() == PAGEURL_MODULE && url.GetPath() == "17")
        return FALSE;
    m_url = url;
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CmuDoc::OnNewDocument()
{
    if (!CDocument::OnNewDocument())
        return FALSE;
    m_url.Parse(BuildPageAddress(PAGEURL_PAGE, CString()));
    return TRUE;
}
