#include "html/user/UserHtmlSink.h"

#include "base/AppPaths.h"
#include "base/MemDCCache.h"
#include "base/MainWindow.h"
#include "html/user/UserPaneModeData.h"
#include "outside/MULog/MULog.h"
#include "outside/muSymbol/ListID.h"
#include "outside/muUI/MUHtmlCtrl.h"
#include "pages/views/muView.h"
#include "pages/windows/PageViewWnd.h"
#include "panes/PaneFrame.h"
#include "panes/PaneWnd.h"
#include "quotedata/DrawPrimitives.h"
#include "quotedata/StockMgr.h"

#include <new>

IMPLEMENT_DYNCREATE(CUserHtmlSink, CHtmlViewWnd)

BEGIN_MESSAGE_MAP(CUserHtmlSink, CHtmlViewWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_MESSAGE(WM_MUHTML_USER_ACTION, OnUserAction)
END_MESSAGE_MAP()

namespace {

const CMULog s_log;
const char kWarrantSearch[] = "WarrantSearch";

CString Lower(CString strText)
{
    strText.MakeLower();
    return strText;
}

// A file address's path in the program's own form, '/' and '\' alike.
CString FilePath(const CString& strUrl)
{
    CString strPath = strUrl.Mid(5);
    while (strPath.Left(1) == "/" && strPath.Mid(1, 1) == "/")
        strPath = strPath.Mid(1);
    strPath.Replace('\\', '/');
    return strPath;
}

} // namespace

BOOL CUserHtmlSink::IsAllowedAddress(const CString& strUrl, const CString& strProgramFolder)
{
    const CString strLower = Lower(strUrl);
    if (strLower == "about:blank" || strLower.Left(7) == "http://" || strLower.Left(8) == "https://")
        return TRUE;
    if (strLower.Left(5) != "file:" || strProgramFolder.IsEmpty())
        return FALSE;
    CString strPath = FilePath(strUrl);
    CString strFolder = strProgramFolder;
    strFolder.Replace('\\', '/');
    if (strFolder.Right(1) != "/")
        strFolder += "/";
    // A path that climbs out of the folder is outside it, whatever its start.
    return strPath.Find("/../") < 0 && strPath.Right(3) != "/.." && strPath.Left(strFolder.GetLength()) == strFolder;
}

CString CUserHtmlSink::CheckedAddress(const CString& strUrl)
{
    CAppPaths* pPaths = GetAppPaths();
    const CString strFolder = pPaths != NULL ? pPaths->GetRootFolder() : CString();
    if (IsAllowedAddress(strUrl, strFolder))
        return strUrl;
    s_log(MULOG_LEVEL_ERROR).Write("CUserHtmlSink: the address %s is not loaded", strUrl.GetString());
    return "about:blank";
}

void CUserHtmlSink::NavigateWithUserKey(const CString& strUrl)
{
    CString strAddress = CheckedAddress(strUrl);
    CString strHeaders;
    if (strAddress != "about:blank")
        GetUserKey(strAddress, strHeaders);
    m_strLastAddress = strAddress;
    m_strLastHeaders = strHeaders;
    NavigateWithHeaders(strAddress, strHeaders);
}

CUserHtmlSink::~CUserHtmlSink()
{
    delete GetHtmlCtrl();
}

// The base view borrows the main window's control; this one makes its own.
int CUserHtmlSink::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CChildViewWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    ApplyFontSetting(0);
    if (CreateOwnHtmlCtrl(this) == NULL)
        return -1;
    if (g_pStockMgr != NULL && !g_pStockMgr->AddNotifyWnd(m_hWnd))
        return -1;
    return 0;
}

CMUHtmlCtrl* CUserHtmlSink::CreateOwnHtmlCtrl(CWnd* pParent)
{
    auto* pCtrl = new (std::nothrow) CMUHtmlCtrl;
    if (pCtrl == nullptr)
        return NULL;
    SetHtmlCtrl(pCtrl);
    if (!pCtrl->Create(CRect(0, 0, 0, 0), pParent, kCtrlID, 0, 0, WS_CHILD | WS_VISIBLE))
        return NULL;
    pCtrl->SetHtmlExternal(this);
    pCtrl->SetScriptHost(GetHtmlServerHost());
    pCtrl->Set3DBorder(FALSE);
    pCtrl->SetNoticeParent(TRUE);
    pCtrl->SetContextMenu(FALSE);
    pCtrl->SetMenuFilter(16);
    return pCtrl;
}

void CUserHtmlSink::OnDestroy()
{
    CMUHtmlCtrl* pCtrl = GetHtmlCtrl();
    if (pCtrl != NULL && pCtrl->GetSafeHwnd() != NULL) {
        pCtrl->SetHtmlExternal(NULL);
        pCtrl->DestroyWindow();
    }
    SetHtmlCtrl(NULL);
    delete pCtrl;
    CHtmlViewWnd::OnDestroy();
}

void CUserHtmlSink::SetScroll(int nShow)
{
    if (CMUHtmlCtrl* pCtrl = GetHtmlCtrl())
        pCtrl->SetScroll(nShow);
}

BOOL CUserHtmlSink::IsInHtmlCtrl(HWND hWnd) const
{
    CMUHtmlCtrl* pCtrl = GetHtmlCtrl();
    HWND hCtrl = pCtrl != NULL ? pCtrl->GetSafeHwnd() : NULL;
    return hCtrl != NULL && hWnd != NULL && (hWnd == hCtrl || ::IsChild(hCtrl, hWnd));
}

BOOL CUserHtmlSink::PreTranslateMessage(MSG* pMsg)
{
    CWnd* pPane = GetParent();
    if (pPane != NULL && IsInHtmlCtrl(pMsg->hwnd)) {
        switch (pMsg->message) {
        case WM_CONTEXTMENU:
        case WM_RBUTTONDOWN:
        case WM_RBUTTONUP:
        case WM_RBUTTONDBLCLK:
            // With Ctrl held the page gets its own menu.
            if (::GetKeyState(VK_CONTROL) < 0)
                break;
            pPane->SendMessage(pMsg->message, pMsg->wParam, pMsg->lParam);
            return TRUE;
        case WM_LBUTTONDOWN:
            pPane->SendMessage(pMsg->message, pMsg->wParam, pMsg->lParam);
            return FALSE;
        default:
            break;
        }
    }
    return CHtmlViewWnd::PreTranslateMessage(pMsg);
}

CPaneWnd* CUserHtmlSink::GetPane() const
{
    return dynamic_cast<CPaneWnd*>(GetParent());
}

CUserPaneModeData* CUserHtmlSink::GetPaneModeData() const
{
    CPaneWnd* pPane = GetPane();
    return pPane != NULL ? dynamic_cast<CUserPaneModeData*>(pPane->GetModeData(CUserPaneModeData::MODE)) : NULL;
}

LRESULT CUserHtmlSink::OnUserAction(WPARAM, LPARAM)
{
    CPaneFrame* pFrame = CPaneWnd::GetPaneFrameOf(this);
    CPageViewWnd* pView = CPaneWnd::GetPageViewOf(this);
    if (pFrame != NULL && pView != NULL)
        pView->ActivatePaneFrame(pFrame);
    return 0;
}

void CUserHtmlSink::SendListChange(LPCTSTR pszText)
{
    CPageViewWnd* pView = CPaneWnd::GetPageViewOf(this);
    if (pView == NULL)
        return;
    CListID id;
    id.SetData(kListKind, "", 1);
    pView->SendMessage(WM_PANE_LIST, reinterpret_cast<WPARAM>(&id), reinterpret_cast<LPARAM>(pszText));
}

void CUserHtmlSink::SendSymbolList(const CString& strSymbols)
{
    SendListChange(strSymbols);
}

void CUserHtmlSink::OnPageListCommand(const CString& strText)
{
    CString strNone;
    strNone.LoadString(kNoListString);
    if (!strText.IsEmpty() && strText == strNone)
        SendListChange(strNone);
}

void CUserHtmlSink::SetPageValue(const CString& strName, const CString& strValue)
{
    CUserPaneModeData* pData = strName == kWarrantSearch ? GetPaneModeData() : NULL;
    if (pData != NULL)
        pData->SetWFilterParam(strValue);
}

void CUserHtmlSink::GetPageValue(const CString& strName, CString& strValue)
{
    if (strName != kWarrantSearch)
        return;
    strValue.Empty();
    if (CUserPaneModeData* pData = GetPaneModeData())
        strValue = pData->GetWFilterParam();
}

void CUserHtmlSink::OnDocumentComplete(const CString&)
{
    CMUHtmlCtrl* pCtrl = GetHtmlCtrl();
    if (pCtrl != NULL && pCtrl->GetSafeHwnd() != NULL)
        pCtrl->SetFocusToDocument();
}

CPoint CUserHtmlSink::PrintOffset(int nMode, int nHorzRes, int cx, int nScale)
{
    if (nMode != 1 && nMode != 2)
        return CPoint(0, 0);
    return CPoint((nHorzRes - cx * nScale) / 2, 200);
}

void CUserHtmlSink::Print(CDC* pDC, int nMode, int, CPrintInfo*)
{
    if (pDC == NULL)
        return;
    CRect rc;
    GetClientRect(&rc);
    const int nHorzRes = pDC->GetDeviceCaps(HORZRES);
    const int nScale = CmuView::PrintScale(nHorzRes, pDC->GetDeviceCaps(VERTRES), rc.Width(), rc.Height());
    if (nScale == 0)
        return;
    const CPoint ptOffset = PrintOffset(nMode, nHorzRes, rc.Width(), nScale);
    pDC->SetMapMode(MM_ISOTROPIC);
    pDC->SetWindowExt(rc.Width(), rc.Height());
    pDC->SetViewportExt(rc.Width() * nScale, rc.Height() * nScale);
    const CPoint ptOld = pDC->SetViewportOrg(0, 0);
    pDC->SetViewportOrg(ptOld.x + ptOffset.x, ptOld.y + ptOffset.y);
    PrintContent(pDC, nScale);
    pDC->SetViewportOrg(ptOld.x, ptOld.y);
}

BOOL CUserHtmlSink::IsPrintPreview()
{
    IMainWindow* pMain = GetMainWindowOf(this);
    CmuView* pView = pMain != NULL ? pMain->GetActivePageView() : NULL;
    return pView != NULL && pView->IsPrintPreview();
}

CMemDCCache& CUserHtmlSink::PrintCache()
{
    static CMemDCCache s_cache;
    return s_cache;
}

void CUserHtmlSink::PrintContent(CDC* pDC, int nScale)
{
    CMUHtmlCtrl* pCtrl = GetHtmlCtrl();
    if (pDC == NULL || pCtrl == NULL || pCtrl->GetSafeHwnd() == NULL)
        return;
    const BOOL bPreview = IsPrintPreview();
    CRect rc;
    GetClientRect(&rc);
    CRect rcCtrl;
    pCtrl->GetWindowRect(&rcCtrl);
    ScreenToClient(&rcCtrl);
    CDC* pMem = PrintCache().GetMemDC(rc.Width(), rc.Height(), !bPreview);
    CDC* pTarget = pMem != NULL ? pMem : pDC;
    const int nTargetScale = pMem != NULL ? 1 : nScale;
    const CPoint ptOld = pTarget->SetViewportOrg(0, 0);
    pTarget->SetViewportOrg(ptOld.x + rcCtrl.left * nTargetScale, ptOld.y + rcCtrl.top * nTargetScale);
    pCtrl->Printing(pTarget, nTargetScale);
    pTarget->SetViewportOrg(ptOld.x, ptOld.y);
    if (pMem != NULL)
        PaintFromMemDC(pDC, pMem, rc, bPreview);
}
