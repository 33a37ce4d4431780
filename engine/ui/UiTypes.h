#pragma once
// Makes the interface toolkit known to templates and scenes: canvases, rectangles, images, texts, buttons,
// the event system and the small helpers for test scenes. Safe to call more than once.

namespace eng {

void RegisterUiTypes();

} // namespace eng
