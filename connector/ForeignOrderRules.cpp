#include "connector/ForeignOrderRules.h"

#include "connector/FutOrderRowRules.h"
#include "connector/OrderRowRules.h"
#include "connector/RecordBuilder.h"
#include "connector/TradeResult.h"
#include "connector/XMLParser.h"

#include <new>

namespace {

// F0 to F10, the fields a reply row's list carries, empty ones included.
const int kFieldCount = 11;

const char kRefused[] = "8200";

} // namespace

int CForeignOrderRules::GroupKind(const TSAccountList* pAccounts)
{
    if (pAccounts == NULL || pAccounts->GetSize() == 0)
        return 0;
    int nKind = pAccounts->GetAt(0).m_nKind;
    return nKind == FOREIGN_KIND_STOCK || nKind == FOREIGN_KIND_FUTURE ? nKind : 0;
}

MirrorBlock* CForeignOrderRules::BuildingBlock(CTradeResult* pResult)
{
    return pResult != NULL ? pResult->GetMirrorBlock(-1) : NULL;
}

MirrorBlock* CForeignOrderRules::ReadingBlock(CTradeResult* pResult)
{
    return pResult != NULL ? pResult->GetMirrorBlock(pResult->GetCurrentBlock()) : NULL;
}

BOOL CForeignOrderRules::ParseGroups(pugi::xml_node result, CTradeResult* pResult, const FieldMapEntry* pStockMap,
    const FieldMapEntry* pFutureMap, CXMLParser* pParser)
{
    // An order reply without a single row would pass for orders placed
    // without order numbers.
    if (!result.select_node("/Result/Data/Row"))
        return FALSE;
    CRecordBuilder builder(TRUE);
    builder.SetResult(pResult);
    pugi::xpath_node_set groups = result.select_nodes("/Result/Data");
    for (size_t i = 0; i < groups.size(); ++i) {
        pugi::xml_node group = groups[i].node();
        pugi::xml_attribute market = group.attribute("mk");
        CString letter = market ? CString(market.value()).Left(1) : CString("S");
        CString id = group.attribute("id").value();
        if (pResult != NULL) {
            pResult->AddOrderBlock(id, letter);
            pResult->SetCurrentBlock(static_cast<int>(i));
            MirrorBlock* pBlock = ReadingBlock(pResult);
            if (pBlock != NULL) {
                pBlock->m_strId = id;
                pBlock->m_strMarket = letter;
            }
        }
        BOOL bRead = TRUE;
        if (letter == "F")
            bRead = builder.ParseNode(group, pFutureMap, pParser, FOREIGN_KIND_FUTURE, RECORDBUILDER_MODE_RECORDS, NULL);
        else if (letter == "S")
            bRead = builder.ParseNode(group, pStockMap, pParser, FOREIGN_KIND_STOCK, RECORDBUILDER_MODE_RECORDS, NULL);
        if (!bRead)
            return FALSE;
    }
    return TRUE;
}

void CForeignOrderRules::WriteRow(CRecordBuilder& builder, int nKind, const CString& type)
{
    BOOL bRefused = COrderRowRules::HasRowError(builder);
    BOOL bStock = nKind == FOREIGN_KIND_STOCK;
    builder.SetField(0, bRefused ? kRefused : bStock ? "0" : "");
    builder.SetField(3, bRefused && !bStock ? CString() : type);
    // The two markets' tables put Mode, Code and CodeMsg in slots of their own.
    const int nMode = bStock ? static_cast<int>(ORDER_X_MODE) : static_cast<int>(FUT_X_MODE);
    const int nCode = bStock ? static_cast<int>(ORDER_X_CODE) : static_cast<int>(FUT_X_CODE);
    const int nCodeMsg = bStock ? static_cast<int>(ORDER_X_CODEMSG) : static_cast<int>(FUT_X_CODEMSG);
    CString mode = builder.GetExtra(nMode);
    CString code = builder.GetExtra(nCode);
    builder.SetField(7, COrderRowRules::ModeOrZero(mode));
    builder.SetField(8, COrderRowRules::SuccessFlag(code));
    builder.SetField(9, code);
    builder.SetField(10, builder.GetExtra(nCodeMsg));

    CTradeResult* pResult = builder.GetResult();
    CPtrArray* pRows = pResult != NULL ? pResult->CurrentBlockRecords() : NULL;
    if (pRows == NULL)
        return;
    CTradeResult::Record* pRecord = new (std::nothrow) CTradeResult::Record;
    if (pRecord == NULL)
        return;
    for (int k = 0; k < kFieldCount; ++k)
        pRecord->fields.Add(builder.GetField(k));
    pRows->Add(pRecord);
}

BOOL CForeignOrderRules::IsAccepted(const CRecordBuilder& builder)
{
    return COrderRowRules::IsNumber(builder.GetField(0), 0);
}

void CForeignOrderRules::ConvertStockCells(CStringArray& row, int nSide, int nCond)
{
    if (row.GetSize() > nSide)
        row[nSide] = CXMLParser::CodeToSide(row[nSide]);
    if (row.GetSize() > nCond)
        row[nCond] = CXMLParser::CondCodeToText(row[nCond]);
}

CString CForeignOrderRules::ExtraCell(const CXMLParser& parser, int nColumn)
{
    const CString* pExtra = parser.GetRowExtra(-1);
    if (pExtra == NULL)
        return CString();
    int nStart = 0;
    for (int k = 0; k < nColumn; ++k) {
        int nSeparator = pExtra->Find('|', nStart);
        if (nSeparator < 0)
            return CString();
        nStart = nSeparator + 1;
    }
    int nEnd = pExtra->Find('|', nStart);
    return nEnd < 0 ? pExtra->Mid(nStart) : pExtra->Mid(nStart, nEnd - nStart);
}
