/*
 * Gives the clone its own hit points and turns their end into an explosion. Hits and kills go to
 * an Enemy that Clone() makes on first need, and its OnDie leads to Explode, which removes the
 * object and spawns the blast. Healing bypasses that Enemy and goes to the shared player.
 */
#include "game/actors/MarvikClone.h"

#include "game/actors/AbilityReach.h"
#include "game/actors/CombatReach.h"
#include "game/actors/DamagerBehaviour.h"
#include "game/audio/AudioController.h"
#include "game/core/ResDB.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"

namespace game {

namespace {

constexpr eng::Color BLUE_BLOOD{0, 0.65f, 1, 1};

} // namespace

void MarvikClone::Start() {
    Clone();
}

Enemy* MarvikClone::Clone() {
    if (clone) return clone.get();
    if (damageEnemySO) {
        clone = std::make_unique<Enemy>(*damageEnemySO);
    } else {
        CombatReach::Warn(*this, "no hit points (damageEnemySO); it has " + std::to_string(FALLBACK_HP));
        DamagerEnemySO fallback;
        fallback.hp = FALLBACK_HP;
        clone = std::make_unique<Enemy>(fallback);
    }
    // The callback holds a handle rather than a bare pointer, so a death told after this component
    // is gone does nothing.
    eng::Handle<MarvikClone> self(this);
    clone->OnDie.Add([self] {
        if (MarvikClone* c = self.Get()) c->Explode();
    });
    return clone.get();
}

void MarvikClone::OnHeal(std::int32_t heal) {
    if (player) player->Heal(heal);
}

bool MarvikClone::OnDamage(std::int32_t damage, eng::Vec2 /*pos*/, eng::GameObject* /*damager*/) {
    Clone()->Hit(damage);
    BlueBlood();
    return true;
}

void MarvikClone::Kill() {
    Clone()->Die();
    BlueBlood();
}

void MarvikClone::BlueBlood() const {
    const eng::Vec3 at = transform().Position();
    eng::GameObject* blood =
        ResDB::Spawn(ResDB::BLOOD, {at.x, at.y + BLOOD_HEIGHT, at.z}, gameObject()->Parent());
    if (!blood) return;
    if (auto* particles = blood->GetComponent<eng::ParticleSystem>()) particles->SetStartColor(BLUE_BLOOD);
}

void MarvikClone::Explode() {
    if (exploded) return;
    // Set before anything else, so a second death cannot spawn a second blast.
    exploded = true;
    eng::World& world = gameObject()->GetWorld();
    // Read before Destroy, because the blast is placed here. The code below still uses this
    // component, so it must outlive the call.
    const eng::Vec3 at = transform().Position();
    world.Destroy(gameObject());
    AudioController::PlaySoundRnd(SOUND_BANG, SOUND_BANG_VARIANTS, 0.5f, 1);
    std::shared_ptr<const eng::Template> pref = CombatReach::LoadTemplate(ExplosionPref);
    if (!pref) {
        CombatReach::Warn(*this, "no explosion template \"" + ExplosionPref + "\"; it vanishes quietly");
        return;
    }
    eng::GameObject* blast = pref->Instantiate(world, eng::Vec3{at.x, at.y, 0});
    if (!blast) return;
    // Layer 0 meets the heroes' and the enemies' bodies alike: the blast spares nobody.
    blast->SetLayer(0);
    // Level 3 adds 30 to the template's damage; with no saved level the template's value stands.
    if (const std::optional<std::int32_t> level = AbilityReach::SavedLevel(MARVIK))
        if (auto* damager = blast->GetComponent<DamagerBehaviour>())
            damager->damage += DAMAGE_PER_LEVEL * *level;
}

} // namespace game
