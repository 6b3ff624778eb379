// The connector's string table, carried inside the library.
#pragma once

#include "platform/core/String.h"

#define IDS_TS_SERVICE_ID 2000
#define IDS_TS_SERVICE_NAME 2001
#define IDS_TS_SERVICE_VALUE1 2002
#define IDS_TS_SERVICE_VALUE2 2003
#define IDS_TS_HTTP_STATUS 4000
#define IDS_TS_NETWORK_ERROR 4001
#define IDS_TS_BAD_FORMAT 4002
#define IDS_TS_UNEXPECTED_FORMAT 4003
#define IDS_TS_UNDEFINED_REPLY_ERROR 4004
#define IDS_TS_ENCRYPT_ERROR 4005
#define IDS_TS_INFLATE_ERROR 4006
#define IDS_TS_DECRYPT_ERROR 4007
#define IDS_TS_UNDEFINED_ERROR 4008

// The text of the id; empty for an id the table lacks.
CString LoadConnectorString(UINT nID);
