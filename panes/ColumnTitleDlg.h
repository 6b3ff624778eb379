// The column set of a quote tab: one of the title manager's sets, picked from
// a list, made anew or edited there, with the chosen set's field names as a
// preview wrapped to the edit's width.
#pragma once

#include "outside/muUI/MUIconButton.h"
#include "platform/mfc.h"
#include "platform/mfc/ComboBox.h"
#include "platform/mfc/Edit.h"

#include <functional>
#include <memory>

class CModeData;
class CMUTitle;
class CMUTitleMgr;

#define IDD_COLUMN_TITLE 343
#define IDC_COLUMN_TITLE_NEW 1102
#define IDC_COLUMN_TITLE_EDIT 1103
#define IDC_COLUMN_TITLE_PREVIEW 1121
#define IDC_COLUMN_TITLE_LINE 1142
#define IDC_COLUMN_TITLE_LIST 1242

class CColumnTitleDlg : public CDialog {
public:
    // The dialog works on its own copy; without settings it starts from the
    // quote pane's defaults and no column set.
    CColumnTitleDlg(CWnd* pParent, CModeData* pData);
    ~CColumnTitleDlg() override;

    CModeData* GetSettings() const { return m_pSettings.get(); }
    CString GetTitleID() const { return m_strTitleID; }

    // Lines no wider than nWidth as measured, each name followed by a blank;
    // a name wider on its own than nWidth ends the line before it.
    static CString WrapNames(const CStringArray& names, int nWidth, const std::function<int(const CString&)>& measure);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

    afx_msg void OnPaint();
    afx_msg void OnNewTitle();
    afx_msg void OnEditTitle();
    afx_msg void OnSelectTitle();
    DECLARE_MESSAGE_MAP()

private:
    // An identifier the quote hub does not know becomes the default one.
    void RepairTitleID();
    void FillList();
    void UpdateEditButton();
    void BuildPreview();
    // The manager's copy of the selected set, or NULL.
    std::unique_ptr<CMUTitle> SelectedTitle() const;

    CMUIconButton m_btnNew;
    CMUIconButton m_btnEdit;
    CComboBox m_cboTitles;
    CEdit m_editPreview;
    CWnd* m_pParent;
    CString m_strTitleID;
    std::unique_ptr<CModeData> m_pSettings;
};
