/*
 * Keeps game controllers in numbered slots that hold their positions while devices come and go.
 * Open claims a slot for a device and Close empties it, but the slot remembers its GUID so that a
 * returning pad can get its old number back. Virtual pads take the same route when SDL can attach
 * one, and otherwise exist as a slot alone. Devices are tracked by SDL instance id and turned into
 * a device position only where SDL asks for one.
 */
#include "engine/input/Gamepads.h"

#include "engine/core/Log.h"

#include <filesystem>
#include <fstream>
#include <string_view>

namespace eng {
namespace {

std::string GuidOf(SDL_Joystick* joystick) {
    // Room for the 32 hexadecimal digits of an SDL GUID and the terminating zero.
    char text[33] = {};
    SDL_JoystickGetGUIDString(SDL_JoystickGetGUID(joystick), text, sizeof text);
    return text;
}

// SDL numbers devices by position, which shifts as others come and go; the instance id does not.
std::optional<int> DeviceIndexOf(SDL_JoystickID instance) {
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_JoystickGetDeviceInstanceID(i) == instance) return i;
    return std::nullopt;
}

// Slot returns this for a number out of range, so its callers get a reference rather than a null
// to check.
const PadSlot EMPTY_SLOT;

constexpr std::string_view PLATFORM_FIELD = "platform:";

// Mapping files list every platform's pads; a line for another platform is not an error, just not ours.
bool IsMappingForThisPlatform(std::string_view line) {
    std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos || line[first] == '#') return false;
    std::size_t field = line.find(PLATFORM_FIELD);
    // A line that names no platform is taken as meant for all of them and handed to SDL.
    if (field == std::string_view::npos) return true;
    std::string_view platform = line.substr(field + PLATFORM_FIELD.size());
    // Cuts "Linux,..." down to "Linux"; without a comma the rest of the line is kept.
    platform = platform.substr(0, platform.find(','));
    return platform == SDL_GetPlatform();
}

} // namespace

Gamepads::Gamepads() {
    available = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!available) {
        Log::Warning(std::string("Gamepads unavailable: ") + SDL_GetError());
        return;
    }
    // Pads plugged in before start-up are opened now; their device-added events may never be polled.
    OpenPresent();
}

Gamepads::~Gamepads() {
    // Controllers have to be closed while the SDL subsystem is still running.
    for (PadSlot& slot : slots)
        Release(slot);
    if (available) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// Leaves the GUID in place on purpose, since ClaimSlot matches it when the pad comes back. The
// controller is closed before its virtual device is detached.
void Gamepads::Release(PadSlot& slot) {
    if (slot.controller) SDL_GameControllerClose(slot.controller);
    if (slot.isVirtual && slot.instance >= 0) {
        if (std::optional<int> index = DeviceIndexOf(slot.instance)) SDL_JoystickDetachVirtual(*index);
    }
    slot.controller = nullptr;
    slot.instance = -1;
    slot.connected = false;
    slot.isVirtual = false;
    slot.name.clear();
}

// Can be repeated at any time, because Open returns the existing slot of a pad that is already
// open.
void Gamepads::OpenPresent() {
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_IsGameController(i)) Open(i);
}

void Gamepads::LoadMappings(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return; // the file is the player's own addition
    if (!available) {
        Log::Warning(path + ": pad mappings not loaded, gamepads are unavailable");
        return;
    }
    std::ifstream in(path);
    if (!in) {
        Log::Error(path + ": pad mappings cannot be read");
        return;
    }
    // Line by line rather than SDL's whole-file call, which drops lines it cannot use without a word.
    int added = 0;
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        // Files with Windows line endings can leave a carriage return, which would otherwise end
        // up in the mapping.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!IsMappingForThisPlatform(line)) continue;
        // SDL returns 1 for a new mapping, 0 for an updated one and -1 for an error, so updates
        // count as added too.
        if (SDL_GameControllerAddMapping(line.c_str()) < 0)
            Log::Warning(path + ":" + std::to_string(lineNumber) +
                         ": pad mapping not understood: " + SDL_GetError());
        else
            ++added;
    }
    Log::Info(path + ": " + std::to_string(added) + " pad mappings added");
    // A pad SDL could not use before may be a game controller now.
    OpenPresent();
}

// Looks first for a free slot last used by the same GUID, then for the lowest free one. If slots 0
// and 1 are free and the GUID was last in 1, the pad gets 1 again.
int Gamepads::ClaimSlot(const std::string& guid) {
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (!slots[i].connected && slots[i].guid == guid) return int(i);
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (!slots[i].connected) return int(i);
    // Growing the vector can move the slots, so callers take their PadSlot reference only after
    // this method has returned.
    slots.emplace_back();
    return int(slots.size()) - 1;
}

std::optional<int> Gamepads::Open(int deviceIndex) {
    if (!available || deviceIndex < 0 || deviceIndex >= SDL_NumJoysticks()) return std::nullopt;
    // The start-up scan and a later device-added event can name the same pad. SDL counts opens, so
    // a second one would need a second close.
    if (std::optional<int> open = SlotOf(SDL_JoystickGetDeviceInstanceID(deviceIndex))) return open;
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        Log::Warning(std::string("Gamepad could not be opened: ") + SDL_GetError());
        return std::nullopt;
    }
    SDL_Joystick* joystick = SDL_GameControllerGetJoystick(controller);
    std::string guid = GuidOf(joystick);
    int index = ClaimSlot(guid);
    PadSlot& slot = slots[std::size_t(index)];
    slot.controller = controller;
    slot.instance = SDL_JoystickInstanceID(joystick);
    const char* name = SDL_GameControllerName(controller);
    slot.name = name && *name ? name : "Gamepad";
    slot.guid = guid;
    slot.type = SDL_GameControllerGetType(controller);
    slot.connected = true;
    Log::Info("Gamepad connected: " + slot.name + " (joystick " + std::to_string(index + 1) + ")");
    return index;
}

// Takes an instance id where Open takes a device position, because a removed device no longer has
// a position.
std::optional<int> Gamepads::Close(SDL_JoystickID instance) {
    std::optional<int> index = SlotOf(instance);
    if (!index) return std::nullopt;
    PadSlot& slot = slots[std::size_t(*index)];
    Log::Info("Gamepad disconnected: " + slot.name + " (joystick " + std::to_string(*index + 1) + ")");
    Release(slot);
    return index;
}

int Gamepads::PlugVirtual() {
    if (available) {
        int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                               SDL_CONTROLLER_BUTTON_MAX, 0);
        std::optional<int> index;
        if (device >= 0) index = Open(device);
        if (index) {
            // Tells Release that the device itself has to be detached as well as closed.
            slots[std::size_t(*index)].isVirtual = true;
            return *index;
        }
        // Attached but not opened: the device is taken away again so that it does not linger
        // without a slot.
        if (device >= 0) SDL_JoystickDetachVirtual(device);
        Log::Warning(std::string("Virtual gamepad could not be attached: ") + SDL_GetError());
    }
    // Without SDL's help the slot alone stands in for the pad: scripted input drives the slot, not SDL.
    int index = ClaimSlot({});
    PadSlot& slot = slots[std::size_t(index)];
    slot.name = VIRTUAL_PAD_NAME;
    slot.type = SDL_CONTROLLER_TYPE_VIRTUAL;
    slot.connected = true;
    slot.isVirtual = true;
    Log::Info(std::string("Gamepad connected: ") + VIRTUAL_PAD_NAME + " (joystick " +
              std::to_string(index + 1) + ")");
    return index;
}

std::optional<int> Gamepads::SlotOf(SDL_JoystickID instance) const {
    // A virtual pad without an SDL device can be connected with instance -1, which is also SDL's
    // error value, so negative ids must not match.
    if (instance < 0) return std::nullopt;
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (slots[i].connected && slots[i].instance == instance) return int(i);
    return std::nullopt;
}

std::optional<int> Gamepads::FirstConnected() const {
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (slots[i].connected) return int(i);
    return std::nullopt;
}

const PadSlot& Gamepads::Slot(int slot) const {
    if (slot < 0 || slot >= SlotCount()) return EMPTY_SLOT;
    return slots[std::size_t(slot)];
}

// An emptied slot gives an empty name instead of being left out, so positions in the list equal
// slot numbers.
std::vector<std::string> Gamepads::Names() const {
    std::vector<std::string> names;
    names.reserve(slots.size());
    for (const PadSlot& slot : slots)
        names.push_back(slot.name);
    return names;
}

} // namespace eng
