#include "outside/ZKProxy2/ZKPTypedKinds.h"

#include "outside/MULog/MULog.h"
#include "outside/ZKProxy2/ZKGatewayRequest.h"
#include "outside/ZKProxy2/ZKRecordText.h"
#include "platform/core/CodePage.h"

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

const CMULog s_log;

// Fields of the connector's holding records: type, symbol, the 24 share
// counts in the record's own order, then the name.
const int s_nHoldingTypeField = 0;
const int s_nHoldingSymbolField = 1;
const int s_nHoldingFirstQtyField = 2;
const int s_nHoldingNameField = 28;

CString Field(const CStringArray& fields, int nField)
{
    return nField < fields.GetSize() ? fields[nField] : CString();
}

BOOL ReadRecord(const CStringArray& fields, ZKP_HOLDING& record)
{
    CString symbol = Field(fields, s_nHoldingSymbolField);
    if (symbol.IsEmpty())
        return FALSE;
    memset(&record, 0, sizeof record);
    ZKPPutInt(record.data, ZKP_HOLDING_TYPE_OFFSET, atoi(Field(fields, s_nHoldingTypeField)));
    ZKPPutText(record.data, ZKP_HOLDING_SYMBOL_OFFSET, ZKP_HOLDING_SYMBOL_SIZE, symbol);
    for (int i = 0; i < ZKP_HOLDING_QTY_COUNT; ++i)
        ZKPPutInt(record.data, ZKP_HOLDING_QTY_OFFSET + 4 * i, atoi(Field(fields, s_nHoldingFirstQtyField + i)));
    ZKPPutText(record.data, ZKP_HOLDING_NAME_OFFSET, ZKP_HOLDING_NAME_SIZE, Field(fields, s_nHoldingNameField));
    return TRUE;
}

template <class Record>
class CZKTypedResult : public CTSRefCounted<ITSResultTyped<Record>> {
public:
    int GetCount() override { return static_cast<int>(m_records.size()); }
    const Record* GetRecord(int nIndex) override
    {
        if (nIndex < 0 || nIndex >= GetCount() || !m_valid[nIndex])
            return NULL;
        return &m_records[nIndex];
    }

    void Add(const CStringArray& fields)
    {
        Record record {};
        m_valid.push_back(ReadRecord(fields, record));
        m_records.push_back(record);
    }

private:
    std::vector<Record> m_records;
    std::vector<bool> m_valid;
};

// The request of a kind; a kind without a page is refused by the proxy
// itself, as the connector refuses an unknown one.
int TypedRequest(ITSObject* pObject, ITSRequest** ppRequest, const void* pInfo, int nKind, int nMarket, int nSubCmd)
{
    CZKTSObject* pImpl = dynamic_cast<CZKTSObject*>(pObject);
    if (pImpl == NULL || ppRequest == NULL || pInfo == NULL)
        return 0;
    *ppRequest = new CZKTSRequest(nKind, pImpl, [nKind, nMarket, nSubCmd](CZKTSRequest& request) {
        if (nMarket == 0) {
            s_log(MULOG_LEVEL_TRACE).Write("ZKPRequest kind %d: the service has no page for it", nKind);
            CZKTSResult* pResult = new CZKTSResult(nKind, nSubCmd);
            pResult->SetOutcome(ZKP_ERROR_REFUSED, "8003", "The service does not offer this query.");
            return pResult;
        }
        TSCertificate certificate;
        TSParamRows rows;
        rows.AddRow();
        return ZKPGatewayRequest(request, nKind, nMarket, nSubCmd, NULL, certificate, rows);
    });
    return 1;
}

template <class Record>
int TypedResult(ITSResult* pResult, ITSResultTyped<Record>** ppTyped, int nKind)
{
    if (pResult == NULL || ppTyped == NULL)
        return 0;
    int nResultKind = 0;
    pResult->GetKind(&nResultKind, NULL);
    if (nResultKind != nKind || pResult->GetResultCode() != 0)
        return 0;
    auto* pTyped = new CZKTypedResult<Record>;
    CStringArray fields;
    for (int i = 0; i < pResult->GetRecordCount(); ++i)
        if (pResult->GetRecord(i, fields))
            pTyped->Add(fields);
    *ppTyped = pTyped;
    return 1;
}

}

#define ZKP_DEFINE_TYPED_KIND(Name, nKind, Info, nMarket, nSubCmd, Record)              \
    int ZKPRequest_##Name(ITSObject* pObject, ITSRequest** ppRequest, Info* pInfo)  \
    {                                                                               \
        return TypedRequest(pObject, ppRequest, pInfo, nKind, nMarket, nSubCmd);    \
    }                                                                               \
    int ZKPResult_##Name(ITSResult* pResult, ITSResultTyped<Record>** ppTyped)      \
    {                                                                               \
        return TypedResult(pResult, ppTyped, nKind);                                \
    }
ZKP_TYPED_KINDS(ZKP_DEFINE_TYPED_KIND)
#undef ZKP_DEFINE_TYPED_KIND

int ZKPCreateResult(int nKind, int nSubKind, LPCTSTR lpszText, ITSResult** ppResult)
{
    if (lpszText == NULL || ppResult == NULL)
        return 0;
    CZKTSResult* pResult = new CZKTSResult(nKind, nSubKind);
    CString big5 = ZulUtf8ToBig5(lpszText);
    big5.Replace("encoding='utf-8'", "encoding='big5'");
    pResult->ReadXml(big5);
    if (pResult->GetResultCode() == ZKP_ERROR_TRANSPORT) {
        pResult->Release();
        return 0;
    }
    *ppResult = pResult;
    return 1;
}
