#include "connector/FutOrderRowRules.h"

#include "connector/OrderRowRules.h"
#include "connector/RecordBuilder.h"
#include "connector/XMLParser.h"

CString CFutOrderRowRules::OrderType(const CRecordBuilder& builder)
{
    return COrderRowRules::PreOrder(builder.GetExtra(FUT_X_TYPE), builder.GetExtra(FUT_X_ISPREORDER));
}

CString CFutOrderRowRules::Mode(const CRecordBuilder& builder)
{
    return COrderRowRules::ModeOrZero(builder.GetExtra(FUT_X_MODE));
}

CString CFutOrderRowRules::SuccessFlag(const CRecordBuilder& builder)
{
    return COrderRowRules::SuccessFlag(builder.GetExtra(FUT_X_CODE));
}

BOOL CFutOrderRowRules::IsModeOne(const CString& mode)
{
    return COrderRowRules::IsNumber(mode, 1);
}

void CFutOrderRowRules::RecordNewOrder(const CStringArray& row, int nFirst, CFutOrderRecord& record)
{
    record.m_strProductType = COrderRowRules::Cell(row, nFirst);
    record.m_strCommID = COrderRowRules::Cell(row, nFirst + 1);
    record.m_strSide = COrderRowRules::Cell(row, nFirst + 2);
    record.m_strPriceType = COrderRowRules::Cell(row, nFirst + 3);
    record.m_strPrice = COrderRowRules::Cell(row, nFirst + 4);
    record.m_strQoriginal = COrderRowRules::Cell(row, nFirst + 5);
    record.m_strOffset = COrderRowRules::Cell(row, nFirst + 6);
    record.m_strCond = COrderRowRules::Cell(row, nFirst + 7);
    record.m_strCommID2 = COrderRowRules::Cell(row, nFirst + 8);
    record.m_strSide2 = COrderRowRules::Cell(row, nFirst + 9);
}

void CFutOrderRowRules::ConvertNewOrder(CStringArray& row, int nFirst)
{
    int nSide = nFirst + 2;
    int nCond = nFirst + 7;
    int nSide2 = nFirst + 9;
    if (row.GetSize() > nSide)
        row[nSide] = CXMLParser::CodeToSide(row[nSide]);
    if (row.GetSize() > nCond)
        row[nCond] = CXMLParser::CodeToPriceType(row[nCond]);
    if (row.GetSize() > nSide2 && !row[nSide2].IsEmpty())
        row[nSide2] = CXMLParser::CodeToSide(row[nSide2]);
}

void CFutOrderRowRules::CompleteNewOrder(const CRecordBuilder& builder, const CString& reduced,
    CFutOrderRecord& record)
{
    CString remain = CXMLParser::Difference(builder.GetExtra(FUT_X_QCURRENT), builder.GetExtra(FUT_X_QMATCHED));
    record.m_strCommName = builder.GetExtra(FUT_X_COMMNAME);
    record.m_strCommName2 = builder.GetExtra(FUT_X_COMMNAME2);
    record.m_strQmatched = builder.GetExtra(FUT_X_QMATCHED);
    record.m_strQreduced = reduced;
    record.m_strFlags = CXMLParser::YesMask2(builder.GetExtra(FUT_X_CANCANCEL), builder.GetExtra(FUT_X_CANMODIFY));
    SplitCreateTime(builder, record);
    record.m_strState = builder.GetExtra(FUT_X_STATE);
    record.m_strStateMsg = builder.GetExtra(FUT_X_STATEMSG);
    record.m_strStateFlag = CXMLParser::HighStateFlag(record.m_strState);
    record.m_strSource = builder.GetExtra(FUT_X_SOURCE);
    record.m_strQcurrent = builder.GetExtra(FUT_X_QCURRENT);
    record.m_strQremain = remain;
    record.m_strAvgPrice = builder.GetExtra(FUT_X_AVGPRICE);
    SplitUpdateTime(builder, record);
    record.m_strPriceType = builder.GetExtra(FUT_X_PRICETYPE);
    record.m_strPrice = builder.GetExtra(FUT_X_PRICE);
    record.m_strCode = builder.GetExtra(FUT_X_CODE);
    record.m_strCodeMsg = builder.GetExtra(FUT_X_CODEMSG);
    record.m_strCID = builder.GetExtra(FUT_X_CID);
}

void CFutOrderRowRules::CompleteBatchOrder(const CRecordBuilder& builder, BOOL bCreateTime, CFutOrderRecord& record)
{
    BOOL bAccepted = COrderRowRules::IsNumber(builder.GetField(0), 0);
    CString mode = builder.GetExtra(FUT_X_MODE);
    // First, as a quantity that does not fit refuses the whole reply before the record changes.
    if (bAccepted && IsModeOne(mode)) {
        CString reduced = CXMLParser::Difference(builder.GetExtra(FUT_X_QORIGINAL), builder.GetExtra(FUT_X_QCURRENT));
        CompleteNewOrder(builder, reduced, record);
    }
    record.ErrCode() = builder.GetField(1);
    record.ErrMsg() = builder.GetField(2);
    if (!bAccepted)
        return;
    record.m_strMode = mode;
    record.m_strOrderType = builder.GetField(3);
    record.m_strOrderNo = builder.GetField(4);
    record.m_strTDate = builder.GetField(5);
    record.m_strOID = builder.GetField(6);
    if (bCreateTime)
        SplitCreateTime(builder, record);
}

void CFutOrderRowRules::CompleteChangedOrder(const CRecordBuilder& builder, CFutOrderRecord& record)
{
    record.m_strCommID = builder.GetExtra(FUT_X_COMMID);
    record.m_strCommName = builder.GetExtra(FUT_X_COMMNAME);
    record.m_strCommID2 = builder.GetExtra(FUT_X_COMMID2);
    record.m_strCommName2 = builder.GetExtra(FUT_X_COMMNAME2);
    record.m_strQcurrent = builder.GetExtra(FUT_X_QCURRENT);
    SplitCreateTime(builder, record);
}

void CFutOrderRowRules::SplitCreateTime(const CRecordBuilder& builder, CFutOrderRecord& record)
{
    COrderRowRules::Split15(builder.GetExtra(FUT_X_CREATETIME), record.m_strCreateDate, record.m_strCreateTime);
}

void CFutOrderRowRules::SplitUpdateTime(const CRecordBuilder& builder, CFutOrderRecord& record)
{
    COrderRowRules::Split15(builder.GetExtra(FUT_X_UPDATETIME), record.m_strUpdateDate, record.m_strUpdateTime);
}
