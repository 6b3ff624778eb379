#include "frame/MainFrame.h"

#include "app/AppPaths.h"
#include "app/GlobalServices.h"
#include "app/muApp.h"
#include "app/util/ColorSet.h"
#include "frame/FrameMgr.h"
#include "outside/MUSProxy/MUSObj.h"
#include "pages/ZULXML.h"
#include "quotedata/StockMgr.h"

namespace {
int s_nMonitors = 0;

BOOL CALLBACK CountMonitor(HMONITOR, HDC, LPRECT, LPARAM lParam)
{
    ++*reinterpret_cast<int*>(lParam);
    return TRUE;
}
}

BEGIN_MESSAGE_MAP(CMainFrame, CFrameWnd)
    ON_WM_CLOSE()
END_MESSAGE_MAP()

CMainFrame::CMainFrame() : m_pColorSet(NULL), m_nDisplayMode(0), m_nIndex(0), m_lIdleSteps(0) {}

CMainFrame::~CMainFrame() {}

BOOL CMainFrame::CreateMain(int nIndex, LPCTSTR lpszTitle)
{
    m_nIndex = nIndex;
    m_ownColorSet = std::make_unique<CColorSet>();
    GetAppPaths()->LoadDefaultColorSet(m_ownColorSet.get());
    m_pColorSet = m_ownColorSet.get();
    CRect rect(40 + 24 * nIndex, 40 + 24 * nIndex, 1064 + 24 * nIndex, 808 + 24 * nIndex);
    return Create(NULL, lpszTitle, WS_OVERLAPPEDWINDOW, rect);
}

void CMainFrame::OnIdleStep(LONG lCount)
{
    if (!IsWindowEnabled())
        return;
    ++m_lIdleSteps;
}

BOOL CMainFrame::OpenAddress(LPCTSTR lpszAddress)
{
    m_strLastAddress = lpszAddress != NULL ? lpszAddress : "";
    return !m_strLastAddress.IsEmpty();
}

// The key is the exchange's identifier as the login server names it, then
// the symbol's type and sub-type.
BOOL CMainFrame::GetSymbolMapPage(const CString& strSymbolText, CString& strUrl)
{
    CString strSymbol = strSymbolText;
    int nBar = strSymbol.Find('|');
    if (nBar >= 0)
        strSymbol = strSymbol.Left(nBar);
    CStockMgr* pStockMgr = GetStockMgr();
    long lExch = 0;
    long lType = 0;
    long lSubType = 0;
    CString strKey;
    if (pStockMgr != NULL && pStockMgr->LookUpSymbolValue(112, strSymbol, "", &lExch)
        && pStockMgr->LookUpSymbolValue(110, strSymbol, "", &lType)
        && pStockMgr->LookUpSymbolValue(111, strSymbol, "", &lSubType)) {
        CString strExch;
        strExch.Format("%ld", lExch);
        char szExchID[16] = {};
        if (!MUSGetLoginInfo(28, szExchID, 15, strExch))
            return FALSE;
        if (szExchID[0] != '\0')
            strKey.Format("%s,%d,%d", szExchID, static_cast<int>(lType), static_cast<int>(lSubType));
    }
    strUrl = strKey.IsEmpty() ? CString() : GetZULXML()->GetSymbolPageMap()->GetMapPage(strKey);
    CmuApp* pApp = GetMuApp();
    if (!strUrl.IsEmpty() && pApp != NULL)
        strUrl = pApp->ExpandMacros(strUrl, strSymbolText);
    return !strUrl.IsEmpty();
}

BOOL CMainFrame::EnumMonitors()
{
    int nCount = 0;
    if (!::EnumDisplayMonitors(NULL, NULL, CountMonitor, reinterpret_cast<LPARAM>(&nCount)) || nCount == 0)
        return FALSE;
    s_nMonitors = nCount;
    return TRUE;
}

int CMainFrame::GetMonitorCount()
{
    return s_nMonitors;
}

// The last main window closes the program through the frame manager, so
// that the shut-down runs in its order.
void CMainFrame::OnClose()
{
    CFrameMgr* pFrameMgr = GetFrameMgr();
    if (pFrameMgr != NULL && pFrameMgr->GetMainFrameCount() == 1 && pFrameMgr->GetMainFrameAt(0) == this
        && !pFrameMgr->IsClosing()) {
        pFrameMgr->CloseAll();
        return;
    }
    CFrameWnd::OnClose();
}

void CMainFrame::PostNcDestroy()
{
    if (CFrameMgr* pFrameMgr = GetFrameMgr())
        pFrameMgr->RemoveMainFrame(this);
    delete this;
}
