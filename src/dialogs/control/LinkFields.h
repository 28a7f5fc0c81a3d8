#pragma once

// The fields that the upgrade and the server switch have alike. Their other texts differ in length.

#include "dialogs/form/Fields.h"
#include "resources/ControlIds.h"

constexpr TextField kDialUser{.edit = IDC_LINK_USER, .label = Text::DialUser, .maxChars = 20};
constexpr NumberField kTcpPort{.edit = IDC_LINK_TCP, .label = Text::TcpPort, .maxChars = 5, .range = kWordRange};
constexpr NumberField kUdpPort{.edit = IDC_LINK_UDP, .label = Text::UdpPort, .maxChars = 5, .range = kWordRange};
constexpr NumberField kTimeLimit{
    .edit = IDC_LINK_TIME_LIMIT, .label = Text::ConnectionTimeLimit, .maxChars = 5, .range = kWordRange};
