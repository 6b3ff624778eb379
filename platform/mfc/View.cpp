#include "platform/mfc/View.h"

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Printers.h"
#include "platform/mfc/CreateContext.h"
#include "platform/mfc/DC.h"
#include "platform/mfc/Document.h"
#include "platform/mfc/FrameWnd.h"
#include "platform/mfc/PrintDialog.h"
#include "platform/mfc/PrintInfo.h"
#include "platform/mfc/WinApp.h"
#include "platform/user/Messages.h"

#include <algorithm>
#include <cstdio>

IMPLEMENT_DYNAMIC(CView, CWnd)

BEGIN_MESSAGE_MAP(CView, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_WM_MOUSEACTIVATE()
    ON_MESSAGE(WM_INITIALUPDATE, OnInitialUpdateMessage)
END_MESSAGE_MAP()

CView::CView() : m_pDocument(nullptr) {}

CView::~CView()
{
    if (m_pDocument != nullptr)
        m_pDocument->RemoveView(this);
}

CDocument* CView::GetDocument() const
{
    return m_pDocument;
}

CFrameWnd* CView::GetParentFrame() const
{
    if (m_hWnd == nullptr)
        return nullptr;
    for (HWND hWnd = ::GetParent(m_hWnd); hWnd != nullptr; hWnd = ::GetParent(hWnd)) {
        if (auto* pFrame = DYNAMIC_DOWNCAST(CFrameWnd, CWnd::FromHandlePermanent(hWnd)))
            return pFrame;
    }
    return nullptr;
}

BOOL CView::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style |= WS_CLIPSIBLINGS;
    return CWnd::PreCreateWindow(cs);
}

int CView::OnCreate(LPCREATESTRUCT lpcs)
{
    if (CWnd::OnCreate(lpcs) == -1)
        return -1;
    auto* pContext = static_cast<CCreateContext*>(lpcs->lpCreateParams);
    if (pContext != nullptr && pContext->m_pCurrentDoc != nullptr)
        pContext->m_pCurrentDoc->AddView(this);
    return 0;
}

void CView::OnDestroy()
{
    CFrameWnd* pFrame = GetParentFrame();
    if (pFrame != nullptr && pFrame->GetActiveView() == this)
        pFrame->SetActiveView(nullptr, FALSE);
    CWnd::OnDestroy();
}

void CView::PostNcDestroy()
{
    // Views live on the heap and go with their window.
    delete this;
}

void CView::OnPaint()
{
    CPaintDC dc(this);
    OnPrepareDC(&dc);
    OnDraw(&dc);
}

void CView::OnPrepareDC(CDC*, CPrintInfo* pInfo)
{
    // A document that never said how long it is prints its first page only.
    if (pInfo != nullptr)
        pInfo->m_bContinuePrinting = pInfo->GetMaxPage() != 0xFFFF || pInfo->m_nCurPage == 1;
}

void CView::OnUpdate(CView*, LPARAM, CObject*)
{
    Invalidate(TRUE);
}

void CView::OnInitialUpdate()
{
    OnUpdate(nullptr, 0, nullptr);
}

void CView::OnActivateView(BOOL bActivate, CView*, CView*)
{
    if (!bActivate)
        return;
    CFrameWnd* pFrame = GetParentFrame();
    if (pFrame != nullptr && pFrame->GetActiveView() == this && ::GetFocus() != m_hWnd
        && !::IsChild(m_hWnd, ::GetFocus()))
        SetFocus();
}

void CView::OnActivateFrame(UINT, CFrameWnd*) {}

int CView::OnMouseActivate(CWnd*, UINT, UINT)
{
    auto nResult = static_cast<int>(Default());
    if (nResult == MA_NOACTIVATE || nResult == MA_NOACTIVATEANDEAT)
        return nResult;
    CFrameWnd* pFrame = GetParentFrame();
    if (pFrame != nullptr && pFrame->GetActiveView() != this)
        pFrame->SetActiveView(this);
    return nResult;
}

LRESULT CView::OnInitialUpdateMessage(WPARAM, LPARAM)
{
    OnInitialUpdate();
    return 0;
}

BOOL CView::OnPreparePrinting(CPrintInfo*)
{
    return TRUE;
}

void CView::OnBeginPrinting(CDC*, CPrintInfo*) {}

void CView::OnPrint(CDC* pDC, CPrintInfo*)
{
    OnDraw(pDC);
}

void CView::OnEndPrinting(CDC*, CPrintInfo*) {}

BOOL CView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return m_pDocument != nullptr && m_pDocument->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CView::DoPreparePrinting(CPrintInfo* pInfo)
{
    CWinApp* pApp = AfxGetApp();
    CPrintDialog* pDlg = pInfo->m_pPD;
    pDlg->m_pd.nFromPage = static_cast<WORD>(pInfo->GetMinPage());
    pDlg->m_pd.nToPage = static_cast<WORD>(pInfo->GetMaxPage());
    if (pInfo->m_bPreview || pInfo->m_bDirect) {
        if (pDlg->m_pd.hDC == nullptr) {
            if (pApp == nullptr || !pApp->GetPrinterDeviceDefaults(&pDlg->m_pd)) {
                if (!pInfo->m_bDirect || pApp == nullptr || pApp->DoPrintDialog(pDlg) != IDOK)
                    return FALSE;
            }
            if (pDlg->m_pd.hDC == nullptr && pDlg->CreatePrinterDC() == nullptr) {
                std::fprintf(stderr, "CView::DoPreparePrinting: no printer DC\n");
                return FALSE;
            }
        }
        pDlg->m_pd.nFromPage = static_cast<WORD>(pInfo->GetMinPage());
        pDlg->m_pd.nToPage = static_cast<WORD>(pInfo->GetMaxPage());
    } else {
        INT_PTR result = pApp != nullptr ? pApp->DoPrintDialog(pDlg) : pDlg->DoModal();
        if (result != IDOK)
            return FALSE;
    }
    if (pDlg->m_pd.hDC == nullptr) {
        std::fprintf(stderr, "CView::DoPreparePrinting: the dialog gave no printer DC\n");
        return FALSE;
    }
    if (pApp != nullptr)
        pInfo->m_nNumPreviewPages = pApp->m_nNumPreviewPages;
    return TRUE;
}

void CView::OnFilePrint()
{
    CPrintInfo printInfo;
    const MSG* pMsg = GetCurrentMessage();
    if (pMsg != nullptr && pMsg->message == WM_COMMAND && LOWORD(pMsg->wParam) == ID_FILE_PRINT_DIRECT)
        printInfo.m_bDirect = TRUE;
    if (!OnPreparePrinting(&printInfo))
        return;
    CDC dcPrint;
    dcPrint.Attach(printInfo.m_pPD->m_pd.hDC);
    dcPrint.m_bPrinting = TRUE;
    OnBeginPrinting(&dcPrint, &printInfo);

    CString title = m_pDocument != nullptr ? m_pDocument->GetTitle() : CString();
    DOCINFO docInfo = {};
    docInfo.cbSize = sizeof(docInfo);
    docInfo.lpszDocName = title;
    CWnd* pMainWnd = AfxGetMainWnd();
    bool disabled = pMainWnd != nullptr && pMainWnd->IsWindowEnabled();
    if (disabled)
        pMainWnd->EnableWindow(FALSE);
    bool failed = false;
    printInfo.m_nJobNumber = dcPrint.StartDoc(&docInfo);
    if (printInfo.m_nJobNumber == SP_ERROR) {
        std::fprintf(stderr, "CView::OnFilePrint: the print job did not start\n");
        failed = true;
    } else {
        UINT nStartPage = printInfo.GetFromPage();
        UINT nEndPage = printInfo.GetToPage();
        nStartPage = std::clamp(nStartPage, printInfo.GetMinPage(), std::max(printInfo.GetMinPage(), printInfo.GetMaxPage()));
        nEndPage = std::clamp(nEndPage, printInfo.GetMinPage(), std::max(printInfo.GetMinPage(), printInfo.GetMaxPage()));
        int nStep = nEndPage >= nStartPage ? 1 : -1;
        nEndPage += static_cast<UINT>(nStep);
        for (printInfo.m_nCurPage = nStartPage; printInfo.m_nCurPage != nEndPage;
             printInfo.m_nCurPage += static_cast<UINT>(nStep)) {
            OnPrepareDC(&dcPrint, &printInfo);
            if (!printInfo.m_bContinuePrinting)
                break;
            if (dcPrint.StartPage() < 0) {
                failed = true;
                break;
            }
            // A new page starts from a fresh DC state: prepare it again for drawing.
            OnPrepareDC(&dcPrint, &printInfo);
            printInfo.m_rectDraw.SetRect(0, 0, dcPrint.GetDeviceCaps(HORZRES), dcPrint.GetDeviceCaps(VERTRES));
            dcPrint.DPtoLP(&printInfo.m_rectDraw);
            OnPrint(&dcPrint, &printInfo);
            if (dcPrint.EndPage() < 0) {
                failed = true;
                break;
            }
        }
    }
    if (printInfo.m_nJobNumber != SP_ERROR) {
        if (failed)
            dcPrint.AbortDoc();
        else if (dcPrint.EndDoc() < 0)
            failed = true;
    }
    if (disabled && ::IsWindow(pMainWnd->GetSafeHwnd()))
        pMainWnd->EnableWindow(TRUE);
    OnEndPrinting(&dcPrint, &printInfo);
    dcPrint.Detach();
    if (failed)
        std::fprintf(stderr, "CView::OnFilePrint: printing failed and the job was dropped\n");
}
