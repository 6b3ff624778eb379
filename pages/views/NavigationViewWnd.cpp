#include "pages/views/NavigationViewWnd.h"

#include "app/MucMgr.h"
#include "app/muApp.h"
#include "app/util/ColorSet.h"
#include "app/util/FontMgr2.h"
#include "frame/MainFrame.h"
#include "outside/MUSProxy/MUSProxyConstants.h"
#include "pages/MenuSet.h"
#include "pages/ZULXML.h"
#include "pages/document/muDoc.h"
#include "pages/windows/PageViewWnd.h"
#include "quotedata/StockMgr.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

IMPLEMENT_DYNCREATE(CNavigationViewWnd, CChildViewWnd)

namespace {
const UINT kMsgColorsChanged = 0x604;
const UINT kMsgRefresh = 0x605;
const UINT kMsgRefreshOther = 0x609;
const WPARAM kGroupTypeChanged = 13;
const WPARAM kGroupChanged = 14;
const int kLoginRecordType = 18;
const UINT kDefaultTitle = 47262;
const UINT kPageOfPages = 47021;
const int kColorBack = 20;
const int kColorTitleText = 336;
const int kColorTitleFrame = 337;
const int kColorText = 335;
const int kColorSelText = 334;
const int kColorHeader = 46;

void PrintHeaderFooter(CWnd* pView, CDC* pDC, int w, int h, CPrintInfo* pInfo)
{
    CFontMgr2* pFonts = GetFontMgr2();
    CFontRef* pFont = NULL;
    if (pFonts == NULL || !pFonts->GetDefaultFontRef(pFonts->GetMaxFontSize(), &pFont) || pFont == NULL)
        return;
    int nHorz = pDC->GetDeviceCaps(HORZRES);
    int nVert = pDC->GetDeviceCaps(VERTRES);
    int nOldMode = pDC->SetMapMode(MM_ISOTROPIC);
    CSize oldWindow = pDC->SetWindowExt(w, h);
    CSize oldViewport = pDC->SetViewportExt(2 * w, 2 * h);
    CFont* pOld = pDC->SelectObject(pFont->GetFont());
    CColorSet* pColors = GetColorSetOf(pView);
    pDC->SetTextColor(pColors != NULL ? pColors->GetColor(kColorHeader) : RGB(0, 0, 0));
    COLORREF crOldBack = pDC->SetBkColor(RGB(255, 255, 255));
    CRect rcHeader(150, 0, nHorz - 150, 200);
    CRect rcFooter(150, nVert - 100, nHorz - 150, nVert);
    pDC->DPtoLP(&rcHeader);
    pDC->DPtoLP(&rcFooter);
    CString strCaption;
    if (CWnd* pMain = pView->GetTopLevelParent())
        pMain->GetWindowText(strCaption);
    pDC->DrawText(strCaption, &rcHeader, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
    CString strPages;
    strPages.Format(LoadResString(kPageOfPages), pInfo->m_nCurPage, pInfo->GetMaxPage());
    pDC->DrawText(strPages, &rcHeader, DT_RIGHT | DT_SINGLELINE | DT_NOPREFIX);
    SYSTEMTIME now = {};
    ::GetLocalTime(&now);
    pDC->DrawText(CPageViewWnd::FooterText(now), &rcFooter, DT_RIGHT | DT_SINGLELINE | DT_NOPREFIX);
    pDC->SetBkColor(crOldBack);
    pDC->SelectObject(pOld);
    pDC->SetMapMode(nOldMode);
    pDC->SetWindowExt(oldWindow.cx, oldWindow.cy);
    pDC->SetViewportExt(oldViewport.cx, oldViewport.cy);
}
} // namespace

BEGIN_MESSAGE_MAP(CNavigationViewWnd, CChildViewWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_KEYDOWN()
    ON_MESSAGE(WM_ZUL_QUOTEDATA, OnQuoteNotify)
    ON_MESSAGE(WM_ZUL_LOGINNOTIFY, OnLoginNotify)
    ON_MESSAGE(kMsgColorsChanged, OnColorsChanged)
    ON_MESSAGE(kMsgRefresh, OnIgnored)
    ON_MESSAGE(kMsgRefreshOther, OnIgnored)
    ON_COMMAND_RANGE(6105, 6107, OnFontCommand)
    ON_UPDATE_COMMAND_UI(6203, OnUpdateDisabled)
    ON_UPDATE_COMMAND_UI_RANGE(6105, 6107, OnUpdateDisabled)
    ON_UPDATE_COMMAND_UI_RANGE(5022, 5023, OnUpdateListCombo)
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

void CNavigationViewWnd::KeptNodes(const CMenuMap& map, int nTradeType, CStringArray& texts, CStringArray& links)
{
    texts.RemoveAll();
    links.RemoveAll();
    for (const CMenuNode& node : map.m_nodes) {
        if (node.m_nAccFlag != 0 && (node.m_nAccFlag & nTradeType) == 0)
            continue;
        texts.Add(node.m_strName);
        links.Add(node.m_strUrl);
    }
}

int CNavigationViewWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CChildViewWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (g_pStockMgr != NULL && !g_pStockMgr->AddNotifyWnd(m_hWnd))
        return -1;
    if (!m_grid.Create(this, NAVIGATIONVIEW_GRID_ID))
        return -1;
    m_font.ResetFontSize();
    RefreshList();
    ApplyFonts();
    ApplyColors();
    return 0;
}

void CNavigationViewWnd::OnDestroy()
{
    if (g_pStockMgr != NULL)
        g_pStockMgr->RemoveNotifyWnd(m_hWnd);
    CChildViewWnd::OnDestroy();
}

void CNavigationViewWnd::OnSize(UINT nType, int cx, int cy)
{
    CChildViewWnd::OnSize(nType, cx, cy);
    if (cx > 0 && cy > 0 && m_grid.m_hWnd != NULL)
        ShowAndMove(&m_grid, 0, 0, cx, cy);
}

void CNavigationViewWnd::OnKeyDown(UINT nChar, UINT, UINT)
{
    if (m_grid.m_hWnd != NULL)
        m_grid.HandleKey(nChar);
}

void CNavigationViewWnd::RefreshList()
{
    CmuDoc* pDoc = GetDocument();
    ParseQuery(pDoc != NULL ? pDoc->GetUrlQuery() : CString(), m_nModuleID, m_nColumns, m_strSuffix);
    CMenuMap map;
    BOOL bFound = FALSE;
    if (CZULXML* pXml = GetZULXML()) {
        CMenuSet* pSet = pXml->GetMenuSet(m_nModuleID);
        bFound = pSet != NULL && pSet->GetMap(m_nModuleID, map) && map.GetCount() > 0;
    }
    CString strTitle = bFound ? map.m_strName : CString();
    if (strTitle.IsEmpty())
        strTitle = LoadResString(kDefaultTitle);
    int nSelection = -1;
    if (bFound) {
        if (m_nColumns == 0)
            m_nColumns = map.m_nCol;
        CStringArray texts;
        CStringArray links;
        KeptNodes(map, GetMuApp() != NULL ? GetMuApp()->GetTradeType() : 0, texts, links);
        if (m_grid.IsSameContents(texts, links))
            return;
        m_grid.ClearTexts();
        m_grid.ClearLinks();
        m_grid.SetTitle(strTitle);
        for (INT_PTR i = 0; i < texts.GetSize(); ++i)
            m_grid.AddText(texts[i]);
        for (INT_PTR i = 0; i < links.GetSize(); ++i)
            m_grid.AddLink(links[i]);
        nSelection = 0;
    } else {
        m_grid.SetTitle(strTitle);
        m_grid.ShowPlaceholder("");
    }
    m_grid.SetColumns(m_nColumns);
    m_grid.RecalcRows();
    if (nSelection >= 0)
        m_grid.SetSelection(nSelection);
    else
        m_grid.GetGrid().SetSelection(-1);
    ApplyFonts();
    ApplyColors();
}

void CNavigationViewWnd::ApplyBoxFonts(CLinkGridHostWnd& box, const CFontSetting& font)
{
    CFontMgr2* pFonts = GetFontMgr2();
    int nSize = pFonts != NULL ? pFonts->GetMaxFontSize() : font.GetFontSize();
    box.SetFontSizes(nSize, nSize);
}

void CNavigationViewWnd::ApplyBoxColors(CWnd* pView, CLinkGridHostWnd& box)
{
    CColorSet* pColors = GetColorSetOf(pView);
    if (pColors == NULL)
        return;
    box.SetColors(pColors->GetStyle(), pColors->GetColor(kColorBack), pColors->GetColor(kColorTitleText),
        pColors->GetColor(kColorTitleFrame), pColors->GetColor(kColorText), pColors->GetColor(kColorSelText));
}

void CNavigationViewWnd::ApplyFonts()
{
    ApplyBoxFonts(m_grid, m_font);
}

void CNavigationViewWnd::ApplyColors()
{
    ApplyBoxColors(this, m_grid);
}

void CNavigationViewWnd::PostLink(CWnd* pView, int nKind, const CString& strText)
{
    if (auto* pMain = dynamic_cast<CMainFrame*>(pView->GetTopLevelParent()))
        pMain->PostLinkCommand(nKind, strText);
}

BOOL CNavigationViewWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* pNotify = reinterpret_cast<const LINKGRIDNOTIFY*>(lParam);
    if (wParam != NAVIGATIONVIEW_GRID_ID)
        return CChildViewWnd::OnNotify(wParam, lParam, pResult);
    CString strText;
    CString strLink;
    if (pNotify != NULL && m_grid.GetItem(pNotify->nItem, strText, strLink) && !strLink.IsEmpty())
        PostLink(this, m_nLinkKind, strLink + m_strSuffix);
    if (pResult != NULL)
        *pResult = 0;
    return TRUE;
}

void CNavigationViewWnd::PrintBox(CWnd* pView, CLinkGridHostWnd& box, CDC* pDC, int nScale, CPrintInfo* pInfo)
{
    CRect rc;
    pView->GetClientRect(&rc);
    int w = rc.Width();
    int h = rc.Height();
    if (w <= 0 || h <= 0)
        return;
    int nHorz = pDC->GetDeviceCaps(HORZRES);
    int nVert = pDC->GetDeviceCaps(VERTRES);
    int nFactor = nVert / h < nHorz / w ? (nVert - 400) / h : (nHorz - 300) / w;
    nFactor = std::max(nFactor, 1);
    int nOffsetX = 0;
    int nOffsetY = 0;
    if (nScale == 1 || nScale == 2) {
        nOffsetX = (nHorz - w * nFactor) / 2;
        nOffsetY = 200;
    }
    if (pInfo != NULL && pInfo->GetMaxPage() != 0)
        PrintHeaderFooter(pView, pDC, w, h, pInfo);
    int nOldMode = pDC->SetMapMode(MM_ISOTROPIC);
    CSize oldWindow = pDC->SetWindowExt(w, h);
    CSize oldViewport = pDC->SetViewportExt(w * nFactor, h * nFactor);
    CPoint ptOld = pDC->SetViewportOrg(0, 0);
    pDC->SetViewportOrg(ptOld.x + nOffsetX, ptOld.y + nOffsetY);
    box.PrintAt(pDC, nFactor);
    pDC->SetViewportOrg(ptOld.x, ptOld.y);
    pDC->SetMapMode(nOldMode);
    pDC->SetWindowExt(oldWindow.cx, oldWindow.cy);
    pDC->SetViewportExt(oldViewport.cx, oldViewport.cy);
}

void CNavigationViewWnd::Print(CDC* pDC, int, int nScale, CPrintInfo* pInfo)
{
    PrintBox(this, m_grid, pDC, nScale, pInfo);
}

BOOL CNavigationViewWnd::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_CHAR && pMsg->wParam == ' ')
        return FALSE;
    return CChildViewWnd::PreTranslateMessage(pMsg);
}

LRESULT CNavigationViewWnd::OnQuoteNotify(WPARAM wParam, LPARAM)
{
    if (wParam == kGroupTypeChanged || wParam == kGroupChanged)
        RefreshList();
    return 0;
}

LRESULT CNavigationViewWnd::OnLoginNotify(WPARAM wParam, LPARAM lParam)
{
    if (m_hWnd == NULL || wParam != MUS_NOTIFY_COMMAND || lParam == 0)
        return 0;
    const auto* pRecord = reinterpret_cast<const BYTE*>(lParam);
    int nType = 0;
    memcpy(&nType, pRecord + MUS_NOTIFY_CMD_CODE_OFFSET, sizeof(nType));
    const char* pszText = reinterpret_cast<const char*>(pRecord + MUS_NOTIFY_CMD_TEXT_OFFSET);
    size_t nLength = strnlen(pszText, MUS_NOTIFY_RECORD_SIZE - MUS_NOTIFY_CMD_TEXT_OFFSET);
    if (nType != kLoginRecordType || nLength == 0)
        return 0;
    CString strText(pszText, static_cast<int>(nLength));
    int nCode = 0;
    char szRest[64] = {};
    if (sscanf(strText, "%d %63s", &nCode, szRest) >= 1 && (nCode == 2 || nCode == 3))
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

void CNavigationViewWnd::StepFont(CFontSetting& font, UINT nID)
{
    if (nID == 6105)
        font.EnlargeFont();
    else if (nID == 6106)
        font.ShrinkFont();
    else
        font.ResetFontSize();
}

void CNavigationViewWnd::ClearListCombo(CCmdUI* pCmdUI)
{
    if (auto* pCombo = dynamic_cast<CComboBox*>(pCmdUI->m_pOther))
        pCombo->SetCurSel(-1);
    pCmdUI->Enable(FALSE);
}

void CNavigationViewWnd::OnFontCommand(UINT nID)
{
    StepFont(m_font, nID);
}

void CNavigationViewWnd::OnUpdateDisabled(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(FALSE);
}

void CNavigationViewWnd::OnUpdateListCombo(CCmdUI* pCmdUI)
{
    ClearListCombo(pCmdUI);
}
