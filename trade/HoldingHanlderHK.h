// CHoldingHanlderHK: the Hong Kong securities account's holdings, every row's symbol in turn.
#pragma once

#include "outside/MUSProxy/MUSProxyConstants.h"
#include "trade/HoldingHanlder.h"

class CHoldingHanlderHK : public CHoldingHanlder {
public:
    CHoldingHanlderHK() : CHoldingHanlder(MUS_ACC_HKSTOCK) {}
    BOOL Update(HANDLE hStop, BOOL* pContinue) override;
};
