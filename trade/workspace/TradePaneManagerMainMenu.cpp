#include "trade/workspace/TradePaneManager.h"

#include "base/MainWindow.h"
#include "trade/workspace/TradePaneToggleWnd.h"
#include "trade/MenuCustomHandler.h"
#include "trade/RUVServiceInfo.h"
#include "trade/workspace/TradeLayout.h"
#include "trade/workspace/TradePane.h"

#include <pugixml.hpp>

#include <cstdio>
#include <memory>

namespace {

const UINT kFirstMenuCommand = 7200;
const UINT kShowOrderBarText = 37022;
const UINT kOrderBarName = 37009;

const char kPopupMenu[] = "PopupMenu";
const char kMenuItem[] = "MenuItem";
const char kMenu2007[] = "TradeMenu2007";
const char* const kSections[] = {"Trade", "Query", "Book"};

// "x,y" as (y << 16) | x; a missing address is (-1, -1).
DWORD PackViewAddress(const char* pszUrl)
{
    int x = -1;
    int y = -1;
    if (pszUrl == nullptr || sscanf(pszUrl, "%d,%d", &x, &y) != 2) {
        x = -1;
        y = -1;
    }
    return (static_cast<DWORD>(y) << 16) | (static_cast<DWORD>(x) & 0xFFFF);
}

CString Text(pugi::xml_node node)
{
    return node.attribute("Text").as_string("");
}

pugi::xml_node MenuPart(CTradePane* pPane)
{
    CTradeLayout* pLayout = pPane != nullptr ? pPane->GetLayout() : nullptr;
    CXTPPropExchangeXMLNode* pMenu = pLayout != nullptr ? pLayout->GetMenuNode() : nullptr;
    return pMenu != nullptr ? pMenu->GetSectionNode() : pugi::xml_node();
}

// The group's items into popup, numbered from nNextID on.
void AppendItems(pugi::xml_node group, CMenu& popup, UINT& nNextID, std::map<UINT, DWORD>& commands)
{
    for (pugi::xml_node item : group.children(kMenuItem)) {
        popup.AppendMenu(MF_STRING, nNextID, Text(item));
        commands[nNextID] = PackViewAddress(item.attribute("Url").as_string(nullptr));
        ++nNextID;
    }
}

void AppendPopup(CMenu* pMenu, CMenu& popup, const CString& strText)
{
    pMenu->AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(popup.Detach()), strText);
}

// One popup per "PopupMenu" of "Trade" and one each for "Query" and "Book",
// or (bSplit) one per section; groups in a section's popup are parted by
// separators, closing each group unless bSplit. FALSE without a menu or
// the pane's menu part.
BOOL BuildClassicMenu(CTradePane* pPane, CMenu* pMenu, BOOL bSplit)
{
    pugi::xml_node part = MenuPart(pPane);
    if (pMenu == nullptr || !part.first_child())
        return FALSE;
    std::map<UINT, DWORD>& commands = pPane->GetMenuCommands();
    commands.clear();
    UINT nNextID = kFirstMenuCommand;
    for (const char* pszSection : kSections) {
        pugi::xml_node section = part.child(pszSection);
        const BOOL bPopupPerGroup = !bSplit && pszSection == kSections[0];
        if (!bSplit && !bPopupPerGroup && !section)
            continue;
        CMenu popup;
        if (!bPopupPerGroup)
            popup.CreatePopupMenu();
        for (pugi::xml_node group : section.children(kPopupMenu)) {
            if (bPopupPerGroup) {
                CMenu groupPopup;
                groupPopup.CreatePopupMenu();
                AppendItems(group, groupPopup, nNextID, commands);
                AppendPopup(pMenu, groupPopup, Text(group));
                continue;
            }
            if (bSplit && popup.GetMenuItemCount() > 0)
                popup.AppendMenu(MF_SEPARATOR);
            AppendItems(group, popup, nNextID, commands);
            if (!bSplit)
                popup.AppendMenu(MF_SEPARATOR);
        }
        if (!bPopupPerGroup)
            AppendPopup(pMenu, popup, Text(section));
    }
    return TRUE;
}

} // namespace

BOOL CTradePaneManager::BuildTradeMainMenu(CMenu* pMenu)
{
    if (!BuildClassicMenu(FindPaneByID(-1), pMenu, FALSE))
        return FALSE;
    pMenu->AppendMenu(MF_SEPARATOR);
    CString strFormat;
    CString strName;
    strFormat.LoadString(kShowOrderBarText);
    strName.LoadString(kOrderBarName);
    CString strItem;
    strItem.Format(strFormat, (LPCTSTR)strName);
    pMenu->AppendMenu(MF_STRING, ID_STATUS_CURPANE, strItem);
    return TRUE;
}

BOOL CTradePaneManager::BuildTradeMainMenu2(CMenu* pMenu)
{
    return BuildClassicMenu(FindPaneByID(-1), pMenu, TRUE);
}

namespace {

template <class TMap, class TKey, class TValue>
BOOL LookupIn(const TMap& map, TKey key, TValue& value)
{
    auto it = map.find(key);
    if (it == map.end())
        return FALSE;
    value = it->second;
    return TRUE;
}

} // namespace

BOOL CTradePaneManager::LookupMenuCommand(UINT nID, DWORD& dwAddress) const
{
    CTradePane* pPane = FindPaneByID(-1);
    return pPane != nullptr && LookupIn(pPane->GetMenuCommands(), nID, dwAddress);
}

BOOL CTradePaneManager::LookupFooterParam(int nFooter, CString& strParam) const
{
    CTradePane* pPane = FindPaneByID(-1);
    return pPane != nullptr && LookupIn(pPane->GetFooterParams(), nFooter, strParam);
}

BOOL CTradePaneManager::PostMenuCommand(UINT nID, LPCTSTR pszParam)
{
    CTradePane* pPane = FindPaneByID(-1);
    if (pPane == nullptr || m_pFrame == nullptr || pszParam == nullptr || strcmp(pszParam, "CMD") != 0)
        return FALSE;
    auto it = pPane->GetMenuHandlers().find(nID);
    if (it == pPane->GetMenuHandlers().end())
        return FALSE;
    m_pFrame->GetFrameWnd()->PostMessage(WM_COMMAND, static_cast<WPARAM>(it->second.nFooter), 0);
    return TRUE;
}

BOOL CTradePaneManager::InvokeMenuHandler(UINT nID, LPCTSTR pszParam)
{
    CTradePane* pPane = FindPaneByID(-1);
    if (pPane == nullptr)
        return FALSE;
    auto it = pPane->GetMenuHandlers().find(nID);
    if (it == pPane->GetMenuHandlers().end())
        return FALSE;
    // The service's extra configuration may give the item's footer another
    // address and handler.
    CString strParam = pszParam != nullptr ? pszParam : "";
    CRuntimeClass* pClass = it->second.pClass;
    if (const RUVServiceInfo* pInfo = GetTSServiceInfo(pPane->GetTSID())) {
        const CString strOwnParam = pInfo->GetExtraConfigField(it->second.nFooter, 2);
        const CString strClass = pInfo->GetExtraConfigField(it->second.nFooter, 4);
        if (!strOwnParam.IsEmpty())
            strParam = strOwnParam;
        if (!strClass.IsEmpty())
            pClass = CRuntimeClass::FromName(strClass);
    }
    if (pClass == nullptr || !pClass->IsDerivedFrom(RUNTIME_CLASS(CMenuCustomHandler)))
        return FALSE;
    std::unique_ptr<CObject> pObject(pClass->CreateObject());
    auto* pHandler = dynamic_cast<CMenuCustomHandler*>(pObject.get());
    if (pHandler == nullptr)
        return FALSE;
    pHandler->Execute(strParam, pPane->GetTSID(), &it->second);
    return TRUE;
}

namespace {

struct CMenuBarBuild {
    CTradePane* pPane;
    UINT nNextID;
    int nPos;
};

void AddMenuItems(pugi::xml_node section, CXTPControls* pControls, CMenuBarBuild& build, int nDepth)
{
    for (pugi::xml_node item : section.children(kMenuItem)) {
        const int nBefore = nDepth == 0 ? build.nPos++ : -1;
        if (item.child(kMenuItem)) {
            const int nID = nDepth == 0 ? static_cast<int>(build.nNextID++) : 0;
            auto* pPopup = DYNAMIC_DOWNCAST(CXTPControlPopup, pControls->Add(xtpControlPopup, nID, nullptr, nBefore));
            if (pPopup == nullptr)
                continue;
            pPopup->SetCaption(Text(item));
            pPopup->SetDescription(Text(item));
            CXTPCommandBar* pParentBar = pControls->GetParent();
            CXTPPopupBar* pBar = CXTPPopupBar::CreatePopupBar(pParentBar != nullptr ? pParentBar->GetCommandBars() : nullptr);
            pPopup->SetCommandBar(pBar);
            pBar->InternalRelease();
            AddMenuItems(item, pBar->GetControls(), build, nDepth + 1);
            continue;
        }
        const CString strParam = item.attribute("Param").as_string("");
        const DWORD dwAddress = PackViewAddress(item.attribute("Url").as_string(nullptr));
        const UINT nID = build.nNextID++;
        CXTPControl* pButton = pControls->Add(xtpControlButton, static_cast<int>(nID), strParam, nBefore);
        if (pButton == nullptr)
            continue;
        pButton->SetTag(dwAddress);
        pButton->SetParameter(strParam);
        pButton->SetCaption(Text(item));
        pButton->SetDescription(Text(item));
        if (dwAddress != 0)
            continue;
        const int nFooter = item.attribute("Footer").as_int(-1);
        const char* pszClass = item.attribute("Class").as_string(nullptr);
        CTradeMenuHandler handler;
        handler.nFooter = nFooter;
        handler.pClass = pszClass != nullptr ? CRuntimeClass::FromName(pszClass) : nullptr;
        build.pPane->GetMenuHandlers()[nID] = handler;
        build.pPane->GetFooterParams()[nFooter] = strParam;
    }
}

} // namespace

BOOL CTradePane::BuildMenuBarItems(CXTPControls* pControls, int nFirstPos)
{
    if (pControls == nullptr)
        return FALSE;
    pugi::xml_node section = MenuPart(this).child(kMenu2007);
    if (!section)
        return FALSE;
    m_mapMenuCommands.clear();
    m_mapMenuHandlers.clear();
    m_mapFooterParams.clear();
    CMenuBarBuild build{this, kFirstMenuCommand, nFirstPos};
    AddMenuItems(section, pControls, build, 0);
    return TRUE;
}
