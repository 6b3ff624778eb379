// CHoldingHanlderTFX: the futures and options account's held contracts, both legs, each once.
#pragma once

#include "outside/MUSProxy/MUSProxyConstants.h"
#include "trade/HoldingHanlder.h"

class CHoldingHanlderTFX : public CHoldingHanlder {
public:
    CHoldingHanlderTFX() : CHoldingHanlder(MUS_ACC_FUTOPT) {}
    BOOL Update(HANDLE hStop, BOOL* pContinue) override;
};
