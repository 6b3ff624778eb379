// CXMLParser_HisMatch2: the fill history under its second sub-command; the
// same page, records and order as CXMLParser_HisMatch.
#pragma once

#include "connector/XMLParser_HisMatch.h"

class CXMLParser_HisMatch2 : public CXMLParser_HisMatch {
public:
    CXMLParser_HisMatch2() = default;
    ~CXMLParser_HisMatch2() override = default;
};
