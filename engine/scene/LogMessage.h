#pragma once
// Writes a line to the log when an event asks it to: lets a level show, without any game code, that its
// triggers and bound events fire.

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

#include <string>

namespace eng {

class LogMessage : public Component {
public:
    static constexpr const char* TYPE_NAME = "LogMessage";

    // Put in front of every line, so a level's messages can be told apart.
    std::string prefix;

    void Log(const std::string& message);

    static void Describe(TypeBuilder<LogMessage>& t) {
        t.Field("prefix", &LogMessage::prefix);
        t.Op("Log", &LogMessage::Log);
    }
};

} // namespace eng
