#include "engine/audio/AudioTypes.h"

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClipCache.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/TypeRegistry.h"

namespace eng {

void RegisterAudioTypes() {
    static const bool registered = [] {
        TypeRegistry::RegisterComponent<AudioSource>(AudioSource::TYPE_NAME);
        // The clip object stays the shared cache's, so the store and the audio system always agree on which
        // clip a path is.
        Resources::SetLoader<const AudioClip>([](Resources& resources, const std::string& path) {
            return AudioClipCache::Shared().Load(resources.Root(), path);
        });
        return true;
    }();
    (void)registered;
}

} // namespace eng
