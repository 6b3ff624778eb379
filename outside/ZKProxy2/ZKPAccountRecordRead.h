// The proxy's past-order, deal, unrealised-gain and past-fill records from the
// connector's result records of those queries.
#pragma once

#include "outside/ZKProxy2/ZKPAccountQueryRecords.h"
#include "platform/core/StringArray.h"

// FALSE for a record without its symbol (a past order: its id); the
// record is zeroed first.
BOOL ZKPReadAccountRecord(const CStringArray& fields, ZKP_QUERYHISORDER2_REC& record);
BOOL ZKPReadAccountRecord(const CStringArray& fields, ZKP_RTTRANS_RECORD& record);
BOOL ZKPReadAccountRecord(const CStringArray& fields, ZKP_QUERYTRANS_RECORD& record);
BOOL ZKPReadAccountRecord(const CStringArray& fields, ZKP_UNGAINS_REC& record);
BOOL ZKPReadAccountRecord(const CStringArray& fields, ZKP_TFX_QUERYHISMATCH_REC& record);
BOOL ZKPReadAccountRecord(const CStringArray& fields, ZKP_QUERYCREDIT_REC& record);
