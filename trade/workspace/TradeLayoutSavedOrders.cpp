// The saved orders of a layout's order-bucket views: kept through a logout
// in the main window's "TradeAppProp" or, without one, the program folder's
// "MutOrders", and put back at the next login for the service's own accounts.
#include "trade/workspace/TradeLayout.h"

#include "base/FileUtil.h"
#include "base/MainWindow.h"
#include "outside/ZKProxy2/ZKProxy2.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/TradeServiceMut.h"

#include <algorithm>
#include <iterator>
#include <sstream>

namespace {

const char kSavedRoot[] = "YQConfig";
// The trade manager's states of a logged-in service.
const int kLoggedInStates[] = {2, 3};
const char kSavedFile[] = "MutOrders";
const char* const kBarSections[] = {"TradeStock", "TradeFutures", "TradeOption", "TradeOptionM", "TradeHK"};

// Raw format adds no indentation or line breaks, and the text is meant only to be parsed again by
// ReadOrder.
CString NodeText(pugi::xml_node node)
{
    std::ostringstream out;
    node.print(out, "", pugi::format_raw);
    return CString(out.str().c_str());
}

// An order reads itself from a property node that owns its document, so the saved node is printed
// to text and parsed anew. FALSE leaves the order untouched.
BOOL ReadOrder(pugi::xml_node node, COrder& order)
{
    CXTPPropExchangeXMLNode px(TRUE, pugi::xml_node(), KEY_Order);
    if (!px.LoadFromString(NodeText(node)))
        return FALSE;
    order.DoPropExchange(&px);
    return TRUE;
}

// The reverse of ReadOrder: the order writes itself into a temporary node, and append_copy puts a
// deep copy under the parent, so nothing points into px once it is gone.
void AppendOrder(pugi::xml_node parent, COrder& order)
{
    CXTPPropExchangeXMLNode px(FALSE, pugi::xml_node(), KEY_Order);
    px.SetCompactMode(TRUE);
    order.DoPropExchange(&px);
    parent.append_copy(px.GetSectionNode());
}

// Each bar default of the view's "TradeBar" becomes an empty order of side cSide.
void ResetBars(pugi::xml_node view, char cSide)
{
    pugi::xml_node bar = view.child(KEY_TradeBar);
    for (const char* pszSection : kBarSections) {
        pugi::xml_node section = bar.child(pszSection);
        // A view without a bar ends here too, since pugixml answers a lookup on an empty node with
        // another empty node.
        if (!section)
            continue;
        // Without the removal the section would hold the old default and the new one side by side.
        section.remove_child(KEY_Order);
        COrder order;
        order.SetSide(cSide);
        AppendOrder(section, order);
    }
}

} // namespace

BOOL CTradeLayout::ExchangeSavedOrders(BOOL bLoad, CWnd* pMainFrame)
{
    const CString strTSID = m_strTSID.IsEmpty() ? DealMgr()->GetActServiceTSID() : m_strTSID;
    CTradeServiceMut* pService = DealMgr()->GetTradeService(strTSID);
    if (pService == NULL)
        return FALSE;
    // Rows are put back only for the service's own accounts. A logout is
    // told after the login server took the accounts, while the service
    // still counts as logged in: its rows are kept then.
    const int nState = DealMgr()->TradeConnState(ZKPFindTS(strTSID));
    const BOOL bLoggedIn
        = std::find(std::begin(kLoggedInStates), std::end(kLoggedInStates), nState) != std::end(kLoggedInStates);
    // With no accounts a load stops in whatever state the service is, but a save goes on in state
    // 2 or 3 and stops in the others.
    if (pService->GetAccounts().empty() && (bLoad || !bLoggedIn))
        return FALSE;
    auto* pFrame = dynamic_cast<IMainWindow*>(pMainFrame);
    const CString strFile = GetAppPath() + "\\" + kSavedFile;
    CXTPPropExchangeXMLNode saved(bLoad, pugi::xml_node(), kSavedRoot);
    // A save resets the bars with this side; a load replaces it by the first value of the trade
    // defaults, when there are any.
    char cSide = 'N';
    if (bLoad) {
        CString strText;
        if (pFrame != NULL)
            pFrame->LoadTradeAppProperty(strText);
        // With a main window an empty text is no failure: no section is found below, so the bars
        // are reset and the rows stay. Without one, a file that does not load ends the call.
        if (pFrame != NULL ? !strText.IsEmpty() && !saved.LoadFromString(strText) : !saved.LoadFromFile(strFile))
            return FALSE;
        TradeDefaultSetting setting;
        if (DealMgr()->GetTradeDefault(setting))
            cSide = static_cast<char>(setting.m_nValues[0]);
    }
    pugi::xml_node root = saved.GetSectionNode();
    for (pugi::xml_node doc : GetGroupDocs().children(KEY_GroupDoc)) {
        const int nID = doc.attribute(KEY_ID).as_int(0);
        // A group without the count gets -1, so its loop does not run.
        const int nViews = doc.attribute(KEY_ViewCount).as_int(-1);
        for (int i = 0; i < nViews; ++i) {
            CString strView;
            strView.Format("%s%d", KEY_ViewPrefix, i);
            pugi::xml_node view = doc.child(strView);
            if (!view)
                continue;
            ResetBars(view, cSide);
            CString strSection;
            // The group id keeps equal view names of different groups apart: "View-0" of group 12
            // is stored as "View-0-12".
            strSection.Format("%s-%d", strView.GetString(), nID);
            if (!bLoad) {
                if (pugi::xml_node orders = view.child(KEY_Orders))
                    root.append_child(strSection).append_copy(orders);
                continue;
            }
            pugi::xml_node section = root.child(strSection);
            // Leaving before the rows are cleared keeps the present rows of a view for which
            // nothing was stored.
            if (!section)
                continue;
            pugi::xml_node orders = view.child(KEY_Orders);
            if (!orders)
                orders = view.append_child(KEY_Orders);
            // The stored rows replace the present ones; without clearing, a second load would list
            // them twice.
            while (orders.first_child())
                orders.remove_child(orders.first_child());
            for (pugi::xml_node item : section.child(KEY_Orders).children(KEY_Order)) {
                COrder order;
                if (!ReadOrder(item, order))
                    continue;
                for (const TSAccountRecord& account : pService->GetAccounts()) {
                    // Account ids are compared without regard to case, and a row whose account
                    // matches no record is dropped.
                    if (account.m_strID.CompareNoCase(order.GetAccount()) != 0)
                        continue;
                    order.SetQuantity(0);
                    order.SetPrice(0);
                    order.SetPriceType(0);
                    AppendOrder(orders, order);
                    // Stops at the first match, so a row is put back once even if two account
                    // records share an id.
                    break;
                }
            }
        }
    }
    if (bLoad)
        return TRUE;
    // Both settings come before the text is produced, as GetXML and SaveToFile write with what is
    // set by then.
    saved.SetEncoding("big5");
    saved.SetCompactMode(FALSE);
    return pFrame != NULL ? pFrame->SaveTradeAppProperty(saved.GetXML()) : saved.SaveToFile(strFile);
}
