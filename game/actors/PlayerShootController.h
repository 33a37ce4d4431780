#pragma once
// A gun under the player's "attack" button (or the on-screen fire button), firing the way the character
// faces. It fires only while the input belongs to the player and the game runs, so neither a dialog nor
// the pause menu nor the character choice lets a shot out.
#include "game/actors/ShootController.h"

namespace game {

class BaseFacingController;

class PlayerShootController : public ShootController {
public:
    static constexpr const char* TYPE_NAME = "PlayerShootController";

    template <class B> static void Describe(B& t) { ShootController::Describe(t); }

protected:
    void Start() override;
    void Update() override;

private:
    bool FirePressed() const;

    eng::Handle<BaseFacingController> playerController;
};

} // namespace game
