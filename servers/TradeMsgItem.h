// One trade message waiting in the message manager's queue: the kind and the
// notification handle, as the trading proxy gave them.
#pragma once

#include "platform/core/Types.h"

class CTradeMsgItem {
public:
    CTradeMsgItem(int nKind, UINT hNotify) : m_nKind(nKind), m_hNotify(hNotify) {}
    virtual ~CTradeMsgItem() = default;

    int m_nKind;
    UINT m_hNotify;
};
