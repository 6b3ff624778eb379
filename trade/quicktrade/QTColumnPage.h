// CQTColumnPage: the settings sheet's column page (template 11055): which
// of the ladder's ten columns are shown, and the alternative mode, which
// takes multi-level orders off the order page while it is on.
#pragma once

#include "platform/kit/XTHeaderCtrl.h"
#include "platform/mfc.h"
#include "platform/mfc/ListCtrl.h"
#include "platform/mfc/PropertyPage.h"

class CQTSettingDlg;

#define QTCOLUMNPAGE_IDD 11055
#define QT_COLUMN_COUNT 10

class CQTColumnPage : public CPropertyPage {
public:
    explicit CQTColumnPage(CQTSettingDlg* pSheet);

    virtual BOOL Save();
    virtual void RestoreDefaults();
    virtual void Load();

protected:
    BOOL OnInitDialog() override;
    BOOL OnApply() override;
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnAltMode();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()

private:
    void BuildList();

    CQTSettingDlg* m_pSheet;
    CListCtrl m_list;
    CXTHeaderCtrl m_header;
    BOOL m_bAltMode = FALSE;
    BOOL m_bSavedMultiLevel = FALSE;
};
