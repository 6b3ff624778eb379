// The trade-UI layout of one trade service, kept by its trade pane: the
// "GroupDocs" node that lists the trade workspace's group documents, their
// tabs and their buttons, and a second node, "TradeMenu", with the service's
// menus. Values are attributes; a group document's view sections ("View-0",
// ...) are its children, and its view points ("QueryView", ...) read "x,y".
#pragma once

#include "base/TradeLayoutKeys.h"
#include "platform/kit.h"

#include <pugixml.hpp>

#include <memory>

class CLayoutBuilder;
class CWnd;

class CTradeLayout : public CXTPPropExchangeXMLNode {
public:
    explicit CTradeLayout(BOOL bLoading = TRUE);

    // The parts the builder (the connector's when NULL) cuts for the service
    // type; the service's own "SupportTrade", when it names one, chooses the
    // menu part. The menu keeps no entry opening a group the layout part
    // left out, nor a popup left empty by that. Loading the same type and
    // service again asks nothing.
    // FALSE, leaving the layout as it was, when a part is missing or does
    // not parse.
    BOOL Load(int nServiceType, LPCTSTR pszTSID, CLayoutBuilder* pBuilder = NULL);
    // A layout part given as text; FALSE, leaving the layout, when it does
    // not parse.
    BOOL LoadText(const char* pszXml);
    // The order-bucket views' rows ("Orders" of a "View-n") go to the main
    // window's store, or without one to the program folder's "MutOrders",
    // (bLoad FALSE), or come back from there, only the rows of the service's
    // own accounts and with no quantity or price. Either way every view's bar
    // defaults become empty orders. FALSE, changing nothing, for a service
    // without accounts or a saved text that does not parse.
    BOOL ExchangeSavedOrders(BOOL bLoad, CWnd* pMainFrame);
    int GetSupportTrade() const { return m_nSupportTrade; }
    int GetLoadedType() const { return m_nLoadedType; }
    CString GetTSID() const { return m_strTSID; }
    CXTPPropExchangeXMLNode* GetMenuNode() const { return m_pMenu.get(); }

    pugi::xml_node GetGroupDocs() const { return GetSectionNode(); }
    // The "GroupDoc" whose "ID" is nDocID; empty when there is none.
    pugi::xml_node FindGroupDoc(int nDocID) const;

private:
    void DropEntriesOfMissingGroups(pugi::xml_node node) const;

    int m_nSupportTrade = -1;
    int m_nLoadedType = -1;
    CString m_strTSID;
    std::unique_ptr<CXTPPropExchangeXMLNode> m_pMenu;
};

// The layout of a service's trade pane (the active service's for an empty
// or NULL id) in the main window of pWnd; NULL without that window, its
// pane or a loaded layout.
CTradeLayout* GetTradeLayout(CWnd* pWnd, LPCTSTR pszTSID);
