// The information lists 8, 10, 11 and 24 of the quote server: one row an
// entry, its texts the group, the list, the entry's code and its name (and,
// for the option indicators of list 11, the label type of its values); and
// its option catalogue, list 17; and the industry names, list 25: one row an
// industry, its texts the code and the name; and the user's symbol lists,
// list 6: one row a list, its texts the list's number (1 for the first, as the
// symbol look-up 172 gives it) and its name.
#pragma once

#include "platform/afx.h"

#include <vector>

const int MU_INFO_OPTION_INDICATORS = 11;
const int MU_INFO_OPTION_CATALOGUE = 17;
const int MU_INFO_INDUSTRY = 25;

BOOL MuIsInfoList(int nType);
// Rows of CStringArray the table owns; nothing for a list the server lacks.
void MuFillInfoList(int nType, CPtrArray& rows);
// The option catalogue's rows: exchange, group, subgroup, item name, product ID.
void MuFillOptionCatalogue(CPtrArray& rows);
// The symbol-list library tells the names of the user's lists, in their
// order, whenever they change; list 6 is read again from them.
void MuSetSymbolListNames(const std::vector<CString>& names);
