// The checksum of a page document: every byte of the root element's text
// after its start tag, blanks and quotes left out, each a signed 8-bit value
// XORed in at a shift of 0, 8, 16 or 24 bits in turn; "%04x" of the result.
#pragma once

#include "platform/afx.h"

// strXml is the element as CXmlAttrSet::RawXmlOf gives it, on save and load
// alike, so that two saves of one page are the same text.
CString ComputePageCheckSum(const CString& strXml);
