// The base of the typed records endpoints append to the proxy's mirror list.
// Members and virtual slots are read by the proxy in this order.
#pragma once

#include "platform/core/String.h"
#include "platform/core/StringArray.h"

class CMirrorRecord {
public:
    virtual ~CMirrorRecord() = default;
    virtual int GetIntKey1() const { return 0; }
    virtual int GetIntKey2() const { return 0; }
    virtual int GetIntKey3() const { return 0; }
    virtual int GetIntKey4() const { return 0; }
    virtual double GetFloatKey1() const { return GetIntKey2(); }
    virtual double GetFloatKey2() const { return GetIntKey4(); }
    virtual int GetNumber() const { return 0; }
    // Adds the record's index keys to the caller's list; non-zero when it did.
    virtual int GetKeys(CStringArray& keys) const
    {
        (void)keys;
        return 0;
    }

    // The number of a text's leading decimal digits, 0 when it has none.
    static int LeadingNumber(const CString& text)
    {
        int value = 0;
        for (int i = 0; i < text.GetLength() && text[i] >= '0' && text[i] <= '9'; ++i)
            value = value * 10 + (text[i] - '0');
        return value;
    }

    CString m_strAccount;
    CString m_strText2;
    CString m_strText3;
    CString m_strKind;
};
