#include "frame/MainFrame.h"

#include "app/muApp.h"
#include "app/util/ColorSet.h"
#include "outside/MUSProxy/MUSObj.h"
#include "outside/muCommon/muCommon.h"
#include "pages/PageUrl.h"
#include "pages/document/PageDocTemplate.h"

namespace {
const UINT kMsgPageNotOpened = 35042;
// The caller reports the failure itself.
const int kFlagQuiet = 2;
const int kFixedChildStyle = 2;

CString ModuleZeroAddress()
{
    return BuildPageAddress(PAGEURL_MODULE, "0");
}
}

CDocument* CMainFrame::OpenPage(LPCTSTR lpszUrl, int nFlags)
{
    muResetErrCode();
    CString strUrl = lpszUrl != NULL ? lpszUrl : "";
    CDocument* pDoc = NULL;
    if (m_pPageTemplate != NULL && !strUrl.IsEmpty()) {
        // A text without "://" after its first character names a page file.
        int nSep = strUrl.Find("://");
        CString strAddress = strUrl;
        CmuApp* pApp = GetMuApp();
        if (nSep <= 0 && (pApp == NULL || !pApp->GetDocOriUrlFromFile(strUrl, strAddress)))
            strAddress.Empty();
        if (!strAddress.IsEmpty())
            pDoc = m_pPageTemplate->OpenInSlot(strAddress, -1, nFlags);
    }
    if (pDoc == NULL && (nFlags & kFlagQuiet) == 0)
        muShowMessage(m_hWnd, kMsgPageNotOpened, MB_OK, (LPCTSTR)strUrl, (LPCTSTR)muGetErrString());
    return pDoc;
}

BOOL CMainFrame::OpenPageInChild(int nChildID, LPCTSTR lpszUrl, int nFlags)
{
    int nActive = GetActiveChildID();
    if (!ActivateChild(nChildID, FALSE, TRUE))
        return FALSE;
    BOOL bOpened = FALSE;
    if (lpszUrl != NULL && *lpszUrl != '\0') {
        bOpened = OpenPage(lpszUrl, nFlags) != NULL;
        if (!bOpened)
            bOpened = OpenPage(BuildPageAddress(PAGEURL_PAGE, CString()), 0) != NULL;
    }
    ActivateChild(GetTabKindByID(nActive) == 1 ? nActive : 0, TRUE, TRUE);
    return bOpened;
}

BOOL CMainFrame::IsFixedChildAvailable(int nChildID)
{
    if (nChildID <= 0 || nChildID == 2)
        return TRUE;
    CmuApp* pApp = GetMuApp();
    if (pApp == NULL)
        return FALSE;
    return nChildID == 1 && pApp->GetTradeType() != 0 && MUSIsLogin();
}

BOOL CMainFrame::CreateFixedChild(int nChildID)
{
    CPageDocTemplate* pTemplate = GetTabKindByID(nChildID) == 3 ? m_pTradePageTemplate.get() : m_pPageTemplate.get();
    if (pTemplate == NULL)
        return FALSE;
    return pTemplate->OpenInSlot(ModuleZeroAddress(), nChildID, 0) != NULL;
}

// The frame that had the ID leaves the list; a new one takes the ID.
BOOL CMainFrame::RebuildFixedChild(int nChildID)
{
    while (CMDIChildWnd* pOld = FindChildFrame(nChildID))
        RemoveChildFrame(pOld);
    if (!CreateFixedChild(nChildID))
        return FALSE;
    OpenFixedChildPage(nChildID);
    return TRUE;
}

BOOL CMainFrame::OpenFixedChildPage(int nChildID)
{
    int nActive = GetActiveChildID();
    if (!ActivateChild(nChildID, FALSE, FALSE))
        return FALSE;
    // The next activation sets the colours by the tab kind again.
    if (m_pColorSet != NULL) {
        m_pColorSet->SelectStyle(kFixedChildStyle);
        m_pColorSet->SetAltMode(TRUE);
    }
    CString strAddress;
    CmuApp* pApp = GetMuApp();
    if (nChildID == 1 && pApp != NULL)
        GetTradeModuleUrl(pApp->GetTradeType(), strAddress);
    else if (nChildID >= 3 && nChildID <= 5)
        strAddress = ModuleZeroAddress();
    BOOL bOpened = FALSE;
    if (!strAddress.IsEmpty()) {
        bOpened = OpenPage(strAddress, 0) != NULL;
        if (!bOpened)
            bOpened = OpenPage(BuildPageAddress(PAGEURL_PAGE, CString()), 0) != NULL;
    }
    ActivateChild(GetTabKindByID(nActive) == 1 ? nActive : 0, FALSE, FALSE);
    return bOpened;
}

// The configuration has no trade module menu yet.
BOOL CMainFrame::GetTradeModuleUrl(int, CString& strUrl)
{
    strUrl.Empty();
    return FALSE;
}
