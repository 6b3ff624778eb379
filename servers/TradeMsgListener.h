// What receives the message manager's trade messages, on its worker thread.
#pragma once

#include "platform/core/Types.h"

class CMsgSymbol;

class ITradeMsgListener {
public:
    // Kind 10 and the symbol that holds the report; the symbol is valid only
    // during the call. A listener posts what it keeps to its window's thread.
    virtual BOOL OnTradeMsg(int nKind, CMsgSymbol* pSymbol) = 0;

protected:
    ~ITradeMsgListener() = default;
};
