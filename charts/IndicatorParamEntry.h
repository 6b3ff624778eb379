// One entry of the indicator parameter memory: the parameters, the parameter
// text and the display option last chosen for an indicator id.
#pragma once

#include "platform/core/Array.h"
#include "platform/core/String.h"

class IndicatorParamEntry {
public:
    IndicatorParamEntry();
    IndicatorParamEntry(int nID, const CString& strText, int nOption, const CArray<int, int>& arParam);
    IndicatorParamEntry(const IndicatorParamEntry& other);
    IndicatorParamEntry& operator=(const IndicatorParamEntry& other);
    void Swap(IndicatorParamEntry& other);

    int GetID() const { return m_nID; }
    const CString& GetText() const { return m_strText; }
    int GetOption() const { return m_nOption; }
    int GetParamCount() const { return static_cast<int>(m_arParam.GetSize()); }
    // 0 for a parameter the entry does not hold.
    int GetParam(int nIndex) const;

private:
    int m_nID;
    CString m_strText;
    int m_nOption;
    CArray<int, int> m_arParam;
};
