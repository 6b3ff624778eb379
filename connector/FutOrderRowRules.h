// What the four futures order requests share beyond the order rules of all
// markets: the slots of their reply rows, how a new order's row is recorded
// and converted, and how a reply row completes its futures order record.
#pragma once

#include "connector/FieldMapEntry.h"
#include "outside/ZKProxy2/include/FutOrderRecord.h"
#include "platform/afx.h"

class CRecordBuilder;
class CTradeResult;

// Extra slots of the futures order replies' field maps.
enum {
    FUT_X_TYPE = 0,
    FUT_X_MODE = 1,
    FUT_X_ISPREORDER = 2,
    FUT_X_UPDATETIME = 3,
    FUT_X_COMMID = 5,
    FUT_X_COMMNAME = 6,
    FUT_X_COMMID2 = 8,
    FUT_X_COMMNAME2 = 9,
    FUT_X_PRICETYPE = 11,
    FUT_X_PRICE = 12,
    FUT_X_CREATETIME = 13,
    FUT_X_COND = 14,
    FUT_X_OFFSET = 15,
    FUT_X_QORIGINAL = 16,
    FUT_X_QCURRENT = 17,
    FUT_X_QMATCHED = 18,
    FUT_X_CODE = 20,
    FUT_X_CODEMSG = 21,
    FUT_X_CANCANCEL = 22,
    FUT_X_CANMODIFY = 23,
    FUT_X_SOURCE = 24,
    FUT_X_AVGPRICE = 26,
    FUT_X_STATE = 27,
    FUT_X_STATEMSG = 28,
    FUT_X_CID = 29, // ODID in a cancellation's reply
};

// Slots 1 to 28; each map adds its own Type, CID and the rest around them.
#define FUT_ORDER_REPLY_EXTRAS                                                                                      \
    { "Mode", 1, -1, 1 }, { "IsPreOrder", 1, -1, 2 }, { "UpdateTime", 1, -1, 3 }, { "ProductType", 1, -1, 4 },      \
        { "CommID", 1, -1, 5 }, { "CommName", 1, -1, 6 }, { "BS", 1, -1, 7 }, { "CommID2", 1, -1, 8 },              \
        { "CommName2", 1, -1, 9 }, { "BS2", 1, -1, 10 }, { "PriceType", 1, -1, 11 }, { "Price", 1, -1, 12 },        \
        { "CreateTime", 1, -1, 13 }, { "Cond", 1, -1, 14 }, { "Offset", 1, -1, 15 }, { "Qoriginal", 1, -1, 16 },    \
        { "Qcurrent", 1, -1, 17 }, { "Qmatched", 1, -1, 18 }, { "ConfirmTime", 1, -1, 19 }, { "Code", 1, -1, 20 },  \
        { "CodeMsg", 1, -1, 21 }, { "CanCancel", 1, -1, 22 }, { "CanModify", 1, -1, 23 }, { "Source", 1, -1, 24 },  \
        { "OrgID", 1, -1, 25 }, { "AvgPrice", 1, -1, 26 }, { "State", 1, -1, 27 }, { "StateMsg", 1, -1, 28 }

class CFutOrderRowRules {
public:
    // The row's order type: Type, else "1" for a pre-order, else "0".
    static CString OrderType(const CRecordBuilder& builder);
    static CString Mode(const CRecordBuilder& builder);
    static CString SuccessFlag(const CRecordBuilder& builder);
    static BOOL IsModeOne(const CString& mode);

    // A new order's cells from nFirst (1 for a single order, 2 in a batch
    // row, which opens with the account and a cell of its own) into the
    // record, before any cell is converted.
    static void RecordNewOrder(const CStringArray& row, int nFirst, CFutOrderRecord& record);
    // The side, condition and second-leg side cells of a new order to the
    // service's letters.
    static void ConvertNewOrder(CStringArray& row, int nFirst);

    // The record members a new order's mode-one reply row fills on both
    // pages; reduced is the page's own reduced quantity. Nothing changes
    // when the open quantity does not fit (std::out_of_range).
    static void CompleteNewOrder(const CRecordBuilder& builder, const CString& reduced, CFutOrderRecord& record);
    // A batch's reply row into its new order's record: the row's error, and
    // for an accepted order its numbers and, in mode one, the rest;
    // bCreateTime also splits the creation time outside mode one.
    static void CompleteBatchOrder(const CRecordBuilder& builder, BOOL bCreateTime, CFutOrderRecord& record);
    // The contract, its name, the second leg and the current quantity of a
    // change's or a cancellation's mode-one row.
    static void CompleteChangedOrder(const CRecordBuilder& builder, CFutOrderRecord& record);

    static void SplitCreateTime(const CRecordBuilder& builder, CFutOrderRecord& record);
    static void SplitUpdateTime(const CRecordBuilder& builder, CFutOrderRecord& record);
};
