/*
 * Loads and drives a web page for the tick pane's current symbol inside an embedded HTML control.
 * A reload clears the HTML data and ends in InitialUpdate, which finds the pane through the
 * current parent, takes its symbol and fonts, builds the address and navigates, or shows a notice
 * when the symbol is not authorized. Font and colour changes rebuild one shared style sheet and
 * then tell the page, which can read the sheet back by name. Input that belongs to the pane is
 * passed up to it.
 */
#include "panes/tick/TickHtmlSink.h"

#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "base/FontMgr2.h"
#include "outside/MULog/MULog.h"
#include "outside/muStock/StockKey.h"
#include "outside/muUI/MUHtmlCtrl.h"
#include "pages/ZULXML.h"
#include "pages/document/muDoc.h"
#include "panes/tick/TickChildWnd.h"
#include "panes/tick/TickModeData.h"
#include "panes/tick/TickPaneWnd.h"
#include "quotedata/MakeHtmlPage.h"
#include "quotedata/StockMgr.h"

#include <cctype>
#include <new>

IMPLEMENT_DYNCREATE(CTickHtmlSink, CHtmlViewWnd)

namespace {

const CMULog s_log;

const UINT kPageUrlItem = 7;
const UINT kIdsWebPage = 40000;
const UINT kIdsNoAuthority = 42068;
const UINT kIdsPageTitle = 58401;
const UINT kIdsNoTypeSymbol = 60085;
const UINT kCtrlId = 1;
const int kCtrlOption = 3;
const DWORD kCtrlMenuFilter = 0x10;
const int kBackColor = 20;
// The three command ids must stay consecutive, because the message map covers them as one range
// from 6105 to 6107.
const UINT kCmdLarger = 6105;
const UINT kCmdSmaller = 6106;
const UINT kCmdDefaultSize = 6107;
// The one name that SetNamedValue and GetNamedValue act on; it maps to the HTML setting in the
// pane's mode data.
const char kSubModeName[] = "TickSubMode";

// The integer conversions of a printf template; -1 when it holds any other.
int CountIntFields(const CString& strTemplate)
{
    int nFields = 0;
    const int nLength = strTemplate.GetLength();
    for (int i = 0; i < nLength; ++i) {
        if (strTemplate[i] != '%')
            continue;
        // The increment steps past the percent sign in either case: "%%" is skipped as a literal,
        // and otherwise i now stands on the first character of a conversion.
        if (++i < nLength && strTemplate[i] == '%')
            continue;
        while (i < nLength && strchr("-+ #0", strTemplate[i]) != NULL)
            ++i;
        while (i < nLength && isdigit(static_cast<unsigned char>(strTemplate[i])))
            ++i;
        if (i < nLength && strTemplate[i] == '.') {
            ++i;
            while (i < nLength && isdigit(static_cast<unsigned char>(strTemplate[i])))
                ++i;
        }
        // A lone percent sign at the end, a "*" width, a length prefix as in "%ld" and other types
        // all end here. "a%d-%03d%%" counts 2, while "%d%s" gives -1.
        if (i >= nLength || (strTemplate[i] != 'd' && strTemplate[i] != 'i'))
            return -1;
        ++nFields;
    }
    return nFields;
}

} // namespace

BEGIN_MESSAGE_MAP(CTickHtmlSink, CHtmlViewWnd)
    ON_WM_CREATE()
    ON_WM_SETFOCUS()
    ON_WM_DESTROY()
    ON_WM_KEYDOWN()
    ON_WM_PAINT()
    ON_WM_MOUSEWHEEL()
    ON_WM_VSCROLL()
    ON_MESSAGE(WM_TICKHTML_COLORSET, OnApplyColorSetMsg)
    ON_MESSAGE(WM_TICKHTML_REFRESH, OnRefreshMsg)
    ON_MESSAGE(WM_TICKHTML_RELOAD, OnReloadMsg)
    ON_COMMAND_RANGE(kCmdLarger, kCmdDefaultSize, OnFontSizeCmd)
    ON_UPDATE_COMMAND_UI_RANGE(kCmdLarger, kCmdDefaultSize, OnUpdateFontSizeCmd)
    ON_MESSAGE(WM_MUHTML_USER_ACTION, OnCtrlNotify)
END_MESSAGE_MAP()

CTickHtmlSink::CTickHtmlSink()
{
    SetPageKeys(CString(), CString(), "0001");
    m_font.ResetFontSize();
}

CTickHtmlSink::~CTickHtmlSink()
{
    // OnDestroy clears the pointer once it has deleted a control that has a window. What is left
    // for this line is a control whose window was never made, or NULL.
    delete GetHtmlCtrl();
}

int CTickHtmlSink::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CChildViewWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    auto* pHtml = new (std::nothrow) CMUHtmlCtrl;
    if (pHtml == NULL)
        return -1;
    // Stored before Create is tried, so that the destructor still frees the control when creation
    // fails.
    SetHtmlCtrl(pHtml);
    CColorSet* pColors = GetColors();
    if (!pHtml->Create(CRect(), this, kCtrlId, kCtrlOption, pColors != NULL ? pColors->GetStyle() : 0,
            WS_CHILD | WS_VISIBLE))
        return -1;
    pHtml->SetHtmlExternal(this);
    pHtml->Set3DBorder(FALSE);
    pHtml->SetNoticeParent(TRUE);
    pHtml->SetNoFocus(TRUE);
    pHtml->SetMenuFilter(kCtrlMenuFilter);
    return 0;
}

void CTickHtmlSink::OnDestroy()
{
    CMUHtmlCtrl* pHtml = GetHtmlCtrl();
    if (pHtml != NULL && pHtml->GetSafeHwnd() != NULL) {
        pHtml->Stop();
        // The control drops its pointer back to this view before it is deleted, and the stored
        // pointer is cleared so that the destructor does not free it a second time.
        pHtml->SetHtmlExternal(NULL);
        delete pHtml;
        SetHtmlCtrl(NULL);
    }
    RemoveAllHtmlData();
    CWnd::OnDestroy();
}

CTickPaneWnd* CTickHtmlSink::GetHostPane() const
{
    // Looked up on each call and not cached, since the information panes hand the view from one to
    // another and its parent changes. The result is NULL while the parent is not a tick child
    // window.
    auto* pChild = dynamic_cast<CTickChildWnd*>(GetParent());
    return pChild != NULL ? pChild->GetTickPaneOf(NULL) : NULL;
}

CColorSet* CTickHtmlSink::GetColors() const
{
    CColorSet* pColors = GetColorSetOf(const_cast<CTickHtmlSink*>(this));
    auto* pChild = dynamic_cast<CTickChildWnd*>(GetParent());
    // A pane outside a main window may still carry its colours.
    return pColors == NULL && pChild != NULL ? pChild->GetColorSet() : pColors;
}

CWnd* CTickHtmlSink::GetHostOwner() const
{
    auto* pChild = dynamic_cast<CTickChildWnd*>(GetParent());
    return pChild != NULL ? pChild->GetOwnerWnd() : NULL;
}

void CTickHtmlSink::SetNoFocus(BOOL bNoFocus)
{
    CMUHtmlCtrl* pHtml = GetHtmlCtrl();
    if (pHtml != NULL && pHtml->GetSafeHwnd() != NULL)
        pHtml->SetNoFocus(bNoFocus);
}

BOOL CTickHtmlSink::PreTranslateMessage(MSG* pMsg)
{
    // Only WM_CHAR is offered to the owner pane; a nonzero answer stops its normal dispatch. Other
    // messages go on untouched.
    if (pMsg->message != WM_CHAR)
        return FALSE;
    auto* pOwner = dynamic_cast<CPaneWnd*>(GetHostOwner());
    return pOwner != NULL ? pOwner->WantKeyMessage(pMsg) : FALSE;
}

void CTickHtmlSink::OnSetFocus(CWnd*)
{
    CMUHtmlCtrl* pHtml = GetHtmlCtrl();
    if (pHtml == NULL || pHtml->GetSafeHwnd() == NULL)
        return;
    // Until InitialUpdate has run, the document itself takes the focus. After that the focus goes
    // to the tick pane, so that keys reach the pane.
    if (!m_bInitialized) {
        pHtml->SetFocusToDocument();
        return;
    }
    if (CTickPaneWnd* pPane = GetHostPane())
        pPane->SetFocus();
}

void CTickHtmlSink::OnKeyDown(UINT nChar, UINT, UINT)
{
    if (CWnd* pOwner = GetHostOwner())
        pOwner->SendMessage(WM_KEYDOWN, nChar, 0);
}

void CTickHtmlSink::OnPaint()
{
    // Created before the colour check so that the update region is validated even when nothing is
    // drawn.
    CPaintDC dc(this);
    CColorSet* pColors = GetColors();
    if (pColors == NULL)
        return;
    CRect rc;
    GetClientRect(&rc);
    dc.FillSolidRect(&rc, pColors->GetColor(kBackColor));
}

BOOL CTickHtmlSink::OnMouseWheel(UINT, short zDelta, CPoint pt)
{
    // The WORD cast keeps the sign bits of the delta: -120 travels as 0xFF88 and reads back as
    // -120 when taken as a short. The key-state flags are sent as 0.
    if (CTickPaneWnd* pPane = GetHostPane())
        pPane->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(zDelta)), MAKELPARAM(pt.x, pt.y));
    return TRUE;
}

void CTickHtmlSink::OnVScroll(UINT nSBCode, UINT, CScrollBar*)
{
    CMUHtmlCtrl* pHtml = GetHtmlCtrl();
    if (pHtml != NULL && pHtml->GetSafeHwnd() != NULL)
        pHtml->SendMessage(WM_VSCROLL, nSBCode, 0);
}

LRESULT CTickHtmlSink::OnApplyColorSetMsg(WPARAM wParam, LPARAM lParam)
{
    return ApplyColorSet(wParam, lParam);
}

LRESULT CTickHtmlSink::OnRefreshMsg(WPARAM wParam, LPARAM lParam)
{
    return RefreshPage(wParam, lParam);
}

LRESULT CTickHtmlSink::OnReloadMsg(WPARAM wParam, LPARAM)
{
    RemoveAllHtmlData();
    // wParam is a plain string pointer that must stay valid until this handler returns, so a
    // caller with a symbol has to send the message, not post it. NULL stands for no symbol.
    LPCTSTR pszSymbol = reinterpret_cast<LPCTSTR>(wParam);
    ShowSymbolPage(pszSymbol != NULL ? pszSymbol : "");
    return 0;
}

void CTickHtmlSink::OnFontSizeCmd(UINT nID)
{
    ChangeFontSize(nID);
}

void CTickHtmlSink::OnUpdateFontSizeCmd(CCmdUI* pCmdUI)
{
    // Going back to the default size is possible at any time; whether larger or smaller is
    // available depends on the current size, which m_font knows.
    if (pCmdUI->m_nID == kCmdDefaultSize)
        pCmdUI->Enable(TRUE);
    else
        m_font.OnUpdateFontSizeCmd(pCmdUI);
}

LRESULT CTickHtmlSink::OnCtrlNotify(WPARAM, LPARAM)
{
    if (CTickPaneWnd* pPane = GetHostPane())
        pPane->ActivatePaneFrame();
    return 1;
}

CString CTickHtmlSink::GetPaneSymbolID() const
{
    CTickPaneWnd* pPane = GetHostPane();
    CString strID;
    if (pPane != NULL)
        pPane->GetActiveSymbolID(&strID);
    return strID;
}

void CTickHtmlSink::TakeModeFonts(CTickPaneWnd* pPane)
{
    CTickModeData* pData = pPane->GetModeData(TRUE);
    // Without mode data the view keeps the fonts it already has.
    if (pData == NULL)
        return;
    m_font.SetFontSize(pData->GetFontSize());
    m_font.SetTextFace(pData->GetTextFontFace());
    m_font.SetDigitFace(pData->GetDigitFontFace());
}

BOOL CTickHtmlSink::FormatPageAddress(const CString& strTemplate, int nPage, int nType, int nSubType, CString& strUrl)
{
    // The template is used as a printf format with exactly three int arguments, so it has to match
    // them. "p%d_%d_%d" with 39, 1 and 2 gives "p39_1_2"; "%d/%s/%d" is refused before Format
    // runs.
    if (CountIntFields(strTemplate) != 3)
        return FALSE;
    strUrl.Format(strTemplate, nPage, nType, nSubType);
    return TRUE;
}

void CTickHtmlSink::InitialUpdate()
{
    // Runs for the first load and again for each reload, since ShowSymbolPage calls it. An early
    // return below leaves the control showing what it had.
    CChildViewWnd::InitialUpdate();
    CMUHtmlCtrl* pHtml = GetHtmlCtrl();
    if (pHtml == NULL || pHtml->GetSafeHwnd() == NULL)
        return;
    // This switches the view to pane mode and is not undone: OnPageInfo and OnDocumentComplete
    // return at once from here on, and focus is passed to the pane.
    m_bInitialized = TRUE;
    CString strID = GetPaneSymbolID();
    SetPageKeys(GetArea(), strID, GetMode());
    if (CTickPaneWnd* pPane = GetHostPane()) {
        TakeModeFonts(pPane);
        CZULXML* pXml = GetZULXML();
        if (pXml == NULL)
            return;
        CString strTemplate;
        pXml->GetUrlItem(kPageUrlItem, strTemplate);
        CStockKey* pKey = pPane->GetStockKey();
        if (pKey == NULL)
            return;
        CString strReadID;
        // An id read from the stock key takes the place of the pane's symbol, both in the page
        // keys and in the address macros.
        if (pKey->GetReadID(strReadID, 0) > 0)
            strID = strReadID;
        SetPageKeys(GetArea(), strID, GetMode());
        // A symbol equal to this resource string has no type, so page 39 would be asked for with
        // the fields 39, -1 and -1.
        const BOOL bNoType = strID == LoadResString(kIdsNoTypeSymbol);
        CString strUrl;
        if (!FormatPageAddress(strTemplate, m_nPageType, bNoType ? -1 : pKey->GetSymbolType(),
                bNoType ? -1 : pKey->GetSubType(), strUrl)) {
            s_log(MULOG_LEVEL_ERROR).Write("CTickHtmlSink::InitialUpdate() - URL item %u is not a page address", kPageUrlItem);
            return;
        }
        IAppContext* pApp = GetAppContext();
        // Macros are expanded after the integers are filled in, so percent signs in the expanded
        // text are never read as format fields.
        SetAddress(pApp != NULL ? pApp->ExpandMacros(strUrl, strID) : strUrl);
    }
    CString strUrl = GetAddress();
    CString strHeaders;
    GetUserKey(strUrl, strHeaders);
    // Must come before either page below is shown, because both embed m_strStyleSheet in their
    // HTML.
    UpdateStyleSheet(&m_font);
    if (!IsSymbolAuthorized()) {
        ShowNoAuthorityPage();
        return;
    }
    // Replaces the previous symbol's page with a blank styled one, so that old content does not
    // stand there while the new page loads.
    ShowEmptyPage();
    pHtml->SetHeader(strHeaders);
    pHtml->Navigate(strUrl, 0, NULL, strHeaders.IsEmpty() ? NULL : strHeaders.GetString(), NULL, 0);
}

BOOL CTickHtmlSink::IsSymbolAuthorized()
{
    CString strID;
    // The answer is FALSE in each doubtful case: no symbol, no stock manager, a failed lookup or a
    // symbol that is not flagged as authorized.
    if (!GetActiveSymbolID(&strID) || g_pStockMgr == NULL)
        return FALSE;
    BOOL bAuthorized = FALSE;
    return g_pStockMgr->LookUpAuthorizedSymbolString(strID, &bAuthorized) && bAuthorized;
}

void CTickHtmlSink::ShowEmptyPage()
{
    if (CMUHtmlCtrl* pHtml = GetHtmlCtrl())
        pHtml->SetHTML(MakeHtmlPage("<style>" + m_strStyleSheet + "</style>", "<body></body>"), TRUE, NULL);
}

void CTickHtmlSink::ShowNoAuthorityPage()
{
    if (CMUHtmlCtrl* pHtml = GetHtmlCtrl())
        pHtml->SetHTML(MakeHtmlPage("<style>" + m_strStyleSheet + "</style>",
                           "<body><P class=\"t10\">" + LoadResString(kIdsNoAuthority) + "</P></body>"),
            TRUE, NULL);
}

BOOL CTickHtmlSink::BuildStyleSheet(CString& strCss, const CFontSetting* pFont)
{
    CColorSet* pColors = GetColors();
    // With no colour set strCss is not touched, so UpdateStyleSheet then keeps the last sheet that
    // was built.
    if (pColors == NULL)
        return FALSE;
    // A NULL font means the default size. Only the size goes into the sheet here, not the text or
    // digit face.
    strCss = pColors->GetPageStyleSheet(pFont != NULL ? pFont->GetFontSize() : CFontSetting::GetDefaultFontSize());
    return TRUE;
}

BOOL CTickHtmlSink::UpdateStyleSheet(const CFontSetting* pFont)
{
    return BuildStyleSheet(m_strStyleSheet, pFont);
}

void CTickHtmlSink::FireStyleEvent()
{
    CStringArray args;
    // The event carries no arguments. A page obtains the sheet by asking GetSystemValue for
    // "CSSTYPE", so callers must rebuild m_strStyleSheet before they fire it.
    FireEvent("OnSetCSS", args);
}

LRESULT CTickHtmlSink::ApplyColorSet(WPARAM, LPARAM)
{
    CColorSet* pColors = GetColors();
    if (pColors == NULL)
        return 0;
    UpdateStyleName();
    UpdateStyleSheet(&m_font);
    FireStyleEvent();
    if (CMUHtmlCtrl* pHtml = GetHtmlCtrl()) {
        pHtml->SetScrollBarColor(pColors->GetStyle());
        if (pHtml->GetSafeHwnd() != NULL)
            pHtml->Invalidate(TRUE);
    }
    return 0;
}

LRESULT CTickHtmlSink::RefreshPage(WPARAM, LPARAM)
{
    // The HTML data is reset before the control refreshes, so the page starts again without the
    // old state.
    ResetHtmlData();
    if (CMUHtmlCtrl* pHtml = GetHtmlCtrl())
        pHtml->Refresh();
    return 0;
}

void CTickHtmlSink::ApplyModeFonts()
{
    CMUHtmlCtrl* pHtml = GetHtmlCtrl();
    CTickPaneWnd* pPane = GetHostPane();
    if (pHtml == NULL || pHtml->GetSafeHwnd() == NULL || pPane == NULL || pPane->GetModeData(TRUE) == NULL)
        return;
    TakeModeFonts(pPane);
    CRect rc;
    GetClientRect(&rc);
    MoveHtmlCtrl(rc.Width(), rc.Height());
    UpdateStyleSheet(&m_font);
    FireStyleEvent();
    // Posted, not sent, so that the scroll range is worked out after this call has returned and
    // not in the middle of the restyling.
    pHtml->PostMessage(WM_MUHTML_RECALC_SCROLL, 0, 0);
}

void CTickHtmlSink::ChangeFontSize(UINT nID)
{
    BOOL bChanged = FALSE;
    if (nID == kCmdLarger)
        bChanged = m_font.EnlargeFont();
    else if (nID == kCmdSmaller)
        bChanged = m_font.ShrinkFont();
    else if (nID == kCmdDefaultSize)
        bChanged = m_font.ResetFontSize();
    // When the font reports no change, as for an unknown command, the layout and the sheet are
    // left alone.
    if (!bChanged)
        return;
    CRect rc;
    GetClientRect(&rc);
    MoveHtmlCtrl(rc.Width(), rc.Height());
    UpdateStyleSheet(&m_font);
    // The notice is a fixed page with its sheet written into it, so it is built again instead of
    // being sent the style event.
    if (IsSymbolAuthorized())
        FireStyleEvent();
    else
        ShowNoAuthorityPage();
}

CString CTickHtmlSink::GetSymbolStem(const CString& strSymbol)
{
    // Cuts at the first dot: "ABC.X" gives "ABC", ".X" gives an empty string, and a symbol without
    // a dot comes back whole.
    const int nDot = strSymbol.Find('.');
    return nDot >= 0 ? strSymbol.Left(nDot) : strSymbol;
}

BOOL CTickHtmlSink::GetActiveSymbolID(CString* pID)
{
    const CString strID = GetSymbolID();
    // The id is written even when it is empty; the return value tells whether there is one. pID
    // may be NULL for a plain test.
    if (pID != NULL)
        *pID = strID;
    return !strID.IsEmpty();
}

BOOL CTickHtmlSink::CanShowSymbol(const CString&)
{
    return TRUE;
}

void CTickHtmlSink::MoveHtmlCtrl(int cx, int cy)
{
    CMUHtmlCtrl* pHtml = GetHtmlCtrl();
    if (pHtml != NULL && pHtml->GetSafeHwnd() != NULL)
        pHtml->MoveWindow(0, 0, cx, cy, TRUE);
}

void CTickHtmlSink::ShowSymbolPage(const CString&)
{
    // The symbol passed in is not used: InitialUpdate asks the pane for its active one, so the
    // pane must already have switched.
    InitialUpdate();
}

void CTickHtmlSink::SetDocumentPage(const CString& strUrl)
{
    RecordDocumentAddress(strUrl, TRUE, FALSE);
    if (CmuDoc* pDoc = GetDocument())
        pDoc->SetModifiedLevel(0, TRUE, FALSE);
}

BOOL CTickHtmlSink::SetDocumentAddress(const CString& strUrl, BOOL, BOOL)
{
    // Applies only while a page URL is recorded. The old page address and keys are cleared before
    // the new address is stored, and both flags are ignored.
    if (GetPageUrl().IsEmpty())
        return FALSE;
    SetPageAddress(CString(), CString());
    SetPageKeys(CString(), CString(), CString());
    if (CmuDoc* pDoc = GetDocument())
        pDoc->SetTitleText(LoadResString(kIdsWebPage));
    SetDocumentPage(strUrl);
    SetAddress(strUrl);
    return TRUE;
}

void CTickHtmlSink::OnPageInfo(const CString& strUrl, const CString& strTitle)
{
    if (m_bInitialized)
        return;
    CmuDoc* pDoc = GetDocument();
    if (pDoc != NULL)
        pDoc->SetTitleText(strTitle);
    // Compared before SetPageAddress replaces the stored URL. A new address is recorded in the
    // document, while the same one again only adds to the history.
    const BOOL bNewAddress = GetPageUrl() != strUrl;
    SetPageAddress(strUrl, strTitle);
    if (bNewAddress)
        SetDocumentPage(strUrl);
    else if (pDoc != NULL)
        pDoc->AddToHistory();
}

void CTickHtmlSink::SetPageContext(const CString& strArea, const CString& strSymbolID, const CString& strMode)
{
    SetPageKeys(strArea, strSymbolID, strMode);
}

void CTickHtmlSink::OnDocumentComplete(const CString&)
{
    if (m_bInitialized)
        return;
    CString strTitle = LoadResString(kIdsPageTitle);
    const CString strStem = GetSymbolStem(GetSymbolID());
    if (!strStem.IsEmpty()) {
        CString strFull;
        // With the title "T" and the symbol "ABC.X" the document is called "T(ABC)"; without a
        // symbol it stays "T".
        strFull.Format("%s(%s)", strTitle.GetString(), strStem.GetString());
        strTitle = strFull;
    }
    if (CmuDoc* pDoc = GetDocument())
        pDoc->SetTitleText(strTitle);
    CMUHtmlCtrl* pHtml = GetHtmlCtrl();
    if (pHtml != NULL && pHtml->GetSafeHwnd() != NULL)
        pHtml->SetFocusToDocument();
}

void CTickHtmlSink::GetSystemValue(const CString& strName, const CString& strParam, const CString& strExtra,
    CString& strValue)
{
    if (strName == "CSSTYPE")
        strValue = m_strStyleSheet;
    else
        CHtmlViewWnd::GetSystemValue(strName, strParam, strExtra, strValue);
}

void CTickHtmlSink::SetNamedValue(const CString& strName, const CString& strValue)
{
    CTickPaneWnd* pPane = GetHostPane();
    // Any other name, a missing pane or missing mode data means the value is dropped without
    // notice.
    CTickModeData* pData = pPane != NULL && strName == kSubModeName ? pPane->GetModeData(TRUE) : NULL;
    if (pData != NULL)
        pData->SetHtmlSetting(strValue);
}

void CTickHtmlSink::GetNamedValue(const CString& strName, CString& strValue)
{
    CTickPaneWnd* pPane = GetHostPane();
    CTickModeData* pData = pPane != NULL && strName == kSubModeName ? pPane->GetModeData(TRUE) : NULL;
    // In the other cases strValue keeps what the caller put in it, so callers should set a default
    // first.
    if (pData != NULL)
        strValue = pData->GetHtmlSetting();
}
