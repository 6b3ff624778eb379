// The price alerts the user set up, kept as AlertList.xml in the data
// folder the set-up is given.
#pragma once

#include "platform/core/String.h"
#include "platform/core/Types.h"

#include <vector>

#define MUALERT_ABOVE 0
#define MUALERT_BELOW 1

struct CMuAlertCondition {
    CString strSymbol;
    int nKind = MUALERT_ABOVE;
    double dPrice = 0;
};

// The list file of a data folder.
CString MuAlertListPath(LPCTSTR lpszDataFolder);
// An absent file is an empty list; FALSE for a file that cannot be read.
BOOL LoadAlertConditions(LPCTSTR lpszDataFolder, std::vector<CMuAlertCondition>& conditions);
BOOL SaveAlertConditions(LPCTSTR lpszDataFolder, const std::vector<CMuAlertCondition>& conditions);
// The condition as the set-up lists it: "2330 > 600.5".
CString FormatAlertCondition(const CMuAlertCondition& condition);
