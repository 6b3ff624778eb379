// The settings of a mode whose own settings class is not in the program:
// they read nothing and write back what they were loaded from.
#pragma once

#include "panes/KeptModeAttrs.h"
#include "panes/ModeData.h"

class CKeptModeData : public CModeData {
    DECLARE_DYNCREATE(CKeptModeData)
public:
    void CopyFrom(const CModeData* pSrc) override;
    BOOL Save(IAttrSet* pSet, int nVersion) override;
    BOOL Load(IAttrSet* pSet, int nVersion) override;

private:
    CKeptModeAttrs m_kept;
};
