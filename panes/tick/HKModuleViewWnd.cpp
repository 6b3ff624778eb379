/*
 * Joins a page window and two header strips into one view and keeps them in step with a document
 * address. OnCreate makes the page and the strips, InitialUpdate then sets fonts and positions,
 * and OnSize does nothing until that has run. A symbol change arrives as WM_PANE_SYMBOL, rewrites
 * the address, switches the page and then shows or hides page and strips together. Commands go on
 * to the page, its mode data, the main frame or its tool manager. A strip may be missing, so the
 * code tests its pointer before using it.
 */
#include "panes/tick/HKModuleViewWnd.h"

#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "charts/tools/ToolMgr.h"
#include "charts/tools/ToolPaneBase.h"
#include "frame/MainFrame.h"
#include "outside/muStock/StockKey.h"
#include "outside/muSymbol/ListID.h"
#include "pages/document/muDoc.h"
#include "pages/views/BaseAttrViewWnd.h"
#include "panes/PaneFrame.h"
#include "panes/tick/TickChildWnd.h"
#include "quotedata/StockList.h"
#include "quotedata/StockMgr.h"

IMPLEMENT_DYNCREATE(CHKModuleViewWnd, CChildViewWnd)

namespace {

constexpr UINT kAddToList = 6118;
constexpr UINT kAlwaysOn = 6203;
constexpr UINT kPrevSymbol = 6204;
constexpr UINT kNextSymbol = 6205;
// The three font identifiers must stay consecutive, since one range handler takes 6105 to 6107 and
// treats whatever is neither larger nor smaller as a reset.
constexpr UINT kFontLarger = 6105;
constexpr UINT kFontSmaller = 6106;
constexpr UINT kFontDefault = 6107;
// A tool's number is its command less this one, so the range gives tools 0 to 14. Tool 0 means
// that no tool is chosen.
constexpr UINT kFirstTool = 6231;
constexpr UINT kLastTool = 6245;
// This is a tool number, not a command; its command is 6231 + 13 = 6244.
constexpr int kInspectorTool = 13;
constexpr UINT kOpenPage = 6477;
constexpr UINT kOpenPageAlt = 6478;
// The leading semicolon belongs to the flag, so cutting this text out of a list leaves no stray
// separator behind.
constexpr char kSetSymbolToDoc[] = ";SetSymbolToDoc";

} // namespace

BEGIN_MESSAGE_MAP(CHKModuleViewWnd, CChildViewWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_SETCURSOR()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_CONTEXTMENU()
    ON_WM_KEYDOWN()
    ON_WM_KEYUP()
    ON_MESSAGE(WM_MU_REFRESH, OnRefreshMessage)
    ON_MESSAGE(WM_COLORSET_CHANGED, OnColorSetChange)
    ON_MESSAGE(WM_PANE_SYMBOL, OnSymbolMessage)
    ON_MESSAGE(WM_DRAWTOOL_MODE, OnDrawToolMode)
    ON_COMMAND(kAddToList, OnAddToList)
    ON_UPDATE_COMMAND_UI(kAddToList, OnUpdateAlwaysOn)
    ON_UPDATE_COMMAND_UI_RANGE(kAlwaysOn, kNextSymbol, OnUpdateAlwaysOn)
    ON_COMMAND_RANGE(kFontLarger, kFontDefault, OnFontCommand)
    ON_UPDATE_COMMAND_UI_RANGE(kFontLarger, kFontSmaller, OnUpdateFontCommand)
    ON_COMMAND_RANGE(kPrevSymbol, kNextSymbol, OnStepSymbol)
    ON_COMMAND_RANGE(kFirstTool, kLastTool, OnToolCommandRange)
    ON_UPDATE_COMMAND_UI_RANGE(kFirstTool, kLastTool, OnUpdateToolCommand)
    ON_COMMAND_RANGE(kOpenPage, kOpenPageAlt, OnOpenNamedPage)
END_MESSAGE_MAP()

CHKModuleViewWnd::CHKModuleViewWnd() = default;

// OnDestroy already deletes the strips and clears the pointers, so this loop frees only what is
// left. Deleting a NULL pointer does nothing.
CHKModuleViewWnd::~CHKModuleViewWnd()
{
    for (CTickChildWnd*& pStrip : m_pHeader) {
        delete pStrip;
        pStrip = NULL;
    }
}

int CHKModuleViewWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // The colour set must be reachable before any window is built; returning -1 makes Windows
    // abandon the creation.
    if (GetColorSetOf(this) == NULL || CChildViewWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!m_page.Create(NULL, "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, CRect(), this, HK_MODULE_PAGE_ID)) {
        if (::IsWindow(m_page.GetSafeHwnd()))
            m_page.DestroyWindow();
        return -1;
    }
    // A strip that can't be made is no reason to fail: the view works without it.
    CreateHeaderWindows();
    ReadSetSymbolToDoc();
    return 0;
}

void CHKModuleViewWnd::CreateHeaderWindows()
{
    // The order matters: index 0 and 1 are also the strips' window identifiers and their places in
    // LayoutHeaderWindows.
    static const char* const kStrips[HK_MODULE_HEADER_COUNT] = {"CTickStockIndexWnd", "CTickIndustryWnd"};
    for (int i = 0; i < HK_MODULE_HEADER_COUNT; ++i) {
        delete m_pHeader[i];
        m_pHeader[i] = NULL;
        // Looking the class up by its registered name spares this code the strips' own headers.
        // FromName gives NULL for a class that isn't registered.
        CRuntimeClass* pClass = CRuntimeClass::FromName(kStrips[i]);
        CObject* pMade = pClass != NULL ? pClass->CreateObject() : NULL;
        // An object of another type fails the cast, and pMade is then the one pointer left through
        // which it can be deleted.
        m_pHeader[i] = dynamic_cast<CTickChildWnd*>(pMade);
        if (m_pHeader[i] == NULL)
            delete pMade;
        else
            m_pHeader[i]->SetOwnerPane(this);
    }
    // Windows are made in a second pass, so both objects exist and know their owner first. A
    // failure ends the pass and leaves the strip without a usable window, which is why later code
    // also asks IsWindow.
    for (int i = 0; i < HK_MODULE_HEADER_COUNT; ++i) {
        if (m_pHeader[i] != NULL && !m_pHeader[i]->CreateSubWnd(this, static_cast<UINT>(i)))
            return;
    }
}

// Only ever switches the flag on; an address without it leaves an earlier setting as it was. The
// address read is that of the main frame's active page, not of m_page's host document.
void CHKModuleViewWnd::ReadSetSymbolToDoc()
{
    CMainFrame* pMain = GetMainFrameOf(this);
    CmuDoc* pDoc = pMain != NULL ? pMain->GetActivePageDocument() : NULL;
    if (pDoc != NULL && pDoc->GetPageUrl().GetQuery().Find(kSetSymbolToDoc) >= 0)
        m_bSetSymbolToDoc = TRUE;
}

// Gives NULL when the parent is not a tick child, as when the view stands on its own. Callers must
// allow for that.
CTickPaneWnd* CHKModuleViewWnd::GetOuterTickPane()
{
    CWnd* pHost = GetParent();
    auto* pChild = dynamic_cast<CTickChildWnd*>(pHost);
    return pChild != NULL ? pChild->GetTickPaneOf(NULL) : NULL;
}

// Gives the page all the height below the header. With a header of 30, a client of 600 gives the
// page 570, and a client of 20 gives it 0 instead of a negative height.
void CHKModuleViewWnd::PlacePage()
{
    CClientDC dc(this);
    const CRect rcHeader = GetHeaderRect(&dc);
    CRect rcClient;
    GetClientRect(&rcClient);
    if (::IsWindow(m_page.GetSafeHwnd()))
        m_page.MoveWindow(0, rcHeader.Height(), rcClient.Width(), std::max(0, rcClient.Height() - rcHeader.Height()),
            TRUE);
}

void CHKModuleViewWnd::InitialUpdate()
{
    CTickModeData* pPageData = m_page.GetModeData(1);
    CTickPaneWnd* pOuter = m_pStockAttr != NULL ? GetOuterTickPane() : NULL;
    CModeData* pOuterData = pOuter != NULL ? pOuter->GetModeData(1) : NULL;
    // Without a stock from a host the view starts at the default size; inside a host it copies the
    // outer pane's fonts. If that pane can't be found, m_font stays as it is.
    if (m_pStockAttr == NULL) {
        m_font.ResetFontSize();
    } else if (pOuterData != NULL) {
        m_font.SetFontSize(pOuterData->GetFontSize());
        m_font.SetTextFace(pOuterData->GetTextFontFace());
        m_font.SetDigitFace(pOuterData->GetDigitFontFace());
    }
    // The size goes to the page before it is placed and initialised, so that its first layout
    // already uses it.
    pPageData->SetFontSize(m_font.GetFontSize());
    PlacePage();
    m_page.InitialUpdate();
    m_page.SetHostView(this);
    LayoutHeaderWindows();
    for (CTickChildWnd* pStrip : m_pHeader) {
        if (pStrip != NULL && ::IsWindow(pStrip->GetSafeHwnd()))
            pStrip->OnWindowStatus(TRUE);
    }
    ShowForSymbol();
    // Set last, because OnSize ignores sizes until the page and strips are ready to be laid out.
    m_bInitialised = TRUE;
}

// Page and strips switch together. The hidden page is disabled as well, so it takes no input while
// the notice stands in its place.
void CHKModuleViewWnd::ShowForSymbol()
{
    const BOOL bShow = IsHKSymbol();
    if (::IsWindow(m_page.GetSafeHwnd())) {
        m_page.ShowWindow(bShow ? SW_SHOW : SW_HIDE);
        m_page.EnableWindow(bShow);
    }
    for (CTickChildWnd* pStrip : m_pHeader) {
        if (pStrip != NULL && ::IsWindow(pStrip->GetSafeHwnd()))
            pStrip->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
    }
}

void CHKModuleViewWnd::OnDestroy()
{
    if (::IsWindow(m_page.GetSafeHwnd()))
        m_page.DestroyWindow();
    // The strips' windows go first and their objects after, because a window must not outlive the
    // C++ object that handles its messages.
    for (CTickChildWnd*& pStrip : m_pHeader) {
        if (pStrip != NULL && ::IsWindow(pStrip->GetSafeHwnd()))
            pStrip->DestroyWindow();
    }
    // The stock is only let go, not deleted: the view doesn't own it.
    m_pStockAttr = NULL;
    for (CTickChildWnd*& pStrip : m_pHeader) {
        delete pStrip;
        pStrip = NULL;
    }
    CChildViewWnd::OnDestroy();
}

void CHKModuleViewWnd::OnSize(UINT nType, int cx, int cy)
{
    CChildViewWnd::OnSize(nType, cx, cy);
    if (nType == SIZE_MINIMIZED || cx == 0 || cy == 0 || !m_bInitialised)
        return;
    LayoutHeaderWindows();
    PlacePage();
    InvalidateTitle();
}

void CHKModuleViewWnd::LayoutHeaderWindows()
{
    CClientDC dc(this);
    const CRect rcHeader = GetHeaderRect(&dc);
    // The first quarter of the header stays free of strips. With a width of 803, q is 200: strip 0
    // covers 200 to 400 and strip 1 covers 400 to 803, taking the remainder of the division.
    const int q = rcHeader.Width() / 4;
    const CRect rcStrips[HK_MODULE_HEADER_COUNT] = {
        CRect(rcHeader.left + q, rcHeader.top, rcHeader.left + q + q, rcHeader.bottom),
        CRect(rcHeader.left + q + q, rcHeader.top, rcHeader.right, rcHeader.bottom)};
    for (int i = 0; i < HK_MODULE_HEADER_COUNT; ++i) {
        if (m_pHeader[i] == NULL || !::IsWindow(m_pHeader[i]->GetSafeHwnd()))
            continue;
        m_pHeader[i]->MoveWindow(&rcStrips[i], TRUE);
        m_pHeader[i]->UpdateWindow();
    }
}

// Also serves as the test, throughout this class, of whether the page's window exists.
CWnd* CHKModuleViewWnd::GetPageWnd()
{
    return ::IsWindow(m_page.GetSafeHwnd()) ? &m_page : NULL;
}

// SendMessage returns only after OnRefreshMessage has refreshed the page, so callers can count on
// the refresh having run.
void CHKModuleViewWnd::RefreshPage()
{
    SendMessage(WM_MU_REFRESH, 0, 0);
}

void CHKModuleViewWnd::Print(CDC* pDC, int, int nOrientation, CPrintInfo* pInfo)
{
    PrintPage(pDC, nOrientation, pInfo != NULL ? static_cast<int>(pInfo->m_nCurPage) : 0,
        pInfo != NULL ? static_cast<int>(pInfo->GetMaxPage()) : 0);
}

void CHKModuleViewWnd::OnShowView(BOOL bShow)
{
    m_page.SetPaneActive(bShow);
    for (CTickChildWnd* pStrip : m_pHeader) {
        if (pStrip != NULL && ::IsWindow(pStrip->GetSafeHwnd()))
            pStrip->OnWindowStatus(bShow);
    }
}

BOOL CHKModuleViewWnd::GetActiveSymbolID(CString* pOut)
{
    if (pOut == NULL)
        return FALSE;
    // Cleared first, so that a caller never finds an old symbol after a failure. An empty symbol
    // counts as failure too.
    pOut->Empty();
    return m_page.GetModeData(1)->GetSymbolID(pOut) && !pOut->IsEmpty();
}

// The text is the page's tab selections, in the form that ParseTabSelections reads back.
BOOL CHKModuleViewWnd::GetStateText(CString* pText)
{
    if (pText == NULL || GetPageWnd() == NULL)
        return FALSE;
    *pText = GetModuleParam();
    return TRUE;
}

CString CHKModuleViewWnd::GetModuleParam()
{
    return GetPageWnd() != NULL ? m_page.BuildTabSelections() : CString();
}

CString CHKModuleViewWnd::GetModuleSymbol()
{
    auto* pDoc = dynamic_cast<CmuDoc*>(m_page.GetHostDocument());
    return pDoc != NULL ? CBaseAttrViewWnd::ParsePageSymbol(pDoc->GetUrlQuery()) : CString();
}

BOOL CHKModuleViewWnd::GetModuleListText(CString& strList)
{
    auto* pDoc = dynamic_cast<CmuDoc*>(m_page.GetHostDocument());
    strList = pDoc != NULL ? CBaseAttrViewWnd::ParsePageList(pDoc->GetAddress()) : CString();
    // The flag after the list is no part of it.
    strList.Replace(kSetSymbolToDoc, "");
    return !strList.IsEmpty();
}

BOOL CHKModuleViewWnd::GetModuleListID(CListID* pID)
{
    CString strList;
    if (pID == NULL || !GetModuleListText(strList))
        return FALSE;
    pID->FromString(strList);
    return TRUE;
}

void CHKModuleViewWnd::ReplaceDocSymbol(const CString& strSymbol)
{
    auto* pDoc = dynamic_cast<CmuDoc*>(m_page.GetHostDocument());
    if (pDoc == NULL)
        return;
    CString strAddress = pDoc->GetAddress();
    const CString strOld = GetModuleSymbol();
    if (!strOld.IsEmpty())
        strAddress.Replace(strOld, strSymbol);
    CPageUrl url;
    url.Parse(strAddress);
    pDoc->SetPageUrl(url);
    pDoc->AddToHistory();
}

void CHKModuleViewWnd::GoToSymbol(const CString& strSymbol)
{
    auto* pDoc = dynamic_cast<CmuDoc*>(m_page.GetHostDocument());
    if (pDoc == NULL)
        return;
    CString strAddress = pDoc->GetAddress();
    const CString strOld = m_page.GetDocumentSymbol();
    if (!strOld.IsEmpty())
        strAddress.Replace(strOld, strSymbol);
    CPageUrl url;
    url.Parse(strAddress);
    pDoc->SetPageUrl(url);
    pDoc->AddToHistory();
    // The key is made before the message goes out, since the message makes the page change its
    // symbol.
    CreatePageStockKey(strSymbol);
    // The message carries a bare pointer into strSymbol, so it must be sent, not posted: the
    // string is sure to live only until this call returns. It comes back through OnSymbolMessage.
    SendMessage(WM_PANE_SYMBOL, reinterpret_cast<WPARAM>(strSymbol.GetString()), 0);
}

BOOL CHKModuleViewWnd::CreatePageStockKey(const CString& strSymbol)
{
    return GetPageWnd() != NULL && m_page.CreateStockKey(strSymbol);
}

BOOL CHKModuleViewWnd::StepListSymbol(int nDirection, CString& strSymbol)
{
    CListID id;
    CStockList* pList = NULL;
    if (g_pStockMgr == NULL || !GetModuleListID(&id) || !g_pStockMgr->CreateStockList(&id, &pList, TRUE)
        || pList == NULL)
        return FALSE;
    BOOL bFound = FALSE;
    const CString strCurrent = GetModuleSymbol();
    const int nCount = pList->GetCount();
    if (!strCurrent.IsEmpty() && nCount > 0) {
        int nIndex = -1;
        // In a list of five, the next after index 4 is 5, which wraps to 0, and the one before
        // index 0 is -1, which wraps to 4.
        if (pList->FindSymbol(strCurrent, &nIndex) && nIndex >= 0)
            nIndex += nDirection == 1 ? 1 : -1;
        else
            nIndex = 0;
        if (nIndex >= nCount)
            nIndex = 0;
        else if (nIndex < 0)
            nIndex = nCount - 1;
        bFound = pList->GetSymbolStr(nIndex, strSymbol, FALSE) != 0;
    }
    // The list was obtained from the stock manager for this call, so every path that reaches here
    // has to release it, found or not.
    pList->Release();
    return bFound;
}

void CHKModuleViewWnd::OnSymbolChanged(const CString& strSymbol)
{
    // The address changes before the page does, and visibility is settled last, when the page has
    // the new symbol.
    ReplaceDocSymbol(strSymbol);
    m_page.ChangeSymbol(strSymbol, FALSE);
    ShowForSymbol();
}

LRESULT CHKModuleViewWnd::OnSymbolMessage(WPARAM wParam, LPARAM)
{
    const char* pszSymbol = reinterpret_cast<const char*>(wParam);
    // An empty or missing symbol is ignored, leaving address, page and title as they are.
    if (pszSymbol == NULL || *pszSymbol == '\0')
        return 0;
    OnSymbolChanged(pszSymbol);
    InvalidateTitle();
    return 0;
}

LRESULT CHKModuleViewWnd::OnRefreshMessage(WPARAM, LPARAM)
{
    if (GetPageWnd() != NULL)
        m_page.Dofresh();
    return 1;
}

LRESULT CHKModuleViewWnd::OnColorSetChange(WPARAM, LPARAM)
{
    for (CTickChildWnd* pStrip : m_pHeader) {
        if (pStrip != NULL)
            pStrip->OnColorSetChange();
    }
    InvalidateTitle();
    return 0;
}

LRESULT CHKModuleViewWnd::OnDrawToolMode(WPARAM, LPARAM)
{
    return 1;
}

// Passes on the key code alone; the page gets a zero lParam, without repeat count or flags.
void CHKModuleViewWnd::OnKeyDown(UINT nChar, UINT, UINT)
{
    if (GetPageWnd() != NULL)
        m_page.SendMessage(WM_KEYDOWN, nChar, 0);
}

void CHKModuleViewWnd::OnKeyUp(UINT nChar, UINT, UINT)
{
    if (GetPageWnd() != NULL)
        m_page.SendMessage(WM_KEYUP, nChar, 0);
}

void CHKModuleViewWnd::OnAddToList()
{
    m_page.AddSymbolToList();
}

void CHKModuleViewWnd::OnUpdateAlwaysOn(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}

void CHKModuleViewWnd::OnFontCommand(UINT nID)
{
    CTickModeData* pData = m_page.GetModeData(1);
    BOOL bChanged = FALSE;
    if (nID == kFontLarger)
        bChanged = pData->EnlargeFont();
    else if (nID == kFontSmaller)
        bChanged = pData->ShrinkFont();
    else
        bChanged = pData->ResetFontSize();
    // Each call reports whether the size really changed, so a command without effect causes no new
    // layout.
    if (bChanged)
        ApplyFontChange();
}

void CHKModuleViewWnd::OnUpdateFontCommand(CCmdUI* pCmdUI)
{
    m_page.GetModeData(1)->OnUpdateFontSizeCmd(pCmdUI);
}

void CHKModuleViewWnd::ApplyFontChange()
{
    if (GetPageWnd() == NULL)
        return;
    CTickModeData* pPageData = m_page.GetModeData(1);
    // Inside a host the outer pane's fonts are the source and are copied into the page. Standing
    // alone, the page is its own source, so only m_font needs the copy.
    CTickPaneWnd* pSource = m_pStockAttr != NULL ? GetOuterTickPane() : &m_page;
    CModeData* pSourceData = pSource != NULL ? pSource->GetModeData(1) : NULL;
    if (pSourceData != NULL) {
        m_font.SetFontSize(pSourceData->GetFontSize());
        m_font.SetTextFace(pSourceData->GetTextFontFace());
        m_font.SetDigitFace(pSourceData->GetDigitFontFace());
        if (m_pStockAttr != NULL) {
            pPageData->SetFontSize(pSourceData->GetFontSize());
            pPageData->SetTextFontFace(pSourceData->GetTextFontFace());
            pPageData->SetDigitFontFace(pSourceData->GetDigitFontFace());
        }
    }
    // Strips and page are placed again only after m_font has its new values.
    LayoutHeaderWindows();
    PlacePage();
    // For other symbols the strips and page are hidden, so a repaint is enough.
    if (!IsHKSymbol()) {
        Invalidate(TRUE);
        return;
    }
    for (CTickChildWnd* pStrip : m_pHeader) {
        if (pStrip != NULL && ::IsWindow(pStrip->GetSafeHwnd()))
            pStrip->OnChangeFontSize();
    }
    InvalidateTitle();
    m_page.RelayoutFonts();
}

void CHKModuleViewWnd::OnStepSymbol(UINT nID)
{
    CString strSymbol;
    if (StepListSymbol(nID == kNextSymbol ? 1 : 0, strSymbol))
        GoToSymbol(strSymbol);
}

void CHKModuleViewWnd::OnToolCommandRange(UINT nID)
{
    const int nTool = static_cast<int>(nID - kFirstTool);
    CColorSet* pColors = GetColorSetOf(&m_page);
    // Cursors follow one another from the base: command 6234 is tool 3 and loads base + 2. Tool 0
    // has no cursor of its own and gets the arrow.
    HCURSOR hCursor = nID != kFirstTool && pColors != NULL && AfxGetApp() != NULL
        ? AfxGetApp()->LoadCursor(static_cast<UINT>(pColors->GetToolCursorBase()) + nID - 6232)
        : NULL;
    if (hCursor == NULL)
        hCursor = ::LoadCursor(NULL, IDC_ARROW);
    CMainFrame* pMain = GetMainFrameOf(this);
    CToolMgr* pMgr = pMain != NULL ? pMain->GetToolMgr() : NULL;
    if (pMgr == NULL)
        return;
    // A second choice of the current tool switches it off.
    if (nID != kFirstTool && pMgr->GetCurrentToolID() == nTool) {
        pMain->HideInspectFrame(1);
        pMgr->SetCurrentTool(0);
        ::SetCursor(::LoadCursor(NULL, IDC_ARROW));
        return;
    }
    auto* pDraw = dynamic_cast<CToolPaneBase*>(m_page.GetDrawToolWnd());
    if (pDraw == NULL)
        return;
    // Tool 0 skips the pane's consent, so a tool can be dropped whatever the pane accepts.
    const BOOL bAccepted = nID == kFirstTool || pDraw->SelectTool(nTool);
    if (bAccepted)
        pMgr->SetCurrentTool(nTool);
    ::SetCursor(hCursor);
    if (nTool == kInspectorTool && bAccepted)
        m_page.SendMessage(WM_DRAWTOOL_MODE, kInspectorTool, 1);
}

void CHKModuleViewWnd::OnUpdateToolCommand(CCmdUI* pCmdUI)
{
    CMainFrame* pMain = GetMainFrameOf(this);
    CToolMgr* pMgr = pMain != NULL ? pMain->GetToolMgr() : NULL;
    if (pMgr == NULL)
        return;
    const int nTool = static_cast<int>(pCmdUI->m_nID - kFirstTool);
    pCmdUI->SetCheck(pMgr->GetCurrentToolID() == nTool);
    auto* pDraw = dynamic_cast<CToolPaneBase*>(m_page.GetDrawToolWnd());
    pCmdUI->Enable(pDraw != NULL && pDraw->SelectTool(nTool));
}

void CHKModuleViewWnd::OnOpenNamedPage(UINT nID)
{
    CString strSymbol;
    CMainFrame* pMain = GetMainFrameOf(this);
    if (GetPageWnd() != NULL && pMain != NULL && m_page.GetModeData(1)->GetSymbolID(&strSymbol) && !strSymbol.IsEmpty())
        pMain->OpenNamedPage(strSymbol, nID == kOpenPage ? TRUE : FALSE, -1);
}
