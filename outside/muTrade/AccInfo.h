// AccInfo: the trade account a quick bar trades for, taken from its trade
// service's accounts.
#pragma once

#include "outside/muTrade/TradeServiceMut.h"
#include "platform/afx.h"

#define ACCINFO_KIND_STOCK 1
#define ACCINFO_KIND_FUTOPT 2
#define ACCINFO_ID_SIZE 32

struct AccInfo {
    int nKind = 0;
    char szAccount[ACCINFO_ID_SIZE + 1] = {};
    CString strAccount2;
    CString strName;

    // FALSE, the record left, for an account of another kind than securities
    // or futures and options.
    BOOL Fill(const TSAccountRecord& account);
};
