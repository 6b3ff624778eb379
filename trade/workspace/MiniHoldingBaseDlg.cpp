/*
 * Turns a holdings answer into grid rows and a clicked row into a prefilled order. Each record is
 * imported into its own COrder, filtered and added to the grid by the row model, so the dialog
 * itself knows nothing of the kinds of holdings. Both paths ask the virtual GetServiceTSID for the
 * service.
 */
#include "trade/workspace/MiniHoldingBaseDlg.h"

#include "outside/muTrade/StockHoldingImport.h"
#include "trade/editions/ViewRAVStockHolding.h"
#include "trade/viewbase/MutReportCtrl.h"

CMiniHoldingBaseDlg::CMiniHoldingBaseDlg(UINT nTemplate, LPARAM nNoticeKind, std::shared_ptr<CMiniHoldingModel> model)
    : CMiniAccountDlg(nTemplate, nNoticeKind), m_model(std::move(model))
{
}

BOOL CMiniHoldingBaseDlg::BuildRows(ITSResultHolding* pResult)
{
    if (pResult == nullptr || m_pAccount == nullptr || m_model == nullptr)
        return FALSE;
    const CString strTSID = GetServiceTSID();
    CString strSymbols;
    for (int i = 0; i < pResult->GetCount(); ++i) {
        const ZKP_HOLDING* pRecord = pResult->GetRecord(i);
        if (pRecord == nullptr)
            continue;
        auto spHolding = std::make_shared<COrder>();
        spHolding->SetAccount(m_pAccount->m_strID);
        spHolding->m_strAccountText3 = m_pAccount->m_strKey;
        spHolding->SetTSID(strTSID);
        // The model is asked after the import because its filter may read imported fields, such as
        // the trade type.
        if (!ImportStockHoldingRec(spHolding.get(), pRecord) || !m_model->TakesHolding(*spHolding))
            continue;
        ApplyServiceInfo(*spHolding);
        // A holding without a row keeps its quote: its key is given back with the list.
        strSymbols += (strSymbols.IsEmpty() ? "" : ",") + spHolding->GetSymbol();
        m_model->AddRow(spHolding, m_pReport.get());
    }
    KeepQuotes(strSymbols);
    return ShowRows();
}

COrder CMiniHoldingBaseDlg::MakeClickOrder(const COrder& row, int nItem)
{
    // Work is done on a copy, so a click leaves the row's own holding unchanged.
    COrder order(row);
    CStockKey* pKey = GetQuoteKey(row.GetSymbol());
    // A missing quote stops the prefill unless the model allows it; the caller then gets the plain
    // copy of the row.
    if (m_model == nullptr || (pKey == nullptr && !m_model->FillsWithoutQuote()))
        return order;
    // The day-trade look-up runs only for cells whose quantity depends on it.
    const BOOL bDayTrade
        = m_model->NeedsDayTradeMark(nItem) && CViewRAVStockHolding::IsDayTradeSymbol(row.GetSymbol());
    m_model->FillActionOrder(nItem, order, pKey, bDayTrade);
    if (order.GetTSID().IsEmpty())
        order.SetTSID(GetServiceTSID());
    return order;
}
