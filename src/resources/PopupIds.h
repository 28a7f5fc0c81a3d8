#pragma once

#define IDD_MSG_TIP 283

// Every pop-up makes these for itself; both of its bars have the one id.
#define IDC_POPUP_BAR 300
#define IDC_POPUP_CLOSE 2000
