#pragma once
// What the phone backend needs from the online achievements service's plug-in. Callbacks may arrive later
// (the service answers over the network), never necessarily within the call that asked.

#include <functional>
#include <string>
#include <vector>

namespace game {

struct PlayGamesAchievement {
    std::string id; // the service's identifier
    bool completed = false;
};

class IPlayGamesPlatform {
public:
    virtual ~IPlayGamesPlatform() = default;
    // Sets the plug-in up with a client configuration; the game sets no options.
    virtual void Initialize() = 0;
    // Makes the plug-in the engine's active social platform.
    virtual void Activate() = 0;
    virtual void Authenticate(std::function<void(bool success)> callback) = 0;
    virtual void LoadAchievements(std::function<void(const std::vector<PlayGamesAchievement>&)> callback) = 0;
    // Progress in percent; 100 completes the achievement. The outcome is reported to `callback`.
    virtual void ReportProgress(const std::string& id, double progress,
                                std::function<void(bool)> callback) = 0;
};

} // namespace game
