// The price alerts the user set up, kept as AlertList.xml in the data
// folder the set-up is given.
#pragma once

#include "platform/core/String.h"
#include "platform/core/Types.h"

#include <functional>
#include <vector>

#define MUALERT_ABOVE 0
#define MUALERT_BELOW 1

struct CMuAlertCondition {
    CString strSymbol;
    int nKind = MUALERT_ABOVE;
    double dPrice = 0;
    // Raised once; kept in the list so that it does not fire again.
    BOOL bFired = FALSE;
};

// The list file of a data folder.
CString MuAlertListPath(LPCTSTR lpszDataFolder);
// An absent file is an empty list; FALSE for a file that cannot be read.
BOOL LoadAlertConditions(LPCTSTR lpszDataFolder, std::vector<CMuAlertCondition>& conditions);
BOOL SaveAlertConditions(LPCTSTR lpszDataFolder, const std::vector<CMuAlertCondition>& conditions);
// Marks fired, and saves, the conditions not yet fired that isMet takes, in
// the list as saved: two terminals share a data folder, and what the other
// saved or fired since conditions was read stays. conditions becomes the
// list as saved (as it was, when the file cannot be read); the conditions
// marked are returned.
std::vector<CMuAlertCondition> FireAlertConditions(LPCTSTR lpszDataFolder, std::vector<CMuAlertCondition>& conditions,
    const std::function<BOOL(const CMuAlertCondition&)>& isMet);
// The condition as the set-up lists it: "2330 > 600.5".
CString FormatAlertCondition(const CMuAlertCondition& condition);
// Whether a quote price (price x 10^nDecimals) meets the condition: above
// its price for MUALERT_ABOVE (價格高於), below for MUALERT_BELOW (價格低於),
// a price at the level meeting neither. Compared in the quote's units, so
// that a level with no exact binary form is met as its decimal text says;
// a quote without a price meets none.
BOOL IsAlertConditionMet(const CMuAlertCondition& condition, int nPrice, int nDecimals);
// Whether the condition names the market code: the code itself, or the code
// without its exchange suffix ("2330" names "2330.TW"), without case.
BOOL IsAlertSymbolOf(const CMuAlertCondition& condition, LPCTSTR lpszCode);
