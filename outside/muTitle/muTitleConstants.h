// Numbers and records of the field-title library, shared with the system.
#pragma once

// Quote fields are numbered 1 .. MU_TITLE_FIELD_COUNT, as the key library numbers them.
const int MU_TITLE_FIELD_COUNT = 900;

// A column of a title stacks up to three fields, line 0 at the top; 0 or less
// is an empty line.
const int MU_TITLE_LINES = 3;
struct MUTitleField {
    int m_nField[MU_TITLE_LINES];
};

// The titles' file in the user's data folder.
#define MU_TITLE_FILE "Title.xml"
const int MU_TITLE_VERSION = 1;

// The column-set editor's template, texts and controls.
const int MU_IDD_TITLEEDIT = 9740;
const int MU_IDS_TITLELINE = 9741;
const int MU_IDS_TITLEREFUSED = 9742;
const int MU_IDC_TITLENAME = 1001;
const int MU_IDC_TITLECYCLE = 1002;
const int MU_IDC_TITLEGROUPS = 1003;
const int MU_IDC_TITLEFIELDS = 1004;
const int MU_IDC_TITLELINE = 1005;
const int MU_IDC_TITLEADD = 1006;
const int MU_IDC_TITLECOLUMNS = 1007;
const int MU_IDC_TITLEUP = 1008;
const int MU_IDC_TITLEDOWN = 1009;
const int MU_IDC_TITLEDELETE = 1010;
// The title-list editor's template, texts and controls (with the column-set
// editor's up, down and delete buttons).
const int MU_IDD_TITLELIST = 9743;
const int MU_IDS_TITLENONAME = 9744;
const int MU_IDC_TITLELIST = 1011;
const int MU_IDC_TITLERENAME = 1012;
const int MU_IDC_TITLENEW = 1013;
const int MU_IDC_TITLEEDIT = 1014;
// The longest cycle a title takes, in seconds.
const int MU_TITLE_CYCLE_MAX = 3600;
