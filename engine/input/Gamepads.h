#pragma once
// The pads the engine reads, through SDL's game controller layer, each in a stable slot: a pad keeps its slot
// for as long as it is plugged in, and an unplugged pad leaves its slot empty (and first in line for it when
// it comes back) so the numbers in "joystick 2 button 0" never shift under the player.

#include <SDL.h>

#include <optional>
#include <string>
#include <vector>

namespace eng {

struct PadSlot {
    SDL_GameController* controller = nullptr;
    SDL_JoystickID instance = -1;
    std::string name; // empty while unplugged
    std::string guid; // kept after unplugging, so the same model gets the slot back
    // The last pad's kind stays after unplugging, so its buttons still number right while they are released.
    SDL_GameControllerType type = SDL_CONTROLLER_TYPE_UNKNOWN;
    bool connected = false;
    bool isVirtual = false; // plugged in by the engine itself for scripted input
};

class Gamepads {
public:
    // The name SDL gives its virtual pads; the stand-in used when SDL cannot make one carries it too.
    static constexpr const char* VIRTUAL_PAD_NAME = "Virtual Controller";

    Gamepads();
    ~Gamepads();
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    // False when SDL's game controller layer could not start: pads are then limited to scripted ones.
    bool Available() const { return available; }

    // Adds SDL mappings from a file in SDL's gamecontrollerdb format, skipping other platforms' lines; a line
    // SDL cannot use is logged with its number, never fatal.
    void LoadMappings(const std::string& path);

    // Opens the pad at an SDL device index (as a device-added event gives it) and returns its slot. A pad
    // that is already open keeps its slot, so the event for a pad found at start-up changes nothing.
    std::optional<int> Open(int deviceIndex);
    // Closes the pad with this SDL instance id and returns the slot it leaves.
    std::optional<int> Close(SDL_JoystickID instance);
    // Plugs in a virtual pad of the Xbox kind and returns its slot.
    int PlugVirtual();

    std::optional<int> SlotOf(SDL_JoystickID instance) const;
    std::optional<int> FirstConnected() const;
    int SlotCount() const { return int(slots.size()); }
    // An empty slot for an index out of range.
    const PadSlot& Slot(int slot) const;
    std::vector<std::string> Names() const;

private:
    void OpenPresent();
    int ClaimSlot(const std::string& guid);
    void Release(PadSlot& slot);

    std::vector<PadSlot> slots;
    bool available = false;
};

} // namespace eng
