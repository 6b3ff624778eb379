// CViewUDRARealizedGainLoss: the UDRA service's realised gain and loss of
// one securities account between the two dates picked (form 25262), of the
// symbol typed, asked for by the named query "eGainLoss" and shown a row
// each, with the cost, gain and rate of the shown rows in the summary list
// (1203). The span is sent as picked, a later start too (the service then
// answers nothing); a change of account shows the held answer again for
// it; the pickers reach 36 months back where the service sets no limit.
#pragma once

#include "trade/othereditions/UDRARealizedGainLossRec.h"
#include "trade/queryviews/StockHistoryListView.h"

#include <vector>

#define UDRAGAINLOSS_TEMPLATE_ID 25262
#define UDRAGAINLOSS_DEFAULT_MONTHS 36

class CViewUDRARealizedGainLoss : public CStockHistoryListView {
    DECLARE_DYNCREATE(CViewUDRARealizedGainLoss)
public:
    CViewUDRARealizedGainLoss();
    ~CViewUDRARealizedGainLoss() override;

    BOOL MakeRequest() override;
    BOOL HandleResult(ITSResult* pResult) override;
    BOOL RebuildRows() override;
    BOOL GetRowOrder(int nRow, COrder& order) const override;
    BOOL IsQuantityColumn(int nColumn) const override;
    void InitDateRange() override;

    // The entries of an answer's text: a row without a calendar trade date
    // is left out, a number that does not read is 0. FALSE for a text that
    // is not XML.
    static BOOL ReadEntries(const CString& strAnswer, std::vector<UDRAGainLossEntry>& entries);
    // The summary's three values: the shown rows' cost, gain and rate.
    const std::vector<double>& GetTotals() const { return m_totals; }

protected:
    void InitSummaryList() override;
    void FillSummaryList() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void DropAnswer() override;

    CString m_strAnswer;
    std::vector<UDRAGainLossEntry> m_entries;
    std::vector<double> m_totals;
};
