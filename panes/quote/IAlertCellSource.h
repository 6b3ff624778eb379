// IAlertCellSource: the one way to the text and value of an alert's field;
// drawing, measuring, sorting and tips all go through it.
#pragma once

#include "outside/KWSymbolAlertData/SymbolAlertRecord.h"

class IAlertCellSource {
public:
    virtual ~IAlertCellSource() = default;
    // The field's value, 0x80000000 for none; pText gets its text. With
    // nSign 0 a change is printed without its sign where the triangle shows it.
    virtual int GetFieldText(const SymbolAlertRecordPtr& pRecord, int nField, CString* pText, int nSign) = 0;
};
