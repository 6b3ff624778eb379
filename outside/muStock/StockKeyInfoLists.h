// The information lists 8, 10, 11 and 24 of the quote server: one row an
// entry, its texts the group, the list, the entry's code and its name.
#pragma once

#include "platform/afx.h"

BOOL MuIsInfoList(int nType);
// Rows of CStringArray the table owns; nothing for a list the server lacks.
void MuFillInfoList(int nType, CPtrArray& rows);
