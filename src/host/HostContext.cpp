#include "host/HostContext.h"

CHostContext g_HostContext;
