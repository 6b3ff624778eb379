// The quick report pane's settings: which of its pages it shows ("Layout",
// 0 to 8), beside the font part of the common block; what else a page
// carries is kept for saving.
#pragma once

#include "panes/KeptModeAttrs.h"
#include "panes/ModeData.h"

class CQuickReportModeData : public CModeData {
    DECLARE_DYNCREATE(CQuickReportModeData)
public:
    static constexpr int MODE = 15;
    static constexpr int LAYOUT_COUNT = 9;

    CQuickReportModeData();

    void CopyFrom(const CModeData* pSrc) override;
    BOOL Save(IAttrSet* pSet, int nVersion) override;
    BOOL Load(IAttrSet* pSet, int nVersion) override;

    int GetLayout() const { return m_nLayout; }
    void SetLayout(int nLayout) { m_nLayout = nLayout; }

private:
    int m_nLayout = 0;
    CKeptModeAttrs m_kept;
};
