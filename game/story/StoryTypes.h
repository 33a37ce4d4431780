#pragma once
// The story cutscenes' types and their status field ("cutscene": the running one's name, or null).

namespace game {

void RegisterStoryTypes();

} // namespace game
