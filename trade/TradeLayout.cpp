#include "trade/TradeLayout.h"

BOOL CTradeLayout::LoadText(const char* pszXml)
{
    m_doc.reset();
    if (pszXml == nullptr || !m_doc.load_string(pszXml)) {
        m_doc.reset();
        return FALSE;
    }
    return TRUE;
}

pugi::xml_node CTradeLayout::FindGroupDoc(int nDocID) const
{
    for (pugi::xml_node doc : GetGroupDocs().children(KEY_GroupDoc))
        if (doc.attribute(KEY_ID).as_int(-1) == nDocID)
            return doc;
    return pugi::xml_node();
}

CTradeLayout* GetTradeLayout()
{
    static CTradeLayout s_layout;
    return &s_layout;
}
