// What a quote record of the server (kinds 4 and 5) brings.
#pragma once

#include "platform/core/Types.h"

// Whether the record holds a new value of the key's field nFieldID.
BOOL MuRecordChangesField(const void* pRecord, int nFieldID);
