/*
 * Reads view sets from layout text into a map that owns them and is searched by ID. Load parses
 * the text, and each section then fills one set and its group through Exchange.
 */
#include "pages/TradeViewSetTable.h"

#include "platform/kit.h"

BOOL CTradeViewSet::Exchange(CXTPPropExchange* pPX)
{
    PX_DWord(pPX, "ID", m_nID, static_cast<DWORD>(-1));
    int nTradeBar = 0;
    PX_Int(pPX, "TradeBar", nTradeBar, 0);
    m_bTradeBar = nTradeBar != 0;
    PX_Int(pPX, "TradeBarType", m_nTradeBarType, 0);
    PX_String(pPX, "TradeBarLayout", m_strTradeBarLayout, "");
    m_pGroupDoc = std::make_unique<CGroupDoc>();
    CXTPPropExchangeSection section(pPX, "GroupDoc");
    return m_pGroupDoc->Exchange(section);
}

BOOL CTradeViewSetTable::Load(const CString& strXml)
{
    // The flag is set only after a full pass, so a text that failed to parse can be followed by
    // another try.
    if (m_bLoaded)
        return FALSE;
    m_sets.clear();
    std::unique_ptr<CXTPPropExchangeXMLNode> pNode = CGroupDocTable::ParseLayout(strXml);
    if (pNode == nullptr)
        return FALSE;
    CXTPPropExchangeEnumeratorPtr pEnum(pNode->GetEnumerator("TradeViewSet"));
    POSITION pos = pEnum->GetPosition();
    while (pos != NULL) {
        CXTPPropExchangeSection section(pEnum->GetNext(pos));
        auto pSet = std::make_unique<CTradeViewSet>();
        pSet->Exchange(section);
        // A later section with the same ID replaces the earlier set, which is destroyed here.
        m_sets[pSet->m_nID] = std::move(pSet);
    }
    m_bLoaded = TRUE;
    return TRUE;
}

CTradeViewSet* CTradeViewSetTable::Find(UINT nID) const
{
    auto it = m_sets.find(nID);
    return it != m_sets.end() ? it->second.get() : NULL;
}
