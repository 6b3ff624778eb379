// The certificate record of a signed request; nothing of it is sent when its
// first text is empty.
#pragma once

#include "platform/core/String.h"

struct TSCertificate {
    CString m_strCa1;
    CString m_strCa2;
    CString m_strCa5;
    CString m_strCa0;
    CString m_strCa3;
};
