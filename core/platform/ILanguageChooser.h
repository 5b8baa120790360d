#pragma once

// What the locale observer needs of the app manager: choosing the
// user-interface language again and applying the choice.

namespace Vivor::cc {

class ILanguageChooser
{
public:
    virtual ~ILanguageChooser() = default;

    // Chooses the language of the default strings bundle.
    virtual void selectLanguage() = 0;
    // Stores the chosen language and passes it on.
    virtual void applyLanguage() = 0;
};

} // namespace Vivor::cc
