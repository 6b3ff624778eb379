// CZKTSParam: the parameters of a named query.
#pragma once

#include "outside/ZKProxy2/TSParam.h"

#include <mutex>
#include <vector>

class CZKTSParam : public CTSRefCounted<ITSParam> {
public:
    BOOL SetCount(int nCount) override;
    int GetCount() override;
    BOOL SetString(int nIndex, LPCTSTR lpszText) override;
    BOOL SetInt(int nIndex, int nValue) override;
    CString GetString(int nIndex) override;

private:
    std::mutex m_lock;
    std::vector<CString> m_values;
};
