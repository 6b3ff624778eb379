// The labels of the standard buttons in the thread's UI language
// (GetThreadUILanguage), as Windows shows them: the message box answers (IDOK ... IDCONTINUE), IDHELP and the
// property sheet's Apply, Back, Next and Finish, the system menu's commands
// (SC_RESTORE ... SC_CLOSE). Empty for other ids.
#pragma once

const char* ZulStandardLabel(int id);

// How the thread's UI language writes the system's own texts: Chinese of
// Taiwan, Hong Kong and Macao in Traditional characters, other Chinese in
// Simplified ones, any other language in English.
enum class ZulUIScript { English, Traditional, Simplified };
ZulUIScript ZulThreadUIScript();
