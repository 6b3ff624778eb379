// The popup of a server warning, in the corner of the desktop until the
// user closes it; a newer warning takes the place of the one shown.
#pragma once

#include "platform/kit.h"
#include "platform/mfc.h"

struct WARNINGRECORD;

class CWarningPopup {
public:
    // The notice of a warning: types 1 to 4 their own text with "raised" or
    // "cleared", any other type one text.
    static CString TextOf(int nType, int nFlag);

    BOOL Show(const WARNINGRECORD& warning, CWnd* pParent);
    BOOL IsShown() const;
    const CString& GetText() const { return m_strText; }
    void Close();

private:
    CXTPPopupControl m_popup;
    CString m_strText;
};
