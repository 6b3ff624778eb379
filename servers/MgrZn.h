// The quote-feed module.
#pragma once

#include "servers/MgrBase.h"

class CMgrZn : public CMgrBase {
public:
    CMgrZn();

    // Upper-cased; "TW" when empty.
    void SetLangCode(LPCTSTR lpszCode);
    CString GetLangCode() const { return m_strLangCode; }

private:
    CString m_strLangCode;
};
