// The help menu a page of an HTML view asked for: the last menu key asked,
// the menu's address, the parameters applied to its items' addresses and the
// item to mark.
#pragma once

#include "platform/core/String.h"

class CHtmlMenuState {
public:
    CHtmlMenuState() { Reset(); }
    virtual ~CHtmlMenuState() = default;

    void Reset();

    const CString& GetRequestB() const { return m_strRequestB; }
    const CString& GetRequestA() const { return m_strRequestA; }
    const CString& GetMenuUrl() const { return m_strMenuUrl; }
    const CString& GetParams() const { return m_strParams; }
    const CString& GetSelection() const { return m_strSelection; }
    void SetRequestB(const CString& str) { m_strRequestB = str; }
    void SetRequestA(const CString& str) { m_strRequestA = str; }
    void SetMenuUrl(const CString& str) { m_strMenuUrl = str; }
    void SetParams(const CString& str) { m_strParams = str; }
    void SetSelection(const CString& str) { m_strSelection = str; }

    // The address with its placeholders expanded, then each "key$value" of
    // PAIRS put for its key; a piece without exactly one "$" removes its key.
    static CString ApplyParams(const CString& strAddress, const CString& strPairs);

private:
    CString m_strRequestB;
    CString m_strRequestA;
    CString m_strMenuUrl;
    CString m_strParams;
    CString m_strSelection;
};
