// What the securities and futures order requests share: reading request
// cells, keeping the mirror's order records in step with the rows sent, and
// the reply-row rules of their field maps.
#pragma once

#include "connector/FieldMapEntry.h"
#include "outside/ZKProxy2/include/MirrorOrderStateRecord.h"
#include "outside/ZKProxy2/include/MirrorResult.h"
#include "outside/ZKProxy2/include/TSAccount.h"
#include "platform/afx.h"

#include <pugixml.hpp>

class CRecordBuilder;
class CTradeResult;
class CXMLParser;

// Extra slots of the order replies' field maps.
enum {
    ORDER_X_MODE = 0,
    ORDER_X_ISPREORDER = 1,
    ORDER_X_UPDATETIME = 2,
    ORDER_X_TYPE = 3,
    ORDER_X_CREATETIME = 4,
    ORDER_X_QORIGINAL = 10,
    ORDER_X_PRICE = 11,
    ORDER_X_PRICETYPE = 12,
    ORDER_X_QCURRENT = 13,
    ORDER_X_QNEXT = 14,
    ORDER_X_QMATCHED = 15,
    ORDER_X_CODE = 17,
    ORDER_X_CODEMSG = 18,
    ORDER_X_CANCANCEL = 19,
    ORDER_X_CANMODIFY = 20,
    ORDER_X_SOURCE = 21,
    ORDER_X_PAYTYPE = 22,
    ORDER_X_AVGPRICE = 23,
    ORDER_X_STATE = 24,
    ORDER_X_STATEMSG = 25,
    ORDER_X_PROMOTEBROKER = 26, // new orders only
    ORDER_X_CID_NEW = 27,
    ORDER_X_CID_CHANGE = 26, // changes and cancellations
};

#define ORDER_REPLY_EXTRAS                                                                                          \
    { "Mode", 1, -1, 0 }, { "IsPreOrder", 1, -1, 1 }, { "UpdateTime", 1, -1, 2 }, { "Type", 1, -1, 3 },             \
        { "CreateTime", 1, -1, 4 }, { "TT", 1, -1, 5 }, { "OT", 1, -1, 6 }, { "Closed", 1, -1, 7 },                 \
        { "BS", 1, -1, 8 }, { "StockID", 1, -1, 9 }, { "Qoriginal", 1, -1, 10 }, { "Price", 1, -1, 11 },            \
        { "PriceType", 1, -1, 12 }, { "Qcurrent", 1, -1, 13 }, { "Qnext", 1, -1, 14 }, { "Qmatched", 1, -1, 15 },   \
        { "ConfirmTime", 1, -1, 16 }, { "Code", 1, -1, 17 }, { "CodeMsg", 1, -1, 18 }, { "CanCancel", 1, -1, 19 },  \
        { "CanModify", 1, -1, 20 }, { "Source", 1, -1, 21 }, { "PayType", 1, -1, 22 }, { "AvgPrice", 1, -1, 23 },   \
        { "State", 1, -1, 24 }, { "StateMsg", 1, -1, 25 }

// The first eighteen extras of an order's action lines, as the order
// queries read their Detail/Subrow elements.
#define ORDER_ACTION_EXTRAS                                                                                         \
    { "Action", 1, -1, 0 }, { "CreateTime", 1, -1, 1 }, { "Qcancel", 1, -1, 2 }, { "Qcurrent", 1, -1, 3 },          \
        { "ODID", 1, -1, 4 }, { "TDate", 1, -1, 5 }, { "TT", 1, -1, 6 }, { "StockID", 1, -1, 7 },                   \
        { "BS", 1, -1, 8 }, { "OT", 1, -1, 9 }, { "Price", 1, -1, 10 }, { "Qmatched", 1, -1, 11 },                  \
        { "OrderNo", 1, -1, 12 }, { "MatchTime", 1, -1, 13 }, { "Fee", 1, -1, 14 }, { "Tax", 1, -1, 15 },           \
        { "OID", 1, -1, 16 }, { "OMID", 1, -1, 17 }

class COrderRowRules {
public:
    static MirrorResult* MirrorOf(CTradeResult* pResult);

    // A cell the row does not have reads as empty.
    static CString Cell(const CStringArray& row, int nIndex);
    // The text sent as u0: the first entry's account.
    static CString FirstAccount(const TSAccountList* pAccounts);
    static BOOL IsNumber(const CString& text, int nValue);

    // A new record at the end of the mirror's list; NULL without a mirror.
    template <class TRecord = CMirrorOrderStateRecord>
    static TRecord* AppendRecord(CTradeResult* pResult)
    {
        MirrorResult* pMirror = MirrorOf(pResult);
        if (pMirror == NULL)
            return NULL;
        TRecord* pRecord = new TRecord;
        pMirror->m_records.Add(static_cast<CMirrorRecord*>(pRecord));
        return pRecord;
    }
    // The order record at the reply row's index; NULL without a mirror,
    // outside its list, or when the proxy's list holds another kind there.
    template <class TRecord = CMirrorOrderStateRecord>
    static TRecord* RecordAt(CTradeResult* pResult, int nRow)
    {
        MirrorResult* pMirror = MirrorOf(pResult);
        if (pMirror == NULL || nRow < 0 || nRow >= pMirror->m_records.GetSize())
            return NULL;
        return dynamic_cast<TRecord*>(static_cast<CMirrorRecord*>(pMirror->m_records[nRow]));
    }

    // Trade types 0 and 2 count the quantity in lots.
    static BOOL CountsLots(const CString& tradeType);
    // The shares in one unit of a quantity cell: the symbol's trading unit
    // where the trade type counts lots, else 1.
    static int SharesPerUnit(const CXMLParser& parser, const CString& tradeType, const CString& symbol);
    // The cell in shares: for trade types 0 and 2 the cell counts lots of the
    // record's symbol; any other trade type keeps the cell as it is.
    static CString Shares(const CXMLParser& parser, const CString& cell, const CMirrorOrderStateRecord& record);

    // Reply-row rules, over the row's texts where the field maps put them in
    // different slots.
    static CString PreOrder(const CString& type, const CString& preOrder);
    static CString SuccessFlag(const CString& code);
    static CString ModeOrZero(const CString& mode);
    static CString PreOrder(const CRecordBuilder& builder);
    static CString SuccessFlag(const CRecordBuilder& builder);
    static CString ModeOrZero(const CRecordBuilder& builder);
    // A batch row whose ErrCode (F1) or ErrMsg (F2) is set.
    static BOOL HasRowError(const CRecordBuilder& builder);
    static CString BatchError(const CRecordBuilder& builder);
    // The row's Type, else the request's pre-order cell kept in the mirror, else "0".
    static CString TypeOrCached(const CRecordBuilder& builder, int nRow);

    // A fill's "hhmmss" or "hhmmssmmm" as "hhmmss.mmm"; empty otherwise.
    static CString MatchTimeMs(const CString& time);
    // Writes only when the split works, so a failed split keeps the members.
    static void Split15(const CString& text, CString& strDate, CString& strTime);
    static void Split18(const CString& text, CString& strDate, CString& strTime, CString& strTimeMs);

    // The record members a new order's mode-one reply row fills, with the
    // times to the millisecond; reduced and remain are the page's own
    // quantities, worked out before the record changes.
    static void CompleteNewOrder(const CRecordBuilder& builder, const CString& reduced, const CString& remain,
        CMirrorOrderStateRecord& record);

    // Parses the reply's rows with the map into the result's records; FALSE
    // when the builder fails or the reply holds no row, since an order reply
    // without one would pass for an order placed without an order number.
    static BOOL ParseOrderReply(pugi::xml_node result, CTradeResult* pResult, const FieldMapEntry* pMap,
        CXMLParser* pParser);
};
