// The header of an order or fill report text: the part before the first
// 0x05, fields apart at 0x07, each a decimal tag, 0x06 and a value.
#pragma once

#include "platform/afx.h"

#include <map>

class CReportHeader {
public:
    // FALSE when the tag is absent.
    BOOL GetField(int nTag, CString& str) const;
    // Keeps the first value of a tag.
    void AddField(int nTag, const CString& str) { m_fields.emplace(nTag, str); }
    BOOL IsEmpty() const { return m_fields.empty(); }

private:
    std::map<int, CString> m_fields;
};

// The caller deletes the result; NULL without a header (no 0x05, or 0x05
// first) or without a field in it. Values are trimmed at both ends.
CReportHeader* ParseReportHeader(CString str);
