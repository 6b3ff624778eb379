// CQTOrderPage: the settings sheet's order page (template 11054): the eight
// volume presets, single or double click, the right button, the send option
// and multi-level orders, which the column page's alternative mode switches
// off.
#pragma once

#include "platform/mfc.h"
#include "platform/mfc/PropertyPage.h"

class CQTSettingDlg;

#define QTORDERPAGE_IDD 11054

class CQTOrderPage : public CPropertyPage {
public:
    explicit CQTOrderPage(CQTSettingDlg* pSheet);

    // FALSE, the sheet staying open, for a volume above 499.
    virtual BOOL Save();
    virtual void Load();
    virtual void RestoreDefaults();

    // The multi-level box and its two level boxes.
    void EnableMultiLevel(BOOL bEnable);

protected:
    BOOL OnInitDialog() override;
    BOOL OnApply() override;
    afx_msg void OnSingleClick();
    afx_msg void OnDoubleClick();
    afx_msg void OnRightClick();
    afx_msg void OnSendOption();
    afx_msg void OnMultiLevel();
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    CQTSettingDlg* m_pSheet;
    CUIntArray m_arrVolumes;
    BOOL m_bDblClick = TRUE;
    BOOL m_bRightClick = FALSE;
    int m_nSendOption = 0;
    BOOL m_bMultiLevel = FALSE;
};
