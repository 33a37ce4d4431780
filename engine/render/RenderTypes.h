#pragma once
// Makes drawing known to the rest of the engine: the camera, sprite, tile map and particle components by
// name (templates, scenes and levels add them from data), their animatable properties, and sprite sheets and
// sorting layers as asset kinds of the resource store. Safe to call more than once; the render system calls
// it when it starts.

namespace eng {

void RegisterRenderTypes();

} // namespace eng
