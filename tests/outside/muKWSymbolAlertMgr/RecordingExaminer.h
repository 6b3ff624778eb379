// An alert inspector that writes down what the manager asks of it.
#pragma once

#include "outside/muKWSymbolAlertMgr/AlertExamineSink.h"

#include <string>
#include <vector>

class CRecordingInspector : public IAlertInspectSink {
public:
    void Refresh() override { m_calls.push_back("Refresh"); }
    void Reload() override { m_calls.push_back("Reload"); }
    void MoveTo(const POINT* pt) override
    {
        m_calls.push_back("MoveTo");
        m_pt = *pt;
    }
    void Show(BOOL bShow) override { m_calls.push_back(bShow ? "Show" : "Hide"); }
    void Clear() override { m_calls.push_back("Clear"); }
    void SetSymbol(const CString& strSymbol) override
    {
        m_calls.push_back("SetSymbol " + std::string(strSymbol.GetString()));
        m_strSymbol = strSymbol;
    }
    CString GetSymbol() override { return m_strSymbol; }
    void SetTag(int nTag) override { m_nTag = nTag; }
    int GetTag() override { return m_nTag; }

    std::vector<std::string> m_calls;
    POINT m_pt = {0, 0};
    CString m_strSymbol;
    int m_nTag = 0;
};
