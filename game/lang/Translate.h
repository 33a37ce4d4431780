#pragma once
// Gives the text beside it its translation: on its first frame, and again whenever another table is loaded
// while it is around (the language selector switches the whole screen at once). With no key the text is left
// as the scene set it.

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

#include <string>

namespace game {

class Translate : public eng::Component {
public:
    static constexpr const char* TYPE_NAME = "Translate";

    std::string key;
    bool uppercase = false; // show the translation in capitals
    // The device whose controls the text's placeholders name ("pc", "xbox", "ps", "touch"; see
    // ControlText.h), for a text shown only with that device; empty leaves placeholders as written.
    std::string controls;

    static void Describe(eng::TypeBuilder<Translate>& t);

    // If `key` is set: the text becomes Lang::Get(key), its placeholders written for `controls`, in capitals
    // when `uppercase`.
    void UpdateTranslation();
    // UpdateTranslation on every Translate in the scene, inactive ones included.
    static void RefreshAll();

protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    void RefreshIfStale();

    bool started = false;
    int shownVersion = -1; // the table version the text was translated with
};

} // namespace game
