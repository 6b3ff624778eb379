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
