// CXMLParser_IOrderMultiCancel: cancels several conditional orders in one post to
// "eIOrderMultiCancel.aspx", of one account or several. Reply row i
// updates record i: its error, and when it went through, its mode, id and
// date.
#pragma once

#include "connector/XMLParser_ConditionalOrder.h"

class CXMLParser_IOrderMultiCancel : public CXMLParser_ConditionalOrder {
public:
    CXMLParser_IOrderMultiCancel();
    ~CXMLParser_IOrderMultiCancel() override = default;

    BOOL AllowsMultiAccount() const override { return TRUE; }
    BOOL SendsRowList() const override { return TRUE; }
    void ConvertRow(CStringArray& row, const TSAccountList* pAccounts, CTradeResult* pResult) override;
    BOOL OnRowEnd(pugi::xml_node row, int nContext, int nRow, CRecordBuilder& builder) override;

protected:
    // A refused cancel must not look accepted to the proxy: the record
    // takes the row's error, and the reply's order texts only without one.
    template <class TRecord>
    void TakeRowReply(CRecordBuilder& builder, int nRow) const
    {
        builder.SetField(0, COrderRowRules::BatchError(builder));
        TRecord* pRecord = RecordOfRow<TRecord>(builder, nRow);
        if (pRecord != NULL) {
            pRecord->m_strText2 = builder.GetField(1);
            pRecord->m_strText3 = builder.GetField(2);
        }
        if (COrderRowRules::IsNumber(builder.GetField(0), 0))
            TakeReply<TRecord>(builder, nRow, 3, 4, 5);
        else
            builder.SetField(3, COrderRowRules::ModeOrZero(builder));
    }
};
