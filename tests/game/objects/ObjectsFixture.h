#pragma once
// Real level scenes for the pickups: the actors' scene (physics with the project's layers, animation, sound
// written down) plus the in-level display and a level controller over a shipped level descriptor, so that
// medals and the emblem reach the controller as they do in play. Pickups come from their shipped templates.

#include "../actors/ActorsFixture.h"

#include "game/core/LevelSO.h"
#include "game/level/LevelController.h"
#include "game/ui/UIController.h"

#include <string>

class ObjectsTest : public ActorsTest {
protected:
    void SetUp() override {
        ActorsTest::SetUp();
        EnableSound();
    }
    // The display and a level root with its controller; the level starts on the next frame. The level has no
    // spawn point (tests bring their characters in themselves), which its controller reports as an error.
    game::LevelController* Level() {
        world().CreateObject(game::UIController::OBJECT_NAME)->AddComponent<game::UIController>();
        eng::GameObject* root = world().CreateObject("level-forest-1");
        auto* level = root->AddComponent<game::LevelController>();
        level->levelSO = engine->resources().Load<game::LevelSO>("SO/Levels/level-forest-1");
        Frames(1);
        return level;
    }
    eng::GameObject* Place(const std::string& templatePath, eng::Vec2 at) {
        return eng::Instantiate(services(), templatePath, eng::Vec3{at.x, at.y, 0});
    }
    // One-shot sounds started so far under this sound name (the log names the clip by its path).
    int SoundsNamed(const std::string& name) const {
        int n = 0;
        for (const SoundPlayed& s : SoundsPlayed()) {
            std::string clip = s.name.substr(s.name.find_last_of('/') + 1);
            clip = clip.substr(0, clip.find('.'));
            if (clip == name) ++n;
        }
        return n;
    }
    // Moves a character away from everything and back, so that it enters the areas at `at` afresh.
    void StepOutAndBack(game::PlayerController* hero, eng::Vec2 at) {
        hero->transform().SetPosition(eng::Vec2{at.x + 8, at.y});
        Frames(2);
        hero->transform().SetPosition(at);
        Frames(2);
    }
};
