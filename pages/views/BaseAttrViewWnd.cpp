/*
 * Shows one symbol's quote strip above its HTML attribute text and keeps both in step with the
 * document's address, which holds the current symbol and its list. A symbol change runs through
 * SetSymbol: address, then stock key, then step flags, then the two child windows. The key belongs
 * to this window and is replaced as a whole, so the strip asks for it whenever it draws. Records
 * from the stock manager reach the key first and then refresh the child they concern. Printing
 * draws the same two children through a shifted origin.
 */
#include "pages/views/BaseAttrViewWnd.h"

#include "base/MainWindow.h"
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/muStock/StockKey.h"
#include "outside/muSymbol/ListID.h"
#include "pages/document/muDoc.h"
#include "pages/views/muView.h"
#include "quotedata/DrawPrimitives.h"
#include "quotedata/StockList.h"
#include "quotedata/StockMgr.h"

#include <algorithm>
#include <cstring>

IMPLEMENT_DYNCREATE(CBaseAttrViewWnd, CChildViewWnd)

CMemDCCache CBaseAttrViewWnd::s_printCache;

namespace {

const UINT kMsgSymbol = 0x601;
const UINT kMsgColorsChanged = 0x604;
const UINT kMsgRefresh = 0x605;
const UINT kCmdPrev = 6204;
const UINT kCmdNext = 6205;
const UINT kCmdOpenPage = 6477;
const UINT kCmdOpenPageAlt = 6478;
const UINT kCmdAddToList = 6118;
const UINT kCmdAlwaysOn = 6203;
const char kPageMark[] = ";PG,";
const int kTextFont = 0;
const int kBarPadding = 6;
const int kCodeSize = 20;
// Kind 8's record: the symbol, then the block number after 20 bytes.
const int kBlockOffset = 20;

// Reads at most 20 bytes, so a code that fills its field without a closing zero ends there; blanks
// around it are trimmed. The pointer must not be null, which OnQuoteNotify checks.
CString RecordSymbol(LPARAM lParam)
{
    const char* pszCode = reinterpret_cast<const char*>(lParam);
    CString strCode(pszCode, static_cast<int>(strnlen(pszCode, kCodeSize)));
    return strCode.Trim();
}

} // namespace

BEGIN_MESSAGE_MAP(CBaseAttrViewWnd, CChildViewWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_KEYDOWN()
    ON_MESSAGE(kMsgSymbol, OnSymbolText)
    ON_MESSAGE(kMsgColorsChanged, OnColorsChanged)
    ON_MESSAGE(kMsgRefresh, OnRefresh)
    ON_MESSAGE(WM_ZUL_QUOTEDATA, OnQuoteNotify)
    ON_COMMAND_RANGE(kCmdPrev, kCmdNext, OnStep)
    ON_UPDATE_COMMAND_UI_RANGE(kCmdPrev, kCmdNext, OnUpdateStep)
    ON_COMMAND_RANGE(kCmdOpenPage, kCmdOpenPageAlt, OnOpenSymbolPage)
    ON_COMMAND_RANGE(6105, 6107, OnFontCommand)
    ON_UPDATE_COMMAND_UI_RANGE(6105, 6107, OnUpdateFontCommand)
    ON_COMMAND(kCmdAddToList, OnAddToList)
    ON_UPDATE_COMMAND_UI(kCmdAddToList, OnUpdateEnabled)
    ON_UPDATE_COMMAND_UI(kCmdAlwaysOn, OnUpdateEnabled)
END_MESSAGE_MAP()

CBaseAttrViewWnd::CBaseAttrViewWnd() = default;

CBaseAttrViewWnd::~CBaseAttrViewWnd()
{
    DeleteStockKey();
}

// Key and subscription go together. A second call finds a null pointer, which delete ignores, so
// the destructor may follow a hide that has already dropped the key.
void CBaseAttrViewWnd::DeleteStockKey()
{
    delete m_pStockKey;
    m_pStockKey = nullptr;
    m_subscription.ClearPoolStockKey();
}

// "x;PG,ABC|L1" gives "ABC". Without the mark the symbol starts at the first character, and
// without a bar it runs to the end.
CString CBaseAttrViewWnd::ParsePageSymbol(const CString& strQuery)
{
    CString strText = strQuery;
    const int nMark = strText.Find(kPageMark);
    if (nMark >= 0)
        strText = strText.Mid(nMark + static_cast<int>(strlen(kPageMark)));
    const int nBar = strText.Find('|');
    return nBar >= 0 ? strText.Left(nBar) : strText;
}

// The bar is looked for only from the mark on, so one that stands before the mark does not count.
// "a|b;PG,ABC|L1" gives "L1"; further bars stay part of the list.
CString CBaseAttrViewWnd::ParsePageList(const CString& strAddress)
{
    CString strText = strAddress;
    const int nMark = strText.Find(kPageMark);
    if (nMark >= 0)
        strText = strText.Mid(nMark);
    const int nBar = strText.Find('|');
    return nBar >= 0 ? strText.Mid(nBar + 1) : CString();
}

// With "C", "p?;PG,A|A,B" becomes "p?;PG,C|A,B". Without the mark the symbol is taken to start
// after the "?", and an address with neither comes back unchanged.
CString CBaseAttrViewWnd::ReplacePageSymbol(const CString& strAddress, const CString& strSymbol)
{
    int nStart = strAddress.Find(kPageMark);
    if (nStart >= 0) {
        nStart += static_cast<int>(strlen(kPageMark));
    } else {
        nStart = strAddress.Find('?');
        if (nStart < 0)
            return strAddress;
        ++nStart;
    }
    int nEnd = strAddress.Find('|', nStart);
    if (nEnd < 0)
        nEnd = strAddress.GetLength();
    return strAddress.Left(nStart) + strSymbol + strAddress.Mid(nEnd);
}

CString CBaseAttrViewWnd::GetPageSymbol() const
{
    CmuDoc* pDoc = GetDocument();
    return pDoc != NULL ? ParsePageSymbol(pDoc->GetUrlQuery()) : CString();
}

// On FALSE the caller's id is left as it was.
BOOL CBaseAttrViewWnd::GetPageListID(CListID& id) const
{
    CmuDoc* pDoc = GetDocument();
    const CString strList = pDoc != NULL ? ParsePageList(pDoc->GetAddress()) : CString();
    if (strList.IsEmpty())
        return FALSE;
    id.FromString(strList);
    return TRUE;
}

CFontRef* CBaseAttrViewWnd::GetFont(int nType) const
{
    return m_font.GetFont(nType, FALSE);
}

int CBaseAttrViewWnd::GetFontSize() const
{
    return m_font.GetFontSize();
}

// Answers from the address and not from the key, so a symbol that could not be bound is still
// reported.
BOOL CBaseAttrViewWnd::GetActiveSymbolID(CString* pID)
{
    const CString strSymbol = GetPageSymbol();
    if (pID != NULL)
        *pID = strSymbol;
    return !strSymbol.IsEmpty();
}

BOOL CBaseAttrViewWnd::GetActiveSymbolText(CString* pText)
{
    if (pText != NULL)
        pText->Empty();
    return FALSE;
}

// The new key is owned here until DeleteStockKey. The symbol is subscribed only once the key
// exists.
BOOL CBaseAttrViewWnd::BindSymbol(const CString& strSymbol)
{
    // The old key goes before the checks, so a failed bind leaves no key and not the previous
    // symbol's.
    DeleteStockKey();
    CStockKey* pKey = NULL;
    if (g_pStockMgr == NULL || strSymbol.IsEmpty() || !g_pStockMgr->CreateStockKey(strSymbol, &pKey, TRUE)
        || pKey == NULL)
        return FALSE;
    m_pStockKey = pKey;
    m_subscription.AddPoolStockKey(strSymbol, FALSE, TRUE, TRUE);
    m_pStockKey->UpdateQuote();
    // A key of its own holds no quote until the next record: the snapshot
    // shows one at once.
    if (!m_pStockKey->IsQuoteValid())
        m_pStockKey->LoadSnapshot();
    return TRUE;
}

// The address must change first, because UpdateStepFlags reads the symbol from it, and the key
// must be in place before the children refresh. The handle tests let this run before the children
// are created.
void CBaseAttrViewWnd::SetSymbol(const CString& strSymbol)
{
    ReplaceDocSymbol(strSymbol);
    BindSymbol(strSymbol);
    UpdateStepFlags();
    if (m_wndAttr.m_hWnd != NULL)
        m_wndAttr.Invalidate();
    if (m_wndHtml.m_hWnd != NULL)
        m_wndHtml.ApplySettings();
}

// The URL is changed in a copy and set back whole; the history entry is added after that, with the
// new symbol already in the document.
void CBaseAttrViewWnd::ReplaceDocSymbol(const CString& strSymbol)
{
    CmuDoc* pDoc = GetDocument();
    if (pDoc == NULL)
        return;
    CPageUrl url = pDoc->GetPageUrl();
    url.Parse(ReplacePageSymbol(pDoc->GetAddress(), strSymbol));
    pDoc->SetPageUrl(url);
    pDoc->AddToHistory();
}

// The list is on loan for the length of the call: it is released right after pfnUse, which must
// not keep the pointer. When the result is FALSE, pfnUse has not run.
BOOL CBaseAttrViewWnd::WithPageList(const std::function<void(CStockList*, int, BOOL)>& pfnUse) const
{
    CListID id;
    const CString strSymbol = GetPageSymbol();
    if (g_pStockMgr == NULL || strSymbol.IsEmpty() || !GetPageListID(id))
        return FALSE;
    CStockList* pList = NULL;
    if (!g_pStockMgr->CreateStockList(&id, &pList, TRUE) || pList == NULL)
        return FALSE;
    int nIndex = -1;
    const BOOL bListed = pList->FindSymbol(strSymbol, &nIndex) && nIndex >= 0;
    pfnUse(pList, bListed ? nIndex : 0, bListed);
    pList->Release();
    return TRUE;
}

// In a list of three, Next from index 2 gives 3, which fails the range test, so the result is
// FALSE. An unlisted symbol stays at index 0 without a step, which is how the first entry is
// reached.
BOOL CBaseAttrViewWnd::StepSymbol(int nDirection, CString& strSymbol)
{
    BOOL bFound = FALSE;
    WithPageList([&](CStockList* pList, int nIndex, BOOL bListed) {
        if (bListed)
            nIndex += nDirection == 0 ? -1 : 1;
        if (nIndex >= 0 && nIndex < pList->GetCount())
            bFound = pList->GetSymbolStr(nIndex, strSymbol, FALSE) != 0;
    });
    return bFound;
}

// At index 0 of three symbols Next is on and Previous off; at index 2 it is the other way round.
// An unlisted symbol counts as index 0.
void CBaseAttrViewWnd::UpdateStepFlags()
{
    WithPageList([&](CStockList* pList, int nIndex, BOOL) {
        m_bHasNext = nIndex != pList->GetCount() - 1;
        m_bHasPrev = nIndex != 0;
    });
}

// The strip is one text line plus 6 pixels high and the HTML window gets the rest. With a font
// height of 14 and 200 pixels inside, that is 20 and 180; a window lower than the strip gives the
// HTML part height 0 and not a negative one.
void CBaseAttrViewWnd::RecalcLayout(int cx, int cy)
{
    if (m_wndAttr.m_hWnd == NULL || m_wndHtml.m_hWnd == NULL)
        return;
    const CRect rc = GetInnerRect(cx, cy);
    CFontRef* pFont = GetFont(kTextFont);
    const int nBar = (pFont != NULL ? pFont->GetHeight() : 0) + kBarPadding;
    m_wndAttr.MoveWindow(rc.left, rc.top, rc.Width(), nBar);
    m_wndHtml.MoveWindow(rc.left, rc.top + nBar, rc.Width(), std::max(0, rc.Height() - nBar));
}

// A return of -1 makes Windows give up the creation. A symbol that cannot be bound is no such
// failure: the page opens without a key.
int CBaseAttrViewWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CChildViewWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (g_pStockMgr != NULL && !g_pStockMgr->AddNotifyWnd(m_hWnd))
        return -1;
    m_font.ResetFontSize();
    const DWORD dwStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
    if (!m_wndAttr.Create(NULL, NULL, dwStyle, CRect(0, 0, 0, 0), this, BASEATTRVIEW_BAR_ID)
        || !m_wndHtml.Create(NULL, NULL, dwStyle, CRect(0, 0, 0, 0), this, BASEATTRVIEW_HTML_ID))
        return -1;
    // The key comes before ApplySettings, which builds the page for the symbol.
    BindSymbol(GetPageSymbol());
    m_wndHtml.ApplySettings();
    UpdateStepFlags();
    return 0;
}

void CBaseAttrViewWnd::OnDestroy()
{
    // The handle must leave the manager's list while the window still exists, or notifications
    // would go to a dead handle.
    if (g_pStockMgr != NULL)
        g_pStockMgr->RemoveNotifyWnd(m_hWnd);
    CChildViewWnd::OnDestroy();
}

void CBaseAttrViewWnd::OnSize(UINT nType, int cx, int cy)
{
    CChildViewWnd::OnSize(nType, cx, cy);
    // A minimized or empty window keeps its last layout.
    if (nType != SIZE_MINIMIZED && cx > 0 && cy > 0)
        RecalcLayout(cx, cy);
}

void CBaseAttrViewWnd::OnKeyDown(UINT nChar, UINT, UINT)
{
    m_wndHtml.OnKeyDown(nChar);
}

// A hidden view holds neither key nor subscription. Showing it binds afresh from the address,
// which also settles an update put off while it was hidden, so the flag is cleared.
void CBaseAttrViewWnd::OnShowView(BOOL bShow)
{
    if (bShow) {
        BindSymbol(GetPageSymbol());
        SetDeferredUpdate(FALSE);
    } else {
        DeleteStockKey();
    }
}

LRESULT CBaseAttrViewWnd::OnSymbolText(WPARAM wParam, LPARAM)
{
    // The message carries a zero-terminated symbol in wParam; null or empty text leaves the page
    // as it is.
    const char* pszSymbol = reinterpret_cast<const char*>(wParam);
    if (pszSymbol != NULL && *pszSymbol != '\0')
        SetSymbol(pszSymbol);
    return 0;
}

LRESULT CBaseAttrViewWnd::OnColorsChanged(WPARAM, LPARAM)
{
    m_wndAttr.Invalidate();
    m_wndHtml.RebuildPage();
    return 0;
}

// The key is cleared and asked again before the children redraw. When the data block changes
// later, OnQuoteNotify sets the HTML page up once more.
LRESULT CBaseAttrViewWnd::OnRefresh(WPARAM, LPARAM)
{
    if (m_pStockKey != NULL) {
        m_pStockKey->ClearBuffer(TRUE);
        m_pStockKey->UpdateQuote();
        m_pStockKey->UpdateData(CBaseAttrHtmlWnd::kAttrBlock);
    }
    m_wndAttr.Invalidate();
    m_wndHtml.ClearPage();
    m_wndHtml.RebuildPage();
    return 0;
}

// Needs a key; OnQuoteNotify returns early without one.
BOOL CBaseAttrViewWnd::IsKeySymbol(const CString& strSymbol) const
{
    CString strID;
    CString strReadID;
    m_pStockKey->GetID(strID, 0);
    m_pStockKey->GetReadID(strReadID, 0);
    return strSymbol.CompareNoCase(strID) == 0 || strSymbol.CompareNoCase(strReadID) == 0;
}

// Returns 1 for a record that refreshed this page, otherwise the key's own answer.
LRESULT CBaseAttrViewWnd::OnQuoteNotify(WPARAM wParam, LPARAM lParam)
{
    if (m_pStockKey == NULL)
        return 0;
    const int nKind = static_cast<int>(wParam);
    // The key takes in the record first, so the cases below redraw from its new state.
    const LRESULT nResult = m_pStockKey->OnZNSDataNotify(nKind, reinterpret_cast<const void*>(lParam));
    // The symbol records of kinds 3 to 8 begin with the code.
    const BOOL bSymbolRecord = lParam != 0 && nKind >= ZNS_SymbolDayStart && nKind <= ZNS_DBDataChange;
    const CString strSymbol = bSymbolRecord ? RecordSymbol(lParam) : CString();
    switch (nKind) {
    case ZNS_ExchChange:
    case ZNS_ExchSymbolChage:
        if (nResult != 0) {
            // BindSymbol deletes the key that has just answered, so nResult was taken beforehand
            // and the key is not touched after this. A hidden window only notes the change, and
            // OnShowView binds later.
            if (IsWindowVisible())
                BindSymbol(GetPageSymbol());
            else
                SetDeferredUpdate(TRUE);
        }
        return nResult;
    case ZNS_SymbolDayStart:
    case ZNS_SymbolChange:
    case ZNS_SymbolTick:
        if (lParam == 0 || !IsKeySymbol(strSymbol))
            return nResult;
        m_pStockKey->UpdateQuote();
        m_wndAttr.Invalidate();
        // A new day also sets the HTML page up again, while changes and ticks touch only the
        // strip.
        if (nKind == ZNS_SymbolDayStart)
            m_wndHtml.ApplySettings();
        return 1;
    case ZNS_SymbolTickListChange:
        if (lParam == 0 || !IsKeySymbol(strSymbol))
            return nResult;
        // IsKeySymbol also accepts the read ID, but the strip is redrawn only when the record
        // names the page's own symbol.
        if (strSymbol.CompareNoCase(GetPageSymbol()) == 0)
            m_wndAttr.Invalidate();
        return 1;
    case ZNS_DBDataChange: {
        if (nResult == 0 || lParam == 0)
            return nResult;
        short nBlock = 0;
        // Copied as bytes, so the record needs no alignment for a short.
        memcpy(&nBlock, reinterpret_cast<const char*>(lParam) + kBlockOffset, sizeof(nBlock));
        // Only the block on show matters: with block 15 shown, a change of block 14 just returns
        // the key's answer.
        if (strSymbol != GetPageSymbol() || nBlock != m_wndHtml.GetDataBlock())
            return nResult;
        m_wndHtml.ApplySettings();
        return 1;
    }
    default:
        return nResult;
    }
}

// At either end of the list StepSymbol finds nothing and the page stays where it is.
void CBaseAttrViewWnd::OnStep(UINT nID)
{
    CString strSymbol;
    if (StepSymbol(nID == kCmdNext ? 1 : 0, strSymbol))
        SetSymbol(strSymbol);
}

void CBaseAttrViewWnd::OnUpdateStep(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(pCmdUI->m_nID == kCmdNext ? m_bHasNext : m_bHasPrev);
}

void CBaseAttrViewWnd::OnOpenSymbolPage(UINT nID)
{
    const CString strSymbol = GetPageSymbol();
    IMainWindow* pMain = GetMainWindowOf(this);
    // Both commands open the same symbol's page and differ only in the flag: TRUE for 6477, FALSE
    // for 6478.
    if (!strSymbol.IsEmpty() && pMain != NULL)
        pMain->OpenNamedPage(strSymbol, nID == kCmdOpenPage ? TRUE : FALSE);
}

// 6105 enlarges, 6106 shrinks and 6107 resets the font. When the size did not change, nothing is
// laid out again.
void CBaseAttrViewWnd::OnFontCommand(UINT nID)
{
    BOOL bChanged = FALSE;
    if (nID == 6105)
        bChanged = m_font.EnlargeFont();
    else if (nID == 6106)
        bChanged = m_font.ShrinkFont();
    else
        bChanged = m_font.ResetFontSize();
    if (!bChanged)
        return;
    CRect rc;
    GetClientRect(&rc);
    // The strip's height follows the font, so the layout comes before the contents are redrawn.
    RecalcLayout(rc.Width(), rc.Height());
    m_wndHtml.ApplySettings();
    m_wndAttr.Invalidate();
}

void CBaseAttrViewWnd::OnUpdateFontCommand(CCmdUI* pCmdUI)
{
    m_font.OnUpdateFontSizeCmd(pCmdUI);
}

void CBaseAttrViewWnd::OnAddToList()
{
    m_wndAttr.AddToSymbolList();
}

// MFC greys out a menu command that has neither a command handler nor an update handler. This one
// keeps 6203 enabled, which the map gives no command handler.
void CBaseAttrViewWnd::OnUpdateEnabled(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}

// Each child draws from its own (0, 0), so the origin is moved to where the child stands. The
// origin counts in device units, hence the factor: a child 20 pixels down starts 80 units down at
// scale 4. The first SetViewportOrg is there to learn the old origin, which is put back after each
// child.
void CBaseAttrViewWnd::DrawChildren(CDC* pDC, int nScale)
{
    CRect rcBar;
    m_wndAttr.GetWindowRect(&rcBar);
    ScreenToClient(&rcBar);
    CPoint ptOld = pDC->SetViewportOrg(0, 0);
    pDC->SetViewportOrg(ptOld.x + rcBar.left * nScale, ptOld.y + rcBar.top * nScale);
    m_wndAttr.PrintTo(pDC);
    pDC->SetViewportOrg(ptOld.x, ptOld.y);
    CRect rcHtml;
    m_wndHtml.GetWindowRect(&rcHtml);
    ScreenToClient(&rcHtml);
    pDC->SetViewportOrg(ptOld.x + rcHtml.left * nScale, ptOld.y + rcHtml.top * nScale);
    m_wndHtml.PrintTo(pDC, nScale);
    pDC->SetViewportOrg(ptOld.x, ptOld.y);
}

// Enlarges the window by a whole factor onto the printer, through a memory DC when there is one.
// The page symbol and key are used as they stand.
void CBaseAttrViewWnd::Print(CDC* pDC, int, int nMode, CPrintInfo* pInfo)
{
    CRect rc;
    GetClientRect(&rc);
    const int w = rc.Width();
    const int h = rc.Height();
    const int nScale = CmuView::PrintScale(pDC->GetDeviceCaps(HORZRES), pDC->GetDeviceCaps(VERTRES), w, h);
    // Without a positive scale nothing is drawn, and the DC has not been changed yet.
    if (nScale <= 0)
        return;
    int nOffsetX = 0;
    int nOffsetY = 0;
    // Modes 1 and 2 centre the page across the paper: 800 pixels at scale 5 on 4960 units leave
    // (4960 - 4000) / 2 = 480 on each side. Other modes start at the corner.
    if (nMode == 1 || nMode == 2) {
        nOffsetX = (pDC->GetDeviceCaps(HORZRES) - w * nScale) / 2;
        nOffsetY = 200;
    }
    if (pInfo != NULL && pInfo->GetMaxPage() != 0)
        PrintHeaderFooter(pDC, w, h, pInfo);
    // Window and viewport extents only count in a mode that lets them be set, so the mode comes
    // first. One logical unit then covers nScale device units.
    const int nOldMode = pDC->SetMapMode(MM_ANISOTROPIC);
    const CSize oldWindow = pDC->SetWindowExt(w, h);
    const CSize oldViewport = pDC->SetViewportExt(w * nScale, h * nScale);
    const CPoint ptOld = pDC->SetViewportOrg(0, 0);
    pDC->SetViewportOrg(ptOld.x + nOffsetX, ptOld.y + nOffsetY);
    IMainWindow* pMain = GetMainWindowOf(this);
    CmuView* pView = pMain != NULL ? pMain->GetActivePageView() : NULL;
    const BOOL bPreview = pView != NULL && pView->IsPrintPreview();
    // This cache is apart from the strip's own, because the strip fills its buffer while this one
    // is its target.
    CDC* pMemDC = s_printCache.GetMemDC(w, h, !bPreview);
    if (pMemDC != NULL) {
        CPoint ptMem = pMemDC->SetViewportOrg(0, 0);
        // Scale 1 here, since the mapping of pDC does the enlarging when the picture is copied
        // over.
        DrawChildren(pMemDC, 1);
        pMemDC->SetViewportOrg(ptMem.x, ptMem.y);
        PaintFromMemDC(pDC, pMemDC, CRect(0, 0, w, h), bPreview);
    } else {
        DrawChildren(pDC, nScale);
    }
    pDC->SetViewportOrg(ptOld.x, ptOld.y);
    // The mode is put back before the extents, so that they apply to the old mode.
    pDC->SetMapMode(nOldMode);
    pDC->SetWindowExt(oldWindow.cx, oldWindow.cy);
    pDC->SetViewportExt(oldViewport.cx, oldViewport.cy);
}
