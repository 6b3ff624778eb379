#include "html/TickChartChequeRateHtmlWnd.h"

#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "base/MemDCCache.h"
#include "base/MainWindow.h"
#include "outside/muUI/MUHtmlCtrl.h"
#include "pages/document/muDoc.h"
#include "pages/views/muView.h"
#include "panes/PaneFrame.h"
#include "quotedata/DrawPrimitives.h"
#include "quotedata/StockMgr.h"

#include <new>

IMPLEMENT_DYNCREATE(CTickChartChequeRateHtmlWnd, CHtmlViewWnd)

namespace {

const UINT kCtrlId = 1;
const int kCtrlOption = 3;
const DWORD kCtrlMenuFilter = 16;
const UINT kFontLarger = 6105;
const UINT kFontSmaller = 6106;
const UINT kFontDefault = 6107;
const UINT kIdsNoCategory = 60309;
const UINT kIdsNoKind = 60310;
const UINT kIdsBadTerm = 60311;
const char kPageUrl[] = "http://[ZUL.HTMLSERVER]/zulweb/muv1.aspx?a=S&c=10";

} // namespace

BEGIN_MESSAGE_MAP(CTickChartChequeRateHtmlWnd, CHtmlViewWnd)
    ON_WM_CREATE()
    ON_WM_SETFOCUS()
    ON_WM_DESTROY()
    ON_WM_VSCROLL()
    ON_MESSAGE(WM_COLORSET_CHANGED, OnColorSetChange)
    ON_COMMAND_RANGE(kFontLarger, kFontDefault, OnFontSizeCommand)
    ON_UPDATE_COMMAND_UI_RANGE(kFontLarger, kFontDefault, OnUpdateFontSizeCommand)
END_MESSAGE_MAP()

CTickChartChequeRateHtmlWnd::CTickChartChequeRateHtmlWnd()
    : m_strTerm("10,1,30"), m_strCategory("1,2,3,4"), m_strKind("1,2")
{
    SetHtmlCtrl(NULL);
}

CTickChartChequeRateHtmlWnd::~CTickChartChequeRateHtmlWnd()
{
    delete GetHtmlCtrl();
}

int CTickChartChequeRateHtmlWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CChildViewWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    m_font.ResetFontSize();
    CColorSet* pColors = GetColorSetOf(this);
    if (pColors == NULL)
        return -1;
    // The page takes the colour set's style sheet at the window's font size.
    SetStyleSheetOn(TRUE);
    auto* pHtml = new (std::nothrow) CMUHtmlCtrl;
    if (pHtml == NULL)
        return -1;
    SetHtmlCtrl(pHtml);
    if (!pHtml->Create(CRect(), this, kCtrlId, kCtrlOption, pColors->GetStyle(), WS_CHILD | WS_VISIBLE))
        return -1;
    pHtml->SetHtmlExternal(this);
    pHtml->SetScriptHost(GetHtmlServerHost());
    pHtml->Set3DBorder(FALSE);
    pHtml->SetMenuFilter(kCtrlMenuFilter);
    return g_pStockMgr != NULL && g_pStockMgr->AddNotifyWnd(GetSafeHwnd()) ? 0 : -1;
}

void CTickChartChequeRateHtmlWnd::OnDestroy()
{
    CMUHtmlCtrl* pHtml = GetHtmlCtrl();
    if (pHtml != NULL && pHtml->GetSafeHwnd() != NULL) {
        pHtml->Stop();
        pHtml->SetHtmlExternal(NULL);
        pHtml->DestroyWindow();
        delete pHtml;
        SetHtmlCtrl(NULL);
    }
    RemoveAllHtmlData();
    if (g_pStockMgr != NULL)
        g_pStockMgr->RemoveNotifyWnd(GetSafeHwnd());
    CWnd::OnDestroy();
}

void CTickChartChequeRateHtmlWnd::OnSetFocus(CWnd*)
{
    CMUHtmlCtrl* pHtml = GetHtmlCtrl();
    if (pHtml != NULL && pHtml->GetSafeHwnd() != NULL)
        pHtml->SetFocusToDocument();
}

void CTickChartChequeRateHtmlWnd::OnVScroll(UINT nSBCode, UINT, CScrollBar*)
{
    CMUHtmlCtrl* pHtml = GetHtmlCtrl();
    if (pHtml != NULL && pHtml->GetSafeHwnd() != NULL)
        pHtml->SendMessage(WM_VSCROLL, nSBCode, 0);
}

void CTickChartChequeRateHtmlWnd::BuildUrl()
{
    SetServerAddress(kPageUrl);
}

void CTickChartChequeRateHtmlWnd::SetServerAddress(LPCTSTR pszTemplate)
{
    CString strUrl = pszTemplate;
    strUrl.Replace("[ZUL.HTMLSERVER]", g_pStockMgr != NULL ? g_pStockMgr->GetHtmlHost() : CString());
    StripListSuffix(strUrl);
    SetAddress(strUrl);
}

void CTickChartChequeRateHtmlWnd::SetFilterTexts(CString strTerm, CString strCategory, CString strKind)
{
    m_strTerm = strTerm;
    m_strCategory = strCategory;
    m_strKind = strKind;
}

void CTickChartChequeRateHtmlWnd::InitialUpdate()
{
    CChildViewWnd::InitialUpdate();
    CMUHtmlCtrl* pHtml = GetHtmlCtrl();
    const BOOL bCtrl = pHtml != NULL && pHtml->GetSafeHwnd() != NULL;
    if (bCtrl) {
        BuildUrl();
        CString strUrl = GetAddress();
        CString strHeaders;
        GetUserKey(strUrl, strHeaders);
        ApplyFontSetting(m_font.GetFontSize());
        if (CColorSet* pColors = GetColorSetOf(this))
            pHtml->SetScrollBarColor(pColors->GetStyle());
        pHtml->Invalidate();
        UpdateKeyboardFilter();
        pHtml->SetHeader(strHeaders);
    }
    RestoreFilterFromHistory();
    if (bCtrl) {
        NavigateToFilter();
        FireSetCss();
    }
}

void CTickChartChequeRateHtmlWnd::NavigateToFilter()
{
    CMUHtmlCtrl* pHtml = GetHtmlCtrl();
    if (pHtml == NULL || pHtml->GetSafeHwnd() == NULL || GetAddress().IsEmpty())
        return;
    CString strText;
    GetFilterText(CString(), CString(), CString(), strText);
    const CString strUrl = strText.IsEmpty() ? GetAddress() : GetAddress() + "&f=" + strText;
    const CString strHeaders = pHtml->GetHeader();
    pHtml->Navigate(strUrl, 0, NULL, strHeaders.IsEmpty() ? NULL : strHeaders.GetString(), NULL, 0);
}

void CTickChartChequeRateHtmlWnd::RestoreFilterFromHistory()
{
    IMainWindow* pMain = GetMainWindowOf(this);
    CmuDoc* pDoc = pMain != NULL ? pMain->GetActivePageDocument() : NULL;
    if (pDoc == NULL)
        return;
    const CString strKept = pDoc->GetKeptStateText();
    if (strKept.IsEmpty())
        return;
    CStringArray parts;
    int nStart = 0;
    while (nStart <= strKept.GetLength()) {
        int nEnd = strKept.Find('-', nStart);
        if (nEnd < 0)
            nEnd = strKept.GetLength();
        if (nEnd > nStart)
            parts.Add(strKept.Mid(nStart, nEnd - nStart));
        nStart = nEnd + 1;
    }
    if (parts.GetSize() == 3)
        SetFilterTexts(parts[0], parts[1], parts[2]);
    if (CWnd* pParent = GetParent())
        SendFilterText(pParent->GetSafeHwnd());
}

BOOL CTickChartChequeRateHtmlWnd::IsFilterTextValid(
    const CString& strTerm, const CString& strCategory, const CString& strKind)
{
    UINT nRefusal = 0;
    if (strTerm.IsEmpty() || strTerm.SpanIncluding("0123456789,").GetLength() < strTerm.GetLength())
        nRefusal = kIdsBadTerm;
    else if (strCategory.IsEmpty())
        nRefusal = kIdsNoCategory;
    else if (strKind.IsEmpty())
        nRefusal = kIdsNoKind;
    if (nRefusal != 0)
        ShowMessageID(this, nRefusal, MB_OK);
    return nRefusal == 0;
}

void CTickChartChequeRateHtmlWnd::SendFilterText(HWND hWnd)
{
    CString strText;
    GetFilterText(CString(), CString(), CString(), strText);
    if (hWnd != NULL && ::IsWindow(hWnd) && !strText.IsEmpty())
        ::SendMessage(hWnd, WM_MM_FILTER_TEXT, 0, reinterpret_cast<LPARAM>(&strText));
}

void CTickChartChequeRateHtmlWnd::ApplyFilterFromPage(
    const CString& strTerm, const CString& strCategory, const CString& strKind)
{
    CWnd* pParent = GetParent();
    if (pParent == NULL || !IsFilterTextValid(strTerm, strCategory, strKind))
        return;
    const CString strText = strTerm + "-" + strCategory + "-" + strKind;
    pParent->SendMessage(WM_MM_FILTER_TEXT, 0, reinterpret_cast<LPARAM>(&strText));
    SetFilterTexts(strTerm, strCategory, strKind);
    NavigateToFilter();
}

void CTickChartChequeRateHtmlWnd::GetFilterText(const CString&, const CString&, const CString&, CString& strOut)
{
    if (!m_strTerm.IsEmpty() && !m_strCategory.IsEmpty() && !m_strKind.IsEmpty())
        strOut = m_strTerm + "-" + m_strCategory + "-" + m_strKind;
    CMUHtmlCtrl* pHtml = GetHtmlCtrl();
    if (pHtml != NULL && pHtml->GetSafeHwnd() != NULL)
        pHtml->PostMessage(WM_MUHTML_RECALC_SCROLL, 0, 0);
}

void CTickChartChequeRateHtmlWnd::FireSetCss()
{
    CStringArray args;
    FireEvent("OnSetCSS", args);
}

LRESULT CTickChartChequeRateHtmlWnd::OnColorSetChange(WPARAM, LPARAM)
{
    CColorSet* pColors = GetColorSetOf(this);
    if (pColors == NULL)
        return 0;
    ApplyFontSetting(m_font.GetFontSize());
    CMUHtmlCtrl* pHtml = GetHtmlCtrl();
    if (pHtml != NULL && pHtml->GetSafeHwnd() != NULL) {
        FireSetCss();
        pHtml->SetScrollBarColor(pColors->GetStyle());
        pHtml->Invalidate();
    }
    return 0;
}

void CTickChartChequeRateHtmlWnd::OnFontSizeCommand(UINT nID)
{
    const BOOL bChanged = nID == kFontLarger ? m_font.EnlargeFont()
        : nID == kFontSmaller                ? m_font.ShrinkFont()
                                             : m_font.ResetFontSize();
    if (!bChanged)
        return;
    CRect rc;
    GetClientRect(&rc);
    MoveHtmlCtrl(rc.Width(), rc.Height());
    ApplyFontSetting(m_font.GetFontSize());
    FireSetCss();
    CMUHtmlCtrl* pHtml = GetHtmlCtrl();
    if (pHtml != NULL && pHtml->GetSafeHwnd() != NULL)
        pHtml->PostMessage(WM_MUHTML_RECALC_SCROLL, 0, 0);
}

void CTickChartChequeRateHtmlWnd::OnUpdateFontSizeCommand(CCmdUI* pCmdUI)
{
    m_font.OnUpdateFontSizeCmd(pCmdUI);
}

CDC* CTickChartChequeRateHtmlWnd::GetBufferDC(int cx, int cy, BOOL bRecreate)
{
    static CMemDCCache s_cache;
    return s_cache.GetMemDC(cx, cy, bRecreate);
}

void CTickChartChequeRateHtmlWnd::PrintTo(CDC* pDC, int nScale)
{
    CMUHtmlCtrl* pHtml = GetHtmlCtrl();
    if (pDC == NULL || pHtml == NULL || pHtml->GetSafeHwnd() == NULL)
        return;
    IMainWindow* pMain = GetMainWindowOf(this);
    CmuView* pView = pMain != NULL ? pMain->GetActivePageView() : NULL;
    const BOOL bPreview = pView != NULL && pView->IsPrintPreview();
    CRect rc;
    GetClientRect(&rc);
    CRect rcCtrl;
    pHtml->GetWindowRect(&rcCtrl);
    ScreenToClient(&rcCtrl);
    CDC* pMem = GetBufferDC(rc.Width(), rc.Height(), !bPreview);
    CDC* pTarget = pMem != NULL ? pMem : pDC;
    const int s = pMem != NULL ? 1 : nScale;
    const CPoint ptOld = pTarget->SetViewportOrg(0, 0);
    pTarget->SetViewportOrg(ptOld.x + rcCtrl.left * s, ptOld.y + rcCtrl.top * s);
    pHtml->Printing(pTarget, s);
    pTarget->SetViewportOrg(ptOld.x, ptOld.y);
    if (pMem != NULL)
        PaintFromMemDC(pDC, pMem, rc, bPreview);
}
