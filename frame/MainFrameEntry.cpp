/*
 * Turns what the user types into a symbol box into a page, a command or a symbol, and opens it.
 * The box and key handlers pass trimmed text to HandleEntry, which tries star codes, page numbers
 * and page codes before ResolveSymbolText looks for a symbol, asking the user in the search dialog
 * if need be. OpenSymbol then offers the symbol to the active view and falls back on a named page
 * according to the user's setting. m_bForceSymbolSearch, shared by these steps, skips the early
 * ones. The remaining methods find, place and fill the edit box that takes the typing.
 */
#include "frame/MainFrame.h"

#include "base/TextUtil.h"
#include "base/SymbolHistory.h"
#include "base/AppContext.h"
#include "base/ModalGuard.h"
#include "base/SysParam.h"
#include "charts/settings/ShortcutCodeMap.h"
#include "frame/LoginExchanges.h"
#include "frame/MUToolBar.h"
#include "frame/MonitorList.h"
#include "outside/MUSProxy/MUSObj.h"
#include "outside/muCommon/muCommon.h"
#include "outside/muSymbol/ListID.h"
#include "outside/muSymbol/MUSymbolListMgr.h"
#include "pages/PageNumberTable.h"
#include "pages/views/ChildViewWnd.h"
#include "pages/views/muView.h"
#include "pages/windows/PageViewWnd.h"
#include "panes/ModeData.h"
#include "panes/PaneFrame.h"
#include "panes/PaneItem.h"
#include "quotedata/StockMgr.h"

namespace {
const UINT kBoxID = 5013;
const UINT kEntryOpen = 5014;
const UINT kEntrySearch = 5015;
const UINT kEntryCustom1 = 5016;
const UINT kEntryNewWindow = 5018;
const UINT kMsgSymbolChange = 0x601;
const UINT kCmdWorkspaceHome = 6460;
const UINT kMsgUnknownExchange = 35073;
const UINT kMsgPageNotOpened = 35042;
const UINT kAskCustomPage1 = 47090;
const UINT kAskCustomPage0 = 47091;
const UINT kNoCustomPage1 = 47094;
const UINT kNoCustomPage0 = 47095;
const int kQuoteTableMode = 4;
const int kLookUpID = 1;
const int kFlagQuiet = 2;
const int kFloatingSlot = 6;
const int kFullScreenSlot = 10;
const int kBar7009Slot = 11;
const int kMatchReportSlot = 12;
const int kDigitCodeKind = 6;

// Pairs a typed page number with the WM_COMMAND id that opens it, so 891 leads to 6278.
struct CTradeNumber {
    int nNumber;
    UINT nCommand;
};
const CTradeNumber kTradeNumbers[] = {
    {891, 6278}, {893, 6279}, {895, 6280}, {981, 6275}, {983, 6276}, {985, 6277}};

UINT TradeCommandOf(int nNumber)
{
    for (const CTradeNumber& entry : kTradeNumbers)
        if (entry.nNumber == nNumber)
            return entry.nCommand;
    return 0;
}

// The user's exchange order, else the login server's exchanges and then its
// default ones, for the symbol search dialog.
void LoadSearchExchangeOrder(CMUSymbolListMgr* pListMgr)
{
    CUIntArray arrExch;
    GetSysParam()->GetUserDefExchOrder(arrExch);
    if (arrExch.GetSize() == 0)
        AddLoginExchanges(arrExch, TRUE);
    pListMgr->LoadDefExchOrder(arrExch);
}

// The symbol the user picks in the search dialog, under the modal guard.
BOOL PickInSearchDialog(CWnd* pParent, const CString& strText, CString& strID)
{
    CMUSymbolListMgr* pListMgr = g_pStockMgr != NULL ? g_pStockMgr->GetSymbolListMgr() : NULL;
    if (pListMgr == NULL)
        return FALSE;
    // The guard has to outlive DoSearchUI, so it stays in this scope and is not a temporary.
    CModalGuard guard;
    if (!CModalGuard::CanShowModal(pParent))
        return FALSE;
    LoadSearchExchangeOrder(pListMgr);
    CString strTyped = strText;
    CString strPicked;
    if (!pListMgr->DoSearchUI(pParent->GetSafeHwnd(), strTyped, strPicked) || strPicked.IsEmpty())
        return FALSE;
    // Written only after a real pick, so a cancelled or empty choice leaves the caller's string as
    // it was.
    strID = strPicked;
    return TRUE;
}

CString TrimmedText(CWnd* pEdit)
{
    CString strText;
    if (pEdit != NULL && pEdit->GetSafeHwnd() != NULL)
        pEdit->GetWindowText(strText);
    strText.Trim();
    return strText;
}

// A failed entry leaves the text for the user to type over.
void SelectForRetyping(CWnd* pEdit)
{
    if (pEdit == NULL || pEdit->GetSafeHwnd() == NULL)
        return;
    pEdit->SetFocus();
    pEdit->SendMessage(EM_SETSEL, 0, -1);
}

BOOL IsWindowOn(CWnd* pWnd, const CRect& rcMonitor)
{
    if (pWnd == NULL || pWnd->GetSafeHwnd() == NULL)
        return FALSE;
    CRect rc;
    pWnd->GetWindowRect(&rc);
    // The centre decides for a window that straddles two monitors: on a monitor from 0 to 1920, a
    // box from 1900 to 2000 has its centre at 1950 and does not count.
    return rcMonitor.PtInRect(rc.CenterPoint());
}

CWnd* VisibleEditOf(CMUToolBar* pBar)
{
    // Tests the bar, its search box and the edit window in turn, so a caller may pass an empty
    // slot's NULL and gets NULL back.
    if (pBar == NULL || !pBar->IsVisible() || pBar->GetSearchBox() == NULL)
        return NULL;
    CWnd* pEdit = pBar->GetSearchEditCtrl();
    return pEdit != NULL && pEdit->GetSafeHwnd() != NULL && pEdit->IsWindowVisible() ? pEdit : NULL;
}
}

// Serves both the box itself and the buttons beside it. The result is 1 from the start, and just
// the empty box sets it back to 0.
void CMainFrame::OnSymbolBoxNotify(UINT nID, NMHDR* pNMHDR, LRESULT* pResult)
{
    auto* pNotify = reinterpret_cast<NMXTPCONTROL*>(pNMHDR);
    CXTPControl* pControl = pNotify != NULL ? pNotify->pControl : NULL;
    *pResult = 1;
    if (pControl == NULL)
        return;
    // The control's tag holds the tool bar it belongs to; it may be unset, so each use below tests
    // it.
    auto* pTagged = reinterpret_cast<CMUToolBar*>(pControl->GetTag());
    CWnd* pTaggedEdit = pTagged != NULL ? pTagged->GetSearchEditCtrl() : NULL;
    CWnd* pEdit = NULL;
    if (nID == kBoxID) {
        auto* pBox = DYNAMIC_DOWNCAST(CXTPControlComboBox, pControl);
        if (pBox == NULL)
            return;
        pEdit = pBox->GetEditCtrl();
        CString strText = pBox->GetEditText();
        strText.Trim();
        if (strText.IsEmpty()) {
            pBox->SetEditText("");
            *pResult = 0;
            return;
        }
        // The text is copied to the tagged bar's own edit when that is a different window, so that
        // both show the same entry.
        if (pTaggedEdit != NULL && pTaggedEdit != pEdit && pTaggedEdit->GetSafeHwnd() != NULL)
            pTaggedEdit->SetWindowText(strText);
        if (!HandleEntry(strText, kEntryOpen))
            SelectForRetyping(pEdit);
        return;
    }
    CXTPCommandBar* pBar = pControl->GetParent();
    // A button has no text of its own, so the box is looked up on the same command bar; failing
    // that, the tagged bar's edit is read.
    auto* pBarBox = pBar != NULL ? DYNAMIC_DOWNCAST(CXTPControlComboBox, pBar->GetControls()->FindControl(kBoxID)) : NULL;
    pEdit = pBarBox != NULL ? pBarBox->GetEditCtrl() : pTaggedEdit;
    CString strText = TrimmedText(pEdit);
    if (pTaggedEdit != NULL && pTaggedEdit != pEdit && pTaggedEdit->GetSafeHwnd() != NULL)
        pTaggedEdit->SetWindowText(strText);
    // The search button goes straight to the dialog and its outcome does not select the text
    // again. The other ids go through HandleEntry.
    if (nID == kEntrySearch) {
        RunSymbolSearch(strText);
        return;
    }
    if (!HandleEntry(strText, nID))
        SelectForRetyping(pEdit);
}

void CMainFrame::OnSymbolEntryKey()
{
    // This may give NULL. TrimmedText then returns empty text and SelectForRetyping does nothing.
    CWnd* pEdit = FindSymbolEdit(TRUE);
    if (!HandleEntry(TrimmedText(pEdit), kEntryOpen))
        SelectForRetyping(pEdit);
}

// TRUE means the entry was dealt with; FALSE makes the box handlers select the text for retyping.
// The text is taken by value because it is trimmed and may be replaced by its star code
// translation.
BOOL CMainFrame::HandleEntry(CString strText, UINT nCmd)
{
    strText.Trim();
    if (GetActivePageView() == NULL)
        return FALSE;
    CString strID;
    if (nCmd == kEntryOpen || nCmd == kEntryNewWindow) {
        // A forced search takes the text as a symbol at once, so that digits such as 123 are not
        // taken for a page number.
        if (!m_bForceSymbolSearch) {
            CString strTranslated;
            if (TranslateStarCode(strText, strTranslated))
                strText = strTranslated;
            if (HandleNumberEntry(strText))
                return TRUE;
            int nKind = -1;
            // Once the text has the form of a page code, the result of OpenPageCode is final and
            // the text is not tried as a plain symbol.
            if (ClassifyPageCode(strText, &nKind))
                return OpenPageCode(strText, nKind, nCmd);
        }
        if (!ResolveSymbolText(strText, strID))
            return FALSE;
        // The symbol is remembered as soon as it is resolved, before it is known whether a page
        // opens for it.
        if (GetSysParam()->GetRemRecentSymbol())
            AddRecentSymbol(strID);
        // A module page that shows symbols itself takes them, whatever pane
        // was active before it.
        CmuView* pView = GetActivePageView();
        CChildViewWnd* pContent = pView != NULL && pView->HasContent() ? pView->GetContentWnd() : NULL;
        if (IsActivePaneNotQuoteTable() || (pContent != NULL && pContent->TakesTypedSymbol(strID)))
            return OpenSymbol(strID, nCmd == kEntryNewWindow);
        // With a quote table active, whose content does not take the symbol, the first symbol page
        // opens instead of changing the table.
        return OpenNamedPage(strID, 1);
    }
    if (!ResolveSymbolText(strText, strID))
        return FALSE;
    // The custom page commands pass the active pane's list along: symbol AB from list 7 becomes
    // "AB|7". If the symbol is not in the list, it stays as it is and the page still opens.
    AppendListID(strID);
    return OpenNamedPage(strID, nCmd == kEntryCustom1 ? 1 : 0);
}

void CMainFrame::AddRecentSymbol(const CString& strID)
{
    IAppContext* pApp = GetAppContext();
    if (pApp != NULL && pApp->GetSymbolHistory() != NULL)
        pApp->GetSymbolHistory()->Add(strID);
}

// FALSE means that the text is not a usable page number, and HandleEntry goes on to read it as a
// page code or a symbol.
BOOL CMainFrame::HandleNumberEntry(const CString& strText)
{
    int nLength = strText.GetLength();
    // One to three characters, all digits: 25 passes, while 1234 and 2A do not.
    if (nLength < 1 || nLength > 3 || strText.SpanIncluding("0123456789") != strText)
        return FALSE;
    int n = atoi(strText);
    BOOL bTrade = CPageNumberTable::IsReservedNumber(n);
    IAppContext* pApp = GetAppContext();
    CMainStatusBar* pStatus = GetStatusBar();
    int nTabKind = pStatus != NULL ? pStatus->GetCurTabKind() : 0;
    // Reserved numbers need a login and a trade type other than 0. The others need a current tab
    // of kind 1 or 2.
    if (bTrade) {
        if (!MUSIsLogin() || pApp == NULL || pApp->GetTradeType() == 0)
            return FALSE;
    } else if (nTabKind != 1 && nTabKind != 2) {
        return FALSE;
    }
    CString strUrl;
    CString strName;
    if (!GetPageNumberTable()->GetEntry(n, strUrl, strName) || strUrl.IsEmpty())
        return FALSE;
    if (bTrade) {
        SendMessage(WM_COMMAND, TradeCommandOf(n));
        return TRUE;
    }
    if (CPageNumberTable::IsUserNumber(n)) {
        // From a kind 2 tab the window first goes to the home workspace. SendMessage finishes that
        // switch before the page is opened, so the page opens there.
        if (nTabKind == 2)
            SendMessage(WM_COMMAND, kCmdWorkspaceHome);
        OpenPage(strUrl, 0);
        return TRUE;
    }
    CString strAddress = pApp != NULL ? pApp->ExpandMacros(strUrl) : strUrl;
    // The address can come out empty once its macros are expanded, so it is tested again before
    // parameters are added.
    if (strAddress.IsEmpty())
        return FALSE;
    AppendPageParam(strAddress);
    if (nTabKind == 2)
        SendMessage(WM_COMMAND, kCmdWorkspaceHome);
    OpenUrl(strAddress, 0);
    return TRUE;
}

BOOL CMainFrame::TranslateStarCode(const CString& strIn, CString& strOut)
{
    CShortcutCodeMap codes;
    // The codes are loaded for each entry, so a changed keyboard type takes effect with the next
    // one.
    codes.Load(kDigitCodeKind, GetSysParam()->GetKeyBoardType());
    return codes.LookupDigitCode(strIn, strOut);
}

// With '*' as the prefix, ".AB" is kind 0, "*AB" kind 1 and "*A" kind 2. A lone "*" also sets kind
// 2 but returns FALSE, so the kind counts only when the result is TRUE.
BOOL CMainFrame::ClassifyPageCode(const CString& strIn, int* pnKind)
{
    *pnKind = -1;
    if (strIn.IsEmpty())
        return FALSE;
    if (strIn[0] == '.' && strIn.GetLength() > 2) {
        *pnKind = 0;
        return TRUE;
    }
    // The keyboard type picks the prefix, and the other of the two characters is then ordinary
    // text.
    char chPrefix = GetSysParam()->GetKeyBoardType() ? '/' : '*';
    if (strIn[0] != chPrefix)
        return FALSE;
    *pnKind = strIn.GetLength() > 2 ? 1 : 2;
    return strIn.GetLength() > 1;
}

BOOL CMainFrame::OpenPageCode(const CString& strIn, int nKind, UINT nCmd)
{
    BOOL bNewWindow = nCmd == kEntryNewWindow;
    if (nKind == 1) {
        CmuView* pView = GetActivePageView();
        CChildViewWnd* pContent = pView != NULL ? pView->GetContentWnd() : NULL;
        // Kind 1 is first offered to the page as a command, in a copy that the page may change. If
        // it is not taken, the text is read as a symbol like the other kinds.
        CString strCommand = strIn;
        if (pContent != NULL && pContent->ExecuteCommandText(&strCommand))
            return TRUE;
    } else if (nKind != 0 && nKind != 2) {
        return TRUE;
    }
    int nDot = strIn.Find('.');
    CString strExt = nDot >= 0 ? strIn.Mid(nDot + 1) : CString();
    // Without a dot, or with nothing after it, there is no symbol to look for and the entry fails.
    if (strExt.IsEmpty())
        return FALSE;
    // ".ABC" is looked up as "ABC", but ".123" keeps its dot because a digit follows it.
    CString strText = isdigit(static_cast<unsigned char>(strExt[0])) ? strIn : strExt;
    CString strID;
    return ResolveSymbolText(strText, strID) && OpenSymbol(strID, bNewWindow);
}

BOOL CMainFrame::ResolveSymbolText(LPCTSTR pszText, CString& strSymbolID)
{
    CString strText = pszText != NULL ? pszText : "";
    strText.Trim();
    CmuView* pView = GetActivePageView();
    if (pView == NULL)
        return FALSE;
    CString strOffered = strText;
    int bHandled = FALSE;
    // The active pane may claim the text. If it does, the return value tells whether to use the
    // text as typed or as the pane rewrote it, and no lookup follows.
    BOOL bAsTyped = pView->QueryPaneText(strOffered, &bHandled);
    if (bHandled) {
        strSymbolID = bAsTyped ? strText : strOffered;
        return TRUE;
    }
    int nDot = strText.Find('.');
    // A dot in first place does not part a code from an exchange, so such text takes the plain
    // lookup further down.
    if (nDot > 0) {
        // The table knows a symbol by its whole text; a bare code by itself.
        CString strExch = strText.Mid(nDot + 1);
        CString strSymbol = strExch.IsEmpty() ? strText.Left(nDot) : strText;
        CString strFound;
        if (g_pStockMgr != NULL && g_pStockMgr->LookUpSymbolString(kLookUpID, strSymbol, strExch, strFound)) {
            strSymbolID = strFound;
            return TRUE;
        }
        // Text with an exchange gets a warning when it is not found, and no search dialog.
        muShowMessage(m_hWnd, kMsgUnknownExchange, MB_OK | MB_ICONWARNING);
        return FALSE;
    }
    CString strFound;
    // In a forced search a match is passed over, so the dialog opens even for a known symbol.
    if (g_pStockMgr != NULL && g_pStockMgr->LookUpSymbolString(kLookUpID, strText, "", strFound)
        && !m_bForceSymbolSearch) {
        strSymbolID = strFound;
        return TRUE;
    }
    // The flag serves one search and is cleared before the dialog opens, so cancelling does not
    // leave it set.
    m_bForceSymbolSearch = FALSE;
    return PickInSearchDialog(this, strText, strSymbolID);
}

// The page's own symbol link comes first, then the view's routing. The message is sent only if the
// routing accepts the symbol, and an answer of -1 counts as a refusal.
BOOL CMainFrame::OfferSymbolToView(const CString& strSymbolID)
{
    CmuView* pView = GetActivePageView();
    if (pView == NULL)
        return FALSE;
    CPageViewWnd* pPage = pView->GetPageViewWnd();
    if (pPage != NULL && pPage->OpenSymbolLink(strSymbolID))
        return TRUE;
    CString strOffered = strSymbolID;
    return pView->RouteSymbolInput(strOffered, TRUE)
        && pView->SendMessage(kMsgSymbolChange, reinterpret_cast<WPARAM>(strSymbolID.GetString()), 0) != -1;
}

BOOL CMainFrame::OpenSymbol(const CString& strSymbolID, BOOL bNewWindow)
{
    if (GetActivePageView() == NULL)
        return FALSE;
    if (OfferSymbolToView(strSymbolID))
        return TRUE;
    // Reached when the view did not take the symbol. The setting chooses between a sound and
    // failure, the first symbol page, and the second one.
    switch (GetSysParam()->GetInvalidIDType()) {
    case 0:
        // No tone generator here: the warning sound stands for the 500 Hz beep.
        ::MessageBeep(MB_ICONWARNING);
        return FALSE;
    case 1:
        return bNewWindow ? RunSymbolCommand(strSymbolID, TRUE) : OpenNamedPage(strSymbolID, 1);
    case 2:
        return bNewWindow ? RunSymbolCommand(strSymbolID, FALSE) : OpenNamedPage(strSymbolID, 0);
    default:
        return FALSE;
    }
}

// Kind 1 is the first symbol page (the first custom page, else Urls item 0),
// kind 0 the second.
BOOL CMainFrame::OpenNamedPage(LPCTSTR pszSymbol, int nKind, int)
{
    CString strSymbol = pszSymbol != NULL ? pszSymbol : "";
    IAppContext* pApp = GetAppContext();
    if (strSymbol.IsEmpty() || pApp == NULL)
        return FALSE;
    const int nWhich = nKind == 1 ? 0 : 1;
    // Each pass fetches the address afresh. When a page fails to open and differs from the
    // default, the user may drop the custom page and the loop tries again; when it is already the
    // default, there is nothing left to try.
    for (;;) {
        CString strUrl = pApp->GetSymbolInfoPageUrl(nWhich, strSymbol);
        if (strUrl.IsEmpty())
            return FALSE;
        if (OpenUrl(strUrl, kFlagQuiet))
            return TRUE;
        CString strDefault = pApp->GetSymbolPageUrl(nWhich, strSymbol);
        if (strDefault.IsEmpty())
            return FALSE;
        if (strDefault.CompareNoCase(strUrl) == 0) {
            muShowMessage(m_hWnd, kMsgPageNotOpened, MB_OK, (LPCTSTR)strUrl,
                (LPCTSTR)LoadResString(nKind == 1 ? kNoCustomPage1 : kNoCustomPage0));
            return FALSE;
        }
        // Answering No returns TRUE, so the entry counts as dealt with and the text is not
        // selected for retyping.
        if (muShowMessage(m_hWnd, nKind == 1 ? kAskCustomPage1 : kAskCustomPage0, MB_YESNO | MB_ICONQUESTION) == IDNO)
            return TRUE;
        if (nWhich == 0)
            GetSysParam()->SetCustomPage0("");
        else
            GetSysParam()->SetCustomPage1("");
        // Saved at once, so the dropped custom page does not come back with the next start.
        GetSysParam()->Save();
    }
}

// The active pane's list goes with the symbol to the page that opens for it,
// when the symbol is one of that list's.
BOOL CMainFrame::AppendListID(CString& strSymbolID)
{
    // Each link from the view down to the list may be missing, and the first NULL carries through
    // to the test below.
    CmuView* pView = GetActivePageView();
    CPageViewWnd* pPage = pView != NULL ? pView->GetPageViewWnd() : NULL;
    CPaneFrame* pFrame = pPage != NULL ? pPage->GetActivePaneFrame() : NULL;
    CPaneItem* pItem = pFrame != NULL ? pFrame->GetActiveItem() : NULL;
    CModeData* pData = pItem != NULL ? pItem->GetActiveModeData() : NULL;
    CListID* pID = pData != NULL ? pData->GetListID(1) : NULL;
    if (pID == NULL || pID->GetType() == 3)
        return FALSE;
    CString strSymbol = strSymbolID;
    strSymbol.MakeUpper();
    CMUSymbolListMgr* pListMgr = g_pStockMgr != NULL ? g_pStockMgr->GetSymbolListMgr() : NULL;
    BOOL bMember = FALSE;
    // Type 2 lists are asked through the list manager by id. For the others the symbol is sought
    // in the list's own text, with both sides in upper case.
    if (pID->GetType() == 2) {
        bMember = pListMgr != NULL && pListMgr->FindSymoblInGroupList(pID->GetID(), strSymbol);
    } else {
        // A pane's list may hold its id alone: its symbols are the manager's.
        CListID bound = *pID;
        // The missing symbols are filled into a local copy, so the pane's own list stays
        // untouched.
        if (bound.GetSymbolList().IsEmpty() && pListMgr != NULL)
            bound.SetNameAndList(pListMgr);
        CString strList = bound.GetSymbolList();
        strList.MakeUpper();
        bMember = strList.Find(strSymbol) >= 0;
    }
    if (!bMember)
        return FALSE;
    strSymbolID.Format("%s|%s", strSymbolID.GetString(), pID->GetID().GetString());
    return TRUE;
}

BOOL CMainFrame::IsActivePaneNotQuoteTable()
{
    return GetActivePaneMode() != kQuoteTableMode;
}

// Looks for an edit on this window's monitor, starting with the floating bar, then the two special
// bars, then the ordinary ones. Only if bShowFloating is set does it bring up the floating bar as
// a last resort. NULL means there is no place to type.
CWnd* CMainFrame::FindSymbolEdit(BOOL bShowFloating)
{
    CMonitorList* pMonitors = GetMonitorList();
    int nMonitor = pMonitors != NULL ? pMonitors->MonitorFromWnd(m_hWnd) : -1;
    CRect rcMonitor;
    if (nMonitor < 0 || !pMonitors->GetMonitorRect(nMonitor, &rcMonitor))
        return NULL;
    CMUToolBar* pFloating = GetToolBarAt(kFloatingSlot);
    if (pFloating != NULL && pFloating->IsVisible()) {
        CWnd* pEdit = VisibleEditOf(pFloating);
        if (IsWindowOn(pEdit, rcMonitor))
            return pEdit;
        // A floating bar left on another monitor is hidden here and can be shown again beside this
        // window at the end.
        pFloating->SetVisible(FALSE);
    } else {
        for (int nSlot : {kMatchReportSlot, kBar7009Slot}) {
            CMUToolBar* pBar = GetToolBarAt(nSlot);
            if (pBar != NULL && pBar->IsVisible()) {
                CWnd* pEdit = VisibleEditOf(pBar);
                if (IsWindowOn(pEdit, rcMonitor))
                    return pEdit;
                // The first visible bar of the two settles the matter: if its edit is not on this
                // monitor, the other bar is not tried.
                break;
            }
        }
    }
    // In display mode 1 a single bar is tried, and its monitor is not checked.
    if (m_nDispMode == 1) {
        if (CWnd* pEdit = VisibleEditOf(GetToolBarAt(kFullScreenSlot)))
            return pEdit;
    } else {
        for (int nSlot = 0; nSlot <= 9; ++nSlot) {
            CWnd* pEdit = VisibleEditOf(GetToolBarAt(nSlot));
            if (IsWindowOn(pEdit, rcMonitor))
                return pEdit;
        }
    }
    if (!bShowFloating || pFloating == NULL)
        return NULL;
    PlaceFloatingSymbolBar(pFloating);
    CWnd* pEdit = pFloating->GetSearchEditCtrl();
    // If the edit is not on the monitor after the first placing, pending painting is done and the
    // bar is placed once more. The edit is returned whatever the second try gives.
    if (!IsWindowOn(pEdit, rcMonitor)) {
        UpdateWindow();
        PlaceFloatingSymbolBar(pFloating);
    }
    return pEdit;
}

void CMainFrame::PlaceFloatingSymbolBar(CMUToolBar* pBar)
{
    CRect rcFrame;
    GetWindowRect(&rcFrame);
    // Shown before its handle is tested and its width is read, since both are needed to place it.
    pBar->SetVisible(TRUE);
    if (pBar->GetSafeHwnd() == NULL)
        return;
    CRect rcBar;
    pBar->GetWindowRect(&rcBar);
    // Puts the bar inside the frame's top right corner: with the right edge at 1920, a border of 4
    // and a bar 300 wide, x is 1616.
    int x = rcFrame.right - ::GetSystemMetrics(SM_CXFRAME) - rcBar.Width();
    int y = rcFrame.top + ::GetSystemMetrics(SM_CYFRAME);
    pBar->SetWindowPos(NULL, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL CMainFrame::SetSymbolEditText(LPCTSTR pszText, BOOL bFocus, BOOL bShowFloating, BOOL bRemember, int nValue)
{
    // Done before the tests below, so the price is passed on even when no edit can take the text.
    if (bRemember)
        PriceToOrder(pszText != NULL ? pszText : "", nValue);
    CmuView* pView = GetActivePageView();
    CChildViewWnd* pContent = pView != NULL ? pView->GetContentWnd() : NULL;
    if (pContent == NULL || !pContent->AcceptSymbolInput())
        return FALSE;
    CWnd* pEdit = FindSymbolEdit(bShowFloating);
    if (pEdit == NULL)
        return FALSE;
    if (bFocus)
        pEdit->SetFocus();
    pEdit->SetWindowText(pszText != NULL ? pszText : "");
    int nLength = pEdit->GetWindowTextLength();
    // Start and end are both the text length, which puts the caret after the last character and
    // selects nothing, so further typing adds to the text.
    pEdit->SendMessage(EM_SETSEL, static_cast<WPARAM>(nLength), nLength);
    return TRUE;
}

void CMainFrame::RunSymbolSearch(const CString& strText)
{
    CString strTyped = strText;
    strTyped.Trim();
    if (GetActivePageView() == NULL)
        return;
    CString strID;
    // The symbol joins the recent ones only after it was both picked and opened.
    if (PickInSearchDialog(this, strTyped, strID) && OpenSymbol(strID, FALSE))
        AddRecentSymbol(strID);
}
