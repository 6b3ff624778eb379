#include "trade/reports/ReportViewBase.h"

#include "app/AppRegConfig.h"
#include "app/muApp.h"
#include "app/util/SysParam.h"
#include "frame/MainFrame.h"
#include "outside/muUtil/SecretWipe.h"
#include "panes/PaneFrame.h"
#include "panes/tick/TickModeData.h"
#include "panes/tick/TickPaneWnd.h"
#include "quotedata/StockMgr.h"

namespace {

const char kSection[] = "ReportViewProperty";
const char kFocusWndKey[] = "FocusWnd";
const char* const kFocusSymbolKeys[] = { "LFocusSymbol", "RFocusSymbol" };
const int kSymbolTypeField = 110;
const int kSubTypeField = 111;
const int kLastSymbolType = 12;
const long kWarrantType = 4;

// The page's store: a key of the main window that shows it.
BOOL OpenStore(CWnd* pWnd, CAppRegConfig& reg)
{
    CMainFrame* pFrame = GetMainFrameOf(pWnd);
    return pFrame != NULL && reg.Init(pFrame->GetIndex(), 0);
}

} // namespace

IMPLEMENT_DYNCREATE(CReportViewBase, CChildViewWnd)

BEGIN_MESSAGE_MAP(CReportViewBase, CChildViewWnd)
    ON_MESSAGE(WM_PANE_SYMBOL, OnSymbol)
    ON_MESSAGE(WM_ZUL_QUERYLOGINENDED, OnQueryLoginEndedMsg)
END_MESSAGE_MAP()

BOOL CReportViewBase::GetQueryInfo(CString& strName, CString& strCode, CString& strAccount, CString& strKey, int nType)
{
    return GetQueryInfoOf(this, strName, strCode, strAccount, strKey, nType);
}

BOOL CReportViewBase::GetQueryInfoOf(
    CWnd* pWnd, CString& strName, CString& strCode, CString& strAccount, CString& strKey, int nType)
{
    strName.Empty();
    strCode.Empty();
    CMainFrame* pFrame = pWnd != NULL ? GetMainFrameOf(pWnd) : NULL;
    if (pFrame == NULL || g_pStockMgr == NULL)
        return FALSE;
    pFrame->GetQueryAccount(strAccount, strKey);
    if (!g_pStockMgr->GetVexInfo(strCode, strName, nType, TRUE)) {
        strName.Empty();
        strCode.Empty();
    }
    return TRUE;
}

BOOL CReportViewBase::IsQueryLoggedIn()
{
    CMainFrame* pFrame = GetMainFrameOf(this);
    return pFrame != NULL && pFrame->IsQueryLoggedIn();
}

BOOL CReportViewBase::SubscribeQueryMessages(int nType, CString& strCode, CString& strAccount)
{
    CString strName;
    CString strKey;
    const BOOL bKnown = GetQueryInfo(strName, strCode, strAccount, strKey, nType);
    SecretWipe(strKey);
    if (!bKnown || strCode.IsEmpty() || strAccount.IsEmpty() || !g_pStockMgr->SubscribeMsgKey(strCode, strAccount, TRUE)) {
        strCode.Empty();
        strAccount.Empty();
        return FALSE;
    }
    return TRUE;
}

void CReportViewBase::UnsubscribeQueryMessages(CString& strCode, CString& strAccount)
{
    if (g_pStockMgr != NULL && !strAccount.IsEmpty())
        g_pStockMgr->SubscribeMsgKey(strCode, strAccount, FALSE);
    strCode.Empty();
    strAccount.Empty();
}

LRESULT CReportViewBase::OnQueryLoginEndedMsg(WPARAM, LPARAM)
{
    OnQueryLoginEnded();
    return 0;
}

int CReportViewBase::GetReportFontSize()
{
    CSysParam* pParam = GetSysParam();
    return pParam != NULL ? pParam->GetDefaultFontSize() : 12;
}

void CReportViewBase::GetFontFaces(CString& strText, CString& strDigit)
{
    strText.Empty();
    strDigit.Empty();
    if (CSysParam* pParam = GetSysParam())
        pParam->GetFonts(strText, strDigit);
}

BOOL CReportViewBase::IsTickPaneShown()
{
    CMainFrame* pFrame = GetMainFrameOf(this);
    return pFrame == NULL || pFrame->IsTickPaneShown();
}

void CReportViewBase::ShowTickPane(BOOL bShow)
{
    if (CMainFrame* pFrame = GetMainFrameOf(this))
        pFrame->SetTickPaneShown(bShow);
}

void CReportViewBase::ToggleTickPane()
{
    ShowTickPane(!IsTickPaneShown());
    RecalcLayout();
    Invalidate();
}

BOOL CReportViewBase::IsReportSymbol(const CString& strSymbol)
{
    long lType = 0;
    long lSubType = 0;
    if (g_pStockMgr == NULL || strSymbol.IsEmpty() || !g_pStockMgr->LookUpSymbolValue(kSubTypeField, strSymbol, "", lSubType)
        || !g_pStockMgr->LookUpSymbolValue(kSymbolTypeField, strSymbol, "", lType))
        return FALSE;
    if (lType < 1 || lType > kLastSymbolType)
        return FALSE;
    return lType != kWarrantType || (lSubType != 1 && lSubType != 2);
}

BOOL CReportViewBase::TakesTypedSymbol(const CString& strSymbol)
{
    return IsQueryLoggedIn() && IsReportSymbol(strSymbol);
}

LRESULT CReportViewBase::OnSymbol(WPARAM wParam, LPARAM lParam)
{
    const CString strSymbol = wParam != 0 ? reinterpret_cast<LPCTSTR>(wParam) : "";
    if (strSymbol.IsEmpty() || !IsQueryLoggedIn() || !IsReportSymbol(strSymbol) || GetMainFrameOf(this) == NULL)
        return 0;
    CAppRegConfig reg;
    if (OpenStore(this, reg))
        reg.Save(kSection, kFocusSymbolKeys[m_nFocusWnd == 1 ? 0 : 1], strSymbol);
    ShowFocusSymbol(strSymbol, lParam);
    return 0;
}

void CReportViewBase::ShowFocusSymbol(LPCTSTR lpszSymbol, LPARAM lParam)
{
    CTickPaneWnd* pRight = GetTickWnd(2);
    if (pRight != NULL && pRight->GetSafeHwnd() != NULL && pRight->IsWindowVisible()) {
        CTickPaneWnd* pFocus = GetTickWnd(m_nFocusWnd == 1 ? 1 : 2);
        pFocus->SendMessage(WM_PANE_SYMBOL, reinterpret_cast<WPARAM>(lpszSymbol), lParam);
        return;
    }
    if (CMainFrame* pFrame = GetMainFrameOf(this))
        pFrame->OpenNamedPage(lpszSymbol, 1);
}

void CReportViewBase::SetFocusSide(int nSide)
{
    m_nFocusWnd = nSide;
    CAppRegConfig reg;
    if (OpenStore(this, reg))
        reg.Save(kSection, kFocusWndKey, m_nFocusWnd);
    Invalidate();
}

void CReportViewBase::LoadFocus()
{
    CAppRegConfig reg;
    if (!OpenStore(this, reg))
        return;
    const int nSide = reg.Load(kSection, kFocusWndKey, 0);
    if (nSide != 0)
        m_nFocusWnd = nSide;
    for (int nWnd = 1; nWnd <= 2; ++nWnd) {
        const CString strSymbol = reg.Load(kSection, kFocusSymbolKeys[nWnd - 1], "");
        CTickPaneWnd* pTick = GetTickWnd(nWnd);
        if (!strSymbol.IsEmpty() && pTick != NULL)
            if (CTickModeData* pData = pTick->GetModeData(TRUE))
                pData->CheckSymbol(strSymbol, TRUE, FALSE);
    }
}

UINT CReportViewBase::QueryErrorMessage(int nStatus)
{
    switch (nStatus) {
    case 7: return 50300;
    case 8: return 50301;
    case 9: return 50302;
    case 10: return 57604;
    case 12: return 50303;
    default: return 0;
    }
}

void CReportViewBase::ShowQueryError(int, int nStatus)
{
    if (const UINT nID = QueryErrorMessage(nStatus))
        ShowMessageID(this, nID, MB_OK);
}
