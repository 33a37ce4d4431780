#pragma once
// The silent-film level. Its level object (or an object of its map) carries a FlickardLevel: from the level's
// start to its completion no sound effect is heard (music and ambience play on), the picture is black and
// white while the level lives, and title cards interrupt the action. Cards wait in a queue and show one at a
// time, each for its own real seconds or until "submit" skips it; while one shows the action is held
// (Game::Hold, never the player's pause, so the pause menu and a card never undo each other) and the pause
// key is refused. The sound comes back at the completion and whenever the level is left, for the menu or
// another level (a restart begins the next attempt silent again); the colours come back when it is left.
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"

#include <deque>
#include <set>
#include <string>

namespace game {

class LevelController;

// A title card: its text on the screen for `lifeTime` seconds of real time (time is held meanwhile).
class UISilentMovieText : public eng::Component {
public:
    static constexpr const char* TYPE_NAME = "UISilentMovieText";
    static constexpr float DEFAULT_LIFETIME = 2;

    eng::Handle<eng::Text> text;
    float lifeTime = DEFAULT_LIFETIME;

    static void Describe(eng::TypeBuilder<UISilentMovieText>& t) {
        t.Field("text", &UISilentMovieText::text).Field("lifeTime", &UISilentMovieText::lifeTime);
    }

    void SetText(const std::string& value);
    // Real seconds it has been shown.
    float Shown() const { return shown; }

protected:
    void Update() override;

private:
    float shown = 0;
    bool firstFrame = true;
};

class FlickardLevel : public eng::Component {
public:
    static constexpr const char* TYPE_NAME = "FlickardLevel";
    static constexpr const char* CANVAS_NAME = "Canvas";
    static constexpr const char* DEFAULT_CARD = "UI/Silent Movie Text";

    std::string SilentMovieTextPref = DEFAULT_CARD;

    static void Describe(eng::TypeBuilder<FlickardLevel>& t);

    // The film's cards, bound to the level's triggers.
    void StartText() { ShowCard("flickard-1", 2.5f); }
    void GorvanText() { ShowCard("flickard-2", 3.5f); }
    void SmokingRoomText() { ShowCard("flickard-3", 4); }
    void SwineDeathText() { ShowCard("flickard-4", 2.5f); }
    void ProletariiText() { ShowCard("flickard-5", 3); }
    void WrongWayText() { ShowCard("flickard-6", 6); }
    void PresuesText() { ShowCard("flickard-7", 3.5f); }

    // Queues a card with the text of `key` for `seconds` of real time; it shows at once when none does. Each
    // card shows once an attempt.
    void ShowCard(const std::string& key, float seconds);
    UISilentMovieText* ShowingCard() const { return showing.Get(); }
    int QueuedCards() const { return static_cast<int>(queue.size()); }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Card {
        std::string key;
        float seconds;
    };
    // Shows the next card when none is up, and lets time run again once the queue is empty.
    void Pump();
    void Hold(bool hold);
    void SetSound(bool on);
    void SetGrey(bool on);

    std::deque<Card> queue;
    std::set<std::string> played;
    eng::Handle<UISilentMovieText> showing;
    eng::Handle<LevelController> level;
    eng::DelegateId completeId = 0;
    bool holding = false;
};

} // namespace game
