// CHoldingHanlderStock: the securities account's holdings, every row's symbol in turn.
#pragma once

#include "outside/MUSProxy/MUSProxyConstants.h"
#include "trade/HoldingHanlder.h"

class CHoldingHanlderStock : public CHoldingHanlder {
public:
    CHoldingHanlderStock() : CHoldingHanlder(MUS_ACC_STOCK) {}
    BOOL Update(HANDLE hStop, BOOL* pContinue) override;
};
