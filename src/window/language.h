// SPDX-License-Identifier: GPL-3.0-or-later
// The language the window speaks: Ukrainian for a Ukrainian user, English for everyone else.
#pragma once

#include <functional>
#include <string>

namespace calc {

enum class Language { English, Ukrainian };

struct LanguageChoice {
    Language language;
    std::string locale; // the locale the window reports, such as "uk_UA" or "en_GB"
};

// The value of an environment variable, or nullptr when it is not set.
using EnvironmentLookup = std::function<const char *(const char *)>;

// Chooses the language as the desktop's message catalogues do: the list in LANGUAGE first,
// unless the messages locale is C; otherwise the first of LC_ALL, LC_MESSAGES and LANG that is
// set and not empty.
LanguageChoice ChooseLanguage(const EnvironmentLookup &environment);

// Installs the translation of the chosen language into the application and makes its locale
// the default one; returns the choice. Call it before the window is built.
LanguageChoice InstallLanguage(const LanguageChoice &choice);
LanguageChoice InstallLanguage();

} // namespace calc
