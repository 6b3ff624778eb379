// The quick report pane's settings: which of its pages it shows ("Layout",
// 0 to 8), the pair "PaneRatio" it only keeps, and the font part of the
// common block, written only once the pane's fonts were set up; what else a
// page carries is kept for saving.
#pragma once

#include "panes/KeptModeAttrs.h"
#include "panes/ModeData.h"

class CQuickReportModeData : public CModeData {
    DECLARE_DYNCREATE(CQuickReportModeData)
public:
    static constexpr int MODE = 15;
    static constexpr int LAYOUT_COUNT = 9;

    CQuickReportModeData();

    // Leaves the settings as they are: the fonts are not checked here.
    // Layouts 6 and 7 (the two web pages) are not chosen from the settings:
    // either becomes 0.
    void Validate() override;
    void CopyFrom(const CModeData* pSrc) override;
    BOOL Save(IAttrSet* pSet, int nVersion) override;
    BOOL Load(IAttrSet* pSet, int nVersion) override;

    int GetLayout() const { return m_nLayout; }
    // A number outside 0 to 8 is ignored.
    void SetLayout(int nLayout);
    double GetPaneRatio1() const { return m_dPaneRatio1; }
    void SetPaneRatio1(double dRatio) { m_dPaneRatio1 = dRatio; }
    double GetPaneRatio2() const { return m_dPaneRatio2; }
    void SetPaneRatio2(double dRatio) { m_dPaneRatio2 = dRatio; }

    // "a,b" read as the pair: a text without a comma is the first value and
    // 0 the second; what is no number reads as 0.
    static void ParsePaneRatio(const CString& strText, double& dFirst, double& dSecond);

private:
    double m_dPaneRatio1 = 0.0;
    double m_dPaneRatio2 = 0.0;
    int m_nLayout = 0;
    CKeptModeAttrs m_kept;
};
