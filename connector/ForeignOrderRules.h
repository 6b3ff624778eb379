// What the foreign several-orders and several-cancels requests share: the
// market of a row's account group, the mirror block a row's record lives in,
// the reply read group by group with the table of each group's market, and
// the reply-row fields both pages derive.
#pragma once

#include "connector/FieldMapEntry.h"
#include "outside/ZKProxy2/include/MirrorBlock.h"
#include "outside/ZKProxy2/include/TSAccount.h"
#include "platform/afx.h"

#include <pugixml.hpp>

class CRecordBuilder;
class CTradeResult;
class CXMLParser;

// The reply fields every table takes as received.
#define FOREIGN_REPLY_FIELDS                                                                                        \
    { "ErrCode", 1, 1, -1 }, { "ErrMsg", 1, 2, -1 }, { "OrderNo", 1, 4, -1 }, { "TDate", 1, 5, -1 },                \
        { "OID", 1, 6, -1 }

// The row kinds of a reply group: its rows are securities or futures orders.
enum { FOREIGN_KIND_STOCK = 1, FOREIGN_KIND_FUTURE = 2 };

class CForeignOrderRules {
public:
    // The market kind of the account group's first account; 0 for any
    // market other than securities and futures, or without an account.
    static int GroupKind(const TSAccountList* pAccounts);

    // A new record at the end of the mirror block being built; NULL without
    // a mirror or a block.
    template <class TRecord>
    static TRecord* AppendRecord(CTradeResult* pResult)
    {
        MirrorBlock* pBlock = BuildingBlock(pResult);
        if (pBlock == NULL)
            return NULL;
        TRecord* pRecord = new TRecord;
        pBlock->m_records.Add(static_cast<CMirrorRecord*>(pRecord));
        return pRecord;
    }
    // The record of reply row nRow in the block of the group being read;
    // NULL without one or when the block holds another kind there.
    template <class TRecord>
    static TRecord* RecordAt(CTradeResult* pResult, int nRow)
    {
        MirrorBlock* pBlock = ReadingBlock(pResult);
        if (pBlock == NULL || nRow < 0 || nRow >= pBlock->m_records.GetSize())
            return NULL;
        return dynamic_cast<TRecord*>(static_cast<CMirrorRecord*>(pBlock->m_records[nRow]));
    }

    // Every "/Result/Data" group into a data group of the result, its rows
    // read with the "S" map (a group without "mk") or the "F" map; a group
    // of any other letter, an empty one too, adds no rows. FALSE when the
    // reply holds no row at all or a group's rows cannot be read.
    static BOOL ParseGroups(pugi::xml_node result, CTradeResult* pResult, const FieldMapEntry* pStockMap,
        const FieldMapEntry* pFutureMap, CXMLParser* pParser);

    // The row's derived fields, then its F0 to F10 appended to the last data
    // group of the result. A securities row's F0 is always set, a futures
    // row's only for a refused order, whose F3 then stays empty; type is the
    // row's order type otherwise.
    static void WriteRow(CRecordBuilder& builder, int nKind, const CString& type);
    // A refused order's row: F0 other than 0.
    static BOOL IsAccepted(const CRecordBuilder& builder);

    // A securities row's side and time-in-force cells to the service's
    // letters; a row too short for a cell keeps its length.
    static void ConvertStockCells(CStringArray& row, int nSide, int nCond);

    // Column nColumn of the selected row's extra row ("|" between columns);
    // empty without one.
    static CString ExtraCell(const CXMLParser& parser, int nColumn);

private:
    static MirrorBlock* BuildingBlock(CTradeResult* pResult);
    static MirrorBlock* ReadingBlock(CTradeResult* pResult);
};
