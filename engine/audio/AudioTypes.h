#pragma once
// Makes sound known to the rest of the engine: the AudioSource component by name (templates, scenes and
// levels add it from data) and audio clips as an asset kind of the resource store. Safe to call more than
// once; the audio system calls it when it starts.

namespace eng {

void RegisterAudioTypes();

} // namespace eng
