/*
 * Logs the prefix and message joined with nothing between them.
 */
#include "engine/scene/LogMessage.h"

#include "engine/core/Log.h"

namespace eng {

void LogMessage::Log(const std::string& message) {
    Log::Info(prefix + message);
}

} // namespace eng
