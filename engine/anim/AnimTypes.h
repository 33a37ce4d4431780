#pragma once
// Makes animation known to the rest of the engine: the Animator component by name (templates, scenes and
// levels add it from data), and animation clips and animator controllers as asset kinds of the resource store
// (Resources::Get<const AnimationClip>("Characters/Gorvan/run")). Safe to call more than once; the animation
// system calls it when it is created.

namespace eng {

void RegisterAnimTypes();

} // namespace eng
