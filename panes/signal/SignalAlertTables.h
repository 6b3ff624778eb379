// The alert records of the symbol lists' alert groups (base attributes of
// type 21), by market: they say which way each alert points, so the message
// column takes the colour of a rise or a fall.
#pragma once

#include "outside/muSymbol/muSymbolConstants.h"
#include "platform/core/String.h"

#include <vector>

class CMUSymbolListMgr;

class CSignalAlertTables {
public:
    CSignalAlertTables() = default;
    ~CSignalAlertTables();
    CSignalAlertTables(const CSignalAlertTables&) = delete;
    CSignalAlertTables& operator=(const CSignalAlertTables&) = delete;

    // The tables of markets 1, 7 and 8, as many as the manager has alert
    // groups (at most three); none without a manager.
    void Load(const CMUSymbolListMgr* pLists);
    void Free();
    // Colour 28 for an alert pointing up, 29 down, 27 for any other or an unknown id.
    int GetMessageColorIndex(const CString& strAlertID) const;
    // The first alert id of the Taiwan group; empty when there is none.
    static CString FindDefaultAlertID(const CMUSymbolListMgr* pLists);

private:
    struct CTable {
        ZNBaseAttr* pAttrs;
        int nCount;
    };
    std::vector<CTable> m_tables;
};
