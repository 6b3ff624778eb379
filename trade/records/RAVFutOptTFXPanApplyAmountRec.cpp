/*
 * Builds the row in column order and, while filling the bank chooser, picks the default account
 * and writes it into the order. An account is identified by its place in the whole bank map. The
 * number of accounts that take the currency then decides whether the chooser can be edited and
 * whether the apply links are kept.
 */
#include "trade/records/RAVFutOptTFXPanApplyAmountRec.h"

#include "outside/muTrade/Order.h"
#include "trade/viewbase/MutRecItemButtons.h"
#include "trade/viewbase/MutRecItemCombo.h"
#include "trade/viewbase/MutRecItemEdit.h"
#include "trade/viewbase/ReportRecordItemNumber.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CRAVFutOptTFXPanApplyAmountRec, CStockTradeRec)

int CRAVFutOptTFXPanApplyAmountRec::AmountDecimals(const CString& strCurrency)
{
    return strCurrency == "NTD" ? 0 : strCurrency == "UST" ? 2 : -1;
}

CString CRAVFutOptTFXPanApplyAmountRec::BankText(const std::pair<CString, CString>& key, const CWithdrawBank& bank)
{
    if (!bank.strName.IsEmpty())
        return bank.strName;
    CString strText;
    strText.Format("%s-%s", key.first.GetString(), key.second.GetString());
    return strText;
}

CRAVFutOptTFXPanApplyAmountRec::CRAVFutOptTFXPanApplyAmountRec(
    std::unique_ptr<COrder> pOrder, CRowCmdLinkArray* pLinks, const CWithdrawBankMap& banks)
{
    COrder& order = *pOrder;
    AddItem(new CXTPReportRecordItemText(order.GetAccount()));
    AddItem(new CXTPReportRecordItemText(order.m_strCurrencyName));
    AddItem(new CReportRecordItemNumber(order.m_dPrice, "%.0f", -1, "", "", 0));
    auto* pAmount = new CMutRecItemEdit(0);
    pAmount->SetDecimals(AmountDecimals(order.m_strCurrency));
    pAmount->SetAllowNegative(FALSE);
    pAmount->SetTextLimit(FXAMOUNT_TEXT_LIMIT);
    AddItem(pAmount);
    auto* pBank = new CMutRecItemCombo(0);
    CXTPReportRecordItemEditOptions* pOptions = pBank->GetEditOptions(NULL);
    pOptions->AddComboButton();
    int nPlace = 0;
    int nConstraints = 0;
    for (const auto& [key, bank] : banks) {
        if (std::find(bank.currencies.begin(), bank.currencies.end(), order.m_strCurrency) != bank.currencies.end()) {
            const CString strText = BankText(key, bank);
            // The value is the place in the map, not in the list: if only the accounts at places 1
            // and 2 take the currency, the choices carry 1 and 2.
            pOptions->AddConstraint(strText, static_cast<DWORD_PTR>(nPlace));
            // True for the first match only. Caption, value and the order's three symbol fields
            // are set together so that they name the same account.
            if (nConstraints++ == 0) {
                pBank->SetCaption(strText);
                pBank->SetValue(static_cast<DWORD>(nPlace));
                order.m_strSymbol = key.first;
                order.m_strSymbol2 = key.second;
                order.m_strSymbolDisp = strText;
            }
        }
        // Skipped accounts count too, or the places would no longer match the map.
        ++nPlace;
    }
    if (nConstraints <= 1)
        pBank->SetEditable(FALSE);
    if (nConstraints == 0) {
        // The links are deleted before the array is emptied, as they are reached through it; the
        // emptied array still goes to the button cell.
        for (int i = 0; pLinks != nullptr && i < pLinks->GetSize(); ++i)
            delete pLinks->GetLink(i);
        if (pLinks != nullptr)
            pLinks->RemoveAll();
    }
    AddItem(pBank);
    AddItem(new CMutRecItemButtons(pLinks != nullptr ? pLinks : new CRowCmdLinkArray));
    SetOrder(pOrder.release());
}
