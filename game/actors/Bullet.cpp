/*
 * Resolves what an ordinary bullet does when it meets a body. OnHit first finds the body's object
 * and drops hits that do not count, then reports the shot, hurts the listener, shows the effect
 * and destroys the bullet. The effect's template is loaded once in Start and copied into the world
 * at each impact.
 */
#include "game/actors/Bullet.h"

#include "game/achievements/AchievementsMonitor.h"
#include "game/actors/CombatReach.h"
#include "game/actors/DamageTarget.h"
#include "game/actors/IDamageListener.h"
#include "game/actors/IEnemyOwner.h"
#include "game/actors/PlayerController.h"
#include "game/audio/AudioController.h"

#include "engine/core/Layers.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"

namespace game {

void Bullet::Start() {
    if (effectPref.empty()) return;
    effect = CombatReach::LoadTemplate(effectPref);
    if (!effect) CombatReach::Warn(*this, "no impact effect \"" + effectPref + "\"");
}

void Bullet::OnHit(eng::Collider2D* other) {
    eng::GameObject* target = DamageTarget::BodyObject(other);
    // Returning without Destroy leaves the bullet alive, so BaseBullet's Update carries it on past
    // this body.
    if (!target || target->Layer() == ignoreLayer) return;
    ReportShot(target);
    HurtListener(target);
    ShowImpact();
    Destroy();
}

void Bullet::ReportShot(eng::GameObject* target) const {
    // The ignored layer is the shooter's, so a bullet that passes through "Player" is taken as a
    // hero's; other bullets are not reported.
    if (ignoreLayer != eng::Layers::NameToLayer(PLAYER_LAYER)) return;
    AchievementsMonitor::OnBulletTriggered(target->GetComponent<IEnemyOwner>() != nullptr);
}

void Bullet::HurtListener(eng::GameObject* target) {
    IDamageListener* listener = DamageTarget::Listener(target);
    if (!listener) return;
    AudioController::PlaySoundRnd(SOUND_FLESH, SOUND_FLESH_VARIANTS, SOUND_VOLUME,
                                  eng::Random::Effects().Range(0.75f, 1.25f));
    const bool taken = listener->OnDamage(damage, transform().Position().XY(), damager.Get());
    // Both conditions matter: the listener may be something other than a hero, and a hero may
    // refuse the damage, which then does not count as a caught bullet.
    if (taken && dynamic_cast<PlayerController*>(listener)) AchievementsMonitor::OnPlayerCatcheBullet();
}

void Bullet::ShowImpact() const {
    if (!effect) return;
    eng::GameObject* fx = effect->Instantiate(gameObject()->GetWorld(), transform().Position());
    if (fx) fx->transform().SetRotation(transform().Rotation());
}

} // namespace game
