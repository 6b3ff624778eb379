// PostObj and PostProxy: the message server. The login server lists no
// message server beside the simulated market, so its channels are kept as
// configured but never connect: connecting answers "not available". Queries
// of a pair's records are answered from the simulated message records of
// the process (CSimMsgRecords): each answer is posted as ZNM_WM_QUERYREADY
// (0, handle) to the window ZNMsgSetNotifyWnd gave.
#pragma once

#include "platform/core/Types.h"

#include <cstdint>

#define ZNM_WM_QUERYREADY 0x48C

#define ZNM_MSGID_SIZE 9
#define ZNM_MSGKEY_SIZE 17

// The request of ZNMQuery. The three status numbers are what the caller has
// taken of the pair: (records taken, last record's sequence, day); all zero
// asks for every record.
#pragma pack(push, 1)
struct MSGParamQuery {
    char MsgID[ZNM_MSGID_SIZE];
    char MsgKey[ZNM_MSGKEY_SIZE];
    BYTE filler[2];
    int32_t nStatus1;
    int32_t nStatus2;
    int32_t nStatus3;
};
#pragma pack(pop)
static_assert(sizeof(MSGParamQuery) == 40);

// The header of a result: little-endian 32-bit words.
#define ZNM_RESULT_HEADER_SIZE 20
#define ZNM_HDR_COUNT_OFFSET 0
#define ZNM_HDR_LENGTH_OFFSET 4
#define ZNM_HDR_TOTAL_OFFSET 12
#define ZNM_HDR_SEQUENCE_OFFSET 16

// Result kinds: every record of the pair, or those after the request's status.
#define ZNM_RESULT_FULL '1'
#define ZNM_RESULT_INCREMENT '2'

// A query's result, the proxy's until ZNMRelease.
class IMSGData {
public:
    virtual ~IMSGData() = default;
    // 0 for a result taken.
    virtual int GetErrorCode() const = 0;
    // ZNM_RESULT_HEADER_SIZE bytes: the records in the result and their
    // length, then the records held in all and the last one's sequence;
    // NULL when there is none.
    virtual const BYTE* GetHeader() const = 0;
    virtual char GetKind() const = 0;
    // The day of the pair's records.
    virtual long GetStatus3() const = 0;
    virtual long GetRecordCount() const = 0;
    virtual long GetRecordLength() const = 0;
    // Record nIndex (from 0), NULL outside the result.
    virtual const BYTE* GetRecord(long nIndex) const = 0;
};

BOOL ZNMsgSetAuth(LPCSTR pszZNKey);
BOOL ZNMsgAddConnectInfo(LPCSTR pszName, LPCSTR pszAddress, LPCSTR pszBackupAddress, int nPort, LPCSTR pszText);
BOOL ZNMsgRemoveConnectInfo(LPCSTR pszName);
BOOL ZNMsgHasConnectInfo(LPCSTR pszName);
BOOL ZNMsgConnect(LPCSTR pszName, int nDataMode);
BOOL ZNMsgDisconnect(LPCSTR pszName);

// The window the answers go to; NULL stops queries.
void ZNMsgSetNotifyWnd(HWND hWnd);
// FALSE without a window, a MsgID or a MsgKey, or when the answer cannot be
// posted; *phQuery is 0 then.
BOOL ZNMQuery(const MSGParamQuery* pParam, UINT* phQuery);
// FALSE for a handle unknown or cancelled.
BOOL ZNMGetInterfaceQuery(UINT hQuery, IMSGData** ppData);
// The result goes; the handle stays until released.
BOOL ZNMCancel(UINT hQuery);
BOOL ZNMRelease(UINT hQuery);
// Cancels the results of the pair not yet taken.
BOOL ZNMsgClearBuffer(LPCSTR pszMsgID, LPCSTR pszMsgKey);
