// One computed quote cell of a list window: its text and number, the symbol
// state it was computed under, extra values whose change counts as a change
// of the cell, and the marks of its last change. Written by the field
// service and the cell formatter; windows read it to paint and sort.
#pragma once

#include "platform/afx.h"

#include <map>

class CCalcFieldCell {
public:
    static constexpr long kNoValue = static_cast<long>(static_cast<int>(0x80000000));

    CCalcFieldCell() = default;
    CCalcFieldCell(const CCalcFieldCell&) = default;
    CCalcFieldCell& operator=(const CCalcFieldCell&) = default;
    CCalcFieldCell(CCalcFieldCell&&) = default;
    CCalcFieldCell& operator=(CCalcFieldCell&&) = default;
    virtual ~CCalcFieldCell() = default;

    // Number, field and text alike (texts exactly, letter case counts).
    BOOL IsSameAs(const CCalcFieldCell& o) const;
    // Every extra of this cell holds the same value in o; a cell without
    // extras matches any cell.
    BOOL ExtrasMatch(const CCalcFieldCell& o) const;
    void SetExtra(int nID, int nValue) { m_mapExtra[nID] = nValue; }
    // The no-value mark for an id never set.
    int GetExtra(int nID) const;

    long GetValue() const { return m_nValue; }
    void SetValue(long n) { m_nValue = n; }
    CString GetText() const { return m_strText; }
    const CString& Text() const { return m_strText; }
    void SetText(const CString& str) { m_strText = str; }
    int GetFieldID() const { return m_nFieldID; }
    void SetFieldID(int n) { m_nFieldID = n; }
    int GetChanged() const { return m_bChanged; }
    void SetChanged(int b) { m_bChanged = b; }
    int GetHighlight() const { return m_bHighlight; }
    void SetHighlight(int b) { m_bHighlight = b; }
    long GetFlags() const { return m_nFlags; }
    void SetFlags(long n) { m_nFlags = n; }
    long GetState() const { return m_nState; }
    void SetState(long n) { m_nState = n; }
    long GetField872() const { return m_nField872; }
    void SetField872(long n) { m_nField872 = n; }
    // 0 for a cell made by a fill; the update time plus a second after a
    // change.
    CTime GetStamp() const { return m_timeStamp; }
    void SetStamp(CTime t) { m_timeStamp = t; }

private:
    std::map<int, int> m_mapExtra;
    long m_nValue = 0;
    CString m_strText;
    int m_nFieldID = 0;
    int m_bHighlight = 0;
    int m_bChanged = 0;
    long m_nFlags = kNoValue;
    long m_nState = kNoValue;
    long m_nField872 = kNoValue;
    CTime m_timeStamp;
};
