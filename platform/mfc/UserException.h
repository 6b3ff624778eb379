// An error the user has already been told about: DDX/DDV throw it after
// their message box so that UpdateData stops without a second report.
#pragma once

#include "platform/core/Exception.h"

class CUserException : public CException {
    DECLARE_DYNAMIC(CUserException)
public:
    CUserException();
};

[[noreturn]] void AFXAPI AfxThrowUserException();
