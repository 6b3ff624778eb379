// The configuration's home document: the address of the page a user meets
// first ("HomeDoc" with "HomeDocModule").
#pragma once

#include "platform/afx.h"

class CXmlDoc;
class CZULXML;

class CHomeDoc {
public:
    // Reads "//HomeDoc"; its Desc describes the address, a Code of 0 to 999
    // numbers it in the page number table. FALSE, and no address, without
    // HomeDocModule.
    BOOL Load(const CXmlDoc& doc, CZULXML* pXml);
    CString GetAddress() const { return m_strAddress; }

private:
    CString m_strAddress;
};
