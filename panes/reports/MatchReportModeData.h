// The match-report window's settings: its display name and its accounts,
// kept in their own file, and as a pane mode the font part of the common
// block.
#pragma once

#include "outside/muUtil/AttrSetHelper.h"
#include "panes/KeptModeAttrs.h"
#include "panes/ModeData.h"

class CMatchReportModeData : public CModeData {
    DECLARE_DYNCREATE(CMatchReportModeData)
public:
    static constexpr int MODE = 14;

    CMatchReportModeData();

    void CopyFrom(const CModeData* pSrc) override;
    BOOL Save(IAttrSet* pSet, int nVersion) override;
    BOOL Load(IAttrSet* pSet, int nVersion) override;

    BOOL ReadSettings(CString& strName, CStringArray& accounts, CAttrSetHelper& helper);
    BOOL WriteSettings(CStringArray& accounts, CAttrSetHelper& helper);

    void SetName(const CString& strName) { m_strName = strName; }
    const CString& GetName() const { return m_strName; }

private:
    CString m_strName;
    CKeptModeAttrs m_kept;
};
