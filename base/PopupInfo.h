// What one system popup shows and how: delays, transparency, kind, texts,
// the command of its link and its theme. Producers fill it, then the frame
// manager builds the popup from it.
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
    // Only the low byte is used.
    int m_nTransparency;
    // 0 configuration notice, 1 upgrade, 2 system message, 3 logout.
    int m_nKind;
    CString m_strText;
    // Kind 2: "text,sequence" data instead of a text.
    CString m_strLinkText;
    // Kind 1: the version after the caption; kind 2: the link's address.
    CString m_strLinkParam;
    UINT m_nLinkID;
    int m_nTheme;
};
