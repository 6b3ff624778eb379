// The drawing tools' store: a tab keeps a command that names its tools of
// one symbol. Here the command carries the tools themselves, so no file is
// read or written.
#pragma once

#include "charts/tools/ToolRecord.h"

#include <vector>

class CToolDataFile {
public:
    // The tools of the list as text; empty for none.
    static CString ListText(const std::vector<CToolRecord>& tools);
    // The command for the symbol's tools; empty when there are none.
    static CString MakeCommand(const CString& strSymbol, const CString& strOldCommand, const CString& strListText);
    // The symbol's tools the command names, into tools (emptied first);
    // FALSE when it names none of that symbol's.
    static BOOL LoadTools(const CString& strSymbol, const CString& strCommand, std::vector<CToolRecord>& tools);
};
