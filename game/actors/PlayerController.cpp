/*
 * Runs a playable character frame by frame and links its shared hit points to movement, animation
 * and effects. Init hooks the hit points' events, so a hit taken through OnDamage comes back as
 * OnInvulnerabilityUpdate or OnPlayerDie. Update first delivers pending animation ends, then reads
 * the jump, advances the timers and the blinking, and finally moves and jumps. The jump flag links
 * reading to acting: ReadJumpInput or a landing sets it, and Jump clears it. Wind and the end
 * events arrive from outside through callbacks.
 */
#include "game/actors/PlayerController.h"

#include "game/actors/ActorState.h"

#include "game/actors/ActorTime.h"
#include "game/audio/AudioController.h"
#include "game/core/Data.h"
#include "game/core/Game.h"
#include "game/core/ResDB.h"
#include "game/input/InputController.h"

#include "engine/anim/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Engine.h"

#include <cmath>

namespace game {

namespace {

constexpr eng::Color BLINK_RED{1, 0, 0, 1};

bool ListenerIsPlayer() {
    return InputController::State().listener == InputController::LISTENER_PLAYER;
}

bool GameIsPaused() {
    Game* game = Game::Instance();
    return game && (game->IsPause() || game->IsHeld());
}

} // namespace

void PlayerController::Init(std::shared_ptr<game::Player> newPlayer, bool isFlip) {
    player = std::move(newPlayer);
    if (player) {
        ApplySavedHP();
        // The hit points may outlive this controller (a clone holds them too): the callbacks check it is
        // still there.
        eng::Handle<PlayerController> self(this);
        player->InvulnerabilityUpdate.Add([self](bool inv) {
            if (PlayerController* c = self.Get()) c->OnInvulnerabilityUpdate(inv);
        });
        player->OnDie.Add([self] {
            if (PlayerController* c = self.Get()) c->OnPlayerDie();
        });
    } else {
        eng::Log::Error("PlayerController: \"" + gameObject()->Name() + "\" was given no hit points");
    }
    // The facing flag and the sign of the x scale change together, so a scale of 1 becomes -1 and
    // the sprite agrees with the flag.
    if (isFlip) {
        preFacingRight = false;
        eng::Vec2 scale = transform().LocalScale();
        transform().SetLocalScale({-scale.x, scale.y});
    }
}

void PlayerController::ApplySavedHP() {
    Game* game = Game::Instance();
    const SaveData* record = game ? game->PlayerData().SaveData() : nullptr;
    if (!record || !playerSO) return;
    const CharacterData* saved = record->GetCharacter(playerSO->name);
    // A character missing from the record counts as level 0. With a base of 5, level 2 and an
    // increase of 1, the maximum becomes 7.
    const std::int32_t hpLevel = saved ? saved->hpLevel : 0;
    player->SetMaxHP(playerSO->hp + hpLevel * Data::hpIncrease);
}

void PlayerController::SetUIPlayer(const eng::Handle<IUIPlayer>& display) {
    uiPlayer = display;
    if (player) player->SetUIHPBar(display);
}

void PlayerController::Start() {
    BaseMoveController::Start();
    SetSpeed(Data::maxSpeed);
    animator = gameObject()->GetComponent<eng::Animator>();
    if (eng::Engine* engine = FindService<eng::Engine>()) {
        jumpEffectPref = eng::Template::Load(engine->resources(), JUMP_EFFECT);
        stepEffectPref = eng::Template::Load(engine->resources(), STEP_EFFECT);
        downEffectPref = eng::Template::Load(engine->resources(), DOWN_EFFECT);
    }
    RegisterWind();
}

void PlayerController::Update() {
    FirePendingEnds();
    BaseMoveController::Update();
    if (MayReadJump()) ReadJumpInput();
    if (Grounded()) {
        isDoubleJumpAvailable = true;
        // Pressed just before landing and still held: it fires now.
        if (isPreJump) {
            SetIsJump(true);
            isPreJump = false;
        }
    }
    if (player) player->Update(eng::Time::deltaTime(services()));
    if (isBlink) BlinkStep();
    if (eng::Animator* a = animator.Get()) a->SetBool(PARAM_IS_GROUND, Grounded());
    if (stepEffectTime > 0) stepEffectTime -= eng::Time::deltaTime(services());
    CapFallSpeed();
    // Whoever else holds the input, the character is told to stand still, and a jump already
    // flagged is not carried out in this frame.
    if (!ListenerIsPlayer()) {
        Move(0);
        return;
    }
    // Also while paused: with time stopped nothing moves, and the choice ends on the first move.
    Move(HorizontalInput());
    if (IsJump()) Jump();
}

void PlayerController::CapFallSpeed() {
    eng::Rigidbody2D* rb = Body();
    // Limits falling alone: with a maximum of 10, a vertical speed of -12 becomes -10, while -8 or
    // an upward speed is left as it is.
    if (!rb || rb->Velocity().y >= -Data::maxFallSpeed) return;
    rb->SetVelocity({rb->Velocity().x, -Data::maxFallSpeed});
}

bool PlayerController::MayReadJump() const {
    return ListenerIsPlayer() && !GameIsPaused() && !LevelHasEnded(*this);
}

void PlayerController::ReadJumpInput() {
    if (InputController::GetButtonDown(InputController::BUTTON_JUMP)) {
        if (Grounded()) {
            SetIsJump(true);
            // A jump from the ground leaves the air jump unspent. Walking off a ledge does too, so
            // one jump is still available while falling.
            isPreJump = false;
        } else if (isDoubleJumpAvailable) {
            isDoubleJumpAvailable = false;
            SetIsJump(true);
            isPreJump = false;
        } else {
            isPreJump = true;
        }
    }
    // Letting go before landing cancels the remembered press, so an old tap does not cause a jump
    // on touchdown.
    if (InputController::GetButtonUp(InputController::BUTTON_JUMP)) isPreJump = false;
}

float PlayerController::HorizontalInput() const {
    if (!IsActive()) return 0;
    // Right wins when both directions are held.
    if (InputController::State().IS_RIGHT) return 1;
    if (InputController::State().IS_LEFT) return -1;
    return 0;
}

void PlayerController::Move(float horizontalInput) {
    if (eng::Animator* a = animator.Get()) a->SetFloat(PARAM_SPEED, std::fabs(horizontalInput));
    BaseMoveController::Move(horizontalInput);
    // The base class has already moved the character; from here on it is footsteps only. At the
    // default interval of 0.2 that is about five a second, counted down in Update.
    if (!IsActive() || std::fabs(horizontalInput) <= STEP_INPUT || !ActorTime::IsOver(stepEffectTime) ||
        !Grounded())
        return;
    SpawnAtGroundCheck(stepEffectPref);
    stepEffectTime = stepEffectInterval;
    auto& fx = eng::Random::Effects();
    const float volume = fx.Range(0.1f, 0.2f);
    AudioController::PlaySound(SOUND_STEP, volume, fx.Range(0.5f, 1.5f));
}

void PlayerController::Jump() {
    if (!IsActive()) return;
    // Replaces the velocity instead of adding to it, so an air jump rises as fast as a ground jump
    // however fast the fall was. Sideways speed is cleared as well.
    if (eng::Rigidbody2D* rb = Body()) rb->SetVelocity({0, Data::jumpVelocity});
    SetIsJump(false);
    SpawnAtGroundCheck(jumpEffectPref);
    AudioController::PlaySound(SOUND_JUMP, 0.25f, eng::Random::Effects().Range(0.75f, 1.25f));
}

void PlayerController::OnHeal(std::int32_t heal) {
    if (player) player->Heal(heal);
}

bool PlayerController::OnDamage(std::int32_t damage, eng::Vec2 pos, eng::GameObject* /*damager*/) {
    // Once the attempt is over (the completion screen is up, or the restart is counting down), a bullet
    // still in the air or a trooper that walks into the character changes nothing.
    if (isInvulnerability || !player || LevelHasEnded(*this)) return false;
    player->Hit(damage);
    // A fatal hit still bleeds, but neither blinks nor throws the body.
    if (player->IsAlive()) {
        // Must come after Hit, whose invulnerability callback clears this flag.
        isBlink = true;
        Knockback(pos);
    }
    SpawnBlood(BLOOD_HEIGHT);
    return true;
}

void PlayerController::Knockback(eng::Vec2 from) {
    eng::Rigidbody2D* rb = Body();
    if (!rb) return;
    // Away from the attacker; one standing exactly level with the character throws it left.
    const float direction = from.x < transform().Position().x ? 1.0f : -1.0f;
    // With a damageForce of 4 and the attacker on the left, the velocity becomes (8, 2) and the
    // added force is 2 * 4 * 50 = 400 to the right.
    rb->SetVelocity(eng::Vec2{2 * direction, 0.5f} * Data::damageForce);
    rb->AddForce(eng::Vec2{2 * direction, 0} * Data::damageForce * KNOCKBACK_FORCE_FACTOR,
                 eng::ForceMode2D::Force);
}

// Unlike OnDamage, this does not look at invulnerability, so a kill also works during the
// protected time after a hit.
void PlayerController::Kill() {
    if (!player || LevelHasEnded(*this)) return;
    player->Die();
    SpawnBlood(0);
}

void PlayerController::SpawnBlood(float height) const {
    const eng::Vec3 at = transform().Position();
    ResDB::Spawn(ResDB::BLOOD, {at.x, at.y + height, at.z}, gameObject()->Parent());
}

void PlayerController::SpawnAtGroundCheck(const std::shared_ptr<const eng::Template>& effect) const {
    eng::GameObject* check = GroundCheck();
    if (!effect || !check) return;
    eng::GameObject* fx = effect->Instantiate(gameObject()->GetWorld(), check->transform().Position());
    if (fx) fx->transform().SetRotation(check->transform().Rotation());
}

void PlayerController::OnInvulnerabilityUpdate(bool inv) {
    // A copy of the model's state, which OnDamage tests before it lets a hit cause blood or
    // knock-back.
    isInvulnerability = inv;
    // A hit starts invulnerability first and then the blinking, so only hits blink, not a sleeping Drubek.
    isBlink = false;
    // Blinking can stop between two colours, so the sprite is put back to white here.
    if (!inv)
        if (eng::SpriteRenderer* s = Sprite()) s->SetColor(eng::Color::White());
}

void PlayerController::BlinkStep() {
    // Each fade runs from 0 to 1 and then swaps direction, white to red first. At a BlinkingSpeed
    // of 5 a fade takes 0.2 seconds, so red and back takes 0.4.
    blinkTime += eng::Time::deltaTime(services()) * Data::BlinkingSpeed;
    const eng::Color from = blinkFlip ? eng::Color::White() : BLINK_RED;
    const eng::Color to = blinkFlip ? BLINK_RED : eng::Color::White();
    // The clamp lets the colour land on its target when a long frame overshoots; the comparison
    // below relies on that to start the next fade.
    const eng::Color colour = eng::Color::Lerp(from, to, eng::Clamp01(blinkTime));
    if (eng::SpriteRenderer* s = Sprite()) s->SetColor(colour);
    if (colour == to) {
        blinkTime = 0;
        blinkFlip = !blinkFlip;
    }
}

void PlayerController::OnPlayerDie() {
    // From here HorizontalInput gives 0 and Jump returns early, so the player's input no longer
    // moves the body.
    SetIsActive(false);
    gameObject()->SetLayer(eng::Layers::NameToLayer(DEAD_LAYER));
    PlayState(STATE_DEATH);
    // Stars over the hero and a bonk: the death reads at once, before the screen fades.
    const eng::Vec3 at = transform().Position();
    if (downEffectPref)
        downEffectPref->Instantiate(gameObject()->GetWorld(), eng::Vec3{at.x, at.y + DOWN_EFFECT_HEIGHT, 0});
    AudioController::PlaySound(SOUND_DOWN, 0.6f, 1);
}

void PlayerController::OnWind(float power) {
    if (eng::Rigidbody2D* rb = Body()) rb->SetVelocity(rb->Velocity() + eng::Vec2{power, 0});
}

void PlayerController::RegisterWind() {
    // Drops an earlier registration first; otherwise a repeated call would leave two handlers and
    // each gust would push twice.
    UnregisterWind();
    eng::GameObject* source = gameObject()->GetWorld().Find(IWind::OBJECT_NAME);
    IWind* wind = source ? source->GetComponent<IWind>() : nullptr;
    if (!wind) return;
    eng::Handle<PlayerController> self(this);
    windId = wind->RegisterWindHandle([self](float power) {
        if (PlayerController* c = self.Get()) c->OnWind(power);
    });
    windObject = source;
}

// Can be called at any time: a wind object that is already gone is skipped, and the cleared handle
// makes a second call do nothing.
void PlayerController::UnregisterWind() {
    eng::GameObject* source = windObject.Get();
    IWind* wind = source ? source->GetComponent<IWind>() : nullptr;
    if (wind) wind->UnregisterWindHandle(windId);
    windObject.Reset();
    windId = 0;
}

void PlayerController::OnDestroy() {
    UnregisterWind();
}

eng::DelegateId PlayerController::AddOnFadeOutEvent(OnFadeOutDel::Handler callback) {
    return OnFadeOutEvent.Add(std::move(callback));
}

void PlayerController::RemoveOnFadeOutEvent(eng::DelegateId id) {
    OnFadeOutEvent.Remove(id);
}

// The end comes from the clip's own event, or from the next Update when there is no such state to
// play.
void PlayerController::Appear() {
    if (!PlayState(STATE_APPEAR)) appearEndPending = true;
}

void PlayerController::FadeOut() {
    if (!PlayState(STATE_FADEOUT)) fadeOutEndPending = true;
}

void PlayerController::OnAppear() {
    OnAppearEvent();
}

void PlayerController::OnFadeOut() {
    OnFadeOutEvent();
}

bool PlayerController::PlayState(const char* state) {
    // The handle is filled in Start, but an appear can be asked for before the first frame, so the
    // component is then looked up directly.
    eng::Animator* a = animator ? animator.Get() : gameObject()->GetComponent<eng::Animator>();
    if (!a || !a->HasState(state)) {
        eng::Log::Warning(std::string("PlayerController: \"") + gameObject()->Name() +
                          "\" has no animation state \"" + state + "\"");
        return false;
    }
    a->Play(state);
    return true;
}

void PlayerController::FirePendingEnds() {
    if (appearEndPending) {
        // Cleared before the call, so a listener that asks for another appear can set the flag
        // again without losing it.
        appearEndPending = false;
        OnAppear();
    }
    if (fadeOutEndPending) {
        fadeOutEndPending = false;
        OnFadeOut();
    }
}

} // namespace game
