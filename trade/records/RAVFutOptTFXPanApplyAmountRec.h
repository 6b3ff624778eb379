// CRAVFutOptTFXPanApplyAmountRec: one currency a futures account can
// withdraw in: the account, the currency, what may be withdrawn, the
// amount typed (whole NTD, UST to the cent, never negative, at most 14
// characters), the bank account chosen among those registered for the
// currency, and the apply button. A currency without a bank account has
// no button.
#pragma once

#include "trade/records/StockTradeRec.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

class CRowCmdLinkArray;

enum {
    FXAMOUNT_COL_ACCOUNT = 0,
    FXAMOUNT_COL_CURRENCY,
    FXAMOUNT_COL_AVAILABLE,
    FXAMOUNT_COL_AMOUNT,
    FXAMOUNT_COL_BANK,
    FXAMOUNT_COL_COMMAND,
    FXAMOUNT_COL_COUNT,
};

#define FXAMOUNT_CMD_APPLY 6907
#define FXAMOUNT_TEXT_LIMIT 14

// A registered bank account: its currencies and the bank's name.
struct CWithdrawBank {
    std::vector<CString> currencies;
    CString strName;
};
// By (bank code, bank account).
typedef std::map<std::pair<CString, CString>, CWithdrawBank> CWithdrawBankMap;

class CRAVFutOptTFXPanApplyAmountRec : public CStockTradeRec {
    DECLARE_DYNAMIC(CRAVFutOptTFXPanApplyAmountRec)
public:
    // The row keeps the order, which the view deletes, and the links;
    // the first bank account of the currency is chosen and written into
    // the order.
    CRAVFutOptTFXPanApplyAmountRec(std::unique_ptr<COrder> pOrder, CRowCmdLinkArray* pLinks, const CWithdrawBankMap& banks);

    // The decimals an amount of the currency is typed with; -1 unset.
    static int AmountDecimals(const CString& strCurrency);
    // The chooser's text of a bank account.
    static CString BankText(const std::pair<CString, CString>& key, const CWithdrawBank& bank);
};
