// Look-ups of one symbol's fields without keeping a key.
#pragma once

#include "platform/core/String.h"

class CStaticKey {
public:
    // The field's raw value with its text; the no-value mark for an unknown symbol.
    int GetFieldString(const CString& strSymbol, int nFieldID, CString& strText, int nMode);
    CString GetEMGStockFormat(int nFieldID, double dValue);
    // The decimals of the symbol last looked up.
    int GetDecimalPt() const { return m_nDecimals; }
    // The item of a symbol's extended attribute; kind 10 "V1" of an index is
    // its member group, "group,sub-group" of the symbol lists.
    static BOOL GetExtAttrField(const CString& strSymbol, int nKind, LPCSTR pszName, CString& strValue);

private:
    int m_nDecimals = 2;
};
