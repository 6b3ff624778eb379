// CTPSettingType: the order-entry preferences of one product kind: the
// RTBS type, the trade bar's price type and real-time price, and the
// defaults an order starts with.
#pragma once

#include "platform/core/Types.h"

// The default side of an order: buy, sell or none.
enum ZK_BS : char { ZK_BS_BUY = 'B', ZK_BS_SELL = 'S', ZK_BS_NONE = 'N' };

class CTPSettingType {
public:
    int GetRTBSType() const { return m_nRTBSType; }
    void SetRTBSType(int nType) { m_nRTBSType = nType; }
    int GetBarPriceType() const { return m_nBarPriceType; }
    void SetBarPriceType(int nType) { m_nBarPriceType = nType; }
    BOOL GetShowBarRTPrice() const { return m_bShowBarRTPrice; }
    void SetShowBarRTPrice(BOOL bShow) { m_bShowBarRTPrice = bShow; }
    int GetDefPieces() const { return m_nDefPieces; }
    void SetDefPieces(int nPieces) { m_nDefPieces = nPieces; }
    int GetDefShares() const { return m_nDefShares; }
    void SetDefShares(int nShares) { m_nDefShares = nShares; }
    ZK_BS GetDefBuySell() const { return m_defBuySell; }
    void SetDefBuySell(ZK_BS side) { m_defBuySell = side; }

    bool operator==(const CTPSettingType&) const = default;

private:
    int m_nRTBSType = 0;
    int m_nBarPriceType = 0;
    BOOL m_bShowBarRTPrice = TRUE;
    int m_nDefPieces = 1;
    int m_nDefShares = 0;
    ZK_BS m_defBuySell = ZK_BS_NONE;
};
