#include "frame/CustomizableCommands.h"

#include <vector>

namespace {

struct CBarCommand {
    UINT nCmd;
    int nKind;
};

const std::vector<CBarCommand>& CommandTable()
{
    static const std::vector<CBarCommand> table = [] {
        std::vector<CBarCommand> rows;
        auto plain = [&rows](UINT nFirst, UINT nLast) {
            for (UINT n = nFirst; n <= nLast; ++n)
                rows.push_back({n, BARCMD_PLAIN});
        };
        for (UINT n : {6001u, 6002u, 6003u, 6004u, 6005u, 6007u, 6008u, 6009u, 6017u, 6015u, 6016u, 6019u, 6020u})
            plain(n, n);
        plain(6101, 6118);
        for (UINT n : {6227u, 6228u, 6229u, 6255u, 6480u, 6201u, 6202u, 6203u, 6204u, 6205u, 6206u, 6264u, 6265u,
                 6257u, 6258u, 6259u, 6260u, 6231u, 6232u, 6243u})
            plain(n, n);
        plain(6233, 6242);
        plain(6244, 6250);
        for (UINT n : {6208u, 6209u, 6430u, 6431u})
            plain(n, n);
        plain(5031, 5037);
        plain(5041, 5041);
        for (UINT n : {5001u, 5011u, 5021u})
            rows.push_back({n, BARCMD_GROUP});
        for (UINT n : {5002u, 5003u, 5004u, 5005u, 5012u, 5013u, 5014u, 5015u, 5016u, 5017u, 5022u, 5023u})
            rows.push_back({n, BARCMD_MEMBER});
        return rows;
    }();
    return table;
}

} // namespace

int GetBarCommandKind(UINT nCmd)
{
    for (const CBarCommand& row : CommandTable())
        if (row.nCmd == nCmd)
            return row.nKind;
    return 0;
}

BOOL IsCommandIn(const CUIntArray& arrCommands, UINT nCmd)
{
    for (INT_PTR i = 0; i < arrCommands.GetSize(); ++i)
        if (arrCommands[i] == nCmd)
            return TRUE;
    return FALSE;
}

CUIntArray& GetCustomizableCommands()
{
    static CUIntArray commands;
    return commands;
}

BOOL BuildCustomizableCommands()
{
    CUIntArray& commands = GetCustomizableCommands();
    if (commands.GetSize() != 0)
        return TRUE;
    commands.Add(0);
    for (const CBarCommand& row : CommandTable())
        if (row.nKind == BARCMD_PLAIN || row.nKind == BARCMD_GROUP)
            commands.Add(row.nCmd);
    return TRUE;
}
