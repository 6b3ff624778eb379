// CBrokerInfoData: a broker branch of a foreign order: its id and name, the
// two texts COrderUtil::ConvertBroker captions.
#pragma once

#include "platform/core/String.h"

class CBrokerInfoData {
public:
    CBrokerInfoData(const CString& strText1, const CString& strText2) : m_strText1(strText1), m_strText2(strText2) { }

    CString m_strText1;
    CString m_strText2;
};
