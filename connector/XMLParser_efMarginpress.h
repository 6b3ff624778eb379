// CXMLParser_efMarginpress: the margin calls of a futures and options
// account from "efMarginpress.aspx"; the reply's own "F1" to "F7" land one
// field higher.
#pragma once

#include "connector/XMLParser_RecordQuery.h"

class CXMLParser_efMarginpress : public CXMLParser_RecordQuery {
public:
    CXMLParser_efMarginpress();
    ~CXMLParser_efMarginpress() override = default;

    CString GetPage() const override;
};
