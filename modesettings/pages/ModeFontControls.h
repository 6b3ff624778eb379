// The font size combo and the text and digit face combos of a wizard page,
// with the values they edit: filled from and written into a mode's settings,
// each change taken as the combo reports it.
#pragma once

#include "platform/mfc.h"
#include "platform/mfc/ComboBox.h"

class CModeData;

namespace wizpages {

class CModeFontControls {
public:
    struct Ids {
        int nFontSize;
        int nTextFace;
        int nDigitFace;
    };

    explicit CModeFontControls(const Ids& ids) : m_ids(ids) {}

    // The three combos bound to their items, once.
    void Bind(CDataExchange* pDX);
    void Read(CModeData* pModeData);
    void Write(CModeData* pModeData) const;
    // A face no longer installed shows, and is kept, as its fallback.
    void Load();
    // A combo's selection change; FALSE for any other notification.
    BOOL OnCommand(int nID, UINT nCode);

private:
    Ids m_ids;
    CComboBox m_cbFontSize;
    CComboBox m_cbTextFace;
    CComboBox m_cbDigitFace;
    int m_nFontSize = 0;
    CString m_strTextFace;
    CString m_strDigitFace;
};

} // namespace wizpages
