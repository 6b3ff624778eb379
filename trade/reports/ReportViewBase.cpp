/*
 * Carries what the report pages have in common: query login state, keys and bar commands, saved
 * settings and the focus between two tick windows. The main window holds the login flag, the query
 * account and the flag that shows the tick windows, while column lists, font sizes and the focus
 * go to a store opened by that window's index. A derived page gives its module number, which picks
 * its row in the table of report kinds, and overrides the hooks for its panel, report and tick
 * windows. Logging out clears the flag first and then lays the page out again.
 */
#include "trade/reports/ReportViewBase.h"

#include "base/AppRegConfig.h"
#include "base/AppContext.h"
#include "base/FontMgr2.h"
#include "base/SysParam.h"
#include "base/MainWindow.h"
#include "pages/MenuSet.h"
#include "pages/PageUrl.h"
#include "pages/ZULXML.h"
#include "outside/MUSProxy/MUSProxyConstants.h"
#include "outside/MUSProxy/MUSQueryAccount.h"
#include "outside/muUtil/SecretWipe.h"
#include "panes/PaneFrame.h"
#include "panes/tick/TickModeData.h"
#include "panes/tick/TickPaneWnd.h"
#include "quotedata/StockMgr.h"
#include "trade/reports/QueryLoginPanel.h"

#include <algorithm>
#include <cstdlib>

namespace {

const char kSection[] = "ReportViewProperty";
const char kFocusWndKey[] = "FocusWnd";
// Index 0 belongs to side 1 (left) and index 1 to side 2 (right); the order must stay so, as
// LoadFocus reads entry nWnd - 1.
const char* const kFocusSymbolKeys[] = { "LFocusSymbol", "RFocusSymbol" };
const int kSymbolTypeField = 110;
const int kSubTypeField = 111;
const int kLastSymbolType = 12;
const long kWarrantType = 4;
const int kFirstReportModule = 8;
const int kLastReportModule = 13;
// The pages of the futures and options account: its fills and its positions.
const int kFutOptReportModules[] = { 11, 12 };

// The value names as they are stored, "FontSizeFXPOTOI" included.
const CReportViewBase::CReportKind kReportKinds[] = {
    { 8, 42160, "FontSizeStkMatch", "FieldIDStkMatch", 981 },
    { 9, 42161, "FontSizeStkStore", "FieldIDStkStore", 983 },
    { 10, 42162, "FontSizeStkFin", "FieldIDStkFin", 985 },
    { 11, 42165, "FontSizeFXMatch", "FieldIDFXMatch", 891 },
    { 12, 42166, "FontSizeFXPOTOI", "FieldIDFXOPTOI", 893 },
    { 13, 42167, "FontSizeTrans", "FieldIDTrans", 895 },
};

// The page's store: a key of the main window that shows it.
BOOL OpenStore(CWnd* pWnd, CAppRegConfig& reg)
{
    // A page outside a main window has no store: loads then give defaults and saves are skipped.
    IMainWindow* pFrame = GetMainWindowOf(pWnd);
    return pFrame != NULL && reg.Init(pFrame->GetIndex(), 0);
}

} // namespace

IMPLEMENT_DYNCREATE(CReportViewBase, CChildViewWnd)

BEGIN_MESSAGE_MAP(CReportViewBase, CChildViewWnd)
    ON_MESSAGE(WM_PANE_SYMBOL, OnSymbol)
    ON_MESSAGE(WM_ZUL_QUERYLOGINENDED, OnQueryLoginEndedMsg)
    ON_COMMAND(ID_REPORT_NEXT_PAGE, OnNextPage)
    ON_COMMAND(ID_REPORT_PREV_LAYOUT, OnSwitchLayout)
    ON_COMMAND(ID_REPORT_TOGGLE_TICKS, OnToggleTicks)
    ON_COMMAND_RANGE(ID_REPORT_BAR_NEXT_PAGE, ID_REPORT_BAR_TICKS, OnBarCommand)
    ON_UPDATE_COMMAND_UI(ID_REPORT_BAR_NEXT_PAGE, OnUpdateBarNextPage)
    ON_UPDATE_COMMAND_UI(ID_REPORT_BAR_LAYOUT, OnUpdateBarLayout)
    ON_UPDATE_COMMAND_UI(ID_REPORT_BAR_TICKS, OnUpdateBarTicks)
    ON_COMMAND_RANGE(ID_REPORT_FONT_LARGER, ID_REPORT_FONT_DEFAULT, OnFontSizeCommand)
    ON_UPDATE_COMMAND_UI_RANGE(ID_REPORT_FONT_LARGER, ID_REPORT_FONT_DEFAULT, OnUpdateFontSize)
END_MESSAGE_MAP()

const CReportViewBase::CReportKind* CReportViewBase::FindReportKind(int nModule)
{
    for (const CReportKind& kind : kReportKinds)
        if (kind.nModule == nModule)
            return &kind;
    return NULL;
}

CString CReportViewBase::GetReportTitle()
{
    CString str;
    if (const CReportKind* pKind = FindReportKind(GetReportModule()))
        str.LoadString(pKind->nTitleID);
    return str;
}

void CReportViewBase::ResetLogin(BOOL bAll)
{
    // The base returns NULL here, so a page without a panel has nothing to reset.
    CQueryLoginPanel* pPanel = GetLoginPanelWnd();
    if (pPanel == NULL)
        return;
    if (bAll)
        pPanel->ClearFields();
    else
        pPanel->ClearTexts();
}

void CReportViewBase::PromptLogin()
{
    CQueryLoginPanel* pPanel = GetLoginPanelWnd();
    if (pPanel == NULL || pPanel->GetSafeHwnd() == NULL)
        return;
    pPanel->SetTitle(GetReportTitle());
    // Posted, so the panel takes the focus only after the message now being handled is finished.
    pPanel->PostMessage(WM_QUERYLOGIN_REFOCUS, 0, 0);
}

BOOL CReportViewBase::LoadFieldIDs(CString& str)
{
    str.Empty();
    const CReportKind* pKind = FindReportKind(GetReportModule());
    CAppRegConfig reg;
    if (pKind != NULL && OpenStore(this, reg))
        str = reg.LoadString(kSection, pKind->pszFieldIDKey, "");
    return !str.IsEmpty();
}

void CReportViewBase::SaveFieldIDs(const CString& str)
{
    const CReportKind* pKind = FindReportKind(GetReportModule());
    CAppRegConfig reg;
    if (pKind != NULL && OpenStore(this, reg))
        reg.SaveString(kSection, pKind->pszFieldIDKey, str);
}

std::string CReportViewBase::GetLayoutText()
{
    CString str;
    // A stored list wins over the one in memory. An empty stored list counts as none, and then
    // m_strLayoutText is returned, which may be empty as well.
    return LoadFieldIDs(str) ? std::string(str.GetString()) : m_strLayoutText;
}

void CReportViewBase::SetLayoutText(const std::string& strText)
{
    m_strLayoutText = strText;
    SaveFieldIDs(strText.c_str());
}

int CReportViewBase::NextReportModule(const std::vector<int>& modules, int nCurrent)
{
    auto it = std::find(modules.begin(), modules.end(), nCurrent);
    // With modules 8, 9 and 13, 8 gives 9, 13 wraps round to 8, and 10, which is not listed, gives
    // 10 again. An empty list also ends here, so front() below is never called on one.
    if (it == modules.end())
        return nCurrent;
    ++it;
    return it == modules.end() ? modules.front() : *it;
}

std::vector<int> CReportViewBase::GetTradeMenuReportModules()
{
    std::vector<int> modules;
    CZULXML* pXml = GetZULXML();
    const int nMenu = GetMainWindowTradeMenuID();
    CMenuSet* pSet = pXml != NULL ? pXml->GetMenuSet(nMenu) : NULL;
    CMenuMap menu;
    // A non-NULL pSet also proves pXml is valid for the loop below.
    if (pSet == NULL || !pSet->GetMap(nMenu, menu))
        return modules;
    for (const CMenuNode& entry : menu.m_nodes) {
        CPageUrl url;
        url.Parse(entry.m_strUrl);
        // The menu has two levels: the query part of each entry's address is the number of a
        // submenu. Where it holds no number atoi gives 0, and the entry is skipped.
        const int nSub = atoi(url.GetQuery());
        CMenuSet* pSubSet = pXml->GetMenuSet(nSub);
        CMenuMap sub;
        if (nSub == 0 || pSubSet == NULL || !pSubSet->GetMap(nSub, sub))
            continue;
        // The menu lists other modules too: only report pages take turns.
        for (const CMenuNode& page : sub.m_nodes) {
            CPageUrl pageUrl;
            if (pageUrl.Parse(page.m_strUrl) != PAGEURL_MODULE)
                continue;
            const int nModule = atoi(pageUrl.GetPath());
            // Modules 8 to 13 pass, both ends included. A page listed in two submenus is added
            // twice.
            if (nModule >= kFirstReportModule && nModule <= kLastReportModule)
                modules.push_back(nModule);
        }
    }
    return modules;
}

void CReportViewBase::OnNextPage()
{
    IMainWindow* pFrame = GetMainWindowOf(this);
    if (!IsQueryLoggedIn() || pFrame == NULL)
        return;
    const int nNext = NextReportModule(GetTradeMenuReportModules(), GetReportModule());
    // The page is its own successor when it is the only report listed or not listed at all; it is
    // then left open as it is.
    if (nNext == GetReportModule())
        return;
    CString strUrl;
    strUrl.Format("module://%d", nNext);
    pFrame->OpenUrl(strUrl, 0);
}

void CReportViewBase::OnSwitchLayout()
{
    if (IsQueryLoggedIn())
        SwitchReportLayout();
}

void CReportViewBase::OnToggleTicks()
{
    ToggleTickPane();
}

void CReportViewBase::OnBarCommand(UINT nID)
{
    // The order must match the bar command numbers, since the offset is the index: 7122 - 7121 = 1
    // picks ID_REPORT_PREV_LAYOUT. The message map lets only 7121 to 7123 through, so the index
    // stays between 0 and 2.
    static const UINT kCommands[] = { ID_REPORT_NEXT_PAGE, ID_REPORT_PREV_LAYOUT, ID_REPORT_TOGGLE_TICKS };
    SendMessage(WM_COMMAND, kCommands[nID - ID_REPORT_BAR_NEXT_PAGE], 0);
}

void CReportViewBase::OnUpdateBarNextPage(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(IsQueryLoggedIn());
}

void CReportViewBase::OnUpdateBarLayout(CCmdUI* pCmdUI)
{
    IMainWindow* pFrame = GetMainWindowOf(this);
    const int nModule = GetReportModule();
    // Only modules 8 and 12 can switch layouts, and 12 not where the sales menu type is 1. The
    // NULL test only protects the call, for without a main window IsQueryLoggedIn has already
    // disabled the button.
    pCmdUI->Enable(IsQueryLoggedIn()
        && (nModule == 8 || (nModule == 12 && (pFrame == NULL || pFrame->GetSalesMenuType() != 1))));
}

void CReportViewBase::OnUpdateBarTicks(CCmdUI* pCmdUI)
{
    const BOOL bLoggedIn = IsQueryLoggedIn();
    pCmdUI->Enable(bLoggedIn);
    pCmdUI->SetCheck(bLoggedIn && IsTickPaneShown());
}

void CReportViewBase::LogOut()
{
    // The flag must fall before the layout is redone, because the layout chooses between panel and
    // report by the login state. The prompt comes last, when the panel has its place again.
    if (IMainWindow* pFrame = GetMainWindowOf(this))
        pFrame->SetQueryLoggedIn(FALSE);
    RecalcLayout();
    PromptLogin();
}

BOOL CReportViewBase::HandleKey(UINT nKey)
{
    if (nKey != VK_ESCAPE)
        return CChildViewWnd::HandleKey(nKey);
    // Read once at the start, because LogOut clears the flag and the steps below still depend on
    // how the page began.
    const BOOL bLoggedIn = IsQueryLoggedIn();
    if (bLoggedIn)
        ResetReport();
    PromptLogin();
    ResetLogin(FALSE);
    if (bLoggedIn) {
        LogOut();
        return TRUE;
    }
    IMainWindow* pFrame = GetMainWindowOf(this);
    IAppContext* pApp = GetAppContext();
    CString strUrl;
    if (pFrame == NULL)
        return TRUE;
    // Escape on the login panel itself: the query account and key are forgotten and the trade
    // module page opens, if the main window has an address for it. The key counts as handled even
    // when no page opens.
    pFrame->SetQueryAccount("", "");
    if (pApp != NULL && pFrame->GetTradeModuleUrl(pApp->GetTradeType(), strUrl))
        pFrame->OpenUrl(strUrl, 0);
    return TRUE;
}

BOOL CReportViewBase::PreTranslateMessage(MSG* pMsg)
{
    // MFC offers a child window's messages to its parents here before they are dispatched, so
    // these four characters act as commands even while a field of the panel has the focus, unless
    // the child takes them first.
    if (pMsg->message == WM_CHAR) {
        switch (pMsg->wParam) {
        case '*':
            // Unlike Escape, this resets and logs out in any login state, and clears the panel's
            // fields rather than only its texts.
            ResetReport();
            ResetLogin(TRUE);
            LogOut();
            return TRUE;
        case '/':
            ToggleTickPane();
            return TRUE;
        case '+':
            SendMessage(WM_COMMAND, ID_REPORT_NEXT_PAGE, 0);
            return TRUE;
        case '-':
            SendMessage(WM_COMMAND, ID_REPORT_PREV_LAYOUT, 0);
            return TRUE;
        default:
            break;
        }
    }
    return CChildViewWnd::PreTranslateMessage(pMsg);
}

BOOL CReportViewBase::GetQueryInfo(CString& strName, CString& strCode, CString& strAccount, CString& strKey, int nType)
{
    if (!GetQueryInfoOf(this, strName, strCode, strAccount, strKey, nType))
        return FALSE;
    // The query login names a person by one account; a futures page is his
    // futures account's, as the trade side's views of it are.
    CString strFutOpt;
    // Applies to modules 11 and 12. The result goes to a separate string, so strAccount keeps the
    // query account when no futures account is found.
    if (std::find(std::begin(kFutOptReportModules), std::end(kFutOptReportModules), GetReportModule())
            != std::end(kFutOptReportModules)
        && MUSFindAccountOfType(strAccount, MUS_ACC_FUTOPT, strFutOpt))
        strAccount = strFutOpt;
    return TRUE;
}

BOOL CReportViewBase::GetQueryInfoOf(
    CWnd* pWnd, CString& strName, CString& strCode, CString& strAccount, CString& strKey, int nType)
{
    strName.Empty();
    strCode.Empty();
    IMainWindow* pFrame = pWnd != NULL ? GetMainWindowOf(pWnd) : NULL;
    // On this return strName and strCode are empty, but strAccount and strKey still hold whatever
    // the caller passed in.
    if (pFrame == NULL || g_pStockMgr == NULL)
        return FALSE;
    pFrame->GetQueryAccount(strAccount, strKey);
    // A failed lookup may have filled one text, so both are emptied. The result is still TRUE, as
    // the account and key are valid without them; a caller that needs the code must test it, as
    // SubscribeQueryMessages does.
    if (!g_pStockMgr->GetVexInfo(strCode, strName, nType, TRUE)) {
        strName.Empty();
        strCode.Empty();
    }
    return TRUE;
}

BOOL CReportViewBase::IsQueryLoggedIn()
{
    IMainWindow* pFrame = GetMainWindowOf(this);
    return pFrame != NULL && pFrame->IsQueryLoggedIn();
}

BOOL CReportViewBase::SubscribeQueryMessages(int nType, CString& strCode, CString& strAccount)
{
    CString strName;
    CString strKey;
    const BOOL bKnown = GetQueryInfo(strName, strCode, strAccount, strKey, nType);
    // The key comes along only because GetQueryInfo fills it; it is wiped before any return.
    SecretWipe(strKey);
    // The order of tests matters: bKnown means GetQueryInfoOf found g_pStockMgr set, so the call
    // at the end can use it unchecked. The last argument subscribes with TRUE and releases with
    // FALSE.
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
    // Emptying the pair makes a second call harmless, so one subscription is not released twice.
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
    const CReportKind* pKind = FindReportKind(GetReportModule());
    CAppRegConfig reg;
    // The flag is set only after the store was opened, so a call made before the page has a main
    // window does not fix the size at 0; the next call tries again.
    if (!m_bFontSizeRead && pKind != NULL && OpenStore(this, reg)) {
        m_nFontSize = reg.LoadInt(kSection, pKind->pszFontSizeKey, 0);
        m_bFontSizeRead = TRUE;
    }
    if (m_nFontSize > 0)
        return m_nFontSize;
    CSysParam* pParam = GetSysParam();
    // Without system parameters the size is 12.
    return pParam != NULL ? pParam->GetDefaultFontSize() : 12;
}

void CReportViewBase::OnFontSizeCommand(UINT nID)
{
    const int nSize = GetReportFontSize();
    CFontMgr2* pFonts = GetFontMgr2();
    // 0 stays for the default command and is saved as such, so the page follows the system's size
    // again. The other two commands save a size of the page's own, stepped from the one now in
    // use.
    int nSaved = 0;
    if (nID != ID_REPORT_FONT_DEFAULT) {
        const BOOL bUp = nID == ID_REPORT_FONT_LARGER;
        // At the end of the range nothing is saved or forwarded.
        if (pFonts == NULL || !pFonts->CanStepFontSize(nSize, bUp))
            return;
        nSaved = pFonts->StepFontSize(nSize, bUp ? 1 : -1);
    }
    m_nFontSize = nSaved;
    m_bFontSizeRead = TRUE;
    const CReportKind* pKind = FindReportKind(GetReportModule());
    CAppRegConfig reg;
    if (pKind != NULL && OpenStore(this, reg))
        reg.SaveInt(kSection, pKind->pszFontSizeKey, nSaved);
    // Forwarded last: by now GetReportFontSize returns the new size to a window that asks while
    // handling the command.
    ForwardCommand(nID);
}

void CReportViewBase::OnUpdateFontSize(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(IsQueryLoggedIn());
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
    IMainWindow* pFrame = GetMainWindowOf(this);
    return pFrame == NULL || pFrame->IsTickPaneShown();
}

void CReportViewBase::ShowTickPane(BOOL bShow)
{
    if (IMainWindow* pFrame = GetMainWindowOf(this))
        pFrame->SetTickPaneShown(bShow);
}

void CReportViewBase::ToggleTickPane()
{
    // The flag lives in the main window; without one IsTickPaneShown stays TRUE and toggling only
    // redraws the page.
    ShowTickPane(!IsTickPaneShown());
    RecalcLayout();
    Invalidate();
}

BOOL CReportViewBase::IsReportSymbol(const CString& strSymbol)
{
    long lType = 0;
    long lSubType = 0;
    // Both lookups must succeed, so a symbol missing from the table is refused whatever the values
    // are.
    if (g_pStockMgr == NULL || strSymbol.IsEmpty() || !g_pStockMgr->LookUpSymbolValue(kSubTypeField, strSymbol, "", lSubType)
        || !g_pStockMgr->LookUpSymbolValue(kSymbolTypeField, strSymbol, "", lType))
        return FALSE;
    if (lType < 1 || lType > kLastSymbolType)
        return FALSE;
    // Type 4 with sub-type 3 passes and type 4 with sub-type 1 does not; for the other types from
    // 1 to 12 the sub-type is not looked at.
    return lType != kWarrantType || (lSubType != 1 && lSubType != 2);
}

BOOL CReportViewBase::TakesTypedSymbol(const CString& strSymbol)
{
    return IsQueryLoggedIn() && IsReportSymbol(strSymbol);
}

LRESULT CReportViewBase::OnSymbol(WPARAM wParam, LPARAM lParam)
{
    // wParam is a pointer to the sender's text, copied here at once; WM_PANE_SYMBOL must therefore
    // be sent, not posted with text that may be gone on arrival.
    const CString strSymbol = wParam != 0 ? reinterpret_cast<LPCTSTR>(wParam) : "";
    if (strSymbol.IsEmpty() || !IsQueryLoggedIn() || !IsReportSymbol(strSymbol) || GetMainWindowOf(this) == NULL)
        return 0;
    CAppRegConfig reg;
    // Kept under the focus side's name, so that LoadFocus can put the symbol back in the same tick
    // window.
    if (OpenStore(this, reg))
        reg.Save(kSection, kFocusSymbolKeys[m_nFocusWnd == 1 ? 0 : 1], strSymbol);
    ShowFocusSymbol(strSymbol, lParam);
    return 0;
}

void CReportViewBase::ShowFocusSymbol(LPCTSTR lpszSymbol, LPARAM lParam)
{
    CTickPaneWnd* pRight = GetTickWnd(2);
    // The right window stands for both: if it is visible, the tick windows are taken as shown. A
    // page that returns a window for side 2 must return one for side 1 too, since pFocus is used
    // without a test.
    if (pRight != NULL && pRight->GetSafeHwnd() != NULL && pRight->IsWindowVisible()) {
        CTickPaneWnd* pFocus = GetTickWnd(m_nFocusWnd == 1 ? 1 : 2);
        pFocus->SendMessage(WM_PANE_SYMBOL, reinterpret_cast<WPARAM>(lpszSymbol), lParam);
        return;
    }
    if (IMainWindow* pFrame = GetMainWindowOf(this))
        pFrame->OpenNamedPage(lpszSymbol, 1);
}

void CReportViewBase::SetFocusSide(int nSide)
{
    // The side changes in memory even when no store can be opened; it is then only not remembered.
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
    // 0 means that nothing was stored, and the current side stays, which is 1 at the start.
    if (nSide != 0)
        m_nFocusWnd = nSide;
    // Side 2 reads "RFocusSymbol" and changes the settings that its own GetModeData returns. An
    // empty value leaves the symbol given by the window's constructor.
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
    // States 7 to 10 and 12 have a message; 11 and the rest give 0, for which ShowQueryError shows
    // nothing.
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
