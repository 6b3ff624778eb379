// The base of the detail records that hang under an order record.
#pragma once

#include "platform/core/String.h"

class CMirrorDetailRecord {
public:
    virtual ~CMirrorDetailRecord() = default;

    CString m_strText1;
    CString m_strText2;
    CString m_strText3;
};
