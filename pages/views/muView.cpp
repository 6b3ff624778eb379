#include "pages/views/muView.h"

#include "outside/MULog/MULog.h"
#include "pages/document/muDoc.h"
#include "pages/views/NullViewWnd.h"

IMPLEMENT_DYNCREATE(CmuView, CView)

BEGIN_MESSAGE_MAP(CmuView, CView)
    ON_WM_SIZE()
    ON_WM_SETFOCUS()
    ON_WM_ERASEBKGND()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {
const CMULog s_log;
const UINT kContentID = 1;

// The modules whose content windows exist so far.
CRuntimeClass* ContentClassOf(const CPageUrl& url)
{
    if (url.GetKind() == PAGEURL_MODULE && url.GetPath() == "0")
        return RUNTIME_CLASS(CNullViewWnd);
    return NULL;
}
}

CmuView::CmuView() : m_pContentWnd(NULL), m_bPrintPreview(FALSE) {}

void CmuView::OnInitialUpdate()
{
    CView::OnInitialUpdate();
    DestroyContent();
    auto* pDoc = dynamic_cast<CmuDoc*>(GetDocument());
    CRuntimeClass* pClass = pDoc != NULL ? ContentClassOf(pDoc->GetPageUrl()) : NULL;
    auto* pWnd = pClass != NULL ? dynamic_cast<CChildViewWnd*>(pClass->CreateObject()) : NULL;
    if (pWnd == NULL) {
        s_log(MULOG_LEVEL_ERROR).Write("CmuView::OnInitialUpdate():CreateObject() Fail!");
        return;
    }
    CRect rc;
    GetClientRect(&rc);
    if (!pWnd->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, rc, this, kContentID)) {
        delete pWnd;
        return;
    }
    m_pContentWnd = pWnd;
    m_pContentWnd->InitialUpdate();
    m_pContentWnd->SetFocus();
}

void CmuView::OnDraw(CDC*) {}

void CmuView::OnSize(UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    if (nType != SIZE_MINIMIZED && cx > 0 && cy > 0 && HasContent())
        m_pContentWnd->SetWindowPos(NULL, 0, 0, cx, cy, SWP_NOACTIVATE | SWP_NOZORDER);
}

void CmuView::OnSetFocus(CWnd* pOldWnd)
{
    CView::OnSetFocus(pOldWnd);
    if (HasContent())
        m_pContentWnd->SendMessage(WM_SETFOCUS, reinterpret_cast<WPARAM>(pOldWnd != NULL ? pOldWnd->m_hWnd : NULL));
}

BOOL CmuView::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CmuView::OnDestroy()
{
    DestroyContent();
    CView::OnDestroy();
}

void CmuView::DestroyContent()
{
    CChildViewWnd* pWnd = m_pContentWnd;
    m_pContentWnd = NULL;
    if (pWnd != NULL && pWnd->GetSafeHwnd() != NULL)
        pWnd->DestroyWindow();
}

BOOL CmuView::RouteSymbolInput(const CString&, int)
{
    return FALSE;
}

BOOL CmuView::QueryPaneText(CString&, int* pbHandled)
{
    if (pbHandled != NULL)
        *pbHandled = FALSE;
    return TRUE;
}
