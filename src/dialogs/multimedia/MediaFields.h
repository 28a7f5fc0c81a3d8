#pragma once

// What several of the multimedia forms offer alike. The values are those of JT/T 808.

#include "dialogs/form/Fields.h"
#include "resources/MultimediaIds.h"

inline constexpr Choice kSaveFlags[]{{Text::UploadAtOnce, 0}, {Text::KeepOnTerminal, 1}};
inline constexpr Choice kDeleteFlags[]{{Text::KeepAfterUpload, 0}, {Text::DeleteAfterUpload, 1}};
inline constexpr Choice kMediaTypes[]{{Text::MediaImage, 0}, {Text::MediaAudio, 1}, {Text::MediaVideo, 2}};
inline constexpr Choice kEventCodes[]{{Text::EventPlatformCommand, 0},
                                      {Text::EventTimedAction, 1},
                                      {Text::EventRobberyAlarm, 2},
                                      {Text::EventCollisionAlarm, 3}};

inline constexpr ComboField kMediaType{.combo = IDC_MEDIA_TYPE, .label = Text::MediaType, .choices = kMediaTypes};
inline constexpr ComboField kEventCode{.combo = IDC_MEDIA_EVENT, .label = Text::MediaEvent, .choices = kEventCodes};
inline constexpr ComboField kDeleteFlag{.combo = IDC_MEDIA_DELETE, .label = Text::DeleteFlag, .choices = kDeleteFlags};
