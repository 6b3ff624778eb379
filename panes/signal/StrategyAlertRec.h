// One strategy alert, whether it came as XML or as JSON: which sensor fired
// for which symbol, when, and the quote at that moment.
#pragma once

#include "platform/afx.h"

class CStrategyAlertRec {
public:
    CString m_strSymbol;
    CString m_strSensorID;
    // The alert's name as the alert data knows its sensor.
    CString m_strName;
    int m_nDate = 0;
    int m_nTime = 0;
    double m_dPrice = 0;
    double m_dVol = 0;
    double m_dRatio = 0;
    double m_dRatioChange = 0;
    double m_dPreClose = 0;
    double m_dBid = 0;
    double m_dAsk = 0;
    double m_dTotalVol = 0;
    double m_dCurrentKVolume = 0;
    double m_dUplimit = 0;
    double m_dDownlimit = 0;
    CString m_strBSType;
    CString m_strMsg;
    CString m_strWS;
    int m_nWS = 0;
    int m_nGroupIndex = 0;
    int m_nTriggerDate = 0;
    // Seconds of the day.
    int m_nTriggerTime = 0;
};
