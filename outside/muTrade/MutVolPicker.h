// CMutVolPicker: the volume picker of a quantity cell: ten multiples of the
// product's trading unit, or of its minimum lot when that is set. Kind 1
// counts odd-lot shares (hundreds), kind 6 the board lot its row sets.
#pragma once

#include "outside/muTrade/MutPicker.h"

class CMutVolPicker : public CMutPicker {
    DECLARE_DYNAMIC(CMutVolPicker)
public:
    explicit CMutVolPicker(int nKind = 0) : CMutPicker(nKind), m_nUnit(nKind == 1 ? 100 : 1) { }
    void SetMinLotSize(int nLot) { m_nMinLot = nLot; }
    int GetMinLotSize() const { return m_nMinLot; }
    // The unit the multiples count in.
    virtual void SetTradeUnit(int nUnit) { m_nUnit = nUnit > 0 ? nUnit : 1; }
    int GetTradeUnit() const { return m_nUnit; }

protected:
    BOOL FillValues() override;

private:
    int m_nMinLot = 0;
    int m_nUnit;
};
