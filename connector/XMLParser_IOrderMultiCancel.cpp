#include "connector/XMLParser_IOrderMultiCancel.h"

#include "connector/OrderRowRules.h"
#include "connector/RecordBuilder.h"
#include "outside/ZKProxy2/include/MirrorOrderRecord.h"

namespace {

const FieldMapEntry kFieldMap[] = {
    { "ErrCode", 1, 1, -1 },
    { "ErrMsg", 1, 2, -1 },
    { "IOID", 1, 4, -1 },
    { "Date", 1, 5, -1 },
    { "Mode", 1, -1, ORDER_X_MODE },
    { "", 0, -1, -1 },
};

} // namespace

CXMLParser_IOrderMultiCancel::CXMLParser_IOrderMultiCancel() : CXMLParser_ConditionalOrder(kFieldMap) {}

CString CXMLParser_IOrderMultiCancel::GetPage() const
{
    return "eIOrderMultiCancel.aspx";
}

CString CXMLParser_IOrderMultiCancel::GetApiName() const
{
    return "eIOrderMultiCancel";
}

void CXMLParser_IOrderMultiCancel::ConvertRow(CStringArray& row, const TSAccountList*, CTradeResult* pResult)
{
    CMirrorOrderRecord* pRecord = AppendRecord(pResult);
    if (pRecord != NULL) {
        pRecord->m_strDate = COrderRowRules::Cell(row, 0);
        pRecord->m_strIOID = COrderRowRules::Cell(row, 2);
    }
    if (row.GetSize() > 1)
        row[1] = KindToLetter(row[1]);
}

BOOL CXMLParser_IOrderMultiCancel::OnRowEnd(pugi::xml_node, int, int nRow, CRecordBuilder& builder)
{
    builder.SetField(0, COrderRowRules::BatchError(builder));
    // A refused cancel must not look accepted to the proxy: the record
    // takes the row's error, and the reply's order texts only without one.
    CMirrorOrderRecord* pRecord = RecordOfRow(builder, nRow);
    if (pRecord != NULL) {
        pRecord->m_strText2 = builder.GetField(1);
        pRecord->m_strText3 = builder.GetField(2);
    }
    if (COrderRowRules::IsNumber(builder.GetField(0), 0))
        TakeReply(builder, nRow, 3, 4, 5);
    else
        builder.SetField(3, COrderRowRules::ModeOrZero(builder));
    return TRUE;
}
