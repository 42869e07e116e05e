// The ids of the windows on the pages. The resource compiler reads this too.
#pragma once

#define IDC_PROPERTIES 101
#define IDC_VALUE 102
#define IDC_COLOR 103
#define IDC_REFUSAL 104
#define IDC_MEMBERS 105
#define IDC_ADD 106
#define IDC_ADD_SUB 107
#define IDC_REMOVE 108
#define IDC_UP 109
#define IDC_DOWN 110
#define IDC_OUTDENT 111
#define IDC_INDENT 112
