#pragma once
// The in-level display: owns which of the level's panels is up, the medal counter, the restart countdown
// after a death and the sequence that leads to the completion screen. The panels themselves (gameplay, pause
// menu, completion screen, dialog) are not built yet; the display keeps their state so the level runtime and
// the run report can rely on it.

#include "engine/assets/TypeRegistry.h"
#include "engine/core/Component.h"

#include <cstdint>
#include <string>

namespace game {

enum class EVisiblePanel { NONE, SELECT_CHAR, GAMEPLAY, PAUSE_MENU, LEVEL_COMPLETE };

class UIController : public eng::Component {
public:
    static constexpr const char* OBJECT_NAME = "UI";
    static constexpr float RESTART_TIMEOUT = 3;

    float restartTimeout = 0;
    std::int32_t medalsDelay = 0;
    std::int32_t newMedalsDelay = 0;
    float olevelCompleteDelay = 0;

    static UIController* instance;

    static void Describe(eng::TypeBuilder<UIController>& t);

    // The medal counter: "<count>/<the level's medal total>".
    void SetMedals(std::int32_t medals);
    std::int32_t Medals() const { return medals; }
    const std::string& MedalsText() const { return medalsText; }

    void HideAll();
    void ShowSelectChar();
    void ShowGameplayUI();
    void OnPause(bool value);
    void OnPlayerDeath();
    void OnLevelComplete(std::int32_t medalsCount, std::int32_t newMedals, float delay);

    EVisiblePanel VisiblePanel() const { return visible; }
    // The counts the completion screen was filled with; -1 before completion.
    std::int32_t ResultMedals() const { return resultMedals; }
    std::int32_t ResultNewMedals() const { return resultNewMedals; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ShowLevelResults();

    EVisiblePanel visible = EVisiblePanel::NONE;
    std::int32_t medals = 0;
    std::string medalsText;
    std::int32_t resultMedals = -1;
    std::int32_t resultNewMedals = -1;
};

} // namespace game
