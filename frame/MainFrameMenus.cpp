/*
 * Builds the main window's menus from the loaded menu definition and keeps the command bars in
 * step with them. Each generated item draws a command ID from a pool that keeps its address,
 * caption and tooltip, so the pools need their ranges before a menu is built. The main menus are
 * built before the mode menus, because the main pass empties the group keys that both add to.
 * After a rebuild the popups on the bars must be bound again to the new menus. The rest fills
 * popups on demand, shows, hides or labels single controls, and keeps the symbol-list pickers of
 * several bars on the same choice.
 */
#include "base/AppPaths.h"
#include "frame/MainFrame.h"

#include "frame/FrameMgr.h"

#include "base/LoginEntitlements.h"
#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "frame/CommandBarHelpers.h"
#include "frame/FAPSymbolComboBox.h"
#include "frame/MUToolBar.h"
#include "pages/RecentPageList.h"
#include "outside/muCommon/muCommon.h"
#include "outside/muSymbol/ListID.h"
#include "outside/muSymbol/MUSymbolListMgr.h"
#include "outside/muTrade/DealMgr.h"
#include "pages/MenuItemDef.h"
#include "pages/PageNumberTable.h"
#include "pages/PageUrl.h"
#include "pages/ZULXML.h"
#include "panes/news/NewsProviderList.h"
#include "quotedata/StockMgr.h"
#include "quotedata/SymbolListComboPair.h"
#include "servers/MgrZK2.h"
#include "trade/RUVUidList.h"

#include <memory>

namespace {

const UINT kErrMenusFailed = 35021;
// Upper bound for indexes into m_menuMain, both when the menus are built and when popups are bound
// to them, so the array must hold at least this many entries.
const int kMainMenuCount = 9;
const UINT kFirstMenuBarPopup = 6450;
const UINT kFirstToolBarPopup = 5031;
const DWORD kNewsItemData = 5000;
const UINT kNewsMenu = 5;

// Strings of the menu builders.
const UINT kOverseasCaption = 64901;
const UINT kNewsTooltip = 43693;
const UINT kNewsAllCaption = 43692;
const UINT kNewsAllSources = 43696;
const UINT kNewsSourcesCaption = 43694;
const UINT kPageLinkExt = 43695;
const UINT kTopMenuPlaceholder = 58200;
const UINT kSystemPopupCaption = 47281;
const UINT kTradePopupCaption = 47282;
const UINT kHotKeyFormat = 38246;
const UINT kIdentityLoggedIn = 37376;
const UINT kIdentityLoggedOut = 37374;

const UINT kFirstRecent = 57616;
const UINT kLastRecent = 57631;
const UINT kTradeModuleTab = 6461;

// The pane tool bars that carry popups, by slot, in the order they are searched.
const int kPaneBarSlots[] = {1, 4, 5, 10};

// The trade numbers that count as page numbers while the edition trades.
BOOL IsTradePageCode(int nCode)
{
    static const int kCodes[] = {891, 893, 895, 981, 983, 985};
    return std::find(std::begin(kCodes), std::end(kCodes), nCode) != std::end(kCodes);
}

CString NodeAttr(const CMenuItemDef* pNode, LPCTSTR lpszName)
{
    CString str;
    pNode->GetAttr(lpszName, str);
    return str;
}

// A missing attribute reads as -1, which BuildMenu treats as neither extension type 1 or 2 nor a
// page number.
int NodeIntAttr(const CMenuItemDef* pNode, LPCTSTR lpszName)
{
    int n = -1;
    return pNode->GetIntAttr(lpszName, n) ? n : -1;
}

// Gives NULL for a control that is no popup and also for a popup without a command bar, so callers
// may use GetCommandBar() on the result without testing it again.
CXTPControlPopup* PopupOf(CXTPControl* pControl)
{
    auto* pPopup = DYNAMIC_DOWNCAST(CXTPControlPopup, pControl);
    return pPopup != NULL && pPopup->GetCommandBar() != NULL ? pPopup : NULL;
}

// Looks at the last of the trade default values for the active service; exactly 1 lets BuildMenu
// keep the entry whose caption equals the overseas string.
BOOL ActiveTradeDefaultsAllowOverseas()
{
    CDealMgr* pDealMgr = DealMgr();
    TradeDefaultSetting setting;
    if (pDealMgr != NULL)
        pDealMgr->GetTradeDefaultSetting(pDealMgr->GetActServiceTSID(), setting);
    return setting.m_nValues[MUT_TDS_COUNT - 1] == 1;
}

} // namespace

BOOL CMainFrame::InitMenuPools()
{
    // The four ranges do not overlap, so a command ID tells which pool issued it. They have to be
    // set before BuildMainMenus, which already takes IDs from m_cmdRangeMenu.
    m_cmdRangeMenu.SetRange(2001, 3500);
    m_cmdRangeFiles.SetRange(20001, 24000);
    m_cmdRangeMenu2.SetRange(3501, 4000);
    m_cmdRangeIdentities.SetRange(24001, 25000);
    if (!BuildMainMenus()) {
        muSetErrCode(kErrMenusFailed);
        return FALSE;
    }
    // The result is not looked at: a definition without mode menus does not make the start fail,
    // whereas missing main menus do.
    BuildModeMenus();
    return TRUE;
}

BOOL CMainFrame::BuildMainMenus()
{
    CZULXML* pXml = GetZULXML();
    if (pXml == NULL)
        return FALSE;
    // A CMenu must not hold a handle when CreatePopupMenu attaches a new one, so the old menus go
    // first. This also empties the entries beyond nCount when the new definition has fewer top
    // menus.
    for (CMenu& menu : m_menuMain)
        menu.DestroyMenu();
    // BuildGroupMenu fills this list again. BuildModeMenus adds to it as well without clearing it,
    // so it has to run after this method, or its keys would be lost.
    m_groupKeys.RemoveAll();
    int nCount = std::min(pXml->GetTopMenuCount(), kMainMenuCount);
    for (int i = 0; i < nCount; ++i) {
        m_menuMain[i].CreatePopupMenu();
        BuildMenu(&m_cmdRangeMenu, pXml->GetTopMenu(i), &m_menuMain[i]);
    }
    return TRUE;
}

// Fills one row of m_menuMode per menu set, from the same pool as the main menus. TRUE means that
// at least one set had an entry, not that every set had.
BOOL CMainFrame::BuildModeMenus()
{
    CZULXML* pXml = GetZULXML();
    if (pXml == NULL)
        return FALSE;
    static_assert(sizeof(m_menuMode) / sizeof(m_menuMode[0]) == CZULXML::kModeMenuSets, "a menu array per set");
    static_assert(sizeof(m_menuMode[0]) / sizeof(CMenu) == CZULXML::kModeSetMenus, "a menu per set entry");
    BOOL bAny = FALSE;
    for (int nSet = 0; nSet < CZULXML::kModeMenuSets; ++nSet) {
        for (CMenu& menu : m_menuMode[nSet])
            menu.DestroyMenu();
        const int nCount = std::min(pXml->GetMenuSetCount(nSet), CZULXML::kModeSetMenus);
        for (int i = 0; i < nCount; ++i) {
            m_menuMode[nSet][i].CreatePopupMenu();
            BuildMenu(&m_cmdRangeMenu, pXml->GetMenuSetItem(nSet, i), &m_menuMode[nSet][i]);
        }
        bAny = bAny || nCount > 0;
    }
    return bAny;
}

// Turns the children of a definition node into menu items, calling itself for nested nodes. The
// order of the tests matters: a child with children is a popup even if its caption is empty, and
// only a childless one with an empty caption is a separator. Children without a Text attribute, or
// commands without a Url, are left out. The result tells the caller whether the menu is worth
// attaching.
BOOL CMainFrame::BuildMenu(CMenuCmdPool* pPool, const CMenuItemDef* pNode, CMenu* pMenu)
{
    if (pNode == NULL || pMenu == NULL)
        return FALSE;
    BOOL bOverseas = ActiveTradeDefaultsAllowOverseas();
    CString strOverseas = LoadResString(kOverseasCaption);
    IAppContext* pApp = GetAppContext();
    BOOL bTrading = pApp != NULL && pApp->GetTradeType() != 0;
    BOOL bAdded = FALSE;
    for (int i = 0; i < pNode->GetChildCount(); ++i) {
        const CMenuItemDef* pChild = pNode->GetChild(i);
        CString strCaption;
        if (pChild == NULL || !pChild->GetAttr("Text", strCaption))
            continue;
        // The test for an empty resource string keeps separators: their caption is empty too and
        // would otherwise match it and be skipped.
        if (!bOverseas && !strOverseas.IsEmpty() && strCaption == strOverseas)
            continue;
        if (pChild->GetChildCount() > 0) {
            CMenu popup;
            popup.CreatePopupMenu();
            // Detach hands the menu handle to the parent menu; without it the destructor of popup
            // would destroy a submenu in use. When nothing was added the handle stays with popup
            // and is destroyed with it.
            if (BuildMenu(pPool, pChild, &popup)) {
                pMenu->AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(popup.Detach()), EscapeMenuAmpersands(strCaption));
                bAdded = TRUE;
            }
            continue;
        }
        if (strCaption.IsEmpty()) {
            pMenu->AppendMenu(MF_SEPARATOR);
            bAdded = TRUE;
            continue;
        }
        CString strUrl;
        if (!pChild->GetAttr("Url", strUrl))
            continue;
        CString strDesc = NodeAttr(pChild, "Desc");
        int nExtType = NodeIntAttr(pChild, "ExtType");
        if (nExtType == 1) {
            // For extension type 1 the Url attribute is the group's identifier and ExtParam is the
            // address pattern, unlike a plain item, where Url is the address itself.
            if (!BuildGroupMenu(pPool, pMenu, 1, strUrl, NodeAttr(pChild, "ExtParam")))
                continue;
        } else if (nExtType == 2) {
            if (!BuildNewsMenu(pPool, pMenu, strUrl))
                continue;
            // Reached only after the news entries were built, so a failed attempt leaves the
            // previously stored pattern in the news map.
            if (CMenuSet* pNews = GetZULXML()->GetMenuSet(CMenuSet::kNewsMap))
                pNews->SetText(strUrl);
        } else {
            int nCode = NodeIntAttr(pChild, "Code");
            // Numbers 0 to 499 count at any time, the trade numbers only while a trade type is
            // set. Code 5 turns the caption "Quotes" into "Quotes [05]", and 891 gives "[891]"
            // when trading. The page is registered before the suffix is added, so the table gets
            // the plain caption when there is no description.
            if ((nCode >= 0 && nCode < 500) || (bTrading && IsTradePageCode(nCode))) {
                // The table keeps the program's numbers only.
                GetPageNumberTable()->SetSystemPage(nCode, strUrl, strDesc.IsEmpty() ? strCaption : strDesc);
                CString strSuffix;
                strSuffix.Format(" [%02d]", nCode);
                strCaption += strSuffix;
            }
            AppendMenuCommand(pPool, pMenu, strUrl, strCaption, strDesc, static_cast<DWORD>(-1));
        }
        bAdded = TRUE;
    }
    return bAdded;
}

// Registers the command in the pool first, because the menu item needs the ID that the pool hands
// out; an ID of 0 means none was given and no item is added. An item data value of -1 means that
// none is to be stored.
void CMainFrame::AppendMenuCommand(CMenuCmdPool* pPool, CMenu* pMenu, const CString& strAddress,
    const CString& strCaption, const CString& strTooltip, DWORD dwItemData)
{
    WORD nID = pPool != NULL ? pPool->Add(strAddress, strCaption, strTooltip) : 0;
    if (nID == 0 || pMenu == NULL)
        return;
    // Only the menu text has its ampersands escaped, since Windows would take a single one as a
    // mnemonic mark. The pool keeps the caption unescaped.
    pMenu->AppendMenu(MF_STRING, nID, EscapeMenuAmpersands(strCaption));
    if (dwItemData != static_cast<DWORD>(-1)) {
        MENUITEMINFO info = {};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_DATA;
        info.dwItemData = dwItemData;
        pMenu->SetMenuItemInfo(nID, &info, FALSE);
    }
    if (!strTooltip.IsEmpty())
        GetZULXML()->AddDescription(strAddress, strTooltip);
}

// Adds one command for each entry of a symbol group, putting a key made from the entry into the
// address pattern. Type 1 gives list kind 2 and type 3 gives kind 3, so entry "A1" of type 1 group
// "G" becomes the key "2,G,A1". Entries without an identifier or a name are skipped.
BOOL CMainFrame::BuildGroupMenu(CMenuCmdPool* pPool, CMenu* pMenu, int nType, const CString& strGroupID,
    const CString& strPattern)
{
    if (strGroupID.IsEmpty() || strPattern.IsEmpty() || (nType != 1 && nType != 3))
        return FALSE;
    CMUSymbolListMgr* pMgr = g_pStockMgr != NULL ? g_pStockMgr->GetSymbolListMgr() : NULL;
    if (pMgr == NULL)
        return FALSE;
    // Recorded before the handle is asked for, so IsMenuGroup knows the group even when its handle
    // cannot be had and no items are built.
    AddMenuGroupKey(nType, strGroupID);
    HANDLE hGroup = NULL;
    if (!pMgr->GetGroupHandle(nType, strGroupID, &hGroup, TRUE))
        return FALSE;
    int nListKind = nType == 1 ? 2 : 3;
    CString strGroupName = pMgr->GetGroupName(nType, strGroupID);
    BOOL bAdded = FALSE;
    int nCount = pMgr->GetGroupCount(nType, hGroup);
    for (int i = 0; i < nCount; ++i) {
        GroupInfo info = {};
        if (!pMgr->GetGroupInfo(nType, hGroup, i, &info) || info.m_szID[0] == '\0' || info.m_szName[0] == '\0')
            continue;
        CString strKey;
        strKey.Format("%d,%s,%s", nListKind, static_cast<LPCTSTR>(strGroupID), info.m_szID);
        CString strTooltip = info.m_szName;
        if (!strGroupName.IsEmpty())
            strTooltip.Format("%s - %s", static_cast<LPCTSTR>(strGroupName), info.m_szName);
        AppendMenuCommand(pPool, pMenu, FillPattern(strPattern, {strKey}), info.m_szName, strTooltip, static_cast<DWORD>(-1));
        bAdded = TRUE;
    }
    return bAdded;
}

// With exactly one provider the "all sources" command goes straight into the menu. Otherwise a
// submenu is made with that command first and one command per provider after it: three providers
// give four commands, and an empty list still gives the first. A separator closes the block if
// anything was added.
BOOL CMainFrame::BuildNewsMenu(CMenuCmdPool* pPool, CMenu* pMenu, const CString& strPattern)
{
    if (strPattern.IsEmpty() || g_pStockMgr == NULL)
        return FALSE;
    std::unique_ptr<CNewsProviderList> pProviders(g_pStockMgr->CreateNewsProviderList());
    if (pProviders == NULL)
        return FALSE;
    CString strTipFormat = LoadResString(kNewsTooltip);
    CString strAllCaption = LoadResString(kNewsAllCaption);
    CString strAll = LoadResString(kNewsAllSources);
    BOOL bAdded = FALSE;
    if (pProviders->GetProviderCount() == 1) {
        AppendMenuCommand(pPool, pMenu, FillPattern(strPattern, {strAll}), strAllCaption,
            FillPattern(strTipFormat, {strAllCaption}), static_cast<DWORD>(-1));
        bAdded = TRUE;
    } else {
        CMenu sources;
        sources.CreatePopupMenu();
        AppendMenuCommand(pPool, &sources, FillPattern(strPattern, {strAll}), strAllCaption,
            FillPattern(strTipFormat, {strAllCaption}), static_cast<DWORD>(-1));
        for (int i = 0; i < pProviders->GetProviderCount(); ++i) {
            CString strName = pProviders->GetProviderName(i);
            AppendMenuCommand(pPool, &sources, FillPattern(strPattern, {pProviders->GetProviderCode(i)}), strName,
                FillPattern(strTipFormat, {strName}), static_cast<DWORD>(-1));
        }
        if (sources.GetMenuItemCount() > 0) {
            pMenu->AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(sources.Detach()), LoadResString(kNewsSourcesCaption));
            bAdded = TRUE;
        }
    }
    if (bAdded)
        pMenu->AppendMenu(MF_SEPARATOR);
    return bAdded;
}

// The pools and the system pages are emptied first because building the menus registers both
// again; otherwise entries of the old definition would remain next to the new ones. The binding
// comes last, since the popups need the newly created menus.
void CMainFrame::RebuildMenus()
{
    m_cmdRangeMenu.Clear();
    m_cmdRangeMenu2.Clear();
    GetPageNumberTable()->ClearSystemPages();
    BuildMainMenus();
    BuildModeMenus();
    CXTPCommandBar* pMenuBar = m_pCommandBars != NULL ? m_pCommandBars->GetMenuBar() : NULL;
    if (pMenuBar != NULL)
        BindMenuPopups(pMenuBar, kFirstMenuBarPopup, kFirstMenuBarPopup + kMainMenuCount - 1);
    for (int nSlot : {11, 10})
        if (CMUToolBar* pBar = GetToolBarAt(nSlot))
            BindMenuPopups(pBar, kFirstToolBarPopup, kFirstToolBarPopup + kMainMenuCount - 1);
}

// The control number selects the menu by its distance from nFirst: with nFirst 6450, control 6452
// receives m_menuMain[2]. Numbers with no popup on the bar are passed over, so a bar may carry
// just some of the menus.
void CMainFrame::BindMenuPopups(CXTPCommandBar* pBar, int nFirst, int nLast)
{
    if (pBar == NULL)
        return;
    for (int n = nFirst; n <= nLast && n - nFirst < kMainMenuCount; ++n) {
        // In this library xtpControlError as the type matches controls of any type, and the first
        // FALSE lets hidden controls be found too.
        auto* pPopup = DYNAMIC_DOWNCAST(CXTPControlPopup, pBar->FindControl(xtpControlError, n, FALSE, FALSE));
        if (pPopup != NULL)
            pPopup->SetCommandBar(&m_menuMain[n - nFirst]);
    }
}

void CMainFrame::AddMenuGroupKey(int nType, const CString& strGroupID)
{
    CString strKey;
    strKey.Format("%d,%s", nType, static_cast<LPCTSTR>(strGroupID));
    m_groupKeys.AddTail(strKey);
}

// The key must be formatted exactly as in AddMenuGroupKey, for instance "1,G" for type 1 and group
// "G", as the list is searched for the whole string.
BOOL CMainFrame::IsMenuGroup(int nType, const CString& strGroupID) const
{
    CString strKey;
    strKey.Format("%d,%s", nType, static_cast<LPCTSTR>(strGroupID));
    return m_groupKeys.Find(strKey) != NULL;
}

namespace {

// Folders first, then the page links, each in the order the folder gives them.
void AppendFavorites(CMenuCmdPool* pPool, CMenu* pMenu, const CString& strFolder, const CString& strExt)
{
    CFileFind finder;
    BOOL bMore = finder.FindFile(strFolder + "\\*.*");
    while (bMore) {
        // FindNextFile has to run before the finder's properties can be read, and it returns FALSE
        // on the last entry, which is still valid. That is why the result is kept for the loop
        // test and the entry is handled regardless.
        bMore = finder.FindNextFile();
        if (!finder.IsDirectory() || finder.IsDots())
            continue;
        CMenu sub;
        sub.CreatePopupMenu();
        AppendFavorites(pPool, &sub, finder.GetFilePath(), strExt);
        // A folder without page links at any depth yields an empty submenu and is not shown.
        if (sub.GetMenuItemCount() > 0)
            pMenu->AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(sub.Detach()), EscapeMenuAmpersands(finder.GetFileTitle()));
    }
    finder.Close();
    bMore = finder.FindFile(strFolder + "\\*." + strExt);
    while (bMore) {
        bMore = finder.FindNextFile();
        if (finder.IsDirectory())
            continue;
        CString strCaption = EscapeMenuAmpersands(finder.GetFileTitle());
        WORD nID = pPool->Add(finder.GetFilePath(), strCaption, strCaption);
        if (nID != 0)
            pMenu->AppendMenu(MF_STRING, nID, strCaption);
    }
}

} // namespace

// Runs once until m_bLayoutMenuBuilt is reset. Clearing the pool invalidates the commands of any
// favorites menu built earlier, so only the latest one can be used.
void CMainFrame::BuildFavoritesMenu(CMenu* pMenu)
{
    if (pMenu == NULL || m_bLayoutMenuBuilt)
        return;
    m_bLayoutMenuBuilt = TRUE;
    m_cmdRangeFiles.Clear();
    AppendFavorites(&m_cmdRangeFiles, pMenu, GetAppPaths()->GetFavoriteFolder(), LoadResString(kPageLinkExt));
}

// Rebuilds the popup from scratch: the fixed items first, then the favorites read anew from disk.
// The popup must not be NULL.
void CMainFrame::FillLayoutPopup(CXTPCommandBar* pPopup)
{
    if (!LoadMenuIntoBar(pPopup, 12))
        pPopup->GetControls()->RemoveAll();
    CMenu favorites;
    favorites.CreatePopupMenu();
    // Without this reset BuildFavoritesMenu would return at once on the second opening and the
    // favorites would be missing.
    m_bLayoutMenuBuilt = FALSE;
    BuildFavoritesMenu(&favorites);
    // This is the index the first favorite will take. With six fixed items and two favorites it is
    // 6 of 8, and that control starts a group; with no fixed items or no favorites no dividing
    // line is needed.
    int nFirst = pPopup->GetControlCount();
    pPopup->GetControls()->LoadMenu(&favorites);
    if (nFirst > 0 && nFirst < pPopup->GetControlCount())
        pPopup->GetControl(nFirst)->SetBeginGroup(TRUE);
}

BOOL CMainFrame::IsNewsMenuItem(UINT nID)
{
    CMenu& menu = m_menuMain[kNewsMenu];
    MENUITEMINFO info = {};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_DATA;
    // The handle is tested first because this menu exists only if the definition supplied at least
    // six top menus.
    return menu.GetSafeHmenu() != NULL && menu.GetMenuItemInfo(nID, &info, FALSE) && info.dwItemData == kNewsItemData;
}

void CMainFrame::ApplyTopMenuCaptions(CXTPCommandBar* pBar)
{
    CXTPControls* pControls = pBar != NULL ? pBar->GetControls() : NULL;
    CString strPlaceholder = LoadResString(kTopMenuPlaceholder);
    // An empty placeholder would be found in any caption, so the method stops here instead of
    // treating every control as a placeholder.
    if (pControls == NULL || strPlaceholder.IsEmpty())
        return;
    int nFirst = 0;
    for (int i = 0; i < pControls->GetCount(); ++i)
        if (pControls->GetAt(i)->GetCaption().Find(strPlaceholder) >= 0) {
            nFirst = i;
            break;
        }
    CZULXML* pXml = GetZULXML();
    int nTopMenus = pXml->GetTopMenuCount();
    int nControls = pControls->GetCount();
    int nRemoved = 0;
    for (int j = nFirst; j < nControls; ++j) {
        // j counts positions as they were before any removal, while the collection shrinks, hence
        // the correction: after one removal the control once at position 4 is read at index 3.
        CXTPControl* pControl = pControls->GetAt(j - nRemoved);
        if (pControl->GetCaption().Find(strPlaceholder) < 0)
            continue;
        CString strName = j + nFirst < nTopMenus ? pXml->GetTopMenu(j + nFirst)->m_strName : CString();
        if (strName.IsEmpty()) {
            pControls->Remove(pControl);
            ++nRemoved;
        } else {
            pControl->SetCaption(strName);
        }
    }
    UpdateMenuBarItems(pBar);
}

// Adjusts the items that depend on the session: the submenus holding command 6699 need an identity
// with a nonzero m_nMultiUID, and commands 6262 and 6263 need function 14. It also writes the two
// mini-mode hot keys.
void CMainFrame::UpdateMenuBarItems(CXTPCommandBar* pBar)
{
    if (pBar == NULL)
        return;
    RUVUidInfo* pIdentity = GetRUVUidList()->Find(GetFrameActServiceTSID(this));
    BOOL bIdentity = pIdentity != NULL && pIdentity->m_nMultiUID != 0;
    for (int nID : {7007, 7008})
        if (CXTPControlPopup* pPopup = PopupOf(pBar->FindControl(xtpControlError, nID, FALSE, FALSE)))
            ShowPopupContaining(pPopup->GetCommandBar(), 6699, bIdentity);
    BOOL bTrade = IsFunctionAllowed(14);
    for (UINT nID : {6262u, 6263u}) {
        // The path is built anew for each command because WalkPath removes its elements as it
        // descends; a reused array would arrive empty for the second command.
        CStringArray path;
        path.Add(LoadResString(kSystemPopupCaption));
        path.Add(LoadResString(kTradePopupCaption));
        SetControlVisibleByPath(&path, pBar, nID, bTrade);
    }
    if (CFrameMgr* pMgr = GetFrameMgr()) {
        SetMenuShortcut(6266, pMgr->GetMiniHotKey(0), pBar);
        SetMenuShortcut(6267, pMgr->GetMiniHotKey(1), pBar);
    }
}

// A hot key of 0 leaves the present shortcut text alone. Otherwise the number shown is the key
// value less 111, so 121 appears as 10. The result is TRUE even if the control was not found.
BOOL CMainFrame::SetMenuShortcut(UINT nID, int nHotKey, CXTPCommandBar* pBar)
{
    if (nHotKey != 0) {
        CString strText;
        strText.Format(LoadResString(kHotKeyFormat), nHotKey - 111);
        CStringArray path;
        path.Add(LoadResString(kSystemPopupCaption));
        SetControlTextByPath(&path, pBar, nID, strText, 1);
    }
    return TRUE;
}

BOOL CMainFrame::SetMenuBarShortcut(UINT nID, int nHotKey)
{
    return SetMenuShortcut(nID, nHotKey, m_pCommandBars != NULL ? m_pCommandBars->GetMenuBar() : NULL);
}

// Shows or hides the first popup directly on the bar that holds nID at any depth, as the last TRUE
// makes the search recursive. The popup itself changes, not the command, and later popups holding
// the same command are untouched.
BOOL CMainFrame::ShowPopupContaining(CXTPCommandBar* pBar, UINT nID, BOOL bShow)
{
    for (int i = 0; pBar != NULL && i < pBar->GetControlCount(); ++i) {
        CXTPControlPopup* pPopup = PopupOf(pBar->GetControl(i));
        if (pPopup != NULL && pPopup->GetCommandBar()->FindControl(xtpControlError, static_cast<int>(nID), FALSE, TRUE) != NULL) {
            pPopup->SetVisible(bShow);
            return TRUE;
        }
    }
    return FALSE;
}

namespace {

// The control nID at the end of the path: fn is run on it; FALSE when it is
// missing there, TRUE when no popup matches a path element.
template <typename Fn>
BOOL WalkPath(CStringArray* pPath, CXTPCommandBar* pBar, UINT nID, Fn fn)
{
    if (pBar == NULL || pPath == NULL)
        return FALSE;
    CString strElement;
    // The first element is taken off the caller's array, so each level sees only what remains. An
    // empty element ends the walk early, just as an exhausted path does, and nID is then looked
    // for on the current bar.
    if (pPath->GetSize() > 0) {
        strElement = pPath->GetAt(0);
        pPath->RemoveAt(0);
    }
    if (strElement.IsEmpty()) {
        CXTPControl* pControl = pBar->FindControl(xtpControlError, static_cast<int>(nID), FALSE, FALSE);
        if (pControl == NULL)
            return FALSE;
        fn(pControl);
        return TRUE;
    }
    for (int i = 0; i < pBar->GetControlCount(); ++i) {
        CXTPControl* pControl = pBar->GetControl(i);
        CXTPControlPopup* pPopup = PopupOf(pControl);
        // A caption only has to begin with the element, so text after it, such as a mnemonic
        // suffix, does no harm. The first match decides: other popups are not tried if the control
        // is missing below it.
        if (pPopup != NULL && pControl->GetType() == xtpControlPopup && pControl->GetCaption().Find(strElement) == 0)
            return WalkPath(pPath, pPopup->GetCommandBar(), nID, fn);
    }
    return TRUE;
}

} // namespace

BOOL CMainFrame::SetControlVisibleByPath(CStringArray* pPath, CXTPCommandBar* pBar, UINT nID, BOOL bShow)
{
    return WalkPath(pPath, pBar, nID, [bShow](CXTPControl* pControl) { pControl->SetVisible(bShow); });
}

// nWhat selects the text to set: 0 the caption, 1 the shortcut text, 2 the tooltip. Other values
// change nothing, though the result is still that of the walk.
BOOL CMainFrame::SetControlTextByPath(CStringArray* pPath, CXTPCommandBar* pBar, UINT nID, const CString& strText, int nWhat)
{
    return WalkPath(pPath, pBar, nID, [&strText, nWhat](CXTPControl* pControl) {
        if (nWhat == 0)
            pControl->SetCaption(strText);
        else if (nWhat == 1)
            pControl->SetShortcutText(strText);
        else if (nWhat == 2)
            pControl->SetTooltip(strText);
    });
}

int CMainFrame::GetToolBarIconId(UINT nID)
{
    for (int nSlot : kPaneBarSlots)
        if (CMUToolBar* pBar = GetToolBarAt(nSlot))
            if (CXTPControl* pControl = pBar->FindControl(xtpControlError, static_cast<int>(nID), FALSE, FALSE))
                return pControl->GetIconId();
    return -1;
}

// Makes a popup button show the command last chosen from it. The command's ID serves both as
// string ID and as icon ID, so the icon remembers the choice.
BOOL CMainFrame::UpdatePopupPrompt(UINT nChosenID, UINT nPopupID)
{
    BOOL bHeld = FALSE;
    for (int nSlot : kPaneBarSlots) {
        CMUToolBar* pBar = GetToolBarAt(nSlot);
        CXTPControlPopup* pPopup = pBar != NULL ? PopupOf(pBar->FindControl(xtpControlError, static_cast<int>(nPopupID), FALSE, FALSE)) : NULL;
        if (pPopup == NULL)
            continue;
        if (pPopup->GetCommandBar()->FindControl(xtpControlError, static_cast<int>(nChosenID), FALSE, FALSE) != NULL) {
            pPopup->SetDescription(LoadResString(nChosenID));
            pPopup->SetIconId(static_cast<int>(nChosenID));
            bHeld = TRUE;
        } else {
            // A popup that lacks the chosen command gets its description back from its own icon
            // ID, which a former choice may have set.
            pPopup->SetDescription(LoadResString(static_cast<UINT>(pPopup->GetIconId())));
        }
    }
    return bHeld;
}

CString CMainFrame::GetSymbolInputText()
{
    for (int nSlot = 0; nSlot < 14; ++nSlot) {
        CMUToolBar* pBar = GetToolBarAt(nSlot);
        CFAPSymbolComboBox* pBox = pBar != NULL && pBar->IsVisible() ? pBar->GetSearchBox() : NULL;
        // The first visible bar with a search box decides, even when its text is empty; later
        // slots are not asked.
        if (pBox != NULL) {
            CString strText = pBox->GetEditText();
            strText.Trim();
            return strText;
        }
    }
    return CString();
}

void CMainFrame::FillRecentFiles(CXTPCommandBar* pPopup)
{
    CXTPControls* pControls = pPopup != NULL ? pPopup->GetControls() : NULL;
    CXTPControl* pSlot = pControls != NULL ? pControls->FindControl(static_cast<int>(kFirstRecent)) : NULL;
    if (pSlot != NULL && m_pRecentPages != NULL)
        m_pRecentPages->BuildMenu(pSlot);
}

// A recent page file that does not open any more leaves the list; one that
// keeps a trade module's address (modules 8 to 15) opens that module in the
// trade module's tab and leaves the list too.
void CMainFrame::OnRecentPage(UINT nID)
{
    if (m_pRecentPages == NULL)
        return;
    CString strItem = m_pRecentPages->GetAt(static_cast<int>(nID - kFirstRecent));
    if (strItem.IsEmpty())
        return;
    IAppContext* pApp = GetAppContext();
    CString strStored;
    CPageUrl url;
    // Only entries without "://" are taken for files. The trade module check needs the address
    // stored in the file to be readable and to parse; otherwise the entry is opened as a page
    // below.
    if (strItem.Find("://") < 0 && pApp != NULL && pApp->GetDocOriUrlFromFile(strItem, strStored) && url.Parse(strStored)) {
        int nModule = atoi(url.GetPath());
        if (nModule >= 8 && nModule <= 15) {
            // SendMessage returns only after the command has been handled, so the tab request is
            // dealt with before OpenUrl is called.
            SendMessage(WM_COMMAND, kTradeModuleTab);
            m_pRecentPages->Remove(strItem);
            OpenUrl(strStored, 0);
            return;
        }
    }
    if (OpenPage(strItem, 0) == NULL) {
        m_pRecentPages->Remove(strItem);
        return;
    }
    RefreshBarSymbolLists();
}

// Loads the menu belonging to the pane mode; mode 10 drops command 8602 from its menu. For other
// modes the popup keeps its contents.
void CMainFrame::FillPaneModePopup(CXTPCommandBar* pPopup, int nMode)
{
    if (pPopup == NULL)
        return;
    if (nMode == 7) {
        LoadMenuIntoBar(pPopup, 9670);
    } else if (nMode == 10) {
        LoadMenuIntoBar(pPopup, 9675);
        if (CXTPControl* pItem = pPopup->GetControls()->FindControl(8602))
            pPopup->GetControls()->Remove(pItem);
    } else if (nMode == 16) {
        LoadMenuIntoBar(pPopup, 9654);
    }
}

namespace {

// The tool bars among the first ten slots that carry a symbol-list picker.
template <typename Fn>
void ForEachPicker(CMainFrame* pFrame, Fn fn)
{
    for (int nSlot = 0; nSlot < 10; ++nSlot)
        if (CMUToolBar* pBar = pFrame->GetToolBarAt(nSlot))
            if (CSymbolListComboPair* pPicker = pBar->GetListPicker())
                fn(pPicker);
}

// Finds the picker through the control's tag, which must hold the CMUToolBar that owns it. The
// cast cannot verify this, so the handlers may only be attached to controls tagged that way.
CSymbolListComboPair* PickerOfControl(NMHDR* pNotify)
{
    auto* pControl = pNotify != NULL ? reinterpret_cast<NMXTPCONTROL*>(pNotify)->pControl : NULL;
    auto* pBar = pControl != NULL ? reinterpret_cast<CMUToolBar*>(pControl->GetTag()) : NULL;
    return pBar != NULL ? pBar->GetListPicker() : NULL;
}

} // namespace

// The other bars follow the group chosen on one.
void CMainFrame::OnSymbolListGroup(NMHDR* pNotify, LRESULT* pResult)
{
    CSymbolListComboPair* pChosen = PickerOfControl(pNotify);
    if (pChosen == NULL)
        return;
    // The chosen picker refills its own list for the new group and is therefore left out of the
    // loop, which passes the group's index to the others.
    pChosen->FillItems(pChosen->GetGroupCombo(), FALSE);
    int nGroup = pChosen->GetGroupCombo()->GetCurSel();
    ForEachPicker(this, [&](CSymbolListComboPair* pPicker) {
        if (pPicker != pChosen)
            pPicker->SelectCategory(nGroup);
    });
    *pResult = 1;
}

void CMainFrame::OnSymbolList(NMHDR* pNotify, LRESULT* pResult)
{
    CSymbolListComboPair* pChosen = PickerOfControl(pNotify);
    if (pChosen == NULL)
        return;
    int nList = pChosen->GetListCombo()->GetCurSel();
    // The choice travels as an index, so it names the same list on each bar only while the pickers
    // show the same group, which OnSymbolListGroup sees to.
    ForEachPicker(this, [&](CSymbolListComboPair* pPicker) { pPicker->SelectItem(nList); });
    *pResult = 1;
}

// The active view takes the list chosen on the button's bar (0x602, the list
// identifier for the call).
void CMainFrame::OnApplySymbolList(NMHDR* pNotify, LRESULT* pResult)
{
    CSymbolListComboPair* pPicker = PickerOfControl(pNotify);
    CFrameWnd* pActive = GetActiveFrame();
    CView* pView = pActive != NULL ? pActive->GetActiveView() : NULL;
    CListID id;
    if (pPicker != NULL && pView != NULL && pPicker->GetSelectedListID(&id))
        pView->SendMessage(0x602, reinterpret_cast<WPARAM>(&id), 0);
    *pResult = 1;
}

// Lists the accounts associated with the active identity, each with its login state, as in "name
// (state)". Nothing is added, and the pool keeps its commands, when there is no identity or its
// multi UID is 0.
void CMainFrame::BuildIdentityMenu(CMenu* pMenu)
{
    RUVUidInfo* pIdentity = pMenu != NULL ? GetRUVUidList()->Find(GetFrameActServiceTSID(this)) : NULL;
    if (pIdentity == NULL || pIdentity->GetMultiUID() == 0)
        return;
    const CString strLoggedIn = LoadResString(kIdentityLoggedIn);
    const CString strLoggedOut = LoadResString(kIdentityLoggedOut);
    m_cmdRangeIdentities.Clear();
    for (int i = 0; i < pIdentity->GetAssocCount(); ++i) {
        const RUVUidAssoc* pAssoc = pIdentity->GetAssocAt(i);
        const CString strName = pAssoc->GetDispUID().IsEmpty() ? pAssoc->GetUID() : pAssoc->GetDispUID();
        CString strCaption;
        strCaption.Format("%s (%s)", static_cast<LPCTSTR>(strName),
            static_cast<LPCTSTR>(pAssoc->GetLoginState() != 0 ? strLoggedIn : strLoggedOut));
        // The pool keeps the real UID as the address, even when the caption shows the display
        // name, so the command can be traced back to the account.
        if (WORD nID = m_cmdRangeIdentities.Add(pAssoc->GetUID(), strCaption, strCaption))
            pMenu->AppendMenu(MF_STRING, nID, EscapeMenuAmpersands(strCaption));
    }
}
