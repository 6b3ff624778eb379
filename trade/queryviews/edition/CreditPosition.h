// CREDIT_POSITION: one credit position of a securities account, or one
// entry behind it, as the service's credit pages answer it, read by
// attribute name; and the cells the credit lists show of it.
#pragma once

#include "platform/core/Types.h"

#include <vector>

class CXTPReportRecord;

struct CREDIT_POSITION {
    CString strMarket; // "T" listed, "O" over the counter
    int nTypeCode = 0; // the credit order type, 1 to 16, else 0
    CString strSymbol;
    CString strName;
    double dPrice = 0;
    int nQuantity = 0;
    double dMarketValue = 0;
    int nMarketAmount = 0;
    int nRent = 0;
    int nUnfee1 = 0;
    int nUnfee2 = 0;
    int nTradeDate = 0; // yyyymmdd
    double dRatio = 0;
    int nRent2 = 0;
};

// The "Row" elements under each element named pszGroup (under any
// element when NULL) of the answer text. FALSE when the text does not
// parse or has no such group; a row without a symbol is left out and a
// number that does not read is 0.
BOOL ReadCreditPositions(const CString& strAnswer, const char* pszGroup, std::vector<CREDIT_POSITION>& positions);

// The cells from the credit type on: type, symbol, quantity, price, market
// value, the five amounts and the ratio.
void AddCreditPositionCells(CXTPReportRecord& record, const CREDIT_POSITION& position);
// The ratio as the lists show it: "%.2f%".
CString CreditRatioText(double dRatio);
