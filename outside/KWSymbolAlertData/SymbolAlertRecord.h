// SymbolAlertRecord: one symbol alert of the alert data library, handed out
// and kept only as shared pointers.
#pragma once

#include "platform/core/String.h"
#include "platform/core/Types.h"

#include <memory>
#include <vector>

struct SymbolAlertRecord {
    // HHMMSS.
    int m_nTime = 0;
    CString m_strSymbol;
    int m_nCount = 0;
    CString m_strAlertName;
    // Empty: volumes are in lots.
    CString m_strQualifier;
    double m_dPrice = 0;
    double m_dVolume = 0;
    double m_dAmount = 0;
    double m_dRatio = 0;
    double m_dRefPrice = 0;
    double m_dBid = 0;
    double m_dAsk = 0;
    double m_dQuantity2 = 0;
    double m_dQuantity3 = 0;
    // 4 and 5: the volume or quantity is given as two numbers.
    int m_nKind = 0;
    CString m_strText;
    // 1 up, 2 down, others neutral.
    int m_nDirection = 0;
    CString m_strText2;
    CString m_strText3;
    BOOL m_bHighlight = FALSE;
    // HHMMSS.
    int m_nTime2 = 0;
    double m_dUpLimit = 0;
    double m_dDownLimit = 0;
    // The title of the trigger source the alert came from.
    CString m_strSource;
    // Counts up in the order the library took the records.
    LONGLONG m_nSequence = 0;
    // YYYYMMDD.
    int m_nTriggerDate = 0;
    int m_nSecondDate = 0;
};

using SymbolAlertRecordPtr = std::shared_ptr<SymbolAlertRecord>;
using SymbolAlertRecordList = std::vector<SymbolAlertRecordPtr>;
