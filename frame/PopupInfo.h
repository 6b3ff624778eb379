// What one system popup shows and how: delays, transparency, kind, texts,
// the command of its link and its theme.
#pragma once

#include "platform/afx.h"

class CPopupInfo {
public:
    CPopupInfo()
        : m_nShowDelay(15000), m_nAnimateDelay(256), m_nTransparency(238), m_nKind(0), m_nLinkID(3069), m_nTheme(2)
    {
    }

    int m_nShowDelay;
    int m_nAnimateDelay;
    int m_nTransparency;
    int m_nKind;
    CString m_strTitle;
    CString m_strText;
    CString m_strLink;
    UINT m_nLinkID;
    int m_nTheme;
};
