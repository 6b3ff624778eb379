#include "trade/BrokerPageWnd.h"

#include "outside/muTrade/DealMgr.h"
#include "platform/kernel/AppPaths.h"

IMPLEMENT_DYNCREATE(CBrokerPageView, CHtmlView)

namespace {
// The application title's string.
const UINT kAppTitle = 0xE000;
} // namespace

void CBrokerPageView::OnDocumentComplete(LPCTSTR lpszURL)
{
    CHtmlView::OnDocumentComplete(lpszURL);
    if (auto* pFrame = dynamic_cast<CBrokerPageWnd*>(GetParentFrame()))
        pFrame->OnPageComplete(lpszURL);
}

void CBrokerPageView::OnTitleChange(LPCTSTR lpszText)
{
    CHtmlView::OnTitleChange(lpszText);
    if (CFrameWnd* pFrame = GetParentFrame(); pFrame != nullptr && lpszText != nullptr && *lpszText != '\0')
        pFrame->SetWindowText(lpszText);
}

CBrokerPageWnd* CBrokerPageWnd::Open(LPCTSTR pszTSID)
{
    CString strTitle;
    strTitle.LoadString(kAppTitle);
    // The window deletes itself with its window, a failed one too.
    auto* pWnd = new CBrokerPageWnd;
    if (!pWnd->Create(NULL, strTitle, WS_OVERLAPPEDWINDOW, CRect(80, 80, 980, 760)))
        return nullptr;
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(CBrokerPageView);
    pWnd->m_pView = dynamic_cast<CBrokerPageView*>(pWnd->CreateView(&context));
    if (pWnd->m_pView == nullptr) {
        pWnd->DestroyWindow();
        return nullptr;
    }
    CString strCAFile;
    if (DealMgr()->GetServiceValue(pszTSID, "CAFile", strCAFile) && !strCAFile.Trim().IsEmpty()) {
        // A bare name is a file of the Config folder, the user's else the install's.
        if (strCAFile.FindOneOf("/\\") < 0)
            strCAFile = ZulFindInstallFile(CString("Config/") + strCAFile).c_str();
        pWnd->m_pView->SetTrustedCertificates(strCAFile);
    }
    pWnd->RecalcLayout();
    pWnd->ShowWindow(SW_SHOW);
    return pWnd;
}

void CBrokerPageWnd::OnPageComplete(LPCTSTR lpszURL)
{
    // The filler lives for the first page it is given.
    std::unique_ptr<CWebFormFiller> pFiller = std::move(m_pFiller);
    if (pFiller != nullptr)
        pFiller->OnDocumentComplete(m_pView, lpszURL != nullptr ? lpszURL : "");
}
