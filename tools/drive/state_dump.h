// The state of every loaded window as one JSON object: windows, their controls and
// canvases, the messages shown since the previous dump, and whether the program has ended.
#pragma once

#include <QJsonObject>
#include <vector>

#include "common/ui/message_service.h"

namespace morvanex::drive {

QJsonObject state_dump(const std::vector<RecordingMessageService::Message>& messages, bool ended);

}  // namespace morvanex::drive
