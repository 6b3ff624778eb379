// An indicator's definition as the catalogue keeps it: its id, name, a count
// its readers take unchanged, and its default parameters.
#pragma once

#include "platform/mfc.h"

#include <vector>

class CIndicatorInfo {
public:
    CIndicatorInfo() = default;
    CIndicatorInfo(int nID, const CString& strName, int nCount, const std::vector<int>& arParams);
    CIndicatorInfo(const CIndicatorInfo& other) = default;
    CIndicatorInfo& operator=(const CIndicatorInfo& other);
    ~CIndicatorInfo() = default;
    void Swap(CIndicatorInfo& other);

    int GetID() const { return m_nID; }
    void SetID(int nID) { m_nID = nID; }
    CString GetName() const { return m_strName; }
    void SetName(const CString& strName) { m_strName = strName; }
    int GetCount() const { return m_nCount; }
    void SetCount(int nCount) { m_nCount = nCount; }
    int GetParamCount() const { return static_cast<int>(m_arParams.size()); }
    // 0 for a parameter the record does not have.
    int GetParam(int i) const;
    // Grows the parameters to i + 1, the new ones 0, when i is beyond them.
    void SetParam(int i, int nValue);

private:
    int m_nID = 0;
    CString m_strName;
    int m_nCount = 0;
    std::vector<int> m_arParams;
};
