// The trading proxy's typed query kinds. One table row per kind names its
// information record, the connector's market and sub-command and its result
// record; from it come the kind's ZKPRequest_ and ZKPResult_ functions. A
// kind whose market is 0 has no page at the service yet: its request is
// answered with ZKP_ERROR_REFUSED.
#pragma once

#include "outside/ZKProxy2/TSObject.h"
#include "outside/ZKProxy2/TSRequest.h"
#include "outside/ZKProxy2/TSResult.h"
#include "outside/ZKProxy2/TSUnknown.h"
#include "platform/core/Types.h"

// A holdings query: the trade date as yyyymmdd; 0 for a user's query, 1
// otherwise.
struct ZKP_QUERY_INFO2 {
    int nDate;
    int nFlag;
};

// One securities holding: the product type (1 listed, 5 emerging), the
// symbol, and 24 share counts in four blocks (cash, margin, short, odd lot)
// of previous, current, bought ordered, bought filled, sold ordered, sold
// filled; then the symbol's name.
#define ZKP_HOLDING_TYPE_OFFSET 0
#define ZKP_HOLDING_SYMBOL_OFFSET 4
#define ZKP_HOLDING_SYMBOL_SIZE 20
#define ZKP_HOLDING_QTY_OFFSET 24
#define ZKP_HOLDING_QTY_COUNT 24
#define ZKP_HOLDING_NAME_OFFSET 120
#define ZKP_HOLDING_NAME_SIZE 40
#define ZKP_HOLDING_SIZE 160

struct ZKP_HOLDING {
    BYTE data[ZKP_HOLDING_SIZE];
};

// The records of a typed result; a record that could not be read is NULL.
template <class Record>
class ITSResultTyped : public ITSUnknown {
public:
    virtual int GetCount() = 0;
    virtual const Record* GetRecord(int nIndex) = 0;

protected:
    ~ITSResultTyped() = default;
};

typedef ITSResultTyped<ZKP_HOLDING> ITSResultHolding;

// Request kinds of the table, as ITSRequest::GetKind and a result's kind
// give them.
#define ZKP_REQ_QUERYHOLDING 20
#define ZKP_REQ_HKQUERYHOLDING 21

// ROW(kind name, request kind, information, market, sub-command, result record)
#define ZKP_TYPED_KINDS(ROW)                                                          \
    ROW(QueryHolding, ZKP_REQ_QUERYHOLDING, ZKP_QUERY_INFO2, 2, 6, ZKP_HOLDING)       \
    ROW(HKQueryHolding, ZKP_REQ_HKQUERYHOLDING, ZKP_QUERY_INFO2, 0, 0, ZKP_HOLDING)

#define ZKP_DECLARE_TYPED_KIND(Name, nKind, Info, nMarket, nSubCmd, Record)             \
    int ZKPRequest_##Name(ITSObject* pObject, ITSRequest** ppRequest, Info* pInfo); \
    int ZKPResult_##Name(ITSResult* pResult, ITSResultTyped<Record>** ppTyped);
ZKP_TYPED_KINDS(ZKP_DECLARE_TYPED_KIND)
#undef ZKP_DECLARE_TYPED_KIND

// An answer equal to the one whose kind pair and raw text (GetRawText)
// are given, with a reference for the caller; 0 for a text that is no
// answer.
int ZKPCreateResult(int nKind, int nSubKind, LPCTSTR lpszText, ITSResult** ppResult);
