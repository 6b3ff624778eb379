// Chooses the user's symbol lists of an export and the file they go to.
#pragma once

#include "outside/muUI/MUIconButton.h"
#include "platform/kit.h"
#include "platform/mfc.h"

#define EXPORTSYMBOLLISTSDLG_IDD 224
#define EXPORTSYMBOLLISTSDLG_LIST 1202
#define EXPORTSYMBOLLISTSDLG_ALL 1101
#define EXPORTSYMBOLLISTSDLG_NONE 1102
#define EXPORTSYMBOLLISTSDLG_PLACE 1143

class CMUSymbolListMgr;

class CExportSymbolListsDlg : public CXTResizeDialog {
public:
    // strFolder: where the last export went; empty for the user's list folder.
    CExportSymbolListsDlg(const CString& strFolder, CWnd* pParent);

    // After OK: the target's folder and file name, and the keys of the
    // checked lists in list order.
    const CString& GetFolder() const { return m_strFolder; }
    const CString& GetFileName() const { return m_strFileName; }
    const CStringArray& GetNames() const { return m_arrNames; }

    BOOL OnInitDialog() override;

protected:
    void OnOK() override;
    afx_msg void OnCheckAll();
    afx_msg void OnClearAll();
    afx_msg void OnItemChanged(NMHDR* pNotify, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    void FillList(CMUSymbolListMgr* pMgr);
    void CheckAll(BOOL bCheck);
    void PlaceButtons();
    void UpdateOK();

    CListCtrl m_list;
    CMUIconButton m_btnAll;
    CMUIconButton m_btnNone;
    CStringArray m_arrKeys;
    CString m_strFolder;
    CString m_strFileName;
    CStringArray m_arrNames;
};
