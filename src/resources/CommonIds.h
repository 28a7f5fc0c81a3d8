#pragma once

// The resource compiler reads the files in this folder too, hence macros. Ids are unique within a template only.

#define IDC_STATIC (-1)

#define IDD_FRAME 4000
#define IDD_PLACEHOLDER 4065

#define IDC_BTN_SEND 3031
#define IDC_BTN_CANCEL 3032
#define IDC_BTN_OK 4000
#define IDC_BTN_GET 4212
