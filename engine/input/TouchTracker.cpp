/*
 * Turns queued finger changes into a list of touches for each frame. The Queue methods just
 * record; Advance ages the existing touches, then plays the queue through Apply, and whatever
 * cannot take effect yet goes back into the queue for the next frame. The touches and keys vectors
 * share indices, so both are pushed to and erased from together.
 */
#include "engine/input/TouchTracker.h"

namespace eng {

void TouchTracker::QueueDown(FingerKey finger, Vec2 position) {
    queue.push_back({ChangeKind::Down, finger, position});
}
void TouchTracker::QueueMove(FingerKey finger, Vec2 position) {
    queue.push_back({ChangeKind::Move, finger, position});
}
void TouchTracker::QueueUp(FingerKey finger, Vec2 position) {
    queue.push_back({ChangeKind::Up, finger, position});
}

int TouchTracker::FindFinger(FingerKey finger) const {
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (keys[i] == finger) return int(i);
    return -1;
}

int TouchTracker::LowestFreeFingerId() const {
    std::set<int> used;
    for (const Touch& touch : touches)
        used.insert(touch.fingerId);
    int id = 0;
    while (used.count(id))
        ++id;
    return id;
}

bool TouchTracker::Apply(const Change& change) {
    int index = FindFinger(change.finger);
    if (change.kind == ChangeKind::Down) {
        // A repeated down of a live finger is swallowed; a finger that ended this frame has to be
        // removed by the next Advance before it can begin again.
        if (index >= 0) return touches[std::size_t(index)].phase != TouchPhase::Ended;
        touches.push_back({LowestFreeFingerId(), TouchPhase::Began, change.position});
        keys.push_back(change.finger);
        return true;
    }
    if (index < 0) return true; // a finger we never saw go down, or one already gone
    Touch& touch = touches[std::size_t(index)];
    if (touch.phase == TouchPhase::Ended) return false;
    if (change.kind == ChangeKind::Up) {
        // The up waits a frame so that Began is seen: down and up queued together give Began, then
        // Ended.
        if (touch.phase == TouchPhase::Began) return false;
        touch.phase = TouchPhase::Ended;
    } else if (touch.phase != TouchPhase::Began) {
        touch.phase = TouchPhase::Moved;
    }
    touch.position = change.position;
    return true;
}

void TouchTracker::Advance() {
    for (std::size_t i = touches.size(); i-- > 0;) {
        if (touches[i].phase == TouchPhase::Ended) {
            touches.erase(touches.begin() + std::ptrdiff_t(i));
            keys.erase(keys.begin() + std::ptrdiff_t(i));
        } else {
            touches[i].phase = TouchPhase::Stationary;
        }
    }
    std::vector<Change> pending;
    pending.swap(queue);
    std::set<FingerKey> waiting;
    // Once one change waits, the finger's later ones wait too, or they would overtake it.
    for (const Change& change : pending) {
        if (waiting.count(change.finger) || !Apply(change)) {
            waiting.insert(change.finger);
            queue.push_back(change);
        }
    }
}

} // namespace eng
