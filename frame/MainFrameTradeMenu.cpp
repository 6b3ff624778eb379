// The trading entries of the menu bar: the trade login entry, the trade
// popups and the items the active trade service puts in.
#include "frame/MainFrame.h"

#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "frame/FrameMgr.h"
#include "frame/IconPopup.h"
#include "frame/TradeLoginButton.h"
#include "outside/MUSProxy/MUSProxy.h"
#include "pages/PageUrl.h"
#include "pages/ZULXML.h"
#include "platform/kit/XTPControlCustom.h"
#include "platform/mfc/Bitmap.h"
#include "servers/MgrZK2.h"
#include "servers/ServerModules.h"
#include "trade/workspace/TradePane.h"
#include "trade/workspace/TradePaneManager.h"

#include <memory>

namespace {

// Decides the form of the login entry. With text here, CreateTradeLoginControl makes a button that
// carries the text; without it, the entry is a popup filled by FillTradeLoginMenu.
const UINT kTradeLoginCaption = 10052;
const UINT kTradeLoginImage = 10053;
// The popup's image; read as a text, "1" keeps the login entry on the bar.
const UINT kTradeLoginKeep = 10054;
const UINT kTradeLoginPopupImage = 10054;
const UINT kTradeLoginID = 7499;
const UINT kIdentityPopupCaption = 10055;
// The popup's entry to the floating mini trade window of every trade type.
const UINT kMiniTradeCaption = 10056;
const UINT kMiniTradeCommand = 6265;
// Stands just left of the slot for the service's own menu bar items. ArrangeTradeMenus hides it
// and clears and refills what lies between it and kFirstTradePopupID, so both IDs must be on the
// bar in that order.
const int kTradeMarkerID = 6910;
// The IDs from here to kLastTradePopupID stand for positions in the menu that BuildTradeMainMenu2
// fills: 6911 is position 0 and 6913 is position 2.
const int kFirstTradePopupID = 6911;
const int kLastTradePopupID = 6913;
// The service's own menu bar items, and the popups bound to a workspace.
const int kFirstServiceMenuID = 7200;
const int kLastServiceMenuID = 7498;
const int kTradeViewsPopupID = 7007;
const int kPagesPopupID = 7008;
// The resource IDs of the trade workspace's and the pages' document templates.
const UINT kTradeTemplateID = 1014;
const UINT kPageTemplateID = 2;
const int kFirstGroupDoc = 500;
// Both this state and kTradeConnectedAgain count as connected wherever the state is tested.
const int kTradeConnected = 2;
const int kTradeConnectedAgain = 3;
const int kTradeModuleMenuID = 7006;
const UINT kTradeModuleCaption = 47451;
// A module page's command is this base plus the page number, so pages 8 to 14 take the commands
// 6275 to 6281.
const int kFirstModuleCommand = 6267;
const int kFirstModulePage = 8;
const int kLastModulePage = 14;

// The services' own login, logout and password items go first, so that a
// desktop without a notification area still logs in and out; the identities
// of the active service and its trade menu follow.
void FillTradeLoginMenu(CMainFrame* pFrame, CMenu* pMenu)
{
    CMgrZK2* pTrade = GetMgrZK();
    if (pTrade != NULL && !IsBrokerEdition())
        pTrade->BuildServiceMenu(pMenu);
    pMenu->AppendMenu(MF_STRING, kMiniTradeCommand, LoadResString(kMiniTradeCaption));
    CMenu identities;
    if (identities.CreatePopupMenu()) {
        pFrame->BuildIdentityMenu(&identities);
        // Detach hands the submenu's handle to pMenu, which then destroys it with itself. Without
        // it the destructor of identities would destroy a menu still in use. An empty identity
        // menu is dropped, so no entry opens on nothing.
        if (identities.GetMenuItemCount() > 0)
            pMenu->AppendMenu(
                MF_POPUP, reinterpret_cast<UINT_PTR>(identities.Detach()), LoadResString(kIdentityPopupCaption));
        else
            identities.DestroyMenu();
    }
    CTradePaneManager* pManager = pFrame->GetTradePaneManager();
    if (pManager == NULL)
        return;
    CMenu trade;
    if (!trade.CreatePopupMenu())
        return;
    if (pManager->BuildTradeMainMenu(&trade) && trade.GetMenuItemCount() > 0) {
        if (pMenu->GetMenuItemCount() > 0)
            pMenu->AppendMenu(MF_SEPARATOR);
        // Items move one by one from the front of the temporary menu to the end of pMenu. Each
        // pass removes item 0, which keeps the order and ends the loop.
        while (trade.GetMenuItemCount() > 0) {
            CString strText;
            trade.GetMenuString(0, strText, MF_BYPOSITION);
            CMenu* pSub = trade.GetSubMenu(0);
            if (pSub != NULL) {
                // The handle is fetched before the removal because position 0 names the next item
                // afterwards. RemoveMenu, unlike DeleteMenu, leaves the submenu alive, so it can
                // be attached to pMenu, which owns it from then on.
                HMENU hSub = pSub->GetSafeHmenu();
                trade.RemoveMenu(0, MF_BYPOSITION);
                pMenu->AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(hSub), strText);
            } else {
                // Only items without a submenu may be tested this way: for a submenu GetMenuState
                // returns the item count in the high byte, and a count of 8 would read as
                // MF_SEPARATOR (0x800).
                UINT nState = trade.GetMenuState(0, MF_BYPOSITION);
                UINT nID = trade.GetMenuItemID(0);
                trade.RemoveMenu(0, MF_BYPOSITION);
                pMenu->AppendMenu((nState & MF_SEPARATOR) != 0 ? MF_SEPARATOR : MF_STRING, nID, strText);
            }
        }
    }
    // The moved submenus are no longer attached here, so destroying the temporary menu doesn't
    // touch them.
    trade.DestroyMenu();
}

// 0 by 0 when the pack has no such image.
CSize BitmapSize(UINT nID)
{
    CBitmap bitmap;
    BITMAP info = {};
    if (!bitmap.LoadBitmap(nID) || bitmap.GetBitmap(&info) == 0)
        return CSize(0, 0);
    return CSize(info.bmWidth, info.bmHeight);
}

} // namespace

// Makes the control for the login entry and hands it back through pCreate->pControl. Both forms
// get the requested ID, by which ArrangeTradeMenus finds the entry again. The popup's content made
// here is only a first filling; FillTradeLoginPopup renews it.
void CMainFrame::CreateTradeLoginControl(XTP_COMMANDBARS_CREATECONTROL* pCreate)
{
    CString strCaption = LoadResString(kTradeLoginCaption);
    CXTPControl* pControl = NULL;
    if (!strCaption.IsEmpty()) {
        // When no login button can be obtained, a plain button with the same caption takes its
        // place, so pControl is set either way.
        if (CTradeLoginButton* pButton = CTradeLoginButton::Obtain(this, kTradeLoginID, kTradeLoginImage)) {
            auto* pCustom = new CXTPControlCustom;
            pCustom->SetControl(pButton);
            pControl = pCustom;
        } else {
            pControl = CXTPControls::CreateControl(xtpControlButton);
        }
        pControl->SetCaption(strCaption);
        pControl->SetDescription(strCaption);
        pControl->SetTooltip(strCaption);
        pCreate->strCaption = strCaption;
    } else {
        CXTPControlPopup* pPopup = NULL;
        const CSize szImage = BitmapSize(kTradeLoginPopupImage);
        auto pIconPopup = std::make_unique<CIconPopup>();
        // Ownership leaves the unique_ptr only once the image is set. If the bitmap is missing or
        // can't be used, the icon popup is deleted and a popup with a text caption is made
        // instead.
        if (szImage.cx > 0 && pIconPopup->SetIconFromBitmap(szImage.cx, szImage.cy, kTradeLoginPopupImage)) {
            pPopup = pIconPopup.release();
            pPopup->SetType(xtpControlPopup);
            pPopup->SetStyle(xtpButtonIcon);
            pPopup->SetCaption("");
        } else {
            pPopup = CXTPControlPopup::CreateControlPopup(xtpControlPopup);
            pPopup->SetStyle(xtpButtonCaption);
            pPopup->SetCaption(pCreate->strCaption);
        }
        CMenu menu;
        menu.CreatePopupMenu();
        FillTradeLoginMenu(this, &menu);
        pPopup->SetCommandBar(&menu);
        menu.DestroyMenu();
        pPopup->GetCommandBar()->SetTitle(pCreate->strCaption);
        pControl = pPopup;
    }
    pControl->SetID(static_cast<int>(pCreate->nID));
    pControl->SetFlags(pControl->GetFlags() | 1);
    pCreate->pControl = pControl;
}

// Services log in and the active service changes after the menu bar is made:
// the popup is filled again each time it opens.
void CMainFrame::FillTradeLoginPopup(CXTPCommandBar* pPopup)
{
    if (pPopup == NULL)
        return;
    CMenu menu;
    if (!menu.CreatePopupMenu())
        return;
    FillTradeLoginMenu(this, &menu);
    // The old entries go only after the new menu has been built, so a failed CreatePopupMenu
    // leaves the popup as it was.
    pPopup->GetControls()->RemoveAll();
    pPopup->GetControls()->LoadMenu(&menu);
    menu.DestroyMenu();
}

// Makes one of the fixed trade popups from the menu section at the position its ID stands for.
// Without a trade pane manager the menu stays empty, GetSubMenu gives NULL and the popup comes out
// hidden.
void CMainFrame::CreateTradeMenuPopup(XTP_COMMANDBARS_CREATECONTROL* pCreate)
{
    CMenu menu;
    if (!menu.CreatePopupMenu())
        return;
    if (m_pTradePaneManager != NULL)
        m_pTradePaneManager->BuildTradeMainMenu2(&menu);
    const int nPos = static_cast<int>(pCreate->nID) - kFirstTradePopupID;
    // The submenu belongs to menu, so pSub may be used only until DestroyMenu below.
    CMenu* pSub = menu.GetSubMenu(nPos);
    CString strText;
    GetMenuText(&menu, static_cast<UINT>(nPos), strText, MF_BYPOSITION);
    CXTPControlPopup* pPopup = CXTPControlPopup::CreateControlPopup(xtpControlPopup);
    pPopup->SetStyle(xtpButtonCaption);
    pPopup->SetID(static_cast<int>(pCreate->nID));
    // A section the service's layout lacks is an empty submenu: no entry
    // that opens nothing stands on the bar.
    if (pSub != NULL && pSub->GetMenuItemCount() > 0 && !strText.IsEmpty()) {
        pPopup->SetCaption(strText);
        pPopup->SetCommandBar(pSub);
        pCreate->strCaption = strText;
    } else {
        // The popup is still created, only hidden: ArrangeTradeMenus looks it up by ID and needs
        // the first one as the right edge of the service's slot.
        pPopup->SetCaption(pCreate->strCaption);
        pPopup->SetVisible(FALSE);
    }
    pCreate->pControl = pPopup;
    menu.DestroyMenu();
}

// Finds the pages in two steps: the first address in the module's own map carries a catalogue
// number as its query, and that catalogue's map lists the pages. The two arrays run in parallel,
// one caption for each page, and both are empty whenever the result is FALSE.
BOOL CMainFrame::GetTradeModulePages(int nModule, CUIntArray& arrPages, CStringArray& arrCaptions)
{
    arrPages.RemoveAll();
    arrCaptions.RemoveAll();
    CZULXML* pXml = GetZULXML();
    CMenuSet* pSet = pXml != NULL ? pXml->GetMenuSet(nModule) : NULL;
    CMenuMap module;
    if (pSet == NULL || !pSet->GetMap(nModule, module))
        return FALSE;
    CString strCatalogue;
    for (const CMenuNode& node : module.m_nodes)
        if (!node.m_strUrl.IsEmpty()) {
            CPageUrl url;
            url.Parse(node.m_strUrl);
            strCatalogue = url.GetQuery();
            break;
        }
    CMenuMap catalogue;
    // atoi gives 0 for a missing or non-numeric query, so a module that names no catalogue ends at
    // the test below.
    const int nCatalogue = atoi(strCatalogue);
    if (nCatalogue <= 0 || !pXml->GetMenuSet(nCatalogue) || !pXml->GetMenuSet(nCatalogue)->GetMap(nCatalogue, catalogue))
        return FALSE;
    for (const CMenuNode& node : catalogue.m_nodes) {
        if (node.m_strUrl.IsEmpty())
            continue;
        CString strPath = node.m_strUrl.Mid(node.m_strUrl.Find("://") + 3);
        const int nQuery = strPath.Find('?');
        if (nQuery >= 0)
            strPath = strPath.Left(nQuery);
        // Only module pages 8 to 14 have commands; another page would be a
        // dead entry.
        const int nPage = atoi(strPath);
        if (nPage < kFirstModulePage || nPage > kLastModulePage)
            continue;
        arrPages.Add(static_cast<UINT>(nPage));
        arrCaptions.Add(node.m_strName);
    }
    return arrPages.GetSize() > 0;
}

BOOL CMainFrame::FillTradeModuleMenu(CMenu* pMenu, int nModule)
{
    CUIntArray arrPages;
    CStringArray arrCaptions;
    if (pMenu == NULL || !GetTradeModulePages(nModule, arrPages, arrCaptions))
        return FALSE;
    for (INT_PTR i = 0; i < arrPages.GetSize(); ++i) {
        CString strCaption = arrCaptions[i];
        // A single ampersand in a menu text marks the next letter as its access key. Doubling it
        // makes "R&D" show as written.
        strCaption.Replace("&", "&&");
        pMenu->AppendMenu(MF_STRING, static_cast<UINT_PTR>(kFirstModuleCommand + static_cast<int>(arrPages[i])), strCaption);
    }
    return pMenu->GetMenuItemCount() > 0;
}

// Replaces the module menu on the bar. The control already there serves as the placeholder, so
// without it nothing is built. A negative nModule means the module that GetTradeMenuID returns.
void CMainFrame::BuildTradeMenu(int nModule)
{
    CXTPCommandBar* pMenuBar = m_pCommandBars != NULL ? m_pCommandBars->GetMenuBar() : NULL;
    CXTPControls* pControls = pMenuBar != NULL ? pMenuBar->GetControls() : NULL;
    CXTPControl* pOld = pControls != NULL ? pControls->FindControl(kTradeModuleMenuID) : NULL;
    if (pOld == NULL)
        return;
    IAppContext* pApp = GetAppContext();
    const int nState = MUSGetConnState();
    CMenu menu;
    // The tests run from left to right, so the menu is created only when the connection is up and
    // a trade type is set, and filled only once it exists.
    const BOOL bBuilt = (nState == kTradeConnected || nState == kTradeConnectedAgain) && pApp != NULL
        && pApp->GetTradeType() != 0 && menu.CreatePopupMenu()
        && FillTradeModuleMenu(&menu, nModule < 0 ? GetTradeMenuID() : nModule);
    // The position must be read before the removal, so that the new popup can take the same place.
    // The old entry goes even when no new menu was built, which keeps entries of an ended
    // connection off the bar.
    const int nIndex = pControls->IndexOf(pOld);
    pControls->Remove(pOld);
    if (!bBuilt)
        return;
    CXTPControlPopup* pPopup = CXTPControlPopup::CreateControlPopup(xtpControlPopup);
    pPopup->SetStyle(xtpButtonCaption);
    pPopup->SetCaption(LoadResString(kTradeModuleCaption));
    pPopup->SetCommandBar(&menu);
    pControls->Add(pPopup, kTradeModuleMenuID, NULL, nIndex);
    menu.DestroyMenu();
}

// Copies at most 255 characters of the item's text. The buffer starts zeroed, so a NULL menu or a
// missing item gives an empty strText and a length of 0.
int CMainFrame::GetMenuText(CMenu* pMenu, UINT nItem, CString& strText, UINT nFlags)
{
    char szText[256] = {};
    int nLength = pMenu != NULL ? pMenu->GetMenuString(nItem, szText, static_cast<int>(sizeof(szText)), nFlags) : 0;
    strText = szText;
    return nLength;
}

// Rebuilds the service's part of the menu bar in place and can be run repeatedly: it first removes
// what an earlier run inserted. The service's own items take precedence, and the fixed popups show
// only when it inserts none.
void CMainFrame::ArrangeTradeMenus()
{
    CXTPCommandBar* pMenuBar = m_pCommandBars != NULL ? m_pCommandBars->GetMenuBar() : NULL;
    CXTPControls* pControls = pMenuBar != NULL ? pMenuBar->GetControls() : NULL;
    if (pControls == NULL)
        return;
    // The entry leaves the bar only when it has a caption text and the keep text is not "1"; in
    // its popup form it stays.
    if (!LoadResString(kTradeLoginCaption).IsEmpty() && LoadResString(kTradeLoginKeep) != "1")
        if (CXTPControl* pLogin = pControls->FindControl(static_cast<int>(kTradeLoginID)))
            pControls->Remove(pLogin);
    CXTPControl* pMarker = pControls->FindControl(kTradeMarkerID);
    if (pMarker == NULL)
        return;
    pMarker->SetVisible(FALSE);
    CXTPControl* pFirst = pControls->FindControl(kFirstTradePopupID);
    if (pFirst == NULL)
        return;
    // Removes what stands between the marker and the first popup. With the marker at 4 and the
    // popup at 7, index 5 is removed twice, until the popup itself is at 5. The indexes are read
    // anew each time because every removal shifts them.
    while (pControls->IndexOf(pFirst) > pControls->IndexOf(pMarker) + 1)
        pControls->Remove(pControls->IndexOf(pMarker) + 1);
    CTradePane* pPane = m_pTradePaneManager != NULL ? m_pTradePaneManager->FindPaneByID(-1) : NULL;
    const int nBefore = pControls->GetCount();
    // Inserting at the first popup's index puts the items between it and the marker, where the
    // next run will clear them. A pane that reports success without adding a control doesn't
    // count, so the fixed popups still show.
    const BOOL bInserted = pPane != NULL && pPane->BuildMenuBarItems(pControls, pControls->IndexOf(pFirst))
        && pControls->GetCount() > nBefore;
    for (int nID = kFirstTradePopupID; nID <= kLastTradePopupID; ++nID)
        if (auto* pPopup = DYNAMIC_DOWNCAST(CXTPControlPopup, pControls->FindControl(nID))) {
            CXTPCommandBar* pBar = pPopup->GetCommandBar();
            pPopup->SetVisible(!bInserted && pBar != NULL && pBar->GetControlCount() > 0);
        }
    // The trade menus show only over the trade workspace.
    for (int i = 0; i < pControls->GetCount(); ++i) {
        CXTPControl* pControl = pControls->GetAt(i);
        const int nID = pControl->GetID();
        const BOOL bTradeID = (nID >= kFirstServiceMenuID && nID <= kLastServiceMenuID);
        if (pControl->GetType() == xtpControlPopup) {
            if (bTradeID || (nID >= kFirstTradePopupID && nID <= kLastTradePopupID) || nID == kTradeViewsPopupID)
                pControl->AssignDocTemplate(kTradeTemplateID);
            else if (nID == kPagesPopupID)
                pControl->AssignDocTemplate(kPageTemplateID);
        } else if (bTradeID) {
            pControl->AssignDocTemplate(kTradeTemplateID);
        }
    }
    // Comes after the loop because it applies the templates assigned there; the layout and redraw
    // follow, once visibility is settled.
    m_pCommandBars->UpdateDocTemplateControls();
    pMenuBar->OnRecalcLayout();
    m_pCommandBars->RecalcFrameLayout();
    pMenuBar->Redraw();
}

void CMainFrame::FollowTradeConnection()
{
    // Acts only on a change of state, with a missing manager counting as 0. A lost connection is
    // merely recorded, so that the next connection differs from it and arranges the menus again. A
    // change between the two connected states arranges them too.
    CMgrZK2* pTrade = GetMgrZK();
    const int nState = pTrade != NULL ? pTrade->GetConnState() : 0;
    if (nState == m_nMenuTradeState)
        return;
    m_nMenuTradeState = nState;
    if (nState == kTradeConnected || nState == kTradeConnectedAgain)
        ArrangeTradeMenus();
}

// A trade item's tag packs the group document (low word, from 500) and the
// tab (high word); a tag of 0 is the active service pane's to resolve.
void CMainFrame::OnTradeMenuExecute(UINT nID, NMHDR* pNotify, LRESULT* pResult)
{
    // The login entry carries no tag and opens the service's web login address. Without such an
    // address *pResult stays untouched; it is set to 1 only where the command was handled.
    if (nID == kTradeLoginID) {
        CString strUrl;
        CMgrZK2* pMgr = GetMgrZK();
        if (pMgr != NULL && pMgr->GetWebLoginPath(strUrl) && !strUrl.IsEmpty()) {
            OpenUrl(strUrl, 0);
            *pResult = 1;
        }
        return;
    }
    CXTPControl* pControl = pNotify != NULL ? reinterpret_cast<NMXTPCONTROL*>(pNotify)->pControl : NULL;
    if (pControl == NULL)
        return;
    DWORD dwTag = static_cast<DWORD>(pControl->GetTag());
    const CString strParam = pControl->GetParameter();
    if (dwTag == 0) {
        // The service's own items: a command, a handler of its own, or a view address.
        if (m_pTradePaneManager == NULL)
            return;
        // The order matters: the handler is tried only when no command was posted, and the lookup
        // below, which fills dwTag for the group document, only when both decline.
        if (m_pTradePaneManager->PostMenuCommand(nID, strParam) || m_pTradePaneManager->InvokeMenuHandler(nID, strParam)) {
            *pResult = 1;
            return;
        }
        if (!m_pTradePaneManager->LookupMenuCommand(nID, dwTag) || dwTag == 0)
            return;
    }
    // A tag of 0x000301F6 has the low word 502 and the high word 3, so it selects group document 2
    // and tab 3.
    SelectGroupDoc(static_cast<int>(LOWORD(dwTag)) - kFirstGroupDoc, HIWORD(dwTag), strParam);
    *pResult = 1;
}

void CMainFrame::OnUpdateTradeMenu(CCmdUI* pCmdUI)
{
    // Enabled without conditions; whether the item leads anywhere is decided in
    // OnTradeMenuExecute.
    pCmdUI->Enable(TRUE);
}

// The services' login, logout and password commands are the frame manager's,
// as in the notification-icon menu, and enabled by its rules.
void CMainFrame::OnUpdateTradeServiceCommand(CCmdUI* pCmdUI)
{
    CFrameMgr* pMgr = GetFrameMgr();
    // OnCmdMsg returns FALSE when nothing there handles the update for this ID. The item is then
    // disabled, as it is without a frame manager.
    if (pMgr == NULL || !pMgr->OnCmdMsg(pCmdUI->m_nID, static_cast<int>(CN_UPDATE_COMMAND_UI), pCmdUI, NULL))
        pCmdUI->Enable(FALSE);
}
