// The trade-UI layout: the "GroupDocs" node that lists the trade
// workspace's group documents, their tabs and their buttons. Values are
// attributes; a group document's view sections ("View-0", ...) are its
// children, and its view points ("QueryView", ...) read "x,y".
#pragma once

#include "app/TradeLayoutKeys.h"
#include "platform/afx.h"

#include <pugixml.hpp>

class CTradeLayout {
public:
    // FALSE, leaving the layout empty, for a text that does not parse.
    BOOL LoadText(const char* pszXml);
    void Clear() { m_doc.reset(); }
    // An empty node without a layout.
    pugi::xml_node GetGroupDocs() const { return m_doc.child(KEY_GroupDocs); }
    // The "GroupDoc" whose "ID" is nDocID; empty when there is none.
    pugi::xml_node FindGroupDoc(int nDocID) const;

private:
    pugi::xml_document m_doc;
};

// The one layout the main windows read.
CTradeLayout* GetTradeLayout();
