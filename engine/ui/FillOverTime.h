#pragma once
// Fills the image on its object from empty to full over a duration, then starts again: a bar for test
// scenes, and a quick way to see a filled image move.

#include "engine/core/TypeRegistry.h"

namespace eng {

class FillOverTime : public Component {
public:
    static constexpr const char* TYPE_NAME = "FillOverTime";

    float duration = 3;
    bool loop = true;

    static void Describe(TypeBuilder<FillOverTime>& t);

protected:
    void Update() override;

private:
    float elapsed = 0;
};

} // namespace eng
