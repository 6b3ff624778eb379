// A tab item that carries a number of the caller's, as the ribbon's tabs do.
#pragma once

#include "platform/kit/XTPTabManagerItem.h"

class CXTPRibbonTab : public CXTPTabManagerItem {
    DECLARE_DYNAMIC(CXTPRibbonTab)
public:
    CXTPRibbonTab();

    void SetID(int nID) { m_nId = nID; }
    int GetID() const { return m_nId; }

protected:
    int m_nId;
};
