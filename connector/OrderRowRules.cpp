/*
 * Holds the rules that order requests and their replies have in common. On the request side, cells
 * are read and lots turned into shares; on the reply side, ParseOrderReply runs the record builder
 * over the rows, and the small rules turn a row's extras into flags, modes and times. The mirror's
 * record list links the two sides by row index. The overloads taking a builder only fetch the
 * extras and call the text versions.
 */
#include "connector/OrderRowRules.h"

#include "connector/RecordBuilder.h"
#include "connector/TradeResult.h"
#include "connector/XMLParser.h"

#include <cstdlib>

namespace {

// The trading unit of Taiwan securities, used when the proxy names none.
const int kDefaultLot = 1000;

} // namespace

CString COrderRowRules::Cell(const CStringArray& row, int nIndex)
{
    // Only the upper end is checked, so the caller must not pass a negative index.
    return nIndex < row.GetSize() ? row[nIndex] : CString();
}

CString COrderRowRules::FirstAccount(const TSAccountList* pAccounts)
{
    return pAccounts != NULL && pAccounts->GetSize() > 0 ? pAccounts->GetAt(0).m_strAccount : CString();
}

BOOL COrderRowRules::IsNumber(const CString& text, int nValue)
{
    // Text without leading digits reads as 0, so an empty trade type matches 0 and CountsLots
    // treats its quantity as lots.
    return std::strtol(text.GetString(), NULL, 10) == nValue;
}

MirrorResult* COrderRowRules::MirrorOf(CTradeResult* pResult)
{
    return pResult != NULL ? pResult->GetMirror() : NULL;
}

BOOL COrderRowRules::CountsLots(const CString& tradeType)
{
    return IsNumber(tradeType, 0) || IsNumber(tradeType, 2);
}

int COrderRowRules::SharesPerUnit(const CXMLParser& parser, const CString& tradeType, const CString& symbol)
{
    if (!CountsLots(tradeType))
        return 1;
    int nFound = 0;
    int nLot = parser.GetLotSize(symbol, &nFound);
    // A lot size of 0 or less falls back to the default of 1000.
    return nLot > 0 ? nLot : kDefaultLot;
}

CString COrderRowRules::Shares(const CXMLParser& parser, const CString& cell, const CMirrorOrderStateRecord& record)
{
    if (!CountsLots(record.m_strTT))
        return cell;
    // Widened before multiplying so that the product is not limited to int. A cell of 5 with a lot
    // of 1000 gives 5000 shares.
    return CXMLParser::QuantityText(static_cast<long long>(CXMLParser::ReadQuantity(cell))
        * SharesPerUnit(parser, record.m_strTT, record.m_strStockID));
}

CString COrderRowRules::PreOrder(const CString& type, const CString& preOrder)
{
    // The row's own type wins; the pre-order letter is used only when the type is empty.
    if (!type.IsEmpty())
        return type;
    return preOrder.CompareNoCase("Y") == 0 ? "1" : "0";
}

CString COrderRowRules::SuccessFlag(const CString& code)
{
    // An empty code counts as success just like "0", and both give "1"; any other code gives "0".
    return !code.IsEmpty() && code != "0" ? "0" : "1";
}

CString COrderRowRules::ModeOrZero(const CString& mode)
{
    return mode.IsEmpty() ? CString("0") : mode;
}

CString COrderRowRules::PreOrder(const CRecordBuilder& builder)
{
    return PreOrder(builder.GetExtra(ORDER_X_TYPE), builder.GetExtra(ORDER_X_ISPREORDER));
}

CString COrderRowRules::SuccessFlag(const CRecordBuilder& builder)
{
    return SuccessFlag(builder.GetExtra(ORDER_X_CODE));
}

CString COrderRowRules::ModeOrZero(const CRecordBuilder& builder)
{
    return ModeOrZero(builder.GetExtra(ORDER_X_MODE));
}

BOOL COrderRowRules::HasRowError(const CRecordBuilder& builder)
{
    return !builder.GetField(1).IsEmpty() || !builder.GetField(2).IsEmpty();
}

CString COrderRowRules::BatchError(const CRecordBuilder& builder)
{
    return HasRowError(builder) ? "8200" : "0";
}

CString COrderRowRules::TypeOrCached(const CRecordBuilder& builder, int nRow)
{
    CString type = builder.GetExtra(ORDER_X_TYPE);
    if (!type.IsEmpty())
        return type;
    // The reply's row index is used as the index in the mirror's list, so this holds only while
    // records stand there in the order of the rows.
    CMirrorOrderStateRecord* pRecord = RecordAt(builder.GetResult(), nRow);
    if (pRecord != NULL && !pRecord->m_strPreOrder.IsEmpty())
        return pRecord->m_strPreOrder;
    return "0";
}

CString COrderRowRules::MatchTimeMs(const CString& time)
{
    // The length alone decides: "093015" becomes "093015.000" and "093015123" becomes
    // "093015.123". Any other length gives empty text.
    if (time.GetLength() == 6)
        return time + ".000";
    if (time.GetLength() == 9)
        return time.Left(6) + "." + time.Mid(6);
    return CString();
}

void COrderRowRules::Split15(const CString& text, CString& strDate, CString& strTime)
{
    CString date;
    CString time;
    // Splitting into locals keeps the caller's strings untouched on failure.
    if (!CXMLParser::SplitDateTime(text, date, time))
        return;
    strDate = date;
    strTime = time;
}

void COrderRowRules::Split18(const CString& text, CString& strDate, CString& strTime, CString& strTimeMs)
{
    CString date;
    CString timeMs;
    if (!CXMLParser::SplitDateTimeMs(text, date, timeMs))
        return;
    strDate = date;
    // The plain time is the first six characters of the millisecond time, so the two cannot
    // disagree.
    strTime = timeMs.Left(6);
    strTimeMs = timeMs;
}

BOOL COrderRowRules::ParseOrderReply(pugi::xml_node result, CTradeResult* pResult, const FieldMapEntry* pMap,
    CXMLParser* pParser)
{
    // The path starts at the document root, whichever node was passed in.
    if (!result.select_node("/Result/Data/Row"))
        return FALSE;
    CRecordBuilder builder(TRUE);
    // Set before Parse so that rules run during parsing, such as TypeOrCached, can reach the
    // mirror through the builder's result.
    builder.SetResult(pResult);
    if (!builder.Parse(result, pMap, pParser, RECORDBUILDER_MODE_RECORDS, NULL))
        return FALSE;
    // The result receives its records only after the whole parse succeeded; a failed one leaves
    // the raw records as they were.
    pResult->SetRawRecords(builder.GetText());
    return TRUE;
}

void COrderRowRules::CompleteNewOrder(const CRecordBuilder& builder, const CString& reduced, const CString& remain,
    CMirrorOrderStateRecord& record)
{
    // Plain members are overwritten even when the extra is empty; only the creation and update
    // times keep their old values, when their split fails.
    record.m_strQmatched = builder.GetExtra(ORDER_X_QMATCHED);
    record.m_strQreduced = reduced;
    record.m_strFlags = CXMLParser::YesMask2(builder.GetExtra(ORDER_X_CANCANCEL), builder.GetExtra(ORDER_X_CANMODIFY));
    Split18(builder.GetExtra(ORDER_X_CREATETIME), record.m_strCreateDate, record.m_strCreateTime,
        record.m_strCreateTimeMs);
    record.m_strState = builder.GetExtra(ORDER_X_STATE);
    record.m_strStateMsg = builder.GetExtra(ORDER_X_STATEMSG);
    // Reads the state assigned just above, so it must stay after that line.
    record.m_strStateFlag = CXMLParser::HighStateFlag(record.m_strState);
    record.m_strSource = builder.GetExtra(ORDER_X_SOURCE);
    record.m_strCode = builder.GetExtra(ORDER_X_CODE);
    record.m_strCodeMsg = builder.GetExtra(ORDER_X_CODEMSG);
    record.m_strQcurrent = builder.GetExtra(ORDER_X_QCURRENT);
    record.m_strQremain = remain;
    record.m_strPayType = builder.GetExtra(ORDER_X_PAYTYPE);
    record.m_strAvgPrice = builder.GetExtra(ORDER_X_AVGPRICE);
    Split18(builder.GetExtra(ORDER_X_UPDATETIME), record.m_strUpdateDate, record.m_strUpdateTime,
        record.m_strUpdateTimeMs);
    record.m_strPriceType = builder.GetExtra(ORDER_X_PRICETYPE);
    record.m_strPrice = builder.GetExtra(ORDER_X_PRICE);
    // New orders keep the CID in slot 27 because their slot 26 holds the promote broker; changes
    // and cancellations use slot 26 for it.
    record.m_strCID = builder.GetExtra(ORDER_X_CID_NEW);
}
