// CFutOptSymbolArray: the futures or option products the trade side has
// met, by product id, and the contracts of those it has looked up in the
// market; the frame manager cleans both arrays at exit.
#pragma once

#include "outside/muTrade/StrikeMonth.h"
#include "platform/core/String.h"
#include "platform/core/Types.h"

#include <memory>
#include <vector>

class CFutOptSymbolArray {
public:
    // No duplicates.
    void Add(LPCTSTR lpszProductID);
    BOOL Contains(LPCTSTR lpszProductID) const;
    int GetCount() const { return static_cast<int>(m_products.size()); }
    void Clean();

    // The months and contracts of a product named by its id ("TXO00.TF",
    // "FIMTX00.TF"), read from the market the first time; NULL when the
    // market lists none.
    CStrikeMonth* LookupFromTargetID(LPCTSTR lpszTargetID);
    // The record of one contract ("TXO202701C9000.TF") and its product.
    CSymbolInfoFutOpt* GetFutOptSymbolInfo(LPCTSTR lpszSymbolID);
    CStrikeMonth* GetStrikeMonth(LPCTSTR lpszSymbolID);

private:
    std::vector<CString> m_products;
    std::vector<std::unique_ptr<CStrikeMonth>> m_lookedUp;
};
