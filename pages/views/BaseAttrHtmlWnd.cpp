#include "pages/views/BaseAttrHtmlWnd.h"

#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "base/SysParam.h"
#include "base/MainWindow.h"
#include "outside/muStock/StockKey.h"
#include "pages/views/BaseAttrViewWnd.h"
#include "quotedata/MakeHtmlPage.h"

#include <cstdlib>

IMPLEMENT_DYNCREATE(CBaseAttrHtmlWnd, CWnd)

namespace {
const UINT kNoAuthority = 42068;
const int kCtrlOption = 3;
const int kColorBack = 20;
const char kEmptyBody[] = "<body></body>";
} // namespace

BEGIN_MESSAGE_MAP(CBaseAttrHtmlWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_SETFOCUS()
END_MESSAGE_MAP()

CStockKey* CBaseAttrHtmlWnd::GetStockKey()
{
    auto* pView = dynamic_cast<CBaseAttrViewWnd*>(GetParent());
    return pView != NULL ? pView->GetStockKey() : NULL;
}

int CBaseAttrHtmlWnd::GetFontSize()
{
    if (auto* pView = dynamic_cast<CBaseAttrViewWnd*>(GetParent()))
        return pView->GetFontSize();
    CSysParam* pParam = GetSysParam();
    return pParam != NULL ? pParam->GetDefaultFontSize() : CFontSetting::GetDefaultFontSize();
}

int CBaseAttrHtmlWnd::ScrollStyle()
{
    CColorSet* pColors = GetColorSetOf(this);
    return pColors != NULL ? pColors->GetStyle() : 0;
}

BOOL CBaseAttrHtmlWnd::IsEntitled(const CString& strKinds)
{
    int nStart = 0;
    while (nStart <= strKinds.GetLength()) {
        int nEnd = strKinds.Find(',', nStart);
        if (nEnd < 0)
            nEnd = strKinds.GetLength();
        CString strKind = strKinds.Mid(nStart, nEnd - nStart);
        strKind.Trim();
        if (!strKind.IsEmpty() && strKind.SpanIncluding("0123456789") == strKind && atoi(strKind) == kAttrKind)
            return TRUE;
        nStart = nEnd + 1;
    }
    return FALSE;
}

BOOL CBaseAttrHtmlWnd::GetStyleText(CString* pStyle)
{
    CColorSet* pColors = GetColorSetOf(this);
    if (pColors == NULL)
        return FALSE;
    *pStyle = pColors->GetPageStyleSheet(GetFontSize());
    return TRUE;
}

CString CBaseAttrHtmlWnd::MakePage(const CString& strBody)
{
    CString strStyle;
    GetStyleText(&strStyle);
    return MakeHtmlPage("<style>" + strStyle + "</style>", strBody);
}

void CBaseAttrHtmlWnd::ShowBody(const CString& strBody)
{
    m_ctrl.SetHTML(MakePage(strBody));
    m_ctrl.SetScrollBarColor(ScrollStyle());
    m_strShownBody = strBody;
}

BOOL CBaseAttrHtmlWnd::ApplySettings()
{
    if (m_ctrl.GetSafeHwnd() != NULL) {
        m_ctrl.SetNoFocus(TRUE);
        m_ctrl.SetNoKeyDown(TRUE);
        m_ctrl.SetContextMenu(FALSE);
        m_ctrl.Set3DBorder(TRUE);
        m_ctrl.SetMustHaveScroll(TRUE, TRUE);
        m_ctrl.UseHostUIHander(TRUE);
        m_ctrl.SetScrollBarColor(ScrollStyle());
    }
    RefreshPage();
    return TRUE;
}

void CBaseAttrHtmlWnd::RefreshPage()
{
    if (m_ctrl.GetSafeHwnd() == NULL)
        return;
    ShowBody(kEmptyBody);
    CString strBody;
    if (GetStockKey() == NULL)
        return;
    GetBodyText(&strBody);
    if (!strBody.IsEmpty())
        ShowBody(strBody);
}

void CBaseAttrHtmlWnd::RebuildPage()
{
    RefreshPage();
    Invalidate();
}

void CBaseAttrHtmlWnd::OnColorSetChange()
{
    if (m_ctrl.GetSafeHwnd() != NULL)
        m_ctrl.SetScrollBarColor(ScrollStyle());
    RebuildPage();
}

BOOL CBaseAttrHtmlWnd::CheckSymbolSupported(CString* pNotice)
{
    CStockKey* pKey = GetStockKey();
    CString strKinds;
    IMainWindow* pMain = GetMainWindowOf(this);
    if (pMain != NULL && pKey != NULL)
        pMain->GetSymbolAuthority(pKey->GetSymbolType(), pKey->GetSubType(), strKinds);
    if (pMain != NULL && IsEntitled(strKinds))
        return TRUE;
    *pNotice = "<body><P class=\"t10\">" + LoadResString(kNoAuthority) + "</P></body>";
    return FALSE;
}

BOOL CBaseAttrHtmlWnd::GetBodyText(CString* pBody)
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL || !CheckSymbolSupported(pBody))
        return FALSE;
    pKey->UpdateDBData(m_nDataBlock, "");
    return pKey->GetDBBlockData(m_nDataBlock, *pBody, "");
}

void CBaseAttrHtmlWnd::ReleaseData()
{
    if (CStockKey* pKey = GetStockKey())
        pKey->ReleaseDBData(m_nDataBlock);
}

void CBaseAttrHtmlWnd::ClearPage()
{
    ReleaseData();
    if (m_ctrl.GetSafeHwnd() != NULL) {
        m_ctrl.SetScrollBarColor(ScrollStyle());
        m_ctrl.SetHTML(MakePage(kEmptyBody));
        m_strShownBody = kEmptyBody;
    }
    Invalidate();
}

void CBaseAttrHtmlWnd::OnKeyDown(UINT nKey)
{
    const struct {
        UINT nKey;
        UINT nCode;
    } kScrolls[] = {{VK_PRIOR, SB_PAGEUP}, {VK_NEXT, SB_PAGEDOWN}, {VK_UP, SB_LINEUP}, {VK_DOWN, SB_LINEDOWN}};
    for (const auto& scroll : kScrolls) {
        if (scroll.nKey == nKey && m_ctrl.GetSafeHwnd() != NULL)
            m_ctrl.SendMessage(WM_VSCROLL, MAKEWPARAM(scroll.nCode, 0), 0);
    }
}

void CBaseAttrHtmlWnd::PrintTo(CDC* pDC, int nScale)
{
    if (m_ctrl.GetSafeHwnd() == NULL)
        return;
    CRect rc;
    m_ctrl.GetWindowRect(&rc);
    ScreenToClient(&rc);
    const CPoint ptOld = pDC->SetViewportOrg(0, 0);
    pDC->SetViewportOrg(ptOld.x + rc.left * nScale, ptOld.y + rc.top * nScale);
    m_ctrl.Printing(pDC, nScale);
    pDC->SetViewportOrg(ptOld.x, ptOld.y);
}

BOOL CBaseAttrHtmlWnd::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_LBUTTONDOWN)
        return TRUE;
    return CWnd::PreTranslateMessage(pMsg);
}

int CBaseAttrHtmlWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (m_ctrl.Create(CRect(0, 0, 0, 0), this, BASEATTRHTML_CTRL_ID, kCtrlOption, ScrollStyle(),
            WS_CHILD | WS_VISIBLE)) {
        m_ctrl.Remove3DBorder();
        m_ctrl.SetContextMenu(FALSE);
        m_ctrl.SetSelection(FALSE);
        m_ctrl.Navigate("about:blank");
        ShowBody(kEmptyBody);
        m_ctrl.ShowWindow(SW_SHOW);
    }
    return 0;
}

void CBaseAttrHtmlWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    if (m_ctrl.GetSafeHwnd() != NULL)
        m_ctrl.MoveWindow(0, 0, cx, cy);
}

void CBaseAttrHtmlWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect rc;
    GetClientRect(&rc);
    CColorSet* pColors = GetColorSetOf(this);
    dc.FillSolidRect(&rc, pColors != NULL ? pColors->GetColor(kColorBack) : GetSysColor(COLOR_WINDOW));
}

void CBaseAttrHtmlWnd::OnSetFocus(CWnd*)
{
    if (CWnd* pParent = GetParent())
        pParent->SetFocus();
}
