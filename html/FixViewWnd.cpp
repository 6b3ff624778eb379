#include "html/FixViewWnd.h"

#include "app/MucMgr.h"
#include "app/muApp.h"
#include "app/util/ColorSet.h"
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/muSymbol/MUSymbolListMgr.h"
#include "outside/muUI/MUHtmlCtrl.h"
#include "pages/document/muDoc.h"
#include "quotedata/StockMgr.h"

#include <cstring>

IMPLEMENT_DYNCREATE(CFixViewWnd, CTextViewWnd)

namespace {
const UINT kHtmlID = 6501;
const UINT kInitHtml = 37002;
const UINT kStockNotify = 0x464;
const int kHtmlOption = 3;
const char kWaitingHtml[] = "<html><body class=\"t01\"><center><font style='font-size:32px'>讀取設定檔</center></body></html>";
} // namespace

BEGIN_MESSAGE_MAP(CFixViewWnd, CTextViewWnd)
    ON_WM_SIZE()
    ON_MESSAGE(kStockNotify, OnStockNotify)
END_MESSAGE_MAP()

CFixViewWnd::CFixViewWnd()
{
    m_strInitHtml = LoadResString(kInitHtml);
}

CFixViewWnd::~CFixViewWnd() = default;

CString CFixViewWnd::GetStartHtml() const
{
    return m_strInitHtml.IsEmpty() ? CString(kWaitingHtml) : m_strInitHtml;
}

BOOL CFixViewWnd::CreateContent()
{
    CRect rc;
    GetClientRect(&rc);
    CColorSet* pColors = GetColorSetOf(this);
    auto pHtml = std::make_unique<CMUHtmlCtrl>();
    if (!pHtml->Create(rc, this, kHtmlID, kHtmlOption, pColors != NULL ? pColors->GetStyle() : 0,
            WS_CHILD | WS_VISIBLE))
        return FALSE;
    pHtml->SetContextMenu(FALSE);
    pHtml->Set3DBorder(TRUE);
    pHtml->UseHostUIHander(TRUE);
    pHtml->SetNoFocus(TRUE);
    pHtml->SetNoKeyDown(TRUE);
    m_pHtml = std::move(pHtml);
    return TRUE;
}

void CFixViewWnd::DestroyContent()
{
    if (m_pHtml != nullptr && m_pHtml->GetSafeHwnd() != NULL)
        m_pHtml->DestroyWindow();
    m_pHtml.reset();
}

BOOL CFixViewWnd::SetHtml(const CString& strHtml)
{
    if (m_pHtml == nullptr || m_pHtml->GetSafeHwnd() == NULL || strHtml.IsEmpty())
        return FALSE;
    return SUCCEEDED(m_pHtml->SetHTML(strHtml));
}

BOOL CFixViewWnd::OnColorSetChange()
{
    CColorSet* pColors = GetColorSetOf(this);
    if (m_pHtml != nullptr && m_pHtml->GetSafeHwnd() != NULL && pColors != NULL) {
        m_pHtml->SetScheme(pColors->GetStyle());
        m_pHtml->SetScrollBarColor(pColors->GetStyle());
    }
    Invalidate(TRUE);
    return TRUE;
}

CStockKey* CFixViewWnd::CreatePageKey() const
{
    CStockKey* pKey = NULL;
    if (g_pStockMgr != NULL)
        return g_pStockMgr->CreateFixPageStockKey(m_strSymbol, &pKey) ? pKey : NULL;
    pKey = new CStockKey;
    if (!pKey->SetupFixPage(m_strSymbol, "")) {
        delete pKey;
        return NULL;
    }
    return pKey;
}

BOOL CFixViewWnd::StartData()
{
    StopData();
    if (m_strSymbol.IsEmpty())
        return FALSE;
    CStockKey* pKey = CreatePageKey();
    if (pKey == NULL)
        return FALSE;
    FixPageAttr attr;
    if (!pKey->GetFixPageAttr(attr)) {
        delete pKey;
        return FALSE;
    }
    m_pStockKey = pKey;
    m_attr = attr;
    m_nPageID = attr.m_nPageID;
    m_nColumns = attr.m_nColumns;
    m_nRows = attr.m_nRows;
    return TRUE;
}

void CFixViewWnd::StopData()
{
    delete m_pStockKey;
    m_pStockKey = NULL;
    m_attr = FixPageAttr();
    m_nPageID = -1;
    m_nColumns = -1;
    m_nRows = -1;
}

BOOL CFixViewWnd::ShowPage()
{
    return SetHtml(GetStartHtml());
}

BOOL CFixViewWnd::ShowWholePage()
{
    if (m_pStockKey == NULL || m_attr.m_nLength < 1)
        return FALSE;
    const char* pData = NULL;
    const int nCount = m_pStockKey->ReadFixPageField(m_nPageID, 0, m_attr.m_nLength, &pData);
    return nCount > 0 && ShowFixPageData(pData, nCount, NULL);
}

BOOL CFixViewWnd::Redraw()
{
    if (!ShowPage())
        return FALSE;
    if (m_pStockKey == NULL) {
        if (!StartData())
            return FALSE;
        if (!ShowPage())
            return FALSE;
    }
    ShowWholePage();
    return TRUE;
}

BOOL CFixViewWnd::ShowFixPageData(const char*, int, const char*)
{
    return TRUE;
}

BOOL CFixViewWnd::OnFixPageNotify(int, const char* pRecord)
{
    if (pRecord == NULL || m_pStockKey == NULL)
        return FALSE;
    ShowWholePage();
    return TRUE;
}

void CFixViewWnd::InitialUpdate()
{
    CTextViewWnd::InitialUpdate();
    SetDocumentTitle();
    Redraw();
}

void CFixViewWnd::OnShowView(BOOL bShow)
{
    if (!bShow) {
        StopData();
        return;
    }
    if (IsDeferredUpdate()) {
        SetDeferredUpdate(FALSE);
        InitialUpdate();
    } else if (m_pStockKey == NULL) {
        Redraw();
    }
}

CString CFixViewWnd::MakeDocumentTitle() const
{
    CMUSymbolListMgr* pLists = g_pStockMgr != NULL ? g_pStockMgr->GetSymbolListMgr() : NULL;
    SymbolInfo info;
    memset(&info, 0, sizeof(info));
    if (pLists != NULL && pLists->GetSymbolInfo(m_strSymbol, &info)) {
        CString strName(info.m_szName, static_cast<int>(strnlen(info.m_szName, sizeof(info.m_szName))));
        if (!strName.IsEmpty())
            return strName;
    }
    CmuDoc* pDoc = GetDocument();
    return (pDoc != NULL ? pDoc->GetPageUrl().GetPath() : CString()) + "-" + m_strSymbol;
}

void CFixViewWnd::SetDocumentTitle()
{
    CmuDoc* pDoc = GetDocument();
    if (pDoc != NULL)
        pDoc->SetTitleText(MakeDocumentTitle());
}

void CFixViewWnd::OnSize(UINT nType, int cx, int cy)
{
    CTextViewWnd::OnSize(nType, cx, cy);
    if (nType == SIZE_MINIMIZED || cx <= 0 || cy <= 0 || m_pHtml == nullptr || m_pHtml->GetSafeHwnd() == NULL)
        return;
    m_pHtml->MoveWindow(0, 0, cx, cy);
}

// Kind 24 is the page's own; an exchange change binds the page again. The
// page has no information data, so kind 11 never names it.
LRESULT CFixViewWnd::OnStockNotify(WPARAM wParam, LPARAM lParam)
{
    const char* pRecord = reinterpret_cast<const char*>(lParam);
    switch (static_cast<int>(wParam)) {
    case ZNS_SymbolFixPageChange:
        return OnFixPageNotify(static_cast<int>(wParam), pRecord);
    case ZNS_ExchChange:
        if (!IsWindowVisible()) {
            SetDeferredUpdate(TRUE);
            return 1;
        }
        StartData();
        Redraw();
        return 1;
    default:
        return 0;
    }
}
