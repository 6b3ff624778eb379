// The alert data library's record of a quote server sensor alert: the
// converter the host hands the library.
#pragma once

#include "outside/KWSymbolAlertData/SymbolAlertRecord.h"

class CStrategyAlertRec;

// The source text is the quote server source's title; the alert's name is
// the data's name for its sensor, else the alert's own text.
SymbolAlertRecordPtr MakeSymbolAlertRecord(const CStrategyAlertRec& record);
