#include "pages/views/NavigationViewWnd.h"

#include "app/MucMgr.h"
#include "app/muApp.h"
#include "app/util/ColorSet.h"
#include "pages/document/muDoc.h"
#include "quotedata/StockMgr.h"

#include <cstdlib>

IMPLEMENT_DYNCREATE(CNavigationViewWnd, CChildViewWnd)

namespace {
const UINT kMsgQuoteNotify = 0x464;
const UINT kMsgColorsChanged = 0x604;
const UINT kMsgRefresh = 0x605;
const UINT kMsgRefreshOther = 0x609;
const WPARAM kGroupTypeChanged = 13;
const WPARAM kGroupChanged = 14;
const UINT kDefaultTitle = 47262;
const UINT kPlaceholder = 47263;
const int kColorBack = 20;
const int kColorTitle = 336;
const int kColorCaption = 335;
const int kTitleHeight = 24;
} // namespace

BEGIN_MESSAGE_MAP(CNavigationViewWnd, CChildViewWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_MESSAGE(kMsgQuoteNotify, OnQuoteNotify)
    ON_MESSAGE(kMsgColorsChanged, OnColorsChanged)
    ON_MESSAGE(kMsgRefresh, OnIgnored)
    ON_MESSAGE(kMsgRefreshOther, OnIgnored)
    ON_UPDATE_COMMAND_UI(6203, OnUpdateDisabled)
    ON_UPDATE_COMMAND_UI_RANGE(6105, 6107, OnUpdateDisabled)
END_MESSAGE_MAP()

void CNavigationViewWnd::ParseQuery(const CString& strQuery, int& nModuleID, int& nColumns, CString& strSuffix)
{
    CString strText = strQuery;
    strSuffix.Empty();
    int nSemicolon = strText.Find(';', 1);
    if (nSemicolon > 0) {
        strSuffix = strText.Mid(nSemicolon);
        strText = strText.Left(nSemicolon);
    }
    int nComma = strText.Find(',');
    if (nComma <= 0) {
        nModuleID = atoi(strText);
        nColumns = 0;
    } else {
        nModuleID = atoi(strText.Left(nComma));
        nColumns = atoi(strText.Mid(nComma + 1));
    }
}

int CNavigationViewWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CChildViewWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (g_pStockMgr != NULL && !g_pStockMgr->AddNotifyWnd(m_hWnd))
        return -1;
    RefreshList();
    return 0;
}

void CNavigationViewWnd::OnDestroy()
{
    if (g_pStockMgr != NULL)
        g_pStockMgr->RemoveNotifyWnd(m_hWnd);
    CChildViewWnd::OnDestroy();
}

void CNavigationViewWnd::RefreshList()
{
    CmuDoc* pDoc = GetDocument();
    ParseQuery(pDoc != NULL ? pDoc->GetUrlQuery() : CString(), m_nModuleID, m_nColumns, m_strSuffix);
    m_strTitle = LoadResString(kDefaultTitle);
    ApplyColors();
}

void CNavigationViewWnd::ApplyColors()
{
    CColorSet* pColors = GetColorSetOf(this);
    if (pColors != NULL) {
        m_crBack = pColors->GetColor(kColorBack);
        m_crTitle = pColors->GetColor(kColorTitle);
        m_crCaption = pColors->GetColor(kColorCaption);
    }
    if (m_hWnd != NULL)
        Invalidate();
}

BOOL CNavigationViewWnd::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_CHAR && pMsg->wParam == ' ')
        return FALSE;
    return CChildViewWnd::PreTranslateMessage(pMsg);
}

void CNavigationViewWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect rc;
    GetClientRect(&rc);
    dc.FillSolidRect(&rc, m_crBack);
    dc.SetBkMode(TRANSPARENT);
    CRect rcTitle(rc.left, rc.top, rc.right, rc.top + kTitleHeight);
    dc.SetTextColor(m_crTitle);
    dc.DrawText(m_strTitle, &rcTitle, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    CRect rcList(rc.left, rcTitle.bottom, rc.right, rc.bottom);
    dc.SetTextColor(m_crCaption);
    dc.DrawText(LoadResString(kPlaceholder), &rcList, (m_bCentred ? DT_CENTER : DT_LEFT) | DT_SINGLELINE);
}

BOOL CNavigationViewWnd::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

LRESULT CNavigationViewWnd::OnQuoteNotify(WPARAM wParam, LPARAM)
{
    if (wParam == kGroupTypeChanged || wParam == kGroupChanged)
        RefreshList();
    return 0;
}

LRESULT CNavigationViewWnd::OnColorsChanged(WPARAM, LPARAM)
{
    ApplyColors();
    return 0;
}

LRESULT CNavigationViewWnd::OnIgnored(WPARAM, LPARAM)
{
    return 0;
}

void CNavigationViewWnd::OnUpdateDisabled(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(FALSE);
}
