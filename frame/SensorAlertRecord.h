// A sensor alert of the quote server: which sensor fired for which symbol,
// when and at what price, with the identifier the server sent it under and
// the alert's name as the alert data name it.
#pragma once

#include "platform/afx.h"

#include <memory>

class CSensorAlertRecord {
public:
    CString m_strID;
    CString m_strName;
    CString m_strSymbol;
    CString m_strSensorID;
    CString m_strTime;
    double m_dPrice = 0;
    double m_dTotalVol = 0;
    double m_dRatio = 0;
    double m_dRatioChange = 0;
    double m_dPreClose = 0;
    double m_dCurrentKVolume = 0;
    double m_dUplimit = 0;
    double m_dDownlimit = 0;
    CString m_strBSType;
    long long m_nTriggerTimeMs = 0;
};

// NULL for a text that is no JSON object or names no symbol.
std::unique_ptr<CSensorAlertRecord> ParseSensorAlert(const CString& strText);
