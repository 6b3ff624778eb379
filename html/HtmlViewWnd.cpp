#include "html/HtmlViewWnd.h"

#include "pages/document/muDoc.h"

IMPLEMENT_DYNCREATE(CHtmlViewWnd, CChildViewWnd)

void CHtmlViewWnd::Navigate(LPCTSTR lpszUrl)
{
    m_strAddress = lpszUrl != NULL ? lpszUrl : "";
    ++m_nNavigateCount;
}

void CHtmlViewWnd::InitialUpdate()
{
    CmuDoc* pDoc = GetDocument();
    if (pDoc != NULL)
        Navigate(pDoc->GetWebUrl());
}
