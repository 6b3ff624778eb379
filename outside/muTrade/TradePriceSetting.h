// CTradePriceSetting: the user's trade settings: per product kind a
// CTPSettingType, the four after-order clear types, where the trade bar
// goes, the stock bar type, whether a typed symbol goes into the order pane,
// the settlement choice, and the safety limits.
#pragma once

#include "outside/muTrade/TPSettingType.h"
#include "outside/muTrade/TradeSafeSetting.h"
#include "platform/core/Types.h"

#include <array>

namespace pugi {
class xml_node;
}

// Product kinds of GetTPSettingType: stocks, futures, options, (3) the
// options' bar, Hong Kong shares, (5) the stocks' bar, (6) the futures' bar.
#define MUT_PRODUCT_COUNT 7

class CTradePriceSetting {
public:
    CTradePriceSetting() { Init(); }

    // Every trade setting back to its default; the safety limits are kept.
    void Init();

    BOOL GetPriceToOrder() const { return m_bPriceToOrder; }
    void SetPriceToOrder(BOOL bOn) { m_bPriceToOrder = bOn; }
    int GetStockBarType() const { return m_nStockBarType; }
    void SetStockBarType(int nType) { m_nStockBarType = nType; }
    // 1: an order handed to the trade panes goes to the frame manager's
    // order window.
    int GetBTWhere() const { return m_nBTWhere; }
    void SetBTWhere(int nWhere) { m_nBTWhere = nWhere; }
    // What the order entry does after a send, per market; a basket clears
    // after its send when bit 0x1 or 0x400 is set.
    int GetSTOCKClearType() const { return m_nStockClearType; }
    void SetSTOCKClearType(int nType) { m_nStockClearType = nType; }
    int GetFUTOPTClearType() const { return m_nFutOptClearType; }
    void SetFUTOPTClearType(int nType) { m_nFutOptClearType = nType; }
    // 1 puts an order pane's trade bar in its compact mode.
    int GetTradeBarPaneType() const { return m_nTradeBarPaneType; }
    int GetOPTIONClearType() const { return m_nOptionClearType; }
    void SetOPTIONClearType(int nType) { m_nOptionClearType = nType; }
    int GetHKClearType() const { return m_nHKClearType; }
    void SetHKClearType(int nType) { m_nHKClearType = nType; }
    int GetSettlement() const { return m_nSettlement; }
    void SetSettlement(int nChoice) { m_nSettlement = nChoice; }

    // NULL for a kind outside 0 ... MUT_PRODUCT_COUNT - 1.
    CTPSettingType* GetTPSettingType(int nProduct);
    const CTPSettingType* GetTPSettingType(int nProduct) const;
    CTradeSafeSetting* GetSafeSetting() { return &m_safe; }
    const CTradeSafeSetting* GetSafeSetting() const { return &m_safe; }

    // The whole object under a node, and back; a value that is missing or
    // no number keeps its default.
    void Write(pugi::xml_node& node) const;
    void Read(const pugi::xml_node& node);

    bool operator==(const CTradePriceSetting&) const = default;

private:
    BOOL m_bPriceToOrder = FALSE;
    int m_nStockBarType = 0;
    int m_nBTWhere = 0;
    int m_nStockClearType = 0;
    int m_nFutOptClearType = 0;
    int m_nTradeBarPaneType = 0;
    int m_nOptionClearType = 0;
    int m_nHKClearType = 0;
    int m_nSettlement = 1;
    std::array<CTPSettingType, MUT_PRODUCT_COUNT> m_products;
    CTradeSafeSetting m_safe;
};
