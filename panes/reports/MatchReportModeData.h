// The match-report window's settings: its display name and its accounts.
#pragma once

#include "outside/muUtil/AttrSetHelper.h"

class CMatchReportModeData {
public:
    BOOL ReadSettings(CString& strName, CStringArray& accounts, CAttrSetHelper& helper);
    BOOL WriteSettings(CStringArray& accounts, CAttrSetHelper& helper);

    void SetName(const CString& strName) { m_strName = strName; }
    const CString& GetName() const { return m_strName; }

private:
    CString m_strName;
};
