#pragma once
// The character choice at the start of a level: a marker and a character at the spawn point, cycling through
// the level's characters (the current one fades out, the next materialises in its place) until the player
// moves, jumps or selects, which unpauses the game. The last template played is remembered for the whole run.

#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

class LevelController;
class ChangeMarker;
class PlayerController;

class PlayerSpawner {
public:
    // Where the heroes' templates are: "Characters/Gorvan".
    static constexpr const char* HERO_FOLDER = "Characters/";
    static constexpr const char* MARKER_TEMPLATE = "Characters/ChangeCharMarker";
    static constexpr const char* SPAWN_NAME = "Spawn";
    static constexpr const char* CHARACTER_NAME = "Character";
    static constexpr const char* SOUND_SWITCH = "switch";
    static constexpr float AXIS_THRESHOLD = 0.1f;

    bool isSelectChar = true;
    eng::Handle<LevelController> levelController;
    eng::Handle<ChangeMarker> changeMarker;
    // The character last played, kept by the run (the context's level.lastChar) for the next level.
    std::optional<std::string>& lastChar;
    eng::Handle<eng::GameObject> playerTransform;
    eng::Handle<PlayerController> currentPlayerController;
    bool dirNext = true;

    explicit PlayerSpawner(LevelController& controller);
    ~PlayerSpawner();
    PlayerSpawner(const PlayerSpawner&) = delete;
    PlayerSpawner& operator=(const PlayerSpawner&) = delete;

    void Update();
    void Spawn(const std::string& characterTemplate);
    void NextChar();
    void PrevChar();
    void OnCharSelected();
    // From creation until the choice is ended, switches included (isSelectChar is false while one runs).
    bool IsChoosing() const { return !choiceEnded; }

    // The display's icon index: Gorvan 1, Drubek 2, Marvik and anything else 0.
    static int GetPlayerIndex(const std::string& playerName);

private:
    // The level's characters whose templates load and carry a character; the choice cycles through these.
    const std::vector<std::string>& Characters();
    bool CreateChar(eng::Transform& spawn, const std::string& characterTemplate);
    void StartSwitch(bool next);
    void OnFadeOutHandler();
    void OnAppearHandler();
    void Unsubscribe();

    bool choiceEnded = false;
    eng::Handle<eng::GameObject> spawnPoint;
    std::optional<std::vector<std::string>> characters;
    std::vector<std::string> rejected;
    eng::DelegateId fadeOutId{};
    eng::DelegateId appearId{};
    eng::Handle<PlayerController> subscribed;
};

} // namespace game
