// The temporary store of page files: one SQLite file in the configuration
// folder, deleted at every start.
#pragma once

#include "platform/afx.h"

class CTempPageStore {
public:
    static CTempPageStore& Instance();

    // Config folder plus "MuTempFileSQLite" and the language code, ".db".
    CString GetDbPath() const;
    BOOL DbExists() const;
    BOOL DeleteDb();

private:
    CTempPageStore() = default;
};
