// The open-interest view's risk summary: per underlying, four sums over the
// positions' legs of the signed quantity times a value of the leg's
// contract: for options the key's four risk figures, for futures its
// point value and three zeros. A row a underlying in list 1204.
#pragma once

#include "outside/muTrade/Order.h"
#include "platform/kit.h"

#include <array>
#include <vector>

class CStockKey;

#define FUTOI_RISK_ID 1204

class CFutOptRiskSummary {
public:
    struct Underlying {
        CString strCode;
        CString strName;
        std::array<double, 4> adSums = {0, 0, 0, 0};
    };
    // The key of a leg's contract; NULL when it is not held.
    typedef CStockKey* (*KeyOf)(const CString& strSymbol);

    // The underlyings in the order their first leg comes.
    static std::vector<Underlying> Calc(const std::vector<COrder>& positions, KeyOf keyOf);
    // The list's nine columns and its header; it stays hidden until filled.
    static void InitList(CListCtrl* pList);
    static void Fill(CListCtrl* pList, const std::vector<Underlying>& rows);
};
