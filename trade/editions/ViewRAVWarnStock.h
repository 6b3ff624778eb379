// CViewRAVWarnStock: 帳務 → 證券帳務 → 警示/全額股: the warning and
// full-delivery stocks the service lists (form 25237), all or those of the
// symbol typed, sent whole with its exchange. The list belongs to no
// account: the form has no account choice and the request carries none.
#pragma once

#include "trade/editions/ViewRAVQueryQuota.h"

#define RAVWARNSTOCK_TEMPLATE_ID 25237

// Items of the list.
enum { RAVWS_SYMBOL = 0, RAVWS_KIND, RAVWS_CODE, RAVWS_DAYS, RAVWS_AMOUNT, RAVWS_NOTE, RAVWS_COLUMNS };

class CViewRAVWarnStock : public CViewRAVQueryQuota {
    DECLARE_DYNCREATE(CViewRAVWarnStock)
public:
    CViewRAVWarnStock();
    ~CViewRAVWarnStock() override;

    BOOL MakeRequest() override;
    BOOL SaveResultCache(ITSResult* pResult) override;
    BOOL RestoreResultCache() override;

    static CString EntryText(const ZKP_CAVEATOR_REC& record, int nItem);
    static CQuickReportSortValue EntrySortKey(const ZKP_CAVEATOR_REC& record, int nItem);

protected:
    BOOL ReadAnswer(ITSResult* pResult) override;
    int GetAnswerCount() const override;
    const BYTE* GetAnswerRecord(int nIndex) const override;
    void ReleaseAnswer() override;
    BOOL IsListedRecord(const BYTE* pRecord) const override;
    CString RecordText(const BYTE* pRecord, int nItem) const override;
    CQuickReportSortValue RecordSortKey(const BYTE* pRecord, int nItem) const override;
    CStockTradeRec* MakeTemplateRow() const override;
    BOOL ShowsHeldAnswer() const override { return TRUE; }
    void QueryByUser() override;

private:
    CHeldRecords<ZKP_CAVEATOR_REC> m_answer;
};
